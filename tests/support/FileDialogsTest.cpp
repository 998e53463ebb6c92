/*
 * Tests the library's file dialogs (open, save and folder choice), the folder each usage
 * remembers, and the detail view of the real Qt dialogs. The fixture replaces the dialog runner
 * with a lambda that records each FileDialogRequest and returns nextChoice. Most tests therefore
 * set nextChoice, call get_readfolderitem, get_savefolderitem or get_savefolder, and then inspect
 * requests, the alerts and get_dossier. Tests that clear the runner show a real modal QFileDialog,
 * which blocks the call. A timer queued before the call finds the dialog, checks it and closes it.
 * The locale test reruns itself in child processes started under other locales.
 */
#include "ChildEnd.h"
#include "SameUserChild.h"
#include "TestFolders.h"
#include "controls/AlertResponder.h"
#include "platform/FileAccess.h"
#include "support/FileType.h"
#include "support/bibliotheque_v2.h"
#include "support/ensemble_fichiers_drop.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace bibliotheque_v2;

namespace {
// Alert texts compared whole against what AlertResponder recorded: one for a refused open, one for
// a refused save or folder.
const QString ouvertureAnnulee =
    QString::fromUtf8("Fichier ou répertoire protégé !\r\rOuverture annulée !");
const QString enregistrementAnnule =
    QString::fromUtf8("Fichier ou répertoire protégé !\r\rEnregistrement annulé !");

// Each test gets fresh temporary folders, an alert recorder and an empty request list; the runner
// lambda reads nextChoice at the moment each dialog would be shown.
class FileDialogs : public testing::Test
{
protected:
    // Kinds must exist before any call passes type_etat(). Remembered folders are forgotten so
    // every test starts from Documents. The runner records the request and returns nextChoice,
    // where an empty string acts as a cancel.
    void SetUp() override
    {
        ensemble_fichiers_drop::Initialize();
        forgetRememberedFolders();
        setFileDialogRunnerForTests([this](const FileDialogRequest& request) {
            requests.append(request);
            return nextChoice;
        });
    }
    // The runner captures this, so it is removed before the fixture dies. An empty runner is also
    // what makes later calls show the real dialog.
    void TearDown() override
    {
        setFileDialogRunnerForTests({});
        forgetRememberedFolders();
    }

    // mkpath succeeds on an existing folder, so repeated calls with one name return the same path;
    // tests rely on this to compare with folders chosen earlier.
    QString folder(const char* name) const
    {
        const QString path = QDir(folders.root()).filePath(QLatin1String(name));
        QDir().mkpath(path);
        return path;
    }
    // Writes a file holding "x" at folderName/name under the test root and returns its path, ready
    // to be handed back as a dialog's choice.
    QString file(const char* folderName, const char* name) const
    {
        return folders.write(QLatin1String(folderName) + QLatin1Char('/') + QLatin1String(name),
                             "x");
    }
    // Opens a file of the folder through the open dialog, which remembers the folder.
    void openIn(const char* folderName)
    {
        // The chosen file exists and is readable, so the open succeeds and its folder becomes both
        // the current and the read folder.
        nextChoice = file(folderName, "f.punctavo");
        get_readfolderitem(nullptr, nullptr, QStringLiteral("courant"));
    }
    // Saves into a created folder, which is writable, so its folder becomes the current and the
    // written folder; the file itself is never created here.
    void saveIn(const char* folderName)
    {
        nextChoice = QDir(folder(folderName)).filePath(QStringLiteral("s.punctavo"));
        get_savefolderitem(nullptr, ensemble_fichiers_drop::type_etat(), QStringLiteral("courant"),
                           QString());
    }
    // Alert texts in the order they were shown; a cancel or an overwrite question adds none.
    QStringList messages() const
    {
        QStringList texts;
        for (const AlertCall& call : alerts.calls()) {
            texts.append(call.texte);
        }
        return texts;
    }

    TestFolders folders;
    AlertResponder alerts;
    // Every request the runner received, in order; tests count the dialogs one call showed by
    // comparing sizes before and after it.
    QList<FileDialogRequest> requests;
    // Path the next stubbed dialog returns; it is cleared to simulate a cancel.
    QString nextChoice;
};
} // namespace

