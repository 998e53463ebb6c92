/*
 * Checks the state page from the self-training fixture: its texts, its role in the training
 * window, its back link and its save and restore buttons. FileDialogAnswer replaces the library's
 * file-dialog runner with a fixed answer for as long as the object lives. alertTexts flattens the
 * recorded alerts into their texts so a whole sequence can be compared in one expectation. Each
 * test builds its own fixture, and the back-link test builds one per case, so no window state
 * passes from one check to the next.
 */
#include "SelfTrainingFixture.h"
#include "controls/fleche_gauche.h"
#include "controls/st_centre.h"
#include "controls/st_lien.h"
#include "platform/CrLabel.h"
#include "platform/CrToolTip.h"
#include "platform/LineEnds.h"
#include "platform/RaisingPopupMenu.h"
#include "shell/cp_formation_memo.h"
#include "support/bibliotheque_v2.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {
const QString k_introduction =
    QStringLiteral("Cliquez un bouton ou choisissez un autre sujet dans le menu ci-dessus");

// The file dialogs answer with `chemin` ("" cancels) for as long as it lives.
class FileDialogAnswer
{
public:
    // The path is captured by value, so the runner keeps its own copy after the constructor
    // returns.
    explicit FileDialogAnswer(const QString& chemin)
    {
        bibliotheque_v2::setFileDialogRunnerForTests(
            [chemin](const bibliotheque_v2::FileDialogRequest&) { return chemin; });
    }
    // Emptying the runner keeps later dialogs in the same test from receiving this answer.
    ~FileDialogAnswer() { bibliotheque_v2::setFileDialogRunnerForTests({}); }
    FileDialogAnswer(const FileDialogAnswer&) = delete;
    FileDialogAnswer& operator=(const FileDialogAnswer&) = delete;
};

// Keeps the order of the calls, so the first alert's text comes first.
QStringList alertTexts(const AlertResponder& alerts)
{
    QStringList texts;
    for (const AlertCall& call : alerts.calls()) {
        texts << call.texte;
    }
    return texts;
}
} // namespace

TEST(StatePage, ExplainsAndTakesPartInTheSelfTraining)
{
    SelfTrainingFixture f;
    // The state page belongs to the window; a reference avoids repeating the lookup.
    cp_formation_memo& page = *f.fenetre().p_formation_memo;
    EXPECT_EQ(page.st_titre->text(), QStringLiteral("Enregistrer l'état du logiciel"));
    EXPECT_EQ(page.st_message->Text, cp_formation_memo::explication());
    // Line breaks as CRs; the menu paths with no-break spaces.
    EXPECT_EQ(cp_formation_memo::explication().count(QLatin1Char('\r')), 6);
    EXPECT_TRUE(cp_formation_memo::explication().contains(
        QStringLiteral("«\u00A0Fichier\u00A0:\u00A0Enregistrer l'état du logiciel sous…\u00A0» "
                       "et «\u00A0Fichier\u00A0:\u00A0Restaurer un état enregistré du "
                       "logiciel…\u00A0».")));
    EXPECT_EQ(page.bt_enregistrer->text(), QStringLiteral("Enregistrer l'état du logiciel sous…"));
    EXPECT_EQ(page.bt_restaurer->text(),
              QStringLiteral("Restaurer un état enregistré du logiciel…"));
    EXPECT_EQ(page.lien_revenir->text(), QStringLiteral("Revenir vers l'onglet précédent"));

    // The introduction alone: no hint, no arrows, the topic row of the page selected.
    class w_formation& w = f.formation();
    w.montrer();
    // List index 3 is the state page's topic; choosing it must switch the window to content code
    // 7, and the assertion stops the test if it does not.
    w.popup_formation->setListIndex(3);
    ASSERT_EQ(f.fenetre().contenu_courant, 7);
    // Step 0 is the introduction alone, so neither step button can be used.
    EXPECT_EQ(page.derniere_etape(), 0);
    EXPECT_EQ(w.st_message->Text, k_introduction);
    EXPECT_FALSE(w.bt_plus->isEnabled());
    EXPECT_FALSE(w.bt_moins->isEnabled());
    EXPECT_EQ(w.popup_formation->listIndex(), 3);

    // With the contextual help on, the page's tooltip is that text, wrapped, and its controls
    // get none.
    ShellPorts::setContextualHelp([] { return true; });
    // The contextual-help port is forced on only for this refresh and cleared right after, so
    // later code sees no such port.
    page.maj_aide_contextuelle();
    ShellPorts::setContextualHelp({});
    // The tooltip is HTML, so it is parsed to raw text and converted by LineEnds::toSystem before
    // being compared with CrToolTip's wrapped lines joined by CR.
    QTextDocument tooltip;
    tooltip.setHtml(page.toolTip());
    EXPECT_EQ(LineEnds::toSystem(tooltip.toRawText()),
              CrToolTip::lines(k_introduction, QToolTip::font(), CrToolTip::wrapWidth)
                  .join(QLatin1Char('\r')));
    // The page's controls get no tooltip of their own while the page shows the introduction.
    EXPECT_TRUE(page.bt_enregistrer->toolTip().isEmpty());
}

