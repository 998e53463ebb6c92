/*
 * Tests of the program's launch. The first two tests call the pure helpers choix_depart and
 * periode_timer_lancement; the rest run whole launches through a fresh ShellFixture. Each of those
 * sets the fake pages first (ticksVersion, prevenirVersion, duringVersionCheck), then calls Open.
 * It then reads the window's contenu_courant and contenu_onglet_precedent, the recorded alerts,
 * the pages' journal and the exit count. Documents handed over are expected to open only after
 * lancement_fini, only from the main event loop, and never once a quit has been asked.
 */
#include "ShellFixture.h"
#include "platform/RaisingCheckBox.h"
#include "shell/app.h"
#include "shell/cp_accueil.h"
#include "shell/cp_apropos.h"
#include "shell/w_formation.h"
#include "shell/w_main.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Ends the loop once it has gone that many times to wait for more events: each time, what was
// due at once, zero timers included, has been done. Should nothing come to wake it, it ends
// after 30 s.
void quitAfterTurns(QEventLoop& loop, int turns)
{
    // aboutToBlock is emitted each time the running loop is about to sleep, so counting it counts
    // turns of whichever loop runs, nested ones included. Because the loop is the connection's
    // context, the connection goes away with the loop.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &loop, [&loop, left = turns]() mutable {
                         // left is a mutable copy held by the lambda, so each call of
                         // quitAfterTurns counts on its own. With 5 turns, the loop quits at the
                         // fifth time it would block.
                         if (--left == 0) {
                             loop.quit();
                         }
                     });
    // The timer also has the loop as context, so it never fires on a loop that is already gone.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
}
} // namespace

// choix_depart works without any window. With preferences and the box ticked, it starts on the
// saved tab; otherwise it starts on the welcome page, 5. A newer version over the welcome page
// keeps 4 as the tab to go back to and asks for the alert. Trace of "newer version over a tab":
// preferences, box ticked, tab 0, warn. That gives start 4 and previous tab 0 unchanged, with no
// alert, since the version page itself comes first.
TEST(Launch, StartPageChoice)
{
    struct Case
    {
        const char* name;
        bool preferences;
        bool nePasAfficher;
        int ongletPrecedent;
        bool prevenir;
        int start;
        int precedentApres;
        bool alerte;
    };
    const Case cases[] = {
        {"first run", false, false, 0, false, 5, 0, false},
        {"first run, box ticked by default", false, true, 1, false, 5, 1, false},
        {"preferences, box unticked", true, false, 1, false, 5, 1, false},
        {"preferences, box ticked", true, true, 1, false, 1, 1, false},
        {"newer version over the welcome page", true, false, 1, true, 5, 4, true},
        {"newer version, first run", false, false, 0, true, 5, 4, true},
        {"newer version over a tab", true, true, 0, true, 4, 0, false},
    };
    for (const Case& c : cases) {
        // All four inputs go in together, and the three outputs are checked together for each row.
        const app::Depart depart =
            app::choix_depart(c.preferences, c.nePasAfficher, c.ongletPrecedent, c.prevenir);
        EXPECT_EQ(depart.contenu_a_lancer, c.start) << c.name;
        EXPECT_EQ(depart.contenu_onglet_precedent, c.precedentApres) << c.name;
        EXPECT_EQ(depart.alerte_version, c.alerte) << c.name;
    }
}

// The period shrinks as the ticks already counted grow, and there is no timer at all from 120 on.
// The expected periods fit (120 − ticks) × 50 / 3 in integer arithmetic: 0 gives 2000, 30 gives 90
// × 50 / 3 = 1500, and 119 gives 16.
TEST(Launch, SplashTimerPeriod)
{
    EXPECT_EQ(app::periode_timer_lancement(0), 2000);
    EXPECT_EQ(app::periode_timer_lancement(30), 1500);
    EXPECT_EQ(app::periode_timer_lancement(119), 16); // 100 / 6, fraction dropped
    EXPECT_EQ(app::periode_timer_lancement(120), std::nullopt);
    EXPECT_EQ(app::periode_timer_lancement(500), std::nullopt);
}

