// The Braille-font displays of the text page and the fonts behind them: a display is used only
// once its font is installed, the font window offers to install a missing one, a refusal goes
// back to the last display whose font passed, and the two font buttons follow.

#include "FontWindowFixtures.h"
#include "TextPageFixtures.h"

#include "controls/AlertResponder.h"
#include "controls/ShellPorts.h"
#include "engine/braille.h"
#include "pages/globales_generiques.h"
#include "pages/text/ResultTextArea.h"
#include "pages/text/csp_creer_un.h"
#include "pages/text/w_polices.h"
#include "platform/FileAccess.h"
#include "platform/RaisingPopupMenu.h"
#include "platform/SingleInstances.h"
#include "support/parametres_v2.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kView = QStringLiteral("Ponctil View 24");
const QString kEmbo = QStringLiteral("Ponctil Embo 24");
const QString kSubFolder = QStringLiteral("Punctavo Medica/");

QString fontFile(const QString& folder, const QString& font)
{
    return folder + font + QStringLiteral(".ttf");
}

// The keys of the advice alerts of the Braille displays, in the order shown.
QStringList adviceKeys(const AlertResponder& responder)
{
    QStringList keys;
    for (const AlertCall& call : responder.shownCalls()) {
        keys.append(call.clef);
    }
    return keys;
}

class TextPageFontsTest : public OpenedTextPageTest
{
protected:
    // A result to show: "ab" coded with the start-up objective.
    void codeAb()
    {
        setObjective(0, 0);
        handOver();
        type(u8("ab"));
        AlertResponder responder;
        page().bt_creer_Action();
    }
    void choose(int row) { page().popup_affichage()->setListIndex(row); }
    int row() { return page().popup_affichage()->listIndex(); }
    bool exportShown() { return !page().bt_export()->isHidden(); }
    bool voirShown() { return !page().bt_voir()->isHidden(); }
};

// Where the installed font's file lies decides "Voir la police": only in the program's own
// sub-folder of a fonts folder, machine-wide or the user's, and the press opens that folder.
TEST_F(TextPageFontsTest, InstalledFontShowsTheButtonsWithoutAsking)
{
    const struct
    {
        const char* where;
        QString file; // "" for none
        QString opened;
    } cases[] = {
        {"nowhere known", {}, {}},
        {"machine-wide sub-folder", fontFile(fonts().machine + kSubFolder, kView),
         fonts().machine + kSubFolder},
        {"user's sub-folder", fontFile(fonts().user + kSubFolder, kView),
         fonts().user + kSubFolder},
        {"machine-wide folder itself", fontFile(fonts().machine, kView), {}},
    };
    codeAb();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        QDir(fonts().machine).removeRecursively();
        QDir(fonts().user).removeRecursively();
        QDir().mkpath(fonts().machine);
        if (!c.file.isEmpty()) {
            writeFile(c.file, resourceFont(kView + QStringLiteral(".ttf")));
        }
        fonts().openedFolders.clear();
        choose(0);
        QuestionAnswerer answerer(w_polices(), QStringLiteral("bt_annuler"));
        AlertResponder responder;
        choose(1);

        EXPECT_TRUE(answerer.questions.isEmpty());
        EXPECT_EQ(adviceKeys(responder), QStringList{u8("1")});
        EXPECT_EQ(row(), 1);
        EXPECT_EQ(page().police_braille, kView);
        EXPECT_EQ(resultFont(page()).family(), kView);
        EXPECT_TRUE(exportShown());
        EXPECT_EQ(voirShown(), !c.opened.isEmpty());
        if (voirShown()) {
            QTest::mouseClick(page().bt_voir(), Qt::LeftButton);
            EXPECT_EQ(fonts().openedFolders, QStringList{c.opened});
        }
    }
}