// With nothing remembered, every usage gives Documents, including unknown, uppercase and empty
// ones.
TEST_F(FileDialogs, TheFirstDialogsOpenInDocuments)
{
    for (const char* usage : {"courant", "lecture", "ecriture", "COURANT", "autre", ""}) {
        EXPECT_EQ(get_dossier(QLatin1String(usage)), folders.documents()) << usage;
    }
}

// Opening in A sets current and read to A; "ecriture" falls back to the current folder while
// nothing has been written. Saving in B moves current and written to B, leaves read at A, and the
// save dialog itself was shown in A.
TEST_F(FileDialogs, DialogsOpenWhereTheUserWentLast)
{
    openIn("A");
    const QString a = folder("A");
    EXPECT_EQ(get_dossier(QStringLiteral("courant")), a);
    EXPECT_EQ(get_dossier(QStringLiteral("lecture")), a);
    EXPECT_EQ(get_dossier(QStringLiteral("ecriture")), a) << "nothing written yet: the current";

    saveIn("B");
    const QString b = folder("B");
    EXPECT_EQ(get_dossier(QStringLiteral("courant")), b);
    EXPECT_EQ(get_dossier(QStringLiteral("lecture")), a);
    EXPECT_EQ(get_dossier(QStringLiteral("ecriture")), b);
    EXPECT_EQ(requests.last().folder, a) << "the save dialog opened in the current folder";
}

// Each remembered folder is dropped when it no longer exists or lacks the access its usage needs,
// and the fallback differs per usage.
TEST_F(FileDialogs, RememberedFoldersThatCannotServeAreSkipped)
{
    struct Case
    {
        const char* name;
        // Makes the read folder A and the written folder B unfit, or not.
        std::function<void(const QString& a, const QString& b)> spoil;
        const char* lecture;
        const char* ecriture;
        const char* courant;
    };
    // Traced cases: when written folder B is deleted, both "ecriture" and "courant" fall back to
    // Documents, not to A; when read folder A is deleted, "lecture" takes B. A read-only A still
    // serves for reading.
    const Case cases[] = {
        {"both fine", [](const QString&, const QString&) {}, "A", "B", "B"},
        {"written folder deleted",
         [](const QString&, const QString& b) { QDir(b).removeRecursively(); }, "A", "Documents",
         "Documents"},
        {"read folder deleted",
         [](const QString& a, const QString&) { QDir(a).removeRecursively(); }, "B", "B", "B"},
        {"written folder read-only",
         [](const QString&, const QString& b) { FileAccess::denyWriteForTests(b); }, "A",
         "Documents", "Documents"},
        {"read folder unreadable",
         [](const QString& a, const QString&) { FileAccess::denyReadForTests(a); }, "B", "B", "B"},
        {"read folder read-only",
         [](const QString& a, const QString&) { FileAccess::denyWriteForTests(a); }, "A", "B", "B"},
    };
    for (const Case& c : cases) {
        // Cases share folder names, so both the memory and the access rules are reset; a rule left
        // by the previous case would spoil this one.
        forgetRememberedFolders();
        FileAccess::clearTestRules();
        // openIn and saveIn also recreate any folder that the previous case removed. Saving last
        // makes B the current folder.
        openIn("A");
        saveIn("B");
        const QString a = folder("A");
        const QString b = folder("B");
        c.spoil(a, b);
        // Expected names are joined to the test root, so "Documents" must equal
        // folders.documents().
        auto expected = [&](const char* name) {
            return QDir(folders.root()).filePath(QLatin1String(name));
        };
        EXPECT_EQ(get_dossier(QStringLiteral("lecture")), expected(c.lecture)) << c.name;
        EXPECT_EQ(get_dossier(QStringLiteral("ecriture")), expected(c.ecriture)) << c.name;
        EXPECT_EQ(get_dossier(QStringLiteral("courant")), expected(c.courant)) << c.name;
    }
}

