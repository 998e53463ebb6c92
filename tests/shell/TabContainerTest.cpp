/*
 * Drives the main window's tab container through ShellFixture: opening pages with montrer, closing
 * tabs through the strip, the menu of tab pages, the tab list kept in the preferences, and the
 * strip's state while the window is inactive. launch opens the app and clears what the launch
 * itself recorded. tabs renders the strip as one string per tab, so each check compares the whole
 * strip at once. chooseInNextMenu answers a pop-up menu from the event loop once it is open. Most
 * tests check the shown content code, the strip captions, the page journal and the self-training
 * updates together.
 */
#include "ShellFixture.h"
#include "ThreadCpuTime.h"
#include "shell/app.h"
#include "shell/cp_onglets.h"
#include "shell/w_main.h"
#include "support/parametres_v2.h"
#include "tabstrip/CustomTabPanelTabs.h"

#include <QApplication>
#include <QMenu>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
const QString k_objectif = QStringLiteral("Voir ou redéfinir l'objectif");
const QString k_texte = QStringLiteral("Créer un texte en braille");
const QString k_version = QStringLiteral("Version");

void launch(ShellFixture& f)
{
    // The version check run at open advances the test clock by 200 ticks; clearing the journal and
    // the updates afterwards leaves each test only its own actions to check.
    f.pages.ticksVersion = 200;
    f.application().Open();
    f.pages.journal.clear();
    f.selfTrainingUpdates.clear();
}

CustomTabPanelTabs& strip(ShellFixture& f)
{
    return *f.fenetre().p_onglets->bt_onglets();
}

// The strip as the user sees it: every caption, with "x" after a tab that has a close box and
// "*" before the front tab.
QStringList tabs(ShellFixture& f)
{
    QStringList shown;
    for (int i = 0; i < strip(f).tabCount(); ++i) {
        // For example, the objective tab with a close box and the text tab in front give {"Voir ou
        // redéfinir l'objectif x", "*Créer un texte en braille x"}.
        shown << (i == strip(f).value() ? QStringLiteral("*") : QString()) + strip(f).caption(i) +
                     (strip(f).closeBox(i) ? QStringLiteral(" x") : QString());
    }
    return shown;
}

// Chooses the item of that caption in the next pop-up menu, or dismisses it ("").
void chooseInNextMenu(const QString& caption)
{
    // A zero timer queues the lambda, so it runs from the event loop once the menu is open and
    // activePopupWidget returns it; with no menu open it does nothing.
    QTimer::singleShot(0, [caption] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            return;
        }
        for (QAction* item : menu->actions()) {
            if (item->text() == caption) {
                menu->setActiveAction(item);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        // A caption that matches no item, including "", dismisses the menu with Escape.
        QTest::keyClick(menu, Qt::Key_Escape);
    });
}
} // namespace