// The missing font of row 2 and each answer to the font window's question, coming from row 0
// or from row 1 (whose font is installed): a refusal goes back to the row it came from, which
// is checked and shown again.
TEST_F(TextPageFontsTest, MissingFontAndTheAnswersToTheQuestion)
{
    enum class Folder
    {
        None,
        Other,
        FontsFolder
    };
    const struct
    {
        const char* answer;
        Folder chosen;
        int from;
        int expectedRow;
        bool voir;
    } cases[] = {
        {"bt_annuler", Folder::None, 0, 0, false},
        {"bt_annuler", Folder::None, 1, 1, false},
        {"bt_enregistrer", Folder::Other, 0, 0, false},
        {"bt_enregistrer", Folder::Other, 1, 1, false},
        {"bt_enregistrer", Folder::None, 1, 1, false},
        // The fonts folder chosen: an installation, straight into it.
        {"bt_enregistrer", Folder::FontsFolder, 0, 2, false},
        {"bt_installer", Folder::None, 0, 2, true},
        {"bt_installer", Folder::None, 1, 2, true},
    };
    codeAb();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " from row " + std::to_string(c.from) + ", folder " +
                     std::to_string(int(c.chosen)));
        QDir(fonts().machine).removeRecursively();
        QDir().mkpath(fonts().machine);
        fonts().families = {kView};
        fonts().openedFolders.clear();
        SingleInstances::releaseAll(); // a font window that installed nothing yet
        const QString other = fonts().makeFolder(QStringLiteral("chosen"));
        QFile::remove(fontFile(other, kEmbo));
        FolderChoice folder(c.chosen == Folder::Other         ? other
                            : c.chosen == Folder::FontsFolder ? fonts().machine
                                                              : QString());
        {
            AlertResponder responder;
            choose(0);
            choose(c.from);
        }
        ASSERT_EQ(row(), c.from);

        QuestionAnswerer answerer(w_polices(), QString::fromLatin1(c.answer));
        AlertResponder responder;
        choose(2);

        ASSERT_EQ(answerer.questions.size(), 1);
        EXPECT_TRUE(answerer.questions.first().contains(kEmbo));
        EXPECT_EQ(row(), c.expectedRow);
        switch (c.expectedRow) {
        case 0:
            EXPECT_EQ(page().ch_sortie()->text(), u8("•1•12•"));
            EXPECT_TRUE(adviceKeys(responder).isEmpty());
            break;
        case 1:
            EXPECT_EQ(page().ch_sortie()->text(), u8("⠁⠃"));
            EXPECT_EQ(page().police_braille, kView);
            EXPECT_EQ(resultFont(page()).family(), kView);
            EXPECT_EQ(adviceKeys(responder), QStringList{u8("1")});
            break;
        default:
            EXPECT_EQ(page().police_braille, kEmbo);
            EXPECT_EQ(resultFont(page()).family(), kEmbo);
            EXPECT_EQ(adviceKeys(responder), QStringList{u8("2")});
            break;
        }
        EXPECT_EQ(exportShown(), c.expectedRow != 0);
        EXPECT_EQ(voirShown(), c.voir);
        const bool savedElsewhere = c.chosen == Folder::Other;
        EXPECT_EQ(QFileInfo::exists(fontFile(other, kEmbo)), savedElsewhere);
        EXPECT_EQ(fonts().openedFolders, savedElsewhere ? QStringList{other} : QStringList{});
    }
}

// A font that is not installed while the program sets the display itself is never offered:
// the saved row falls back in silence, and the page shown again keeps its row.
TEST_F(TextPageFontsTest, SilentChecksAskNothing)
{
    parametres_v2::createDictionary();
    ParameterDictionary& dictionary = *parametres_v2::dictionnaire_parametres();
    fonts().families = {kView};
    QuestionAnswerer answerer(w_polices(), QStringLiteral("bt_installer"));
    AlertResponder responder;

    const struct
    {
        const char* saved;
        int expectedRow;
    } restored[] = {{"2", 0}, {"1", 1}, {"2", 1}}; // back to the last row that passed
    for (const auto& c : restored) {
        SCOPED_TRACE(c.saved);
        dictionary.setValue(u8("unique_popup_affichage"), u8(c.saved));
        page().import_export_parametres(u8("memo"), u8("import"));
        EXPECT_EQ(row(), c.expectedRow);
        EXPECT_EQ(exportShown(), c.expectedRow != 0);
    }
    parametres_v2::releaseDictionary();

    // Row 2 accepted, then its font goes: showing the page again changes nothing.
    fonts().families = {kView, kEmbo};
    choose(2);
    ASSERT_EQ(row(), 2);
    page().ch_sortie()->setText(u8("unchanged"));
    fonts().families.clear();
    page().montrer();
    EXPECT_EQ(row(), 2);
    EXPECT_EQ(page().police_braille, kEmbo);
    EXPECT_EQ(page().ch_sortie()->text(), u8("unchanged"));
    EXPECT_TRUE(exportShown());

    EXPECT_TRUE(answerer.questions.isEmpty());
    EXPECT_TRUE(responder.calls().isEmpty());
    EXPECT_TRUE(fonts().notifications.isEmpty());
    EXPECT_EQ(globales_generiques::Changement_interne, 0);
}

