/*
 * Tests of the font window w_polices: its layout, the question it asks about missing fonts, and
 * where installs, saves into a chosen folder and exports write, whom they notify and which folder
 * they show. Each test has a fake font system over its own temporary tree, an alert responder and
 * a window. QuestionAnswerer presses one of the question's buttons, and FolderChoice answers the
 * folder dialogs. Checks read the tree's files, the fake's recorded notifications and opened
 * folders, and the alert texts. Some tests start themselves again in a child process and do the
 * child's part when childTreeRoot() or childTask() is set.
 */
#include "ChildEnd.h"
#include "ChildLine.h"
#include "FontWindowFixtures.h"
#include "controls/AlertResponder.h"
#include "controls/st_centre.h"
#include "pages/text/w_polices.h"
#include "platform/FileAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Families and the file names their resources and installed copies carry.
const QString kView = QStringLiteral("Ponctil View 24");
const QString kEmbo = QStringLiteral("Ponctil Embo 24");
const QString kSub = QStringLiteral("Punctavo Medica");
const QString kViewFile = QStringLiteral("Ponctil View 24.ttf");
const QString kEmboFile = QStringLiteral("Ponctil Embo 24.ttf");

// Compared exactly, with \r as line breaks. One or Two follows the number of fonts; Machine or
// User follows whether the machine-wide folder may be written, as QuestionTextsAndCancel pairs
// them.
const QString kQuestionOneMachine = QString::fromUtf8(
    "L'installation de la police :\r\r  Ponctil View 24\r\rest nécessaire !\r\rVoulez-vous "
    "l'installer automatiquement sur cet ordinateur ?\r\rPréférez-vous l'enregistrer sur disque "
    "et l'installer ensuite manuellement (ce logiciel devra être relancé) ?");
const QString kQuestionOneUser = QString::fromUtf8(
    "L'installation de la police :\r\r  Ponctil Embo 24\r\rest nécessaire !\r\rVoulez-vous "
    "l'installer automatiquement dans cette session opérateur ?\r\rPréférez-vous l'enregistrer "
    "sur disque et l'installer ensuite manuellement (ce logiciel devra être relancé) ?");
const QString kQuestionTwoUser = QString::fromUtf8(
    "L'installation de quelques polices est nécessaire !\r\rVoulez-vous les installer "
    "automatiquement dans cette session opérateur ?\r\rPréférez-vous les enregistrer sur disque "
    "pour les installer ensuite manuellement (ce logiciel devra être relancé) ?");
const QString kQuestionTwoMachine = QString::fromUtf8(
    "L'installation de quelques polices est nécessaire !\r\rVoulez-vous les installer "
    "automatiquement sur cet ordinateur ?\r\rPréférez-vous les enregistrer sur disque pour les "
    "installer ensuite manuellement (ce logiciel devra être relancé) ?");
// Shown instead of a question when neither the machine-wide nor the user's folder can be written,
// for one font or for several.
const QString kAdministratorOne = QString::fromUtf8(
    "L'installation de la police :\r\r  Ponctil View 24\r\rest nécessaire, mais nécessite de "
    "posséder\rdes droits d'administration de cet ordinateur.\r\rQuitttez ce logiciel, ouvrez "
    "une session en\rtant qu'administrateur puis relancez ce logiciel.");
const QString kAdministratorTwo = QString::fromUtf8(
    "L'installation de polices est nécessaire,\rmais nécessite de posséder des "
    "droits\rd'administration de cet ordinateur.\r\rQuitttez ce logiciel, ouvrez une session "
    "en\rtant qu'administrateur puis relancez ce logiciel.");
const QString kReplaceView =
    QString::fromUtf8("La police :\r\r  Ponctil View 24.ttf\r\rest déjà présente à cet "
                      "emplacement.\r\rSouhaitez-vous la remplacer ?");
// Write failures while saving to a chosen folder read as an export error; those of an install read
// as an install error.
const QString kExportError =
    QString::fromUtf8("Une erreur est survenue\rpendant l'export d'une police !");
const QString kInstallError =
    QString::fromUtf8("Une erreur est survenue\rpendant l'installation d'une police !");

// The message that names a folder the desktop could not show.
QString folderNotShown(const QString& folder)
{
    // cleanPath drops the trailing "/" that makeFolder's paths end with.
    return QString::fromUtf8("Le dossier\u00A0:\r\r  ") + QDir::cleanPath(folder) +
           QString::fromUtf8("\r\rne peut pas être ouvert automatiquement.\r\rOuvrez-le "
                             "depuis votre gestionnaire de fichiers.");
}

// Object names QuestionAnswerer looks up to press a button.
const QString kInstaller = QStringLiteral("bt_installer");
const QString kEnregistrer = QStringLiteral("bt_enregistrer");
const QString kAnnuler = QStringLiteral("bt_annuler");

// Every test gets a fresh window, a fake desktop and a responder for the alert dialog.
class FontWindow : public ::testing::Test
{
protected:
    // One font into kSub, with no second sub-folder.
    bool installView() { return window.verifie_exporte_installe_polices({kView}, kSub, {}); }
    // Where installs into the sub-folder land, with a trailing "/" as the fake's folders have.
    QString machineSub() const { return fonts.machine + kSub + QLatin1Char('/'); }
    QString userSub() const { return fonts.user + kSub + QLatin1Char('/'); }
    // In the order the alerts were raised.
    QStringList alertTexts() const
    {
        QStringList texts;
        for (const AlertCall& call : alerts.calls()) {
            texts.append(call.texte);
        }
        return texts;
    }