// The first open uses the kind as its filter and opens in Documents; a refused file still moves
// the folders, while a cancel moves nothing.
TEST_F(FileDialogs, TheOpenDialogRefusesWhatCannotBeReadButRemembersItsFolder)
{
    nextChoice = file("A", "etat.punctavo");
    EXPECT_EQ(
        get_readfolderitem(nullptr, ensemble_fichiers_drop::type_etat(), QStringLiteral("lecture")),
        nextChoice);
    ASSERT_EQ(requests.size(), 1);
    const FileDialogRequest& request = requests.first();
    EXPECT_EQ(request.kind, FileDialogRequest::Kind::OpenFile);
    EXPECT_EQ(request.title, QStringLiteral("Punctavo Medica"));
    EXPECT_EQ(request.prompt, QString::fromUtf8("Sélectionnez le fichier à ouvrir !"));
    EXPECT_EQ(request.filter, ensemble_fichiers_drop::type_etat());
    EXPECT_EQ(request.folder, folders.documents());

    nextChoice = file("B", "secret.punctavo");
    // The chosen file is unreadable, so the call returns empty, but B still becomes the read
    // folder.
    FileAccess::denyReadForTests(nextChoice);
    EXPECT_EQ(get_readfolderitem(nullptr, nullptr, QStringLiteral("courant")), QString());
    EXPECT_EQ(get_dossier(QStringLiteral("lecture")), folder("B"));

    // A missing file is refused the same way, making the second alert; C becomes current even
    // though nothing was opened there.
    nextChoice = QDir(folder("C")).filePath(QStringLiteral("missing.punctavo"));
    EXPECT_EQ(get_readfolderitem(nullptr, nullptr, QStringLiteral("courant")), QString());
    EXPECT_EQ(messages(), (QStringList{ouvertureAnnulee, ouvertureAnnulee}));

    // Cancelling remembers nothing.
    nextChoice.clear();
    // A cancel neither changes the current folder, which stays C, nor adds an alert.
    EXPECT_EQ(get_readfolderitem(nullptr, nullptr, QStringLiteral("courant")), QString());
    EXPECT_EQ(get_dossier(QStringLiteral("courant")), folder("C"));
    EXPECT_EQ(messages().size(), 2);
}