// "Voir la police" does nothing, and says nothing, once the folder went or may not be read.
TEST_F(TextPageFontsTest, VoirLaPoliceWithoutItsFolderDoesNothing)
{
    const QString folder = fonts().machine + kSubFolder;
    const struct
    {
        const char* what;
        std::function<void()> spoil;
    } cases[] = {
        {"folder removed", [&] { QDir(folder).removeRecursively(); }},
        {"folder unreadable", [&] { FileAccess::denyReadForTests(folder); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FileAccess::clearTestRules();
        writeFile(fontFile(folder, kEmbo), resourceFont(kEmbo + QStringLiteral(".ttf")));
        choose(0);
        choose(2);
        ASSERT_TRUE(voirShown());
        c.spoil();
        fonts().openedFolders.clear();
        AlertResponder responder;
        QTest::mouseClick(page().bt_voir(), Qt::LeftButton);
        EXPECT_TRUE(fonts().openedFolders.isEmpty());
        EXPECT_TRUE(responder.calls().isEmpty());
    }
}

// Where the desktop cannot show the folder, "Voir la police" names it.
TEST_F(TextPageFontsTest, VoirLaPoliceNamesAFolderThatCannotBeShown)
{
    const QString folder = fonts().machine + kSubFolder;
    writeFile(fontFile(folder, kView), resourceFont(kView + QStringLiteral(".ttf")));
    choose(1);
    ASSERT_TRUE(voirShown());
    fonts().openResult = false;
    AlertResponder responder;
    QTest::mouseClick(page().bt_voir(), Qt::LeftButton);
    EXPECT_EQ(fonts().openedFolders, QStringList{folder});
    ASSERT_EQ(responder.calls().size(), 1);
    EXPECT_EQ(responder.calls().first().texte,
              u8("Le dossier\u00A0:\r\r  ") + QDir::cleanPath(folder) +
                  u8("\r\rne peut pas être ouvert automatiquement.\r\rOuvrez-le depuis votre "
                     "gestionnaire de fichiers."));
}

// "Exporter la police" writes the current display's font into the folder chosen and shows it.
TEST_F(TextPageFontsTest, ExporterLaPoliceSavesTheCurrentFont)
{
    const QString chosen = fonts().makeFolder(QStringLiteral("export"));
    choose(2);
    ASSERT_TRUE(exportShown());
    {
        FolderChoice cancelled{QString()};
        QTest::mouseClick(page().bt_export(), Qt::LeftButton);
        EXPECT_EQ(cancelled.requests.size(), 1);
    }
    FolderChoice folder(chosen);
    QTest::mouseClick(page().bt_export(), Qt::LeftButton);
    ASSERT_EQ(folder.requests.size(), 1);
    EXPECT_EQ(contentsOf(fontFile(chosen, kEmbo)), resourceFont(kEmbo + QStringLiteral(".ttf")));
    EXPECT_FALSE(QFileInfo::exists(fontFile(chosen, kView)));
    EXPECT_EQ(fonts().openedFolders, QStringList{chosen});

    choose(0); // the button is hidden then, and a press does nothing
    page().bt_export_Action();
    EXPECT_EQ(folder.requests.size(), 1);
}

// Hiding the font buttons moves the self-training walk past them and redraws its window.
TEST_F(TextPageFontsTest, HiddenFontButtonsLeaveTheSelfTrainingWalk)
{
    writeFile(fontFile(fonts().machine + kSubFolder, kView),
              resourceFont(kView + QStringLiteral(".ttf")));
    choose(1);
    ASSERT_TRUE(voirShown());
    int refreshes = 0;
    ShellPorts::setSelfTrainingVisible([] { return true; });
    ShellPorts::setSelfTrainingRefresh([&] { ++refreshes; });
    page().maj_formation(QString());
    for (int i = 0; i < 7; ++i) {
        page().maj_formation(u8("+"));
    }
    ASSERT_EQ(page().stade_formation(), 7); // "Voir la police"
    choose(0);
    const int stade = page().stade_formation();
    ShellPorts::setSelfTrainingVisible({});
    ShellPorts::setSelfTrainingRefresh({});
    EXPECT_EQ(stade, 8);
    EXPECT_EQ(refreshes, 1);
}

// The fonts installed through the page, into a temporary user's fonts folder, are used at once:
// each cell of a coded label, drawn in the font the result is shown in, has the engine's dots.
TEST_F(TextPageFontsTest, FontsInstalledThroughThePageDrawTheEnginesDots)
{
    fonts().families.clear();
    fonts().denyMachineFolder();
    fonts().onNotify = [](const QString&, const QStringList& files) {
        return FontSystem::registerWithApplication(files);
    };
    setObjective(0, 0);
    handOver();
    type(u8("Paracétamol 500 mg\rVoie orale"));

    for (const auto& [display, font] : {std::pair{1, kView}, std::pair{2, kEmbo}}) {
        SCOPED_TRACE(font.toStdString());
        QuestionAnswerer answerer(w_polices(), QStringLiteral("bt_installer"));
        AlertResponder responder;
        choose(display);
        ASSERT_EQ(answerer.questions.size(), 1);
        ASSERT_EQ(row(), display);
        EXPECT_TRUE(QFileInfo::exists(fontFile(fonts().user + kSubFolder, font)));
        EXPECT_TRUE(voirShown());
        page().bt_creer_Action();

        const QFont shown = resultFont(page());
        ASSERT_EQ(shown.family(), font);
        ASSERT_EQ(QFontInfo(shown).family(), font); // the installed font, not a stand-in
        const QFont probe = CellProbe::brailleFont(shown.family());
        const QString text = page().ch_sortie()->text();
        qsizetype at = 0;
        for (const QString& matrix : braille::tableau_matrices()) {
            ASSERT_LT(at, text.size());
            const char32_t cell = text.at(at++).unicode();
            if (matrix == u8("\r")) {
                EXPECT_EQ(cell, U'\r');
                continue;
            }
            int dots = 0;
            for (const QChar digit : matrix) {
                if (digit >= u'1' && digit <= u'6') {
                    dots |= 1 << (digit.unicode() - u'1');
                }
            }
            EXPECT_EQ(CellProbe::drawnDots(probe, cell), dots)
                << "cell " << at << ", dots " << matrix.toStdString();
        }
        EXPECT_EQ(at, text.size());
    }
}

} // namespace