    // Declared in this order, so the fake is in place before the window is made and is removed
    // only after the window is gone.
    FakeFontSystem fonts;
    AlertResponder alerts;
    class w_polices window;
};

TEST_F(FontWindow, LayoutAndAccessor)
{
    // w_polices() is the function of that name, not the class (hence "class w_polices" in
    // declarations); both calls give one object.
    EXPECT_EQ(&w_polices(), &w_polices());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Punctavo Medica"));
    EXPECT_EQ(window.size(), QSize(471, 276));
    // Equal minimum and maximum sizes: the window cannot be resized.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.isVisible());

    struct ButtonCase
    {
        QPushButton* button;
        const char* name;
        const char* caption;
        QRect geometry;
    };
    // Right to left: Installer, Enregistrer, Annuler, all of one size. None is a default button,
    // so Return alone presses none of them (see ReturnDoesNotAnswerTheQuestion).
    const ButtonCase buttons[] = {
        {window.bt_installer(), "bt_installer", "Installer", {352, 238, 102, 20}},
        {window.bt_enregistrer(), "bt_enregistrer", "Enregistrer", {230, 238, 102, 20}},
        {window.bt_annuler(), "bt_annuler", "Annuler", {108, 238, 102, 20}},
    };
    for (const ButtonCase& c : buttons) {
        ASSERT_NE(c.button, nullptr) << c.name;
        EXPECT_EQ(c.button->objectName(), QLatin1String(c.name));
        EXPECT_EQ(c.button->text(), QLatin1String(c.caption));
        EXPECT_EQ(c.button->geometry(), c.geometry) << c.name;
        EXPECT_TRUE(c.button->font().bold());
        EXPECT_EQ(c.button->font().pixelSize(), 13);
        EXPECT_FALSE(c.button->isDefault()) << c.name;
        EXPECT_FALSE(c.button->autoDefault()) << c.name;
    }
    EXPECT_EQ(window.bt_installer()->nextInFocusChain(), window.bt_enregistrer());
    EXPECT_EQ(window.bt_enregistrer()->nextInFocusChain(), window.bt_annuler());

    ASSERT_NE(window.st_message(), nullptr);
    EXPECT_EQ(window.st_message()->geometry(), QRect(99, 0, 362, 233));
    EXPECT_EQ(window.st_message()->focusPolicy(), Qt::NoFocus);
    ASSERT_NE(window.canvas_logo(), nullptr);
    EXPECT_EQ(window.canvas_logo()->geometry(), QRect(20, 20, 50, 63));
    EXPECT_EQ(window.canvas_logo()->focusPolicy(), Qt::NoFocus);

    // Opening sets the message's style.
    window.ensurePolished();
    window.st_message()->ensurePolished();
    const st_centre& message = *window.st_message();
    EXPECT_TRUE(message.Bold);
    EXPECT_EQ(message.TextSize, 13);
    EXPECT_EQ(message.TextColor, QColor(0x780000));
    EXPECT_EQ(message.BackColor, QColor(0xF2F2F2));
    EXPECT_EQ(message.centrage_vertical, QStringLiteral("center"));
}

TEST_F(FontWindow, InstalledFontsNeedNoQuestion)
{
    // Families match without regard to letter case, so the lowercase and uppercase entries count
    // as installed.
    fonts.families = {QStringLiteral("DejaVu Sans"), QStringLiteral("ponctil view 24"),
                      QStringLiteral("PONCTIL EMBO 24")};
    EXPECT_TRUE(window.verifie_exporte_installe_polices({kView, kEmbo}, kSub, {}));
    EXPECT_TRUE(window.verifie_polices_au_lancement({kView, kEmbo}));
    // An empty list needs nothing and passes.
    EXPECT_TRUE(window.verifie_polices_au_lancement({}));
    // One missing family fails the launch check, yet no alert or notification follows.
    EXPECT_FALSE(window.verifie_polices_au_lancement({kView, QStringLiteral("Ponctil View")}));
    EXPECT_TRUE(alerts.calls().isEmpty());
    EXPECT_TRUE(fonts.notifications.isEmpty());
}