// Two parts: how a proposed name becomes the dialog's suggestion, then what the name typed in the
// dialog turns into.
TEST_F(FileDialogs, TheSaveDialogSuggestsANameAndAddsTheKindsExtension)
{
    // Local kinds with their own extensions; ".PDF;.pdf" shows that the first listed extension is
    // the one appended.
    const FileType pdf(QStringLiteral("PDF"), QStringLiteral(".PDF;.pdf"), {}, {});
    const FileType eps(QStringLiteral("EPS"), QStringLiteral(".eps"), {}, {});
    struct Case
    {
        const FileType* kind;
        const char* proposed;
        const char* suggested;
    };
    // For the application's kinds the proposal passes unchanged, and an empty one becomes "sans
    // titre" without extension. For the local kinds, the first extension is appended: "" gives
    // "sans titre.PDF" and "plan" gives "plan.eps".
    const Case cases[] = {
        {ensemble_fichiers_drop::type_etat(), "????", "????"},
        {ensemble_fichiers_drop::type_objectif(), "Objectif de ", "Objectif de "},
        {ensemble_fichiers_drop::type_etat(), "", "sans titre"},
        {&pdf, "", "sans titre.PDF"},
        {&eps, "plan", "plan.eps"},
    };
    // Each dialog here returns empty, so only the request is checked.
    nextChoice.clear();
    for (const Case& c : cases) {
        get_savefolderitem(nullptr, c.kind, QStringLiteral("ecriture"),
                           QString::fromUtf8(c.proposed));
        ASSERT_FALSE(requests.isEmpty());
        EXPECT_EQ(requests.last().suggestedName, QString::fromUtf8(c.suggested)) << c.proposed;
        EXPECT_EQ(requests.last().filter, c.kind);
        EXPECT_EQ(requests.last().prompt,
                  QString::fromUtf8(
                      "Choisissez un nom et un répertoire pour le fichier à enregistrer !"));
    }

    // A file of the name that will be written exists: the user is asked whether to replace
    // it (the dialog itself asked already when the name was typed with its extension).
    enum class Asked
    {
        No,
        AnsweredYes,
        AnsweredNo,
    };
    struct Typed
    {
        const char* typed;
        bool exists;
        Asked asked;
        const char* saved; // "": nothing, the user cancelled the dialog shown again
    };
    // Names without the kind's extension get ".punctavo", even with dots inside such as "2.11". A
    // name already ending in it, in any case, is kept as typed and asks nothing, since the dialog
    // already asked; "notes.xml" is kept too.
    const Typed names[] = {
        {"etat", false, Asked::No, "etat.punctavo"},
        {"Mon état du 2.11", false, Asked::No, "Mon état du 2.11.punctavo"},
        {"M. Dupont", true, Asked::AnsweredYes, "M. Dupont.punctavo"},
        {"Objectif 0.5", true, Asked::AnsweredNo, ""},
        {"etat.punctavo", true, Asked::No, "etat.punctavo"},
        {"ETAT.PUNCTAVO", false, Asked::No, "ETAT.PUNCTAVO"},
        {"notes.xml", false, Asked::No, "notes.xml"},
    };
    for (const Typed& t : names) {
        // written is the path after the kind's extension is added; the question names it and an
        // existing file is created there.
        const QString typed = QDir(folders.documents()).filePath(QString::fromUtf8(t.typed));
        const QString written = withKindExtension(typed, *ensemble_fichiers_drop::type_etat());
        if (t.exists) {
            // The five bytes of "avant" let the check at the end prove that the file was left
            // untouched.
            folders.write(QStringLiteral("Documents/") + QFileInfo(written).fileName(), "avant");
        }
        nextChoice = typed;
        QStringList questions;
        // The question is a modal QMessageBox shown inside get_savefolderitem, which blocks the
        // test. A repeating 5 ms timer runs in its event loop, records the title, text and button
        // captions, and clicks the answer.
        QTimer answerer;
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Ticks that find no message box, before it appears or after it closes, do nothing.
            if (!box) {
                return;
            }
            questions.append(box->windowTitle() + QLatin1Char('|') + box->text() +
                             QLatin1Char('|') + box->button(QMessageBox::Yes)->text() +
                             QLatin1Char('|') + box->button(QMessageBox::No)->text());
            // After a "No" the dialog is shown again; clearing nextChoice first makes that second
            // dialog return empty, as a cancel.
            if (t.asked == Asked::AnsweredNo) {
                nextChoice.clear();
            }
            box->button(t.asked == Asked::AnsweredNo ? QMessageBox::No : QMessageBox::Yes)->click();
        });
        answerer.start(5);
        // Request count before the call, used below to count how many dialogs this call showed.
        const qsizetype shown = requests.size();
        EXPECT_EQ(get_savefolderitem(nullptr, ensemble_fichiers_drop::type_etat(),
                                     QStringLiteral("courant"), QString()),
                  *t.saved ? QDir(folders.documents()).filePath(QString::fromUtf8(t.saved))
                           : QString())
            << t.typed;
        const QStringList expected{
            QStringLiteral("Punctavo Medica|Le fichier ") + QFileInfo(written).fileName() +
            QString::fromUtf8(" existe déjà\nVoulez-vous l'écraser ?|&Oui|&Non")};
        EXPECT_EQ(questions, t.asked == Asked::No ? QStringList() : expected) << t.typed;
        // Not replaced: the dialog came back where the user was, with the name typed.
        ASSERT_EQ(requests.size() - shown, t.asked == Asked::AnsweredNo ? 2 : 1) << t.typed;
        if (t.asked == Asked::AnsweredNo) {
            EXPECT_EQ(requests.last().suggestedName, QString::fromUtf8(t.typed));
            EXPECT_EQ(requests.last().folder, folders.documents());
        }
        if (t.exists) {
            // The size is still 5, so choosing the name never writes the file.
            EXPECT_EQ(QFile(written).size(), 5) << "only the caller writes";
        }
    }
    // Overwrite questions are message boxes answered by the timer, not alerts, so none were
    // recorded.
    EXPECT_TRUE(messages().isEmpty());
}

