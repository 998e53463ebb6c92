/*
 * Tests of the main window w_main: its splash state before Open and how page codes map to pages.
 * They also cover montrer, the page switch with its check on the objective, and the tab strip. The
 * rest cover the self-training walk, import and export of the main settings, dropped files, the
 * quit path, minimising and the menus. Most cases begin with launch and then drive the window
 * directly. They compare the fake pages' journal, the self-training updates, the recorded alerts
 * and the preferences file written at the quit.
 */
#include "ShellFixture.h"
#include "platform/MouseCursor.h"
#include "shell/app.h"
#include "shell/cp_accueil.h"
#include "shell/cp_apropos.h"
#include "shell/cp_formation_memo.h"
#include "shell/cp_onglets.h"
#include "shell/menu_operateur.h"
#include "shell/w_formation.h"
#include "shell/w_main.h"
#include "support/parametres_v2.h"
#include "tabstrip/CustomTabPanelTabs.h"

#include <QFile>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {
// The window after a launch that opened the objective and text tabs.
void launch(ShellFixture& f)
{
    // 200 ticks is past the splash threshold, so the first page is already up when Open returns.
    f.pages.ticksVersion = 200;
    f.application().Open();
    // The launch itself writes to both logs; clearing them leaves only what the test does
    // afterwards.
    f.pages.journal.clear();
    f.selfTrainingUpdates.clear();
}

// Returns the first visible one of the four top-level pages, or nullptr. isVisibleTo looks only up
// to the window, so this works while the window itself is hidden.
QWidget* shown(class w_main& fenetre)
{
    for (QWidget* p : QList<QWidget*>{fenetre.p_onglets, fenetre.p_accueil, fenetre.p_apropos,
                                      fenetre.p_formation_memo}) {
        if (p->isVisibleTo(&fenetre)) {
            return p;
        }
    }
    return nullptr;
}

// The list as a standard vector, for comparisons: Qt 6.4 compares two empty QList<int> with a
// memcmp that gets a null pointer.
std::vector<int> asVector(const QList<int>& list)
{
    return {list.begin(), list.end()};
}
} // namespace

// Before Open, the window already holds the splash, 6, on a 640×430 central widget and refuses
// drops. Each of these object names is found on a child or on the window itself.
TEST(MainWindow, OpensOnTheSplash)
{
    ShellFixture f;
    EXPECT_EQ(f.fenetre().contenu_courant, 6);
    EXPECT_EQ(f.fenetre().windowTitle(), QStringLiteral("Punctavo Medica"));
    EXPECT_EQ(f.fenetre().centralWidget()->size(), QSize(640, 430));
    EXPECT_EQ(shown(f.fenetre()), f.fenetre().p_apropos);
    EXPECT_FALSE(f.fenetre().acceptDrops()); // until the launch
    for (const char* nom :
         {"w_main", "cp_onglets", "cp_accueil", "cp_apropos", "cp_formation_memo", "bt_onglets",
          "pp_onglets", "canvas_fond", "st_lien_web", "bt_lancement", "timer_lancement",
          "menu_apropos", "menu_aide_contextuelle", "menu_formation", "menu_quitter"}) {
        EXPECT_TRUE(f.fenetre().findChild<QObject*>(QLatin1String(nom)) ||
                    f.fenetre().objectName() == QLatin1String(nom))
            << nom;
    }
}

// The codes with a page give the three fake tab pages and the window's own pages. Codes 2, 3, −1
// and 8 give nullptr and log exactly one trace naming the code. Traces are cleared for each code
// so every lookup is checked on its own.
TEST(MainWindow, PageForEveryCode)
{
    ShellFixture f;
    class w_main& w = f.fenetre();
    const QList<QPair<int, classe_page*>> pages = {
        {0, f.pages.objectif}, {1, f.pages.texte}, {4, f.pages.version},
        {5, w.p_accueil},      {6, w.p_apropos},   {7, w.p_formation_memo},
        {2, nullptr},          {3, nullptr},       {-1, nullptr},
        {8, nullptr},
    };
    for (const auto& [code, page] : pages) {
        f.traces.clear();
        EXPECT_EQ(w.page(code), page) << code;
        if (!page) {
            EXPECT_EQ(f.traces,
                      QStringList{QStringLiteral("Erreur %1 dans w_main.page").arg(code)});
        }
    }
}