// Open shows the window and accepts drops in every case. Below 120 ticks, a single-shot timer with
// the period from periode_timer_lancement keeps the splash, 6, until lancement_fini. From 120 on,
// Open returns with the launch ended, the welcome page up and lancement_fini already emitted once.
TEST(Launch, SplashWaitsForTheRestOfItsTicks)
{
    struct Case
    {
        int ticks;
        int period; // -1: the first page at once
    };
    for (const Case c : {Case{30, 1500}, Case{119, 16}, Case{120, -1}, Case{300, -1}}) {
        ShellFixture f;
        // Set before Open so the launch sees the tick count.
        f.pages.ticksVersion = c.ticks;
        QSignalSpy fini(&f.application(), &app::lancement_fini);
        f.application().Open();
        EXPECT_TRUE(f.fenetre().isVisible());
        EXPECT_TRUE(f.fenetre().acceptDrops());
        if (c.period < 0) {
            EXPECT_FALSE(f.fenetre().timer_lancement()->isActive()) << c.ticks;
            EXPECT_TRUE(f.application().lancement_termine) << c.ticks;
            EXPECT_EQ(f.fenetre().contenu_courant, 5) << c.ticks;
            EXPECT_EQ(fini.size(), 1);
        } else {
            EXPECT_TRUE(f.fenetre().timer_lancement()->isActive()) << c.ticks;
            EXPECT_TRUE(f.fenetre().timer_lancement()->isSingleShot());
            EXPECT_EQ(f.fenetre().timer_lancement()->interval(), c.period) << c.ticks;
            EXPECT_FALSE(f.application().lancement_termine);
            EXPECT_EQ(f.fenetre().contenu_courant, 6); // the splash
            // wait runs the event loop until the timer ends the launch, for at most 30 s, and only
            // then is the welcome page expected.
            EXPECT_TRUE(fini.wait(30000)) << c.ticks;
            EXPECT_EQ(f.fenetre().contenu_courant, 5);
        }
        // The first page is shown without any self-training refresh.
        EXPECT_EQ(f.selfTrainingUpdates, QList<int>{0});
    }
}

// A click on the splash background ends the launch at once. It stops the timer, shows the welcome
// page and emits lancement_fini exactly once.
TEST(Launch, ClickOnTheSplashEndsItOnce)
{
    ShellFixture f;
    f.pages.ticksVersion = 30;
    QSignalSpy fini(&f.application(), &app::lancement_fini);
    f.application().Open();
    ASSERT_TRUE(f.fenetre().timer_lancement()->isActive());
    QTest::mouseClick(f.fenetre().p_apropos->canvas_fond(), Qt::LeftButton, {}, QPoint(300, 100));
    EXPECT_EQ(fini.size(), 1);
    EXPECT_FALSE(f.fenetre().timer_lancement()->isActive());
    EXPECT_EQ(f.fenetre().contenu_courant, 5);
    // Were the timer to go off all the same, nothing more would happen.
    ASSERT_TRUE(QMetaObject::invokeMethod(f.fenetre().timer_lancement(), "timeout"));
    EXPECT_EQ(fini.size(), 1);
    EXPECT_EQ(f.fenetre().contenu_courant, 5);
}

// Each case writes the three preference keys, or none for a first run, before Open; 200 ticks skip
// the splash. A ticked box with tab 1 starts on the text tab, an unticked box on the welcome page,
// and an unknown tab 9 falls back to 0. The journal must show the pages read their settings from
// "pref" when a file was written and from "init" otherwise. No case raises an alert.
TEST(Launch, PreferencesChooseTheFirstPage)
{
    struct Case
    {
        const char* name;
        bool write;
        const char* box;
        const char* tab;
        int start;
        QList<int> tabs;
    };
    const Case cases[] = {
        {"first run", false, "", "", 5, {0, 1}},
        {"box ticked, text tab", true, "True", "1", 1, {0, 1}},
        {"box unticked", true, "False", "1", 5, {0, 1}},
        {"box ticked, unknown tab", true, "True", "9", 0, {0, 1}},
    };
    for (const Case& c : cases) {
        ShellFixture f;
        f.pages.ticksVersion = 200;
        if (c.write) {
            // The keys go into a preferences file before the launch, so Open reads them as a later
            // start would.
            f.writePreferences({{QStringLiteral("accueil_bt_lancement"), QLatin1String(c.box)},
                                {QStringLiteral("main_contenu"), QLatin1String(c.tab)},
                                {QStringLiteral("onglets_contenu"), QStringLiteral("0,1")}});
        }
        f.application().Open();
        EXPECT_EQ(f.fenetre().contenu_courant, c.start) << c.name;
        EXPECT_TRUE(
            f.pages.journal.contains(QStringLiteral("maj_depuis ") +
                                     (c.write ? QStringLiteral("pref") : QStringLiteral("init"))))
            << c.name;
        EXPECT_TRUE(f.alerts.calls().isEmpty()) << c.name;
    }
}