TEST(TabContainer, TabsStaySortedWithCloseBoxesAsTheyOpenAndClose)
{
    ShellFixture f;
    launch(f);
    class w_main& w = f.fenetre();
    // Opening code 1 at launch gives the objective tab and the text tab in front.
    w.montrer(1, 0);
    EXPECT_EQ(tabs(f), (QStringList{k_objectif + " x", "*" + k_texte + " x"}));

    struct Step
    {
        const char* name;
        std::function<void()> action;
        QStringList tabs;
        int shown;
    };
    // The steps run in order on one window, each on the strip the previous step left, so the table
    // has to be read from the top down.
    const Step steps[] = {
        {"version appended last", [&] { w.montrer(4, 0); },
         QStringList{k_objectif + " x", k_texte + " x", "*" + k_version + " x"}, 4},
        {"closing a tab not shown changes no page", [&] { strip(f).removeTab(1); },
         QStringList{k_objectif + " x", "*" + k_version + " x"}, 4},
        {"closing the tab shown shows the one in front", [&] { strip(f).removeTab(1); },
         QStringList{"*" + k_objectif}, 0},
        {"the last tab stays", [&] { strip(f).removeTab(0); }, QStringList{"*" + k_objectif}, 0},
        {"version reopened", [&] { w.montrer(4, 0); },
         QStringList{k_objectif + " x", "*" + k_version + " x"}, 4},
        {"text inserted in its place", [&] { w.montrer(1, 0); },
         QStringList{k_objectif + " x", "*" + k_texte + " x", k_version + " x"}, 1},
        {"objective tab closed", [&] { strip(f).removeTab(0); },
         QStringList{"*" + k_texte + " x", k_version + " x"}, 1},
        {"objective inserted first", [&] { w.montrer(0, 0); },
         QStringList{"*" + k_objectif + " x", k_texte + " x", k_version + " x"}, 0},
        {"a click on a tab", [&] { strip(f).setValue(2); },
         QStringList{k_objectif + " x", k_texte + " x", "*" + k_version + " x"}, 4},
    };
    for (const Step& step : steps) {
        step.action();
        EXPECT_EQ(tabs(f), step.tabs) << step.name;
        EXPECT_EQ(w.contenu_courant, step.shown) << step.name;
        // The stacked widget's index equals the content code shown, e.g. 4 for the version page.
        EXPECT_EQ(w.p_onglets->pp_onglets()->currentIndex(), step.shown) << step.name;
        const QList<qint32>& codes = w.p_onglets->contenus_courants();
        // Codes kept sorted, one per tab, are why text (1) is inserted between objective (0) and
        // version (4) instead of being appended.
        EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end())) << step.name;
        EXPECT_EQ(codes.size(), strip(f).tabCount()) << step.name;
    }
}

TEST(TabContainer, OpeningATabRunsThePageSwitchOnce)
{
    ShellFixture f;
    launch(f);
    f.fenetre().montrer(4, 0);
    // Leaves text and version open, then reopens the objective tab, which must go in front of the
    // version tab.
    strip(f).removeTab(0);
    f.fenetre().montrer(1, 0);
    f.pages.journal.clear();
    f.selfTrainingUpdates.clear();
    // Inserted before the version tab and brought to the front without a second switch.
    f.fenetre().montrer(0, 1);
    EXPECT_EQ(tabs(f), (QStringList{"*" + k_objectif + " x", k_texte + " x", k_version + " x"}));
    // No page callback may run, and the self-training is updated once with 1; a second page switch
    // would show up in one of the two.
    EXPECT_TRUE(f.pages.journal.isEmpty()) << f.pages.journal.join('|').toStdString();
    EXPECT_EQ(f.selfTrainingUpdates, QList<int>{1});
}

TEST(TabContainer, AnInvalidObjectiveKeepsItsTabAndItsPage)
{
    ShellFixture f;
    launch(f);
    class w_main& w = f.fenetre();
    w.montrer(0, 0);
    // From now on the objective page reports invalid input, so leaving it is refused.
    f.pages.objectifValide = false;
    f.pages.journal.clear();

    strip(f).removeTab(0);
    EXPECT_EQ(tabs(f), (QStringList{"*" + k_objectif + " x", k_texte + " x"}));
    // Closing the objective tab asks for one validation with argument 0, and the refusal keeps the
    // tab.
    EXPECT_EQ(f.pages.journal, QStringList{"teste_valide_saisie(0)"});

    // Leaving through another tab: refused, the objective tab back in front.
    f.pages.journal.clear();
    f.selfTrainingUpdates.clear();
    strip(f).setValue(1);
    EXPECT_EQ(w.contenu_courant, 0);
    EXPECT_EQ(tabs(f), (QStringList{"*" + k_objectif + " x", k_texte + " x"}));
    EXPECT_EQ(f.pages.journal, QStringList{"teste_valide_saisie(0)"});
    // The refused switch brings two self-training updates, both with 1.
    EXPECT_EQ(f.selfTrainingUpdates, (QList<int>{1, 1}));

    // The text tab may close; the objective page stays.
    strip(f).removeTab(1);
    EXPECT_EQ(tabs(f), QStringList{"*" + k_objectif});
    EXPECT_EQ(w.contenu_courant, 0);

    // Valid again: the objective tab closes and the page in front is shown.
    f.pages.objectifValide = true;
    // The objective tab is reopened in front of the text tab before the valid close.
    w.montrer(1, 0);
    w.montrer(0, 0);
    f.pages.journal.clear();
    strip(f).removeTab(0);
    EXPECT_EQ(tabs(f), QStringList{"*" + k_texte});
    EXPECT_EQ(w.contenu_courant, 1);
    // The validation is asked first, and the objective is updated once the close goes through.
    EXPECT_EQ(f.pages.journal.value(0), QStringLiteral("teste_valide_saisie(0)"));
    EXPECT_TRUE(f.pages.journal.contains(QStringLiteral("maj_objectif")));
}