// The question names one font or several, and the folder it would go into; "Annuler" ends
// everything without writing or asking anything else.
TEST_F(FontWindow, QuestionTextsAndCancel)
{
    struct Case
    {
        QStringList polices;
        bool machineWritable;
        QString expected;
    };
    const Case cases[] = {
        {{kView}, true, kQuestionOneMachine},
        {{kEmbo}, false, kQuestionOneUser},
        {{kView, kEmbo}, false, kQuestionTwoUser},
        {{kView, kEmbo}, true, kQuestionTwoMachine},
    };
    for (const Case& c : cases) {
        // Rules are cleared per case, so a denial from an earlier case does not turn a writable
        // case into a user's one.
        FileAccess::clearTestRules();
        if (!c.machineWritable) {
            fonts.denyMachineFolder();
        }
        // A new answerer per case, since each stops after the first question it answers.
        QuestionAnswerer answerer(window, kAnnuler);
        EXPECT_FALSE(window.verifie_exporte_installe_polices(c.polices, kSub, {}));
        ASSERT_EQ(answerer.questions.size(), 1);
        EXPECT_EQ(answerer.questions.first(), c.expected);
        EXPECT_EQ(window.retour_operateur, kAnnuler);
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_TRUE(alerts.calls().isEmpty());
    EXPECT_TRUE(fonts.notifications.isEmpty());
    // Cancelling wrote nothing: the machine folder is still empty, and the user's fonts folder was
    // not made.
    EXPECT_TRUE(QDir(fonts.machine).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(fonts.user));
}

TEST_F(FontWindow, NoWritableFontsFolderAsksForAnAdministrator)
{
    struct Case
    {
        QStringList polices;
        QString expected;
    };
    const Case cases[] = {{{kView}, kAdministratorOne}, {{kView, kEmbo}, kAdministratorTwo}};
    // Both places refused: the machine folder, and the parent in which the user's folder would be
    // made.
    fonts.denyMachineFolder();
    // The user's folder does not exist and cannot be made.
    FileAccess::denyWriteForTests(fonts.tree.path() + QStringLiteral("/home/.local/share"));
    for (const Case& c : cases) {
        // A responder per case, so each case counts its own single message.
        AlertResponder answers;
        QuestionAnswerer answerer(window, kInstaller);
        EXPECT_FALSE(window.verifie_exporte_installe_polices(c.polices, kSub, {}));
        // The message comes in place of the question, not after it.
        EXPECT_TRUE(answerer.questions.isEmpty());
        ASSERT_EQ(answers.calls().size(), 1);
        EXPECT_EQ(answers.calls().first().operation, AlertOperation::Message);
        EXPECT_EQ(answers.calls().first().texte, c.expected);
        EXPECT_EQ(answers.calls().first().clef, QString());
        EXPECT_EQ(answers.calls().first().nb_bips, 0);
    }
    EXPECT_FALSE(QFileInfo::exists(fonts.user));
}

TEST_F(FontWindow, InstallWritesIntoTheSubFolderAndNotifies)
{
    QuestionAnswerer answerer(window, kInstaller);
    EXPECT_TRUE(installView());
    EXPECT_EQ(window.retour_operateur, kInstaller);
    // The font lands in kSub below the machine folder. The notification names the fonts folder,
    // not the sub-folder, along with the full path of each file written.
    const QString file = machineSub() + kViewFile;
    EXPECT_EQ(contentsOf(file), resourceFont(kViewFile));
    // Other users must be able to read the installed font.
    EXPECT_TRUE(QFileInfo(file).permissions() & QFileDevice::ReadOther);
    ASSERT_EQ(fonts.notifications.size(), 1);
    EXPECT_EQ(fonts.notifications.first().first, fonts.machine);
    EXPECT_EQ(fonts.notifications.first().second, QStringList{file});
    EXPECT_TRUE(fonts.openedFolders.isEmpty());
    EXPECT_TRUE(alerts.calls().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(fonts.user));

    // Installed during this run: no second question, though the desktop does not list it yet.
    QuestionAnswerer unused(window, kAnnuler);
    EXPECT_TRUE(installView());
    EXPECT_TRUE(unused.questions.isEmpty());
    // The fake's family list is still empty, so the launch check still fails.
    EXPECT_FALSE(window.verifie_polices_au_lancement({kView}));
}

TEST_F(FontWindow, UserFolderIsMadeOnlyWhenInstalling)
{
    fonts.denyMachineFolder();
    QuestionAnswerer answerer(window, kInstaller);
    // Starts true, so the check fails if whileShown never ran.
    bool userFolderBeforeAnswer = true;
    answerer.whileShown = [&] { userFolderBeforeAnswer = QFileInfo::exists(fonts.user); };
    EXPECT_TRUE(
        window.verifie_exporte_installe_polices({kView, kEmbo}, kSub, QStringLiteral("deeper")));
    EXPECT_FALSE(userFolderBeforeAnswer);
    // The third argument adds a second sub-folder below kSub.
    const QString folder = userSub() + QStringLiteral("deeper/");
    EXPECT_EQ(contentsOf(folder + kViewFile), resourceFont(kViewFile));
    EXPECT_EQ(contentsOf(folder + kEmboFile), resourceFont(kEmboFile));
    ASSERT_EQ(fonts.notifications.size(), 1);
    EXPECT_EQ(fonts.notifications.first().first, fonts.user);
    EXPECT_TRUE(QDir(fonts.machine).isEmpty());
}

TEST_F(FontWindow, SaveIntoAnotherFolderShowsItAndInstallsNothing)
{
    const QString elsewhere = fonts.makeFolder(QStringLiteral("Elsewhere"));
    // The dialog's answer has no trailing slash, yet the folder shown is expected with one, as
    // elsewhere is.
    FolderChoice choice(QDir::cleanPath(elsewhere)); // as a folder dialog gives it
    QuestionAnswerer answerer(window, kEnregistrer);
    // False: the fonts were saved elsewhere, not installed.
    EXPECT_FALSE(installView());
    ASSERT_EQ(choice.requests.size(), 1);
    EXPECT_EQ(choice.requests.first().kind, bibliotheque_v2::FileDialogRequest::Kind::ChooseFolder);
    EXPECT_EQ(choice.requests.first().actionCaption, QString());
    EXPECT_EQ(contentsOf(elsewhere + kViewFile), resourceFont(kViewFile));
    EXPECT_EQ(fonts.openedFolders, QStringList{elsewhere});
    EXPECT_TRUE(fonts.notifications.isEmpty());
    EXPECT_TRUE(QDir(fonts.machine).isEmpty());

    // Nothing was installed: the next check asks again.
    QuestionAnswerer again(window, kAnnuler);
    EXPECT_FALSE(installView());
    EXPECT_EQ(again.questions.size(), 1);
}

// Choosing the machine fonts folder itself counts as an install. The file goes straight into it
// with no sub-folder, the desktop is notified, and no folder is shown.
TEST_F(FontWindow, SaveIntoTheFontsFolderItselfInstalls)
{
    FolderChoice choice(fonts.machine);
    QuestionAnswerer answerer(window, kEnregistrer);
    EXPECT_TRUE(installView());
    EXPECT_EQ(contentsOf(fonts.machine + kViewFile), resourceFont(kViewFile));
    EXPECT_FALSE(QFileInfo::exists(machineSub()));
    ASSERT_EQ(fonts.notifications.size(), 1);
    EXPECT_EQ(fonts.notifications.first().second, QStringList{fonts.machine + kViewFile});
    EXPECT_TRUE(fonts.openedFolders.isEmpty());
}

TEST_F(FontWindow, SavePathsCompareLetterCase)
{
    // A folder whose name differs from the fonts folder's only in case is another folder.
    const QString upper = fonts.makeFolder(QStringLiteral("usr/local/share/FONTS"));
    // The chosen folder sits beside the real one, under a name that differs only in case.
    FolderChoice choice(upper);
    QuestionAnswerer answerer(window, kEnregistrer);
    EXPECT_FALSE(installView());
    EXPECT_TRUE(QFileInfo::exists(upper + kViewFile));
    EXPECT_FALSE(QFileInfo::exists(fonts.machine + kViewFile));
    EXPECT_TRUE(fonts.notifications.isEmpty());
}

TEST_F(FontWindow, WriteErrorWhenSavingIntoTheFontsFolderReadsAsAnExport)
{
    // A folder stands where the file should go.
    QDir().mkpath(fonts.machine + kViewFile);
    FolderChoice choice(fonts.machine);
    alerts.answer(QStringLiteral("Remplacer"));
    QuestionAnswerer answerer(window, kEnregistrer);
    EXPECT_FALSE(installView());
    EXPECT_EQ(alertTexts(), (QStringList{kReplaceView, kExportError}));
    EXPECT_TRUE(QFileInfo(fonts.machine + kViewFile).isDir());
    EXPECT_TRUE(fonts.notifications.isEmpty());
}

TEST_F(FontWindow, CancelledFolderDialogEndsTheSave)
{
    // An empty folder is a cancelled dialog.
    FolderChoice choice{QString()};
    QuestionAnswerer answerer(window, kEnregistrer);
    EXPECT_FALSE(installView());
    EXPECT_EQ(choice.requests.size(), 1);
    EXPECT_TRUE(alerts.calls().isEmpty());
    EXPECT_TRUE(fonts.openedFolders.isEmpty());
    EXPECT_TRUE(QDir(fonts.machine).isEmpty());
}

TEST_F(FontWindow, ExistingFileIsReplacedOrKept)
{
    struct Case
    {
        const char* answer;
        bool result;
        bool replaced;
    };
    // Remplacer installs over the file; Annuler keeps it and makes the whole check fail.
    const Case cases[] = {{"Remplacer", true, true}, {"Annuler", false, false}};
    const QString file = machineSub() + kViewFile;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        writeFile(file, "old font");
        fonts.notifications.clear();
        // A fresh window per case, because a window that installed the font would not ask again.
        class w_polices fresh;
        AlertResponder answers;
        answers.answer(QLatin1String(c.answer));
        QuestionAnswerer answerer(fresh, kInstaller);
        EXPECT_EQ(fresh.verifie_exporte_installe_polices({kView}, kSub, {}), c.result);
        // Declining ends the check, with no error message after it.
        ASSERT_EQ(answers.calls().size(), 1); // the replace question, nothing after it
        EXPECT_EQ(answers.calls().first().operation, AlertOperation::MultiButtons);
        EXPECT_EQ(answers.calls().first().texte, kReplaceView);
        EXPECT_EQ(answers.calls().first().captions,
                  (QStringList{QStringLiteral("Remplacer"), QStringLiteral("Annuler")}));
        EXPECT_EQ(contentsOf(file), c.replaced ? resourceFont(kViewFile) : QByteArray("old font"));
        EXPECT_EQ(fonts.notifications.size(), c.result ? 1 : 0);
    }
}