// Without preferences, the warning gives one alert with the version text and an empty key. The
// welcome page shows, with 4 kept as the tab to go back to. With the box ticked in the
// preferences, there is no alert and the version page, 4, comes first.
TEST(Launch, NewerVersionWarning)
{
    {
        ShellFixture f;
        f.pages.ticksVersion = 200;
        f.pages.prevenirVersion = true;
        f.application().Open();
        ASSERT_EQ(f.alerts.calls().size(), 1);
        EXPECT_EQ(f.alerts.calls().at(0).texte, app::alerte_version());
        EXPECT_TRUE(f.alerts.calls().at(0).clef.isEmpty());
        EXPECT_EQ(f.fenetre().contenu_courant, 5);
        EXPECT_EQ(f.fenetre().contenu_onglet_precedent, 4);
    }
    {
        ShellFixture f;
        f.pages.ticksVersion = 200;
        f.pages.prevenirVersion = true;
        f.writePreferences({{QStringLiteral("accueil_bt_lancement"), QStringLiteral("True")}});
        f.application().Open();
        EXPECT_TRUE(f.alerts.calls().isEmpty());
        EXPECT_EQ(f.fenetre().contenu_courant, 4);
    }
}

// duringVersionCheck runs while the version check waits, and a close request there must be
// honoured. The program exits once, the splash timer stops and no later launch step runs, the
// alert included. The preferences are still written with the tab read at the launch, 1.
TEST(Launch, QuitWhileWaitingOnTheNetwork)
{
    ShellFixture f;
    f.writePreferences({{QStringLiteral("main_contenu"), QStringLiteral("1")}});
    f.pages.prevenirVersion = true;
    // The version check's wait lets a close request through.
    f.pages.duringVersionCheck = [&f] { f.fenetre().close(); };
    QSignalSpy fini(&f.application(), &app::lancement_fini);
    f.application().Open();
    EXPECT_EQ(f.exits, 1);
    EXPECT_TRUE(f.application().fermeture_demandee());
    EXPECT_FALSE(f.application().lancement_termine);
    EXPECT_FALSE(f.fenetre().timer_lancement()->isActive());
    EXPECT_TRUE(f.alerts.calls().isEmpty()); // no launch step after the quit
    // The preferences were written, with the tab read at the launch.
    const QString written = f.readPreferences();
    EXPECT_TRUE(written.contains(QStringLiteral("<main_contenu>1</main_contenu>")))
        << written.toStdString();

    // Later requests and a late timer change nothing.
    QFile::remove(f.preferences());
    f.application().demande_fermeture();
    // Called as a late splash timer would, after the quit; it must neither emit lancement_fini nor
    // exit again.
    f.application().termine_lancement();
    EXPECT_EQ(f.exits, 1);
    EXPECT_FALSE(QFile::exists(f.preferences()));
    EXPECT_EQ(fini.size(), 0);
}

// A quit asked before Open makes Open exit once without showing the window. The preferences file
// is left exactly as written, because nothing read from it is written back.
TEST(Launch, QuitBeforeThePreferencesWereReadKeepsThem)
{
    ShellFixture f;
    f.writePreferences({{QStringLiteral("main_contenu"), QStringLiteral("4")}});
    const QString before = f.readPreferences();
    f.application().demande_fermeture();
    f.application().Open();
    EXPECT_EQ(f.exits, 1);
    EXPECT_EQ(f.readPreferences(), before);
    EXPECT_FALSE(f.fenetre().isVisible());
}