TEST(TabContainer, MoreTabsMenuListsEveryTabPageAndReopensAClosedOne)
{
    ShellFixture f;
    launch(f);
    class w_main& w = f.fenetre();
    w.montrer(1, 0);

    // The caller owns the returned menu; each item holds its content code as data, and the shown
    // page is checked.
    const std::unique_ptr<QMenu> menu = w.p_onglets->menu_onglets();
    QStringList items;
    for (const QAction* item : menu->actions()) {
        items << QStringLiteral("%1 %2 %3")
                     .arg(item->data().toInt())
                     .arg(item->isChecked() ? "v" : "-", item->text());
    }
    EXPECT_EQ(items, (QStringList{"0 - " + k_objectif, "1 v " + k_texte, "4 - " + k_version}));

    // Dismissed, or the page shown chosen: nothing changes.
    for (const QString& caption : {QString(), k_texte}) {
        f.selfTrainingUpdates.clear();
        chooseInNextMenu(caption);
        // Emitting the strip's menu signal with a position opens the menu; chooseInNextMenu has
        // already queued the answer.
        emit strip(f).MenuCustomTabVelmora(100, 100);
        EXPECT_EQ(tabs(f), (QStringList{k_objectif + " x", "*" + k_texte + " x"}));
        EXPECT_TRUE(f.selfTrainingUpdates.isEmpty());
    }
    // A page whose tab is closed: its tab comes back in its place, in front.
    chooseInNextMenu(k_version);
    emit strip(f).MenuCustomTabVelmora(100, 100);
    EXPECT_EQ(tabs(f), (QStringList{k_objectif + " x", k_texte + " x", "*" + k_version + " x"}));
    EXPECT_EQ(w.contenu_courant, 4);
    EXPECT_EQ(f.selfTrainingUpdates, QList<int>{1});
    strip(f).removeTab(0);
    chooseInNextMenu(k_objectif);
    emit strip(f).MenuCustomTabVelmora(100, 100);
    EXPECT_EQ(tabs(f), (QStringList{"*" + k_objectif + " x", k_texte + " x", k_version + " x"}));
}

TEST(TabContainer, RemembersTheOpenTabsInThePreferences)
{
    struct Case
    {
        const char* stored; // nullptr: no key
        QStringList tabs;
    };
    // Codes with no tab page here (9, 2, -3) and repeats are dropped, and the last code kept
    // decides the front tab. "9,2" keeps nothing and gives the default strip; a lone tab shows no
    // close box.
    const Case cases[] = {
        {nullptr, {k_objectif + " x", "*" + k_texte + " x"}},
        {"0,1,4", {k_objectif + " x", k_texte + " x", "*" + k_version + " x"}},
        {"4,0", {"*" + k_objectif + " x", k_version + " x"}},
        {"4", {"*" + k_version}},
        {"1,1,9,2", {"*" + k_texte}},
        {"9,2", {k_objectif + " x", "*" + k_texte + " x"}},
        {"1,-3,0", {"*" + k_objectif + " x", k_texte + " x"}},
    };
    for (const Case& c : cases) {
        ShellFixture f;
        // With no tab key, another key is written so that the preferences file still exists.
        f.writePreferences(c.stored ? QList<QPair<QString, QString>>{{"onglets_contenu", c.stored}}
                                    : QList<QPair<QString, QString>>{{"globale_aide", "False"}});
        launch(f);
        EXPECT_EQ(tabs(f), c.tabs) << (c.stored ? c.stored : "none");
    }

    // Written in tab order at the quit; a state file neither writes nor reads them.
    ShellFixture f;
    launch(f);
    f.fenetre().montrer(4, 0);
    strip(f).removeTab(1);
    f.fenetre().montrer(1, 0);
    // A fresh dictionary shows that the "memo" export writes no tab list, and that importing "4"
    // afterwards leaves the open tabs as they are.
    parametres_v2::createDictionary();
    f.fenetre().import_export_parametres(QStringLiteral("memo"), QStringLiteral("export"));
    EXPECT_FALSE(
        parametres_v2::dictionnaire_parametres()->hasKey(QStringLiteral("onglets_contenu")));
    parametres_v2::dictionnaire_parametres()->setValue(QStringLiteral("onglets_contenu"),
                                                       QStringLiteral("4"));
    f.fenetre().import_export_parametres(QStringLiteral("memo"), QStringLiteral("import"));
    f.fenetre().maj_depuis(QStringLiteral("memo"));
    EXPECT_EQ(tabs(f), (QStringList{k_objectif + " x", "*" + k_texte + " x", k_version + " x"}));
    // Closing the window writes the preferences, with the codes in tab order.
    f.fenetre().close();
    EXPECT_TRUE(
        f.readPreferences().contains(QStringLiteral("<onglets_contenu>0,1,4</onglets_contenu>")))
        << f.readPreferences().toStdString();
}