TEST(MainWindow, PageOfATabPageNotMadeYet)
{
    // A factory that makes no tab pages is installed only for the construction of w, then reset.
    definir_fabrique_pages_onglets([](QWidget*) { return PagesOnglets{}; });
    class w_main w;
    definir_fabrique_pages_onglets({});
    // With no tab pages made, page(0) is nullptr. The self-training walk, the help update and
    // montrer must still run. montrer still records 1 as current, with 0 as previous.
    EXPECT_EQ(w.page(0), nullptr);
    // Walks and switches go on without the missing pages.
    w.maj_formation(QString());
    w.maj_aide_contextuelle();
    w.montrer(0, 0);
    w.montrer(1, 0);
    EXPECT_EQ(w.contenu_courant, 1);
    EXPECT_EQ(w.contenu_onglet_precedent, 0);
}

// Each row shows the pages in before, sets the objective's validity, then calls montrer(contenu,
// mode). Showing the page already up does nothing. Leaving the objective, 0, calls
// teste_valide_saisie(0): if valid, maj_objectif saves it and the switch goes on. Trace of
// "leaving an invalid objective": after 1 then 0, montrer(7, 0) stays on 0 with 1 as previous, yet
// one self-training update of 1 is recorded. Pages 5 and 7 keep the last tab: after 4 then 5,
// showing 7 leaves 4 as previous. Codes 3 and −2 change nothing.
TEST(MainWindow, MontrerTable)
{
    struct Case
    {
        const char* name;
        QList<int> before; // pages shown one after the other after the launch
        bool objectifValide;
        int contenu;
        int mode;
        int courant;
        int precedent;
        QStringList journal;
        // The values passed to the self-training refresh, in order, kept as a std::vector to
        // compare through asVector.
        std::vector<int> updates;
    };
    const Case cases[] = {
        {"same page does nothing", {1}, true, 1, 1, 1, 0, {}, {}},
        {"tab to tab", {1}, true, 4, 2, 4, 1, {"montrer version"}, {2}},
        {"leaving a valid objective",
         {0},
         true,
         6,
         1,
         6,
         0,
         {"teste_valide_saisie(0)", "maj_objectif"},
         {1}},
        {"leaving an invalid objective",
         {1, 0},
         false,
         7,
         0,
         0,
         1,
         {"teste_valide_saisie(0)"},
         {1}},
        {"reaching an invalid objective", {1, 7}, false, 0, 2, 0, 1, {}, {2}},
        {"whole-window pages keep the last tab", {4, 5}, true, 7, 1, 7, 4, {}, {1}},
        {"code without page", {1}, true, 3, 1, 1, 0, {}, {}},
        {"negative code", {1}, true, -2, 1, 1, 0, {}, {}},
    };
    for (const Case& c : cases) {
        ShellFixture f;
        launch(f);
        for (int code : c.before) {
            f.fenetre().montrer(code, 0);
        }
        f.pages.objectifValide = c.objectifValide;
        f.pages.journal.clear();
        f.selfTrainingUpdates.clear();
        // Logs are cleared just before this call, so only its own steps are compared.
        f.fenetre().montrer(c.contenu, c.mode);
        EXPECT_EQ(f.fenetre().contenu_courant, c.courant) << c.name;
        EXPECT_EQ(f.fenetre().contenu_onglet_precedent, c.precedent) << c.name;
        EXPECT_EQ(f.pages.journal, c.journal) << c.name;
        EXPECT_EQ(asVector(f.selfTrainingUpdates), c.updates) << c.name;
    }
}

// Tab codes show p_onglets with the strip's stack on the matching index; other codes show their
// own page. The About page sets a pointing-hand cursor, and the text tab sets the standard one
// back.
TEST(MainWindow, MontrerShowsOnePageAndSetsTheCursor)
{
    ShellFixture f;
    launch(f);
    class w_main& w = f.fenetre();
    w.montrer(0, 0);
    EXPECT_EQ(shown(w), w.p_onglets);
    EXPECT_EQ(w.p_onglets->pp_onglets()->currentIndex(), 0);
    w.montrer(6, 0);
    EXPECT_EQ(shown(w), w.p_apropos);
    EXPECT_EQ(MouseCursor::application(), CursorKind::PointingHand);
    w.montrer(1, 0);
    EXPECT_EQ(shown(w), w.p_onglets);
    EXPECT_EQ(w.p_onglets->pp_onglets()->currentIndex(), 1);
    EXPECT_EQ(MouseCursor::application(), CursorKind::Standard);
    w.montrer(7, 0);
    EXPECT_EQ(shown(w), w.p_formation_memo);
    w.montrer(5, 0);
    EXPECT_EQ(shown(w), w.p_accueil);
}