// The fonts folder may be written by all (as through a group of font managers), but not the
// program's sub-folder in it, which another user made: the fonts go to the user's own folder,
// as when the fonts folder itself may not be written, and the file already there is left as it
// was.
TEST_F(FontWindow, UnwritableSubFolderSendsTheFontsToTheUsersFolder)
{
    // In the child started as another user over the parent's tree. The sub-folder there belongs to
    // root with mode 0755, so this user may write the fonts folder but not the sub-folder.
    const QString childTree = childTreeRoot();
    if (!childTree.isEmpty()) {
        FakeFontSystem tree(childTree);
        AlertResponder answers;
        QuestionAnswerer answerer(window, kInstaller);
        EXPECT_TRUE(window.verifie_exporte_installe_polices({kEmbo}, kSub, {}));
        EXPECT_EQ(answerer.questions, QStringList{kQuestionOneUser});
        EXPECT_EQ(alertTexts(), QStringList{});
        return;
    }
    // The earlier file must come through untouched.
    writeFile(machineSub() + kEmboFile, "former font");
    const auto mode = [](const QString& path, mode_t bits) {
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), bits), 0) << path.toStdString();
    };
    // Anyone may write the fonts folder and the folders down to the user's fonts parent, so the
    // user's folder can be made.
    mode(fonts.machine, 0777);
    for (const char* folder : {"/home", "/home/.local", "/home/.local/share"}) {
        mode(fonts.root() + QLatin1String(folder), 0777);
    }
    // Not root: a mode of 0555 refuses the owner as well. The mode is set back afterwards, so the
    // tree can be cleaned up.
    if (geteuid() != 0) {
        // Its owner may not write into it either.
        mode(machineSub(), 0555);
        QuestionAnswerer answerer(window, kInstaller);
        EXPECT_TRUE(window.verifie_exporte_installe_polices({kEmbo}, kSub, {}));
        EXPECT_EQ(answerer.questions, QStringList{kQuestionOneUser});
        mode(machineSub(), 0755);
    } else {
        mode(machineSub(), 0755);
        const UnprivilegedRun run = runAsUnprivilegedUser(fonts);
        if (!run.started) {
            GTEST_SKIP() << run.output.toStdString();
        }
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    }
    // Both branches end here: the font is in the user's sub-folder, and the machine-wide copy is
    // unchanged.
    EXPECT_EQ(contentsOf(userSub() + kEmboFile), resourceFont(kEmboFile));
    EXPECT_EQ(contentsOf(machineSub() + kEmboFile), QByteArray("former font"));
}