// A save into a write-protected folder is refused with an alert, yet the folder is remembered and
// serves again once the protection is lifted.
TEST_F(FileDialogs, TheSaveDialogRefusesAProtectedPlaceButRemembersItsFolder)
{
    const QString a = folder("A");
    FileAccess::denyWriteForTests(a);
    nextChoice = QDir(a).filePath(QStringLiteral("x.punctavo"));
    EXPECT_EQ(get_savefolderitem(nullptr, ensemble_fichiers_drop::type_etat(),
                                 QStringLiteral("courant"), QString()),
              QString());
    EXPECT_EQ(messages(), QStringList{enregistrementAnnule});
    // Remembered, but unfit for writing while it stays protected.
    EXPECT_EQ(get_dossier(QStringLiteral("ecriture")), folders.documents());
    FileAccess::clearTestRules();
    EXPECT_EQ(get_dossier(QStringLiteral("ecriture")), a);

    // An existing file that cannot be written is refused too.
    nextChoice = file("B", "x.punctavo");
    // The folder B is writable but the chosen existing file is not, which is the second refusal.
    FileAccess::denyWriteForTests(nextChoice);
    EXPECT_EQ(get_savefolderitem(nullptr, ensemble_fichiers_drop::type_etat(),
                                 QStringLiteral("courant"), QString()),
              QString());
    EXPECT_EQ(messages().size(), 2);
}

// Without a kind, no dialog is requested and the call returns empty, leaving one trace whose end
// names the function.
TEST_F(FileDialogs, ASaveDialogWithoutKindShowsNothing)
{
    QStringList traces;
    // The receiver captures traces by reference, so it is removed before traces goes out of scope.
    definir_recepteur_trace([&](const QString& t) { traces.append(t); });
    nextChoice = QDir(folders.documents()).filePath(QStringLiteral("x"));
    EXPECT_EQ(get_savefolderitem(nullptr, nullptr, QStringLiteral("courant"), QString()),
              QString());
    definir_recepteur_trace({});
    EXPECT_TRUE(requests.isEmpty());
    ASSERT_EQ(traces.size(), 1);
    EXPECT_TRUE(
        traces.first().endsWith(QString::fromUtf8("« bibliotheque : get_savefolderitem »")));
}

// A chosen folder is returned and remembered only when writable; the request carries the kind, the
// action caption and the prompt.
TEST_F(FileDialogs, TheFolderDialogKeepsOnlyAWritableFolder)
{
    const QString a = folder("A");
    nextChoice = a;
    EXPECT_EQ(get_savefolder(nullptr, QStringLiteral("ecriture"), QStringLiteral("Exporter")), a);
    EXPECT_EQ(requests.last().kind, FileDialogRequest::Kind::ChooseFolder);
    EXPECT_EQ(requests.last().actionCaption, QStringLiteral("Exporter"));
    EXPECT_EQ(
        requests.last().prompt,
        QString::fromUtf8("Choisissez un répertoire pour le ou les fichiers à enregistrer !"));
    EXPECT_EQ(get_dossier(QStringLiteral("ecriture")), a);

    const QString b = folder("B");
    FileAccess::denyWriteForTests(b);
    nextChoice = b;
    // A protected folder is refused with an alert, and unlike a refused file save its folder is
    // not remembered: current and written stay A.
    EXPECT_EQ(get_savefolder(nullptr, QStringLiteral("ecriture"), QString()), QString());
    EXPECT_EQ(messages(), QStringList{enregistrementAnnule});
    EXPECT_EQ(get_dossier(QStringLiteral("courant")), a) << "a refused folder is not remembered";
    EXPECT_EQ(get_dossier(QStringLiteral("ecriture")), a);
}