// After the launch, tabs 0 and 1 are open with 1 in front, and tab 0 has a close box. Showing 4
// adds a "Version" tab at index 2 of the sorted list {0, 1, 4}.
TEST(MainWindow, TabsOpenSortedAndOnDemand)
{
    ShellFixture f;
    launch(f);
    class w_main& w = f.fenetre();
    CustomTabPanelTabs* strip = w.p_onglets->bt_onglets();
    EXPECT_EQ(w.p_onglets->contenus_courants(), (QList<qint32>{0, 1}));
    EXPECT_EQ(strip->value(), 1); // the text tab in front
    EXPECT_TRUE(strip->closeBox(0));
    w.montrer(4, 0);
    w.montrer(0, 0);
    EXPECT_EQ(w.p_onglets->contenus_courants(), (QList<qint32>{0, 1, 4}));
    EXPECT_EQ(strip->caption(2), QStringLiteral("Version"));
    EXPECT_EQ(strip->value(), 0);
    // A click on a tab goes through the page switch.
    f.pages.journal.clear();
    // Choosing a tab on the strip goes through the same switch as montrer: the objective is
    // checked and saved before the version page shows.
    strip->setValue(2);
    EXPECT_EQ(w.contenu_courant, 4);
    EXPECT_EQ(f.pages.journal,
              (QStringList{"teste_valide_saisie(0)", "maj_objectif", "montrer version"}));
    // Refused: the objective tab comes back to the front.
    w.montrer(0, 0);
    f.pages.objectifValide = false;
    // With the objective invalid, the move to the text tab is refused. The window stays on 0, and
    // the strip is put back on index 0.
    strip->setValue(1);
    EXPECT_EQ(w.contenu_courant, 0);
    EXPECT_EQ(strip->value(), 0);
}

// maj_formation with "+" advances only the page on show: the objective first, then the text tab.
// An empty string resets every page to stage 0 and logs no trace.
TEST(MainWindow, SelfTrainingWalkGoesToThePageShownOrResetsAll)
{
    ShellFixture f;
    launch(f);
    class w_main& w = f.fenetre();
    w.montrer(0, 0);
    w.maj_formation(QStringLiteral("+"));
    EXPECT_EQ(f.pages.objectif->stade_formation(), 1);
    EXPECT_EQ(f.pages.texte->stade_formation(), 0);
    w.montrer(1, 0);
    w.maj_formation(QStringLiteral("+"));
    EXPECT_EQ(f.pages.texte->stade_formation(), 1);
    f.traces.clear();
    w.maj_formation(QString());
    EXPECT_EQ(f.pages.objectif->stade_formation(), 0);
    EXPECT_EQ(f.pages.texte->stade_formation(), 0);
    EXPECT_TRUE(f.traces.isEmpty()) << f.traces.join(QLatin1Char('|')).toStdString();
}