// Two documents are handed over before a launch with a 30-tick splash. Neither is restored while
// the splash runs.
TEST(Launch, DocumentsHandedOverOpenOnceTheLaunchHasEnded)
{
    ShellFixture f;
    f.pages.ticksVersion = 30;
    const QByteArray etat = "<?xml version=\"1.0\"?>\n<punctavo_medica><objectif_x>1</objectif_x>"
                            "</punctavo_medica>\n";
    f.application().setDocuments({f.folders.write(QStringLiteral("notes.txt"), "texte"),
                                  f.folders.write(QStringLiteral("etat.punctavo"), etat)});
    QSignalSpy fini(&f.application(), &app::lancement_fini);
    f.application().Open();
    EXPECT_FALSE(f.pages.journal.contains(QStringLiteral("objectif memo import")));
    // After lancement_fini, the text file is skipped and the state file restored once, with one
    // alert.
    ASSERT_TRUE(fini.wait(30000));
    // The text file is ignored; the state file is restored and the user told.
    EXPECT_TRUE(QTest::qWaitFor(
        [&f] { return f.pages.journal.contains(QStringLiteral("objectif memo import")); }, 30000));
    // One more round of events gives a second restore the chance to happen before the count is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.pages.journal.count(QStringLiteral("objectif memo import")), 1);
    EXPECT_EQ(f.alerts.calls().size(), 1);
}

// The box on the welcome page and its copy in the self-training window follow each other both
// ways.
TEST(Launch, WelcomeBoxAndItsSelfTrainingCopyFollowEachOther)
{
    ShellFixture f;
    f.fenetre().p_accueil->bt_lancement->setValue(true);
    EXPECT_TRUE(w_formation().bt_lancement->value());
    w_formation().bt_lancement->setValue(false);
    EXPECT_FALSE(f.fenetre().p_accueil->bt_lancement->value());
}

// Three phases follow. A hand-over during the launch opens after it. A hand-over inside a nested
// loop opens only back in the main loop. A hand-over after a quit never opens.
TEST(Launch, DocumentsALaterStartHandsOverOpenOnlyFromTheMainEventLoop)
{
    ShellFixture f;
    const QByteArray etat = "<?xml version=\"1.0\"?>\n<punctavo_medica><objectif_x>1</objectif_x>"
                            "</punctavo_medica>\n";
    const QString fichier = f.folders.write(QStringLiteral("etat.punctavo"), etat);
    const auto restored = [&f] {
        return f.pages.journal.count(QStringLiteral("objectif memo import"));
    };
    // Handed over during the launch: opened once it has ended.
    f.pages.ticksVersion = 200;
    // documents_remis is called from inside Open. The launch ends with it, yet the restore is
    // expected only on a later turn of the event loop, not before Open returns.
    f.pages.duringVersionCheck = [&] { f.application().documents_remis({fichier}); };
    f.application().Open();
    ASSERT_TRUE(f.application().lancement_termine);
    EXPECT_EQ(restored(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&restored] { return restored() == 1; }, 30000));

    // Handed over while a dialog runs its own event loop inside the main one: opened once
    // the dialog has ended. The dialog lasts a few turns of its loop, time for the document's
    // first try and for some of its later ones.
    QEventLoop principale;
    // The dialog loop is started from a zero timer of principale, so it runs nested inside a loop,
    // as a modal dialog would.
    QTimer::singleShot(0, [&] {
        QEventLoop dialogue;
        // The hand-over comes from inside the nested loop. That loop then turns five more times,
        // and the restore must not happen during them.
        QTimer::singleShot(0, [&] {
            f.application().documents_remis(
                {f.folders.write(QStringLiteral("notes.txt"), "texte"), fichier});
            quitAfterTurns(dialogue, 5);
        });
        dialogue.exec();
        // Still only the first restore: nothing opened while the nested loop ran.
        EXPECT_EQ(restored(), 1);
        principale.quit();
    });
    principale.exec();
    // Once back at the top level, the state file is restored a second time; the text file is
    // skipped again, which makes two alerts in all.
    EXPECT_TRUE(QTest::qWaitFor([&restored] { return restored() == 2; }, 30000));
    EXPECT_EQ(f.alerts.calls().size(), 2);

    // Nothing opens once the program quits, not even at the next turn of the main loop.
    f.application().demande_fermeture();
    // Handed over after demande_fermeture, this document must never be restored.
    f.application().documents_remis({fichier});
    // Posted events are delivered, then two turns are processed: a restore put off to the next
    // turn would have shown by now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(restored(), 2);
}