// Only an existing, writable folder passes: an empty path, a file, a missing path and a denied
// folder all fail.
TEST_F(FileDialogs, OnlyAnExistingWritableFolderPassesTheCheck)
{
    const QString a = folder("A");
    const QString denied = folder("denied");
    FileAccess::denyWriteForTests(denied);
    struct Case
    {
        QString path;
        bool ok;
    };
    const Case cases[] = {
        {a, true},
        {QString(), false},
        {file("A", "f.txt"), false},
        {QDir(a).filePath(QStringLiteral("missing")), false},
        {denied, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(check_savefolder(c.path), c.ok) << c.path.toStdString();
    }
}

// Shows the real QFileDialog: it opens in Documents with the proposal in its name field, and the
// typed name comes back with the kind's extension.
TEST_F(FileDialogs, TheRealSaveDialogShowsThePromptAndGivesTheTypedName)
{
    setFileDialogRunnerForTests({});
    QString prompt;
    // A zero-delay single shot runs once the dialog's modal loop starts, while get_savefolderitem
    // is blocked; an ASSERT failing here only leaves the lambda.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Punctavo Medica"));
        EXPECT_EQ(dialog->directory().absolutePath(), folders.documents());
        // The dialog has other labels, so the prompt is picked out by its first word.
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->text().startsWith(QStringLiteral("Choisissez"))) {
                prompt = label->text();
            }
        }
        // "fileNameEdit" is the object name of the name field in Qt's own dialog widget.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), QStringLiteral("????"));
        name->setText(QStringLiteral("essai"));
        static_cast<QDialog*>(dialog)->accept();
    });
    // "essai" was typed without extension, so ".punctavo" is added and the path lies in the
    // dialog's folder, Documents.
    EXPECT_EQ(get_savefolderitem(nullptr, ensemble_fichiers_drop::type_etat(),
                                 QStringLiteral("courant"), QStringLiteral("????")),
              QDir(folders.documents()).filePath(QStringLiteral("essai.punctavo")));
    EXPECT_EQ(prompt, QString::fromUtf8(
                          "Choisissez un nom et un répertoire pour le fichier à enregistrer !"));
}

namespace {
// The last change of every entry of the folder that the real dialogs list.
const QDateTime k_changed(QDate(2026, 12, 28), QTime(23, 58));

// Sets both the access time and the change time, which utimensat takes in that order, so the date
// column shows a known value; flag 0 follows links. On failure the ASSERT only returns from this
// function.
void setChanged(const QString& path)
{
    const timespec time{k_changed.toSecsSinceEpoch(), 0};
    const timespec times[2] = {time, time};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// The row of the entry of that name in a dialog's detail view; none while the model, which
// lists the folder on a thread of its own, has not listed it.
QModelIndex listedRow(const QTreeView& view, const QString& name)
{
    // Only the root's direct children are scanned, in column 0, where the model keeps the names.
    const QAbstractItemModel& model = *view.model();
    for (int row = 0; row < model.rowCount(view.rootIndex()); ++row) {
        const QModelIndex entry = model.index(row, 0, view.rootIndex());
        if (entry.data().toString() == name) {
            return entry;
        }
    }
    return {};
}

// The detail view of the open dialog, as the user sees it at the dialog's own size: the
// folder in French, every header and a full date whole, every column but the names inside
// the list.
void checkDetailView(QFileDialog& dialog, const QString& filter)
{
    // An empty filter is always contained, so the folder dialog passes this check.
    EXPECT_TRUE(dialog.selectedNameFilter().contains(filter))
        << dialog.selectedNameFilter().toStdString();
    // The view the user last chose is kept from one run to the next.
    dialog.setViewMode(QFileDialog::Detail);
    // "treeView" is the object name of the detail list inside Qt's dialog widget.
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    const QAbstractItemModel& model = *view->model();
    QModelIndex folderRow;
    // Waits up to 60 s for the threaded model to list "classeur" and for the view to be shown; the
    // width checks below need a listed, laid-out view.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            folderRow = listedRow(*view, QStringLiteral("classeur"));
            return folderRow.isValid() && view->isVisible();
        },
        60000));
    // Column 2 is the type column, which must read the French word for a folder.
    EXPECT_EQ(folderRow.siblingAtColumn(2).data().toString(), QStringLiteral("Dossier"));

    const QHeaderView& header = *view->header();
    const QFontMetrics metrics(view->font());
    const int listWidth = view->viewport()->width();
    // Each header title fits its section, no section is narrower than its size hint, and each
    // column after the names ends within the viewport, so only the name column may be cut.
    for (int column = 0; column < header.count(); ++column) {
        const QString title = model.headerData(column, Qt::Horizontal).toString();
        EXPECT_LE(metrics.horizontalAdvance(title), header.sectionSize(column))
            << title.toStdString();
        EXPECT_LE(header.sectionSizeHint(column), header.sectionSize(column))
            << title.toStdString();
        if (column > 0) {
            EXPECT_LE(header.sectionViewportPosition(column) + header.sectionSize(column),
                      listWidth)
                << title.toStdString() << " at " << dialog.width() << " px";
        }
    }
    // Both the date the model shows and a fixed full date must fit the date column, so the check
    // does not depend on which date happens to be listed.
    const int dates = header.sectionSize(3);
    const QString date = folderRow.siblingAtColumn(3).data().toString();
    for (const QString& shown : {date, QStringLiteral("28/12/2026 23:58")}) {
        EXPECT_LE(metrics.horizontalAdvance(shown), dates) << shown.toStdString();
    }
    // The delegate's own width for the date cell must also fit.
    EXPECT_LE(view->sizeHintForIndex(folderRow.siblingAtColumn(3)).width(), dates)
        << date.toStdString();
}
} // namespace