TEST_F(FontWindow, SubFolderThatCannotBeMadeIsAnInstallError)
{
    // A file takes the sub-folder's name.
    writeFile(fonts.machine + kSub, "a file");
    QuestionAnswerer answerer(window, kInstaller);
    EXPECT_FALSE(installView());
    EXPECT_EQ(alertTexts(), QStringList{kInstallError});
    EXPECT_EQ(contentsOf(fonts.machine + kSub), QByteArray("a file"));
    EXPECT_TRUE(fonts.notifications.isEmpty());
}

TEST_F(FontWindow, FontWithoutBytesIsNeverWritten)
{
    // A family with no resource font.
    const QString unknown = QStringLiteral("Ponctil Autre 24");
    const QString file = machineSub() + unknown + QStringLiteral(".ttf");
    writeFile(file, "kept");
    QuestionAnswerer answerer(window, kInstaller);
    EXPECT_FALSE(window.verifie_exporte_installe_polices({unknown}, kSub, {}));
    // The missing bytes are found before the existing file is looked at, so no replace question
    // comes.
    EXPECT_EQ(alertTexts(), QStringList{kInstallError}); // no replace question first
    EXPECT_EQ(contentsOf(file), QByteArray("kept"));
    EXPECT_TRUE(fonts.notifications.isEmpty());

    // The export path meets the same font with an export error. It writes nothing and shows no
    // folder.
    const QString elsewhere = fonts.makeFolder(QStringLiteral("Elsewhere"));
    FolderChoice choice(elsewhere);
    AlertResponder answers;
    EXPECT_FALSE(window.exporte_polices({unknown}));
    ASSERT_EQ(answers.calls().size(), 1);
    EXPECT_EQ(answers.calls().first().texte, kExportError);
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
    EXPECT_TRUE(fonts.openedFolders.isEmpty());
}

TEST_F(FontWindow, FailedNotificationIsAnInstallError)
{
    // Everything is written, but the desktop reports a failure.
    fonts.notifyResult = false;
    QuestionAnswerer answerer(window, kInstaller);
    EXPECT_FALSE(installView());
    EXPECT_EQ(alertTexts(), QStringList{kInstallError});
    EXPECT_EQ(fonts.notifications.size(), 1);

    // Not recorded as installed: the next check asks again.
    QuestionAnswerer again(window, kAnnuler);
    EXPECT_FALSE(installView());
    EXPECT_EQ(again.questions.size(), 1);
}