TEST(StatePage, BackLinkLeadsToTheLastTabPage)
{
    struct Case
    {
        // Content codes passed to montrer before opening page 7; back is the code the link must
        // lead to.
        QList<int> road; // pages shown before the state page
        int back;
    } cases[] = {
        {{}, 0}, // opened from the welcome page: the objective tab
        {{1}, 1},
        {{1, 4, 6}, 4}, // through the About page: the last tab page still
    };
    for (const Case& c : cases) {
        SelfTrainingFixture f;
        for (const int code : c.road) {
            f.fenetre().montrer(code, 1);
        }
        f.fenetre().montrer(7, 1);
        // The link is clicked with the mouse, so the test goes through the same signal path a
        // user's click takes.
        QTest::mouseClick(f.fenetre().p_formation_memo->lien_revenir, Qt::LeftButton);
        EXPECT_EQ(f.fenetre().contenu_courant, c.back);
    }
}

TEST(StatePage, SaveAndRestoreLeaveThePageShown)
{
    SelfTrainingFixture f;
    cp_formation_memo& page = *f.fenetre().p_formation_memo;
    f.fenetre().montrer(7, 1);
    const QString fichier = QDir(f.folders.root()).filePath(QStringLiteral("etat.punctavo"));

    {
        // Cancelled: nothing written, nothing said.
        FileDialogAnswer annule{QString()};
        QTest::mouseClick(page.bt_enregistrer, Qt::LeftButton);
        QTest::mouseClick(page.bt_restaurer, Qt::LeftButton);
    }
    EXPECT_FALSE(QFile::exists(fichier));
    EXPECT_TRUE(f.alerts.calls().isEmpty());

    {
        FileDialogAnswer choisi{fichier};
        QTest::mouseClick(page.bt_enregistrer, Qt::LeftButton);
    }
    EXPECT_TRUE(QFile::exists(fichier));
    // Exactly one alert, the success message, and the page stays on code 7.
    EXPECT_EQ(alertTexts(f.alerts),
              QStringList{QStringLiteral("L'état du logiciel a été correctement enregistré !")});
    EXPECT_EQ(f.fenetre().contenu_courant, 7);

    // An XML file that is not one of the program's states.
    const QString etranger = f.folders.write(QStringLiteral("autre.punctavo"),
                                             "<?xml version=\"1.0\"?>\n<autre><a>1</a></autre>\n");
    {
        FileDialogAnswer choisi{etranger};
        QTest::mouseClick(page.bt_restaurer, Qt::LeftButton);
    }
    // The save's alert is at index 0, so the refused restore must add a second one at index 1.
    ASSERT_EQ(f.alerts.calls().size(), 2);
    EXPECT_EQ(
        f.alerts.calls().at(1).texte,
        QStringLiteral("Ce fichier ne semble pas être un état enregistré de cette application !"));
    EXPECT_EQ(f.fenetre().contenu_courant, 7);
}