// Each real dialog is opened on Documents, which holds two files and the "classeur" folder, all
// with fixed times, and checked while shown.
TEST_F(FileDialogs, TheRealDialogsShowTheirColumnsWholeAndInFrench)
{
    setFileDialogRunnerForTests({});
    const QString classeur = folder("Documents/classeur");
    for (const char* name : {"etat.punctavo", "but.objectif_punctavo"}) {
        setChanged(file("Documents", name));
    }
    setChanged(classeur);
    struct Case
    {
        const char* dialog;
        const char* filter;
        std::function<void()> open;
    };
    // Nothing is remembered, so every dialog opens in Documents, where checkDetailView finds
    // "classeur".
    const Case cases[] = {
        {"save a state", "*.punctavo",
         [] {
             get_savefolderitem(nullptr, ensemble_fichiers_drop::type_etat(),
                                QStringLiteral("courant"), QString());
         }},
        {"open a state", "*.punctavo",
         [] {
             get_readfolderitem(nullptr, ensemble_fichiers_drop::type_etat(),
                                QStringLiteral("courant"));
         }},
        {"open an objective", "*.objectif_punctavo",
         [] {
             get_readfolderitem(nullptr, ensemble_fichiers_drop::type_objectif(),
                                QStringLiteral("courant"));
         }},
        {"export the fonts", "",
         [] { get_savefolder(nullptr, QStringLiteral("ecriture"), QString()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        bool shown = false;
        // Queued before each open and run by the dialog's modal loop. If no QFileDialog is active,
        // shown stays false and the test fails; reject() makes the call return.
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                shown = true;
                checkDetailView(*dialog, QLatin1String(c.filter));
                dialog->reject();
            }
        });
        c.open();
        EXPECT_TRUE(shown);
    }
}

namespace {
// Set in a child of the test that runs in another locale, to its name.
const char* const k_localeChild = "PUNCTAVO_TEST_DIALOG_LOCALE";
} // namespace