TEST(MainWindow, SettingsOfSectionMain)
{
    struct Export
    {
        QList<int> pages;
        const char* expected;
    };
    // Export writes the last tab shown, not counting whole-window pages. For example, 4 then 6
    // gives "4", and 1 then 5 gives "1". Each export also reaches the objective page with init and
    // export.
    for (const Export& c :
         {Export{{1}, "1"}, Export{{4, 6}, "4"}, Export{{1, 5}, "1"}, Export{{0, 1, 4}, "4"}}) {
        ShellFixture f;
        launch(f);
        for (int code : c.pages) {
            f.fenetre().montrer(code, 0);
        }
        // The dictionary is created before import_export_parametres reads or writes it.
        parametres_v2::createDictionary();
        f.fenetre().import_export_parametres(QStringLiteral("init"), QStringLiteral("export"));
        EXPECT_EQ(parametres_v2::dictionnaire_parametres()->value(QStringLiteral("main_contenu")),
                  QLatin1String(c.expected))
            << c.expected;
        EXPECT_TRUE(f.pages.journal.contains(QStringLiteral("objectif init export")));
    }
    struct Import
    {
        const char* stored;
        int precedent;
    };
    // On import, only codes that are tab pages are kept. "4" and "1" set the previous tab, while
    // "9", "−1", "2" and "3" all set it to 0, overwriting the 1 set before.
    for (const Import& c : {Import{"4", 4}, Import{"1", 1}, Import{"9", 0}, Import{"-1", 0},
                            Import{"2", 0}, Import{"3", 0}}) {
        ShellFixture f;
        f.fenetre().contenu_onglet_precedent = 1;
        parametres_v2::createDictionary();
        parametres_v2::dictionnaire_parametres()->setValue(QStringLiteral("main_contenu"),
                                                           QLatin1String(c.stored));
        f.fenetre().import_export_parametres(QStringLiteral("init"), QStringLiteral("import"));
        EXPECT_EQ(f.fenetre().contenu_onglet_precedent, c.precedent) << c.stored;
    }
    {
        // A state file leaves the tab alone but still reaches the pages.
        ShellFixture f;
        f.fenetre().contenu_onglet_precedent = 1;
        parametres_v2::createDictionary();
        parametres_v2::dictionnaire_parametres()->setValue(QStringLiteral("main_contenu"),
                                                           QStringLiteral("4"));
        // With "memo", main_contenu is left unread by the window, and the previous tab stays 1.
        // The text page still gets the import.
        f.fenetre().import_export_parametres(QStringLiteral("memo"), QStringLiteral("import"));
        EXPECT_EQ(f.fenetre().contenu_onglet_precedent, 1);
        EXPECT_TRUE(f.pages.journal.contains(QStringLiteral("texte memo import")));
    }
}

TEST(MainWindow, DroppedFiles)
{
    ShellFixture f;
    launch(f);
    const QByteArray etat = "<?xml version=\"1.0\"?>\n<punctavo_medica><objectif_x>1</objectif_x>"
                            "</punctavo_medica>\n";
    struct Case
    {
        const char* name;
        QString path;
        bool opened;
    };
    // Both state extensions get the same content. Only those two are opened; the text file, the
    // other file, a missing path, a folder and an empty path are all refused.
    const Case cases[] = {
        {"state file", f.folders.write(QStringLiteral("a.punctavo"), etat), true},
        {"objective file", f.folders.write(QStringLiteral("b.objectif_punctavo"), etat), true},
        {"text file", f.folders.write(QStringLiteral("c.txt"), "texte"), false},
        {"other file", f.folders.write(QStringLiteral("d.pdf"), "x"), false},
        {"missing file", f.folders.root() + QStringLiteral("/absent.punctavo"), false},
        {"folder", f.folders.documents(), false},
        {"nothing", QString(), false},
    };
    for (const Case& c : cases) {
        f.pages.journal.clear();
        // Alerts are counted before each drop, since the earlier cases leave theirs in the list.
        const qsizetype calls = f.alerts.calls().size();
        EXPECT_EQ(f.fenetre().drop_clic_fichier(c.path), c.opened) << c.name;
        // A restored file reaches every level and tells the user.
        EXPECT_EQ(f.pages.journal.contains(QStringLiteral("objectif memo import")), c.opened)
            << c.name;
        // An opened file must add at least one alert; a refused one must add none.
        EXPECT_EQ(f.alerts.calls().size() > calls, c.opened) << c.name;
    }
}

TEST(MainWindow, QuitPathWritesThePreferences)
{
    ShellFixture f;
    launch(f);
    f.fenetre().montrer(0, 0);
    f.fenetre().montrer(1, 0);
    f.fenetre().montrer(0, 0);
    f.pages.objectifValide = false;
    // Triggering the contextual help item turns help on; it is written as globale_aide True at the
    // quit.
    f.fenetre().menu_item(QStringLiteral("menu_aide_contextuelle"))->trigger();
    f.pages.journal.clear();
    // Closing runs the quit path. The first step is teste_valide_saisie with 1, where a page
    // switch passes 0. The invalid objective is then dropped with no alert. The preferences keep
    // tab 0 and the open tabs 0 and 1.
    f.fenetre().close();
    EXPECT_EQ(f.exits, 1);
    // The invalid objective was silently reverted before the preferences were written.
    EXPECT_EQ(f.pages.journal.value(0), QStringLiteral("teste_valide_saisie(1)"));
    EXPECT_TRUE(f.alerts.calls().isEmpty());
    const QString written = f.readPreferences();
    EXPECT_TRUE(written.contains(QStringLiteral("<main_contenu>0</main_contenu>")))
        << written.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("<globale_aide>True</globale_aide>")))
        << written.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("<onglets_contenu>0,1</onglets_contenu>")))
        << written.toStdString();
}