TEST_F(FontWindow, ExportWritesEveryFontAndShowsTheFolder)
{
    const QString elsewhere = fonts.makeFolder(QStringLiteral("Export"));
    {
        FolderChoice choice(QDir::cleanPath(elsewhere));
        EXPECT_TRUE(window.exporte_polices({kView, kEmbo}));
        EXPECT_EQ(contentsOf(elsewhere + kViewFile), resourceFont(kViewFile));
        EXPECT_EQ(contentsOf(elsewhere + kEmboFile), resourceFont(kEmboFile));
        EXPECT_EQ(fonts.openedFolders, QStringList{elsewhere});
        // Even with no fonts, a folder is asked for and shown again.
        EXPECT_TRUE(window.exporte_polices({})); // still asks, and shows the folder
        EXPECT_EQ(choice.requests.size(), 2);
        EXPECT_EQ(fonts.openedFolders.size(), 2);
    }
    {
        FolderChoice cancelled{QString()};
        // A cancelled dialog fails and shows nothing.
        EXPECT_FALSE(window.exporte_polices({kView}));
        EXPECT_EQ(fonts.openedFolders.size(), 2);
    }
    {
        // Replacement declined: the folder is not shown.
        FolderChoice choice(elsewhere);
        alerts.answer(QStringLiteral("Annuler"));
        EXPECT_FALSE(window.exporte_polices({kView, kEmbo}));
        EXPECT_EQ(alertTexts(), QStringList{kReplaceView});
        EXPECT_EQ(fonts.openedFolders.size(), 2);
    }
    EXPECT_TRUE(fonts.notifications.isEmpty());
}