// The file model writes sizes and dates in the system's locale, which a process takes from its
// environment as it starts: each locale is tried in a child of the test started in it.
TEST_F(FileDialogs, TheRealDialogsWriteSizesAndDatesTheFrenchWayInEveryLocale)
{
    // An empty variable means this is the parent run, which only starts one child per locale and
    // checks that each exits with 0.
    const QString locale = qEnvironmentVariable(k_localeChild);
    if (locale.isEmpty()) {
        for (const char* name : {"C", "C.UTF-8", "en_US.UTF-8"}) {
            SCOPED_TRACE(name);
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // LC_ALL is set because it overrides every other locale setting; LANG is set as well.
            for (const char* variable : {"LC_ALL", "LANG"}) {
                environment.insert(QLatin1String(variable), QLatin1String(name));
            }
            child.setProcessEnvironment(environment);
            // Merged channels put the child's output, including its test failures, into this
            // failure message.
            child.setProcessChannelMode(QProcess::MergedChannels);
            ASSERT_TRUE(SameUserChild::start(child, k_localeChild, QLatin1String(name)));
            // Each child may take up to 120 s to show and check its dialog.
            ASSERT_TRUE(waitForEnd(child, 120000));
            EXPECT_TRUE(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
                << child.readAll().toStdString();
        }
        return;
    }
    // The child, whose own sizes are the locale's.
    ASSERT_EQ(QLocale::system().formattedDataSize(58), QStringLiteral("58 bytes"))
        << locale.toStdString();
    setFileDialogRunnerForTests({});
    setChanged(folder("Documents/classeur"));
    // A 58-byte file gives the size column a value whose locale text was checked just above.
    const QString notice = QDir(folders.documents()).filePath(QStringLiteral("notice.txt"));
    {
        QFile file(notice);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(QByteArray(58, 'x')), 58);
    }
    setChanged(notice);
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        checkDetailView(*dialog, QString());
        const QTreeView& view = *dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        QModelIndex file;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                file = listedRow(view, QStringLiteral("notice.txt"));
                return file.isValid();
            },
            60000));
        QStringList headers;
        for (int column = 0; column < view.model()->columnCount(); ++column) {
            headers << view.model()->headerData(column, Qt::Horizontal).toString();
        }
        // The column titles are in French whatever the child's locale.
        EXPECT_EQ(headers, QString::fromUtf8("Nom|Taille|Type|Dernière modification").split('|'));
        // Size and date follow the French form, not the child's locale.
        EXPECT_EQ(file.siblingAtColumn(1).data().toString(), QStringLiteral("58 octets"));
        EXPECT_EQ(file.siblingAtColumn(3).data().toString(), QStringLiteral("28/12/2026 23:58"));
        EXPECT_EQ(listedRow(view, QStringLiteral("classeur")).siblingAtColumn(1).data().toString(),
                  QString())
            << "a folder has no size";
        dialog->reject();
    });
    get_readfolderitem(nullptr, nullptr, QStringLiteral("courant"));
    EXPECT_TRUE(shown);
}

// Only regular files, directly or through a link, can be opened or dropped; pipes, folders and
// dangling links are refused by both.
TEST_F(FileDialogs, OnlyRegularFilesAreOpenedOrTakenFromADrop)
{
    const QString a = folder("A");
    const QString regular = file("A", "regulier.punctavo");
    const QString pipe = QDir(a).filePath(QStringLiteral("tube.punctavo"));
    // A named pipe carrying the state's extension, so only its file type can make it fail.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folderNamed = folder("A/dossier.punctavo");
    // Creates a symbolic link in A; the result of QFile::link is not checked.
    auto link = [&](const QString& target, const char* name) {
        const QString path = QDir(a).filePath(QLatin1String(name));
        QFile::link(target, path);
        return path;
    };
    struct Case
    {
        QString path;
        bool taken;
    };
    // Two taken and four refused cases; each refused open alerts once, which makes the four alerts
    // expected below.
    const Case cases[] = {
        {regular, true},
        {link(regular, "lien.punctavo"), true},
        {pipe, false},
        {link(pipe, "lien_tube.punctavo"), false},
        {folderNamed, false},
        {link(QDir(a).filePath(QStringLiteral("absent")), "lien_mort.punctavo"), false},
    };
    for (const Case& c : cases) {
        nextChoice = c.path;
        EXPECT_EQ(get_readfolderitem(nullptr, nullptr, QStringLiteral("courant")),
                  c.taken ? c.path : QString())
            << c.path.toStdString();
        // droppedKind gives the state kind for the two taken paths and nullptr for the others,
        // matching the open.
        EXPECT_EQ(ensemble_fichiers_drop::droppedKind(c.path),
                  c.taken ? ensemble_fichiers_drop::type_etat() : nullptr)
            << c.path.toStdString();
    }
    EXPECT_EQ(messages(), QStringList(4, ouvertureAnnulee));
}