TEST(TabContainer, AMillionRememberedCodesOpenEachTabOnceWithoutHoldingTheLaunch)
{
    ShellFixture f;
    // "4,9,1" followed by 250,000 repeats of ",1,0,4,-1" makes 1,250,003 codes.
    QByteArray codes = "4,9,1";
    codes += QByteArray(",1,0,4,-1").repeated(250'000);
    f.writePreferences({{QStringLiteral("onglets_contenu"), QString::fromLatin1(codes)}});
    f.pages.ticksVersion = 200;
    // ThreadCpuTime measures this thread's processor time from this point.
    const ThreadCpuTime work;
    f.application().Open();
    // Opened in the order stored, 4 then 1 then 0: the objective tab ends in front.
    EXPECT_EQ(tabs(f), (QStringList{"*" + k_objectif + " x", k_texte + " x", k_version + " x"}));
    // Each tab page is shown once, however often its code repeats.
    EXPECT_EQ(f.pages.journal.count(QStringLiteral("montrer texte")), 1);
    EXPECT_EQ(f.pages.journal.count(QStringLiteral("montrer version")), 1);
    // Reading the codes is linear: the launch takes well under a second of processor time
    // (about one with the sanitizers), where even the cheapest pass over the codes for each
    // code, moving them in memory, takes over ten seconds.
    EXPECT_LT(work.elapsedMilliseconds(), 5000);

    // The quit writes the open tabs back, once each.
    f.fenetre().close();
    EXPECT_TRUE(
        f.readPreferences().contains(QStringLiteral("<onglets_contenu>0,1,4</onglets_contenu>")));
}

TEST(TabContainer, StripLooksDisabledWhileTheWindowIsInactive)
{
    ShellFixture f;
    launch(f);
    class w_main& w = f.fenetre();
    w.montrer(1, 0);
    // A second window to make active, so the main window becomes inactive.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&w);
    EXPECT_TRUE(strip(f).isEnabled());
    QApplication::setActiveWindow(&other);
    // The strip is disabled while the main window is inactive and enabled again when it becomes
    // active.
    EXPECT_FALSE(strip(f).isEnabled());
    QApplication::setActiveWindow(&w);
    EXPECT_TRUE(strip(f).isEnabled());
}

TEST(TabContainer, AChangeThatRaisedNothingDoesNotSwallowTheNextClick)
{
    ShellFixture f;
    launch(f);
    class w_main& w = f.fenetre();
    w.montrer(1, 0);
    // The strip's events lost while the container opens and selects a tab.
    strip(f).blockSignals(true);
    w.montrer(4, 0);
    strip(f).blockSignals(false);
    ASSERT_EQ(w.contenu_courant, 4);
    // The next change of tab must still switch the page to the objective, code 0.
    strip(f).setValue(0);
    EXPECT_EQ(w.contenu_courant, 0);
    EXPECT_EQ(tabs(f), (QStringList{"*" + k_objectif + " x", k_texte + " x", k_version + " x"}));
}