// The font is found wherever it was installed: machine-wide first, then the user's folder.
TEST_F(FontWindow, FolderOfTheInstalledFont)
{
    struct Case
    {
        const char* what;
        QStringList filesBelowRoot; // relative to the fake's tree
        bool machineUnreadable;
        QString nom;
        QString sous_dossier_1;
        QString sous_dossier_2;
        QString expectedBelowRoot; // "" for none
    };
    const QString machineSubRel = QStringLiteral("usr/local/share/fonts/Punctavo Medica/");
    const QString userSubRel = QStringLiteral("home/.local/share/fonts/Punctavo Medica/");
    // A fake per case, each over a fresh tree. The cases show the order: the machine-wide
    // sub-folder is tried first, then the user's. A name is compared with exact case. A file loose
    // in the fonts folder is not found while a first sub-folder is given. An empty name returns
    // the folder itself.
    const Case cases[] = {
        {"machine-wide", {machineSubRel + kViewFile}, false, kView, kSub, {}, machineSubRel},
        {"user's", {userSubRel + kViewFile}, false, kView, kSub, {}, userSubRel},
        {"both: machine-wide first",
         {machineSubRel + kViewFile, userSubRel + kViewFile},
         false,
         kView,
         kSub,
         {},
         machineSubRel},
        {"machine-wide unreadable",
         {machineSubRel + kViewFile, userSubRel + kViewFile},
         true,
         kView,
         kSub,
         {},
         userSubRel},
        {"name compared exactly",
         {machineSubRel + kViewFile},
         false,
         QStringLiteral("ponctil view 24"),
         kSub,
         {},
         {}},
        {"elsewhere in the fonts folder",
         {QStringLiteral("usr/local/share/fonts/") + kViewFile},
         false,
         kView,
         kSub,
         {},
         {}},
        {"nowhere", {}, false, kView, kSub, {}, {}},
        {"empty name: the folder", {machineSubRel + kViewFile}, false, {}, kSub, {}, machineSubRel},
        {"second sub-folder without a first",
         {QStringLiteral("usr/local/share/fonts/") + kViewFile},
         false,
         kView,
         {},
         kSub,
         QStringLiteral("usr/local/share/fonts/")},
        {"two sub-folders",
         {machineSubRel + QStringLiteral("deeper/") + kViewFile},
         false,
         kView,
         kSub,
         QStringLiteral("deeper"),
         machineSubRel + QStringLiteral("deeper/")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeFontSystem tree;
        for (const QString& file : c.filesBelowRoot) {
            writeFile(tree.tree.path() + QLatin1Char('/') + file, "font");
        }
        if (c.machineUnreadable) {
            // The user's copy is found when the machine folder cannot be read.
            FileAccess::denyReadForTests(tree.machine);
        }
        const QString expected = c.expectedBelowRoot.isEmpty()
                                     ? QString()
                                     : tree.tree.path() + QLatin1Char('/') + c.expectedBelowRoot;
        EXPECT_EQ(window.path_dossier_polices(c.nom, c.sous_dossier_1, c.sous_dossier_2), expected);
    }
}

// An administrator whose umask lets nobody else read still installs fonts that every user's
// fontconfig sees, machine-wide, also into the sub-folder an earlier installation made under
// that umask; a user's own installation gets the same modes.
TEST_F(FontWindow, FontsInstalledUnderAStrictUmaskCanBeReadByEveryUser)
{
    const QString machineFile =
        QStringLiteral("/usr/local/share/fonts/Punctavo Medica/") + kViewFile;
    const QString childTree = childTreeRoot();
    // In the child run as another user: it must read the font installed machine-wide.
    if (!childTree.isEmpty()) {
        // Two files it cannot read would look the same.
        const QByteArray font = resourceFont(kViewFile);
        ASSERT_FALSE(font.isEmpty()) << "the font beside the child's program cannot be read";
        EXPECT_EQ(contentsOf(childTree + machineFile), font);
        return;
    }
    // Permission bits only, or 0 when stat fails.
    const auto modeOf = [](const QString& path) {
        struct stat status = {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777
                                                                         : 0;
    };
    // Under umask 077, new files would come out 0600 and new folders 0700. The guard puts the
    // umask back even when an ASSERT returns early.
    const mode_t umaskBefore = ::umask(077);
    const auto umaskBack = qScopeGuard([&] { ::umask(umaskBefore); });
    // The sub-folder is made under that umask, with mode 0700, as an earlier installation would
    // leave it; the install must widen it.
    ASSERT_TRUE(QDir().mkdir(machineSub()));
    {
        QuestionAnswerer answerer(window, kInstaller);
        EXPECT_TRUE(window.verifie_exporte_installe_polices({kView}, kSub, {}));
    }
    // Refusing the machine folder sends the second font to the user's folder.
    fonts.denyMachineFolder();
    {
        QuestionAnswerer answerer(window, kInstaller);
        EXPECT_TRUE(window.verifie_exporte_installe_polices({kEmbo}, kSub, {}));
    }
    ::umask(umaskBefore);
    for (const QString& folder : {machineSub(), userSub()}) {
        SCOPED_TRACE(folder.toStdString());
        // Expected 0755 for folders and 0644 for files, whatever the umask was.
        EXPECT_EQ(modeOf(folder), 0755u);
    }
    EXPECT_EQ(modeOf(machineSub() + kViewFile), 0644u);
    EXPECT_EQ(modeOf(userSub() + kEmboFile), 0644u);

    // As root, another user must actually be able to read the machine-wide file.
    if (geteuid() == 0) {
        const UnprivilegedRun run = runAsUnprivilegedUser(fonts);
        if (!run.started) {
            GTEST_SKIP() << run.output.toStdString();
        }
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    }
}

// A link standing where the font goes is replaced by the font's file; whatever it points to,
// a file elsewhere or nothing, is never written. So also on a file system without unnamed files.
TEST_F(FontWindow, ALinkWhereTheFontGoesIsReplacedNeverWrittenThrough)
{
    const QString elsewhere = fonts.makeFolder(QStringLiteral("elsewhere"));
    const QString exportFolder = fonts.makeFolder(QStringLiteral("export"));
    const QString target = elsewhere + QStringLiteral("target.ttf");
    const struct
    {
        const char* what;
        bool dangling;
        bool install; // else an export
    } cases[] = {
        {"install over a link to a file elsewhere", false, true},
        {"install over a dangling link", true, true},
        {"export over a link to a file elsewhere", false, false},
        {"export over a dangling link", true, false},
    };
    for (const auto& c : cases) {
        // Each case runs with and without unnamed files, the way the fake answers.
        for (const bool unnamedFiles : {true, false}) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(unnamedFiles ? "unnamed files" : "without unnamed files");
            fonts.unnamedFiles = unnamedFiles;
            // The target is removed before each run, and written only when the link should not
            // dangle.
            QFile::remove(target);
            if (!c.dangling) {
                writeFile(target, "not a font");
            }
            // An install goes to the machine sub-folder, an export to exportFolder, through the
            // FolderChoice below.
            const QString file = (c.install ? machineSub() : exportFolder) + kViewFile;
            QDir().mkpath(QFileInfo(file).absolutePath());
            QFile::remove(file);
            ASSERT_TRUE(QFile::link(target, file));

            class w_polices fresh;
            AlertResponder answers;
            // The link counts as an existing file: the replace question comes, and Remplacer is
            // the answer.
            answers.answer(QStringLiteral("Remplacer"));
            FolderChoice choice(exportFolder);
            QuestionAnswerer answerer(fresh, kInstaller);
            EXPECT_TRUE(c.install ? fresh.verifie_exporte_installe_polices({kView}, kSub, {})
                                  : fresh.exporte_polices({kView}));
            ASSERT_EQ(answers.calls().size(), 1);
            EXPECT_EQ(answers.calls().first().texte, kReplaceView);
            // The link itself is replaced by a real file, and the target keeps its bytes or stays
            // absent.
            EXPECT_FALSE(QFileInfo(file).isSymLink());
            EXPECT_EQ(contentsOf(file), resourceFont(kViewFile));
            EXPECT_EQ(QFileInfo::exists(target), !c.dangling);
            EXPECT_EQ(contentsOf(target), c.dangling ? QByteArray() : QByteArray("not a font"));
        }
    }
}

// Where the desktop cannot show a folder, the user is told which one holds the fonts: after an
// export, and after the question's "Enregistrer". What was written stays written.
TEST_F(FontWindow, AFolderThatCannotBeShownIsNamed)
{
    // Every request to show a folder fails, so each one is named in a message instead.
    fonts.openResult = false;
    const QString exported = fonts.makeFolder(QStringLiteral("Export"));
    const QString saved = fonts.makeFolder(QStringLiteral("Enregistrement"));
    {
        FolderChoice choice(exported);
        EXPECT_TRUE(window.exporte_polices({kView}));
    }
    {
        FolderChoice choice(saved);
        QuestionAnswerer answerer(window, kEnregistrer);
        EXPECT_FALSE(installView());
    }
    // Both folders were still asked for, in order.
    EXPECT_EQ(fonts.openedFolders, (QStringList{exported, saved}));
    EXPECT_EQ(alertTexts(), (QStringList{folderNotShown(exported), folderNotShown(saved)}));
    for (const AlertCall& call : alerts.calls()) {
        EXPECT_EQ(call.operation, AlertOperation::Message);
        EXPECT_EQ(call.clef, QString());
        EXPECT_EQ(call.nb_bips, 0);
    }
    EXPECT_EQ(contentsOf(exported + kViewFile), resourceFont(kViewFile));
    EXPECT_EQ(contentsOf(saved + kViewFile), resourceFont(kViewFile));
}

// An install killed while it writes a font file (kill -9, in a child process of the same user)
// leaves no file under a name of its own until the font is whole; what it leaves under its
// hidden name once the font is whole, or from the start on a file system without unnamed files,
// the next install clears: the sub-folder then holds the fonts alone.
TEST_F(FontWindow, AKilledInstallLeavesNothingBehind)
{
    using Step = FontSystem::WriteStep;
    const struct
    {
        const char* what;
        bool unnamedFiles;
        Step killedAt;
        bool earlierFont; // an earlier font file stands there and is replaced
    } cases[] = {
        {"being written", true, Step::TemporaryFileMade, false},
        {"being written over an earlier font", true, Step::TemporaryFileMade, true},
        {"whole", true, Step::FileWhole, false},
        {"whole, taking an earlier font's place", true, Step::FileWhole, true},
        {"without unnamed files: being written", false, Step::TemporaryFileMade, false},
        {"without unnamed files: whole, over an earlier font", false, Step::FileWhole, true},
    };
    const QString task = childTask();
    if (!task.isEmpty()) {
        // In the child, the task is the index of the case to run. Its fake works over the parent's
        // tree.
        const auto& c = cases[task.toInt()];
        FakeFontSystem tree(childTreeRoot());
        tree.unnamedFiles = c.unnamedFiles;
        // At the chosen step it writes "arrete" for the parent, then blocks until killed. An
        // install that returns instead means the step was never reached.
        tree.onWriteStep = [&c](Step step) {
            if (step != c.killedAt) {
                return;
            }
            QFile out;
            out.open(stdout, QIODevice::WriteOnly);
            out.write("arrete\n");
            out.flush();
            for (;;) {
                ::pause(); // until killed
            }
        };
        AlertResponder answers;
        answers.answer(QStringLiteral("Remplacer"));
        QuestionAnswerer answerer(window, kInstaller);
        window.verifie_exporte_installe_polices({kView}, kSub, {});
        ADD_FAILURE() << "the install was not stopped";
        return;
    }
    const QByteArray earlier("earlier font");
    for (size_t index = 0; index < std::size(cases); ++index) {
        const auto& c = cases[index];
        SCOPED_TRACE(c.what);
        // Each case starts with no sub-folder, and an earlier font where the case has one.
        QDir(machineSub()).removeRecursively();
        if (c.earlierFont) {
            writeFile(machineSub() + kViewFile, earlier);
        }
        QProcess child;
        // Only the error channel is forwarded, so the child's output stays readable by
        // waitForLine.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        ASSERT_TRUE(startChildOfTheSameUser(child, fonts, QString::number(index)));
        ASSERT_TRUE(waitForLine(child, "arrete"));
        // On Unix, QProcess::kill sends SIGKILL, so the child gets no chance to clean up.
        child.kill();
        ASSERT_TRUE(waitForEnd(child, 20000));

        // With unnamed files, every name in the sub-folder holds either the whole font or, under
        // the font's own name, the earlier bytes. Without them, a partial file may remain under a
        // hidden name, so its contents are not checked.
        if (c.unnamedFiles) {
            for (const QString& entry : entriesOf(machineSub())) {
                const QByteArray bytes = contentsOf(machineSub() + entry);
                EXPECT_TRUE(bytes == resourceFont(kViewFile) ||
                            (bytes == earlier && entry == kViewFile))
                    << entry.toStdString() << " holds " << bytes.size() << " bytes";
            }
        }
        // The next install, in this process, must leave the font's file as the only entry.
        fonts.unnamedFiles = c.unnamedFiles;
        class w_polices next;
        AlertResponder answers;
        answers.answer(QStringLiteral("Remplacer"));
        QuestionAnswerer answerer(next, kInstaller);
        EXPECT_TRUE(next.verifie_exporte_installe_polices({kView}, kSub, {}));
        EXPECT_EQ(entriesOf(machineSub()), QStringList{kViewFile});
        EXPECT_EQ(contentsOf(machineSub() + kViewFile), resourceFont(kViewFile));
    }
}

TEST_F(FontWindow, ReturnDoesNotAnswerTheQuestion)
{
    QuestionAnswerer answerer(window, kAnnuler);
    bool stillShownAfterReturn = false;
    // Return goes to each button in turn while the question is up. The window must stay shown with
    // no answer, and then the answerer presses Annuler.
    answerer.whileShown = [&] {
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            button->setFocus();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(button, &press);
        }
        stillShownAfterReturn = window.isVisible() && window.retour_operateur.isEmpty();
    };
    EXPECT_FALSE(installView());
    EXPECT_TRUE(stillShownAfterReturn);
    EXPECT_EQ(window.retour_operateur, kAnnuler);
}
} // namespace