// An objective that cannot be used never reaches the preferences, whichever page shows at the
// quit (preferences of an earlier version may bring one in at the launch).
TEST(MainWindow, QuitRevertsAnInvalidObjectiveFromAnyPage)
{
    ShellFixture f;
    launch(f);
    f.fenetre().montrer(1, 0);
    f.pages.objectifValide = false;
    f.pages.journal.clear();
    // The same silent check runs when the text tab is on show at the quit, not only the objective
    // tab.
    f.fenetre().close();
    EXPECT_EQ(f.exits, 1);
    EXPECT_EQ(f.pages.journal.value(0), QStringLiteral("teste_valide_saisie(1)"));
    EXPECT_TRUE(f.alerts.calls().isEmpty());
}

TEST(MainWindow, ContextualHelpComesBackFromThePreferences)
{
    ShellFixture f;
    // globale_aide True in the preferences must come back as a checked help item after the launch.
    f.writePreferences({{QStringLiteral("globale_aide"), QStringLiteral("True")}});
    launch(f);
    EXPECT_TRUE(f.fenetre().menu_item(QStringLiteral("menu_aide_contextuelle"))->isChecked());
}

TEST(MainWindow, MinimiseHidesAndRestoresTheSelfTrainingWindow)
{
    // Each round minimises and restores the main window, with the self-training window either
    // hidden or visible first.
    for (const bool selfTraining : {false, true}) {
        ShellFixture f;
        launch(f);
        w_formation().setVisible(selfTraining);
        f.fenetre().setWindowState(Qt::WindowMinimized);
        EXPECT_TRUE(f.fenetre().minimisee);
        EXPECT_FALSE(w_formation().isVisible());
        // The self-training window's minimisee records that it was visible, so the restore brings
        // it back only in that case.
        EXPECT_EQ(w_formation().minimisee, selfTraining);
        f.fenetre().setWindowState(Qt::WindowNoState);
        EXPECT_FALSE(f.fenetre().minimisee);
        EXPECT_EQ(w_formation().isVisible(), selfTraining);
        EXPECT_FALSE(w_formation().minimisee);
        // Hidden again so the next round starts from a hidden self-training window.
        w_formation().hide();
    }
}

TEST(MainWindow, MenuPageCommands)
{
    ShellFixture f;
    launch(f);
    class w_main& w = f.fenetre();
    const struct
    {
        const char* item;
        int page;
    } commands[] = {
        {"menu_definir_objectif", 0},
        {"menu_creer_texte", 1},
        {"menu_version", 4},
        {"menu_apropos", 6},
    };
    // Each page command shows its page and leads to one self-training update with 1.
    for (const auto& c : commands) {
        f.selfTrainingUpdates.clear();
        w.menu_item(QLatin1String(c.item))->trigger();
        EXPECT_EQ(w.contenu_courant, c.page) << c.item;
        EXPECT_EQ(f.selfTrainingUpdates, QList<int>{1}) << c.item;
    }
    // From a minimised window, the window comes back first.
    w.menu_item(QStringLiteral("menu_creer_texte"))->trigger();
    w.setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(w.minimisee);
    // The command is given while minimised: the window must be restored, with minimisee cleared,
    // before the About page shows.
    w.menu_item(QStringLiteral("menu_apropos"))->trigger();
    EXPECT_FALSE(w.minimisee);
    EXPECT_EQ(w.contenu_courant, 6);
    // The click on the About page leads back to the tab left.
    QTest::mouseClick(w.p_apropos->canvas_fond(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(w.contenu_courant, 1);
    // Every item is enabled, the check marks only set by the program.
    for (QAction* item : w.barre_menus()->findChildren<QAction*>()) {
        EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
    }
}
