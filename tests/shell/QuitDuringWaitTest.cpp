#include "ShellFixture.h"
#include "TestHttpServer.h"
#include "Watchdog.h"
#include "WebRecorders.h"
#include "shell/app.h"
#include "shell/menu_operateur.h"
#include "shell/w_main.h"
#include "support/w_web.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

// The launch's version query waits on the real web window, against a loopback server that
// never answers or answers once the program has quit; the test clock stands still, so that
// only the answer or the quit ends a wait. The user's requests come as the window system
// delivers them.
namespace {
enum class Request
{
    CloseBox,
    Shortcut,
    MenuCommand,
};

const char* name(Request request)
{
    switch (request) {
    case Request::CloseBox:
        return "close box";
    case Request::Shortcut:
        return "Ctrl+Q";
    case Request::MenuCommand:
        return "Fichier > Quitter";
    }
    return "";
}

void ask(class w_main& fenetre, Request request)
{
    switch (request) {
    case Request::CloseBox: {
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        QApplication::instance()->notify(&fenetre, &close);
        break;
    }
    case Request::Shortcut:
        QApplication::setActiveWindow(&fenetre);
        QTest::keyClick(&fenetre, Qt::Key_Q, Qt::ControlModifier);
        break;
    case Request::MenuCommand: {
        menu_operateur& menus = *fenetre.barre_menus();
        auto* fichier = menus.findChild<QMenu*>(QStringLiteral("menu_fichier"));
        QTest::mouseClick(&menus, Qt::LeftButton, {},
                          menus.actionGeometry(fichier->menuAction()).center());
        QTest::mouseClick(
            fichier, Qt::LeftButton, {},
            fichier->actionGeometry(fenetre.menu_item(QStringLiteral("menu_quitter"))).center());
        break;
    }
    }
}

// The waits' deadline, a minute: the network's own time-out, which counts real time, would end
// a wait the quit failed to end only long after the watchdog.
constexpr int k_delai = 60;
} // namespace

TEST(QuitDuringAWebWait, EndsTheProgramAtOnceWithoutAnythingOfTheAbandonedQuery)
{
    for (const bool late : {false, true}) {
        for (const Request request : {Request::CloseBox, Request::Shortcut, Request::MenuCommand}) {
            const std::string which = std::string(name(request)) + (late ? ", late" : ", never");
            ShellFixture f;
            TestHttpServer server;
            server.body = "version = 2.12";
            server.never = !late;
            server.holdAnswers = late;
            WebRecorders web(server.base());
            f.writePreferences({{QStringLiteral("main_contenu"), QStringLiteral("1")}});
            // Were the launch to go on, it would announce the newer version.
            f.pages.prevenirVersion = true;
            f.pages.duringVersionCheck = [&server] {
                w_web().get(server.url("serveur/version.html"), false, k_delai);
            };
            bool asked = false;
            bool othersGreyed = false;
            // Once the server has the question, the user asks to quit.
            server.onRequest = [&] {
                othersGreyed =
                    !f.fenetre().menu_item(QStringLiteral("menu_ouvrir_memo"))->isEnabled();
                asked = true;
                ask(f.fenetre(), request);
            };
            Watchdog watchdog(&w_web::abandonner); // ends a wait the quit failed to end
            watchdog.arm();
            f.application().Open();
            ASSERT_TRUE(asked) << which;
            EXPECT_FALSE(watchdog.fired) << which;
            EXPECT_TRUE(othersGreyed) << which;
            EXPECT_EQ(f.exits, 1) << which;
            EXPECT_FALSE(f.application().lancement_termine) << which;
            EXPECT_TRUE(f.alerts.calls().isEmpty()) << which;
            const QString written = f.readPreferences();
            EXPECT_TRUE(written.contains(QStringLiteral("<main_contenu>1</main_contenu>")))
                << which << written.toStdString();

            // Whatever the server does afterwards, nothing more happens: no message, the
            // preferences are not written again, the program does not end twice. The late
            // server answers now; either way the connection ends, and what it brought is
            // delivered.
            QFile::remove(f.preferences());
            server.sendHeldAnswers();
            ASSERT_TRUE(QTest::qWaitFor([&server] { return server.closedConnections == 1; }, 30000))
                << which;
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            EXPECT_TRUE(f.alerts.calls().isEmpty()) << which;
            EXPECT_FALSE(QFile::exists(f.preferences())) << which;
            EXPECT_EQ(f.exits, 1) << which;
            EXPECT_EQ(server.requestLines.size(), 1) << which;
        }
    }
}

TEST(QuitDuringAWebWait, TheShortcutQuitsFromTheWaitWindowAndNothingElseActs)
{
    ShellFixture f;
    TestHttpServer server;
    server.never = true;
    WebRecorders web(server.base());
    QAction* ouvrir = f.fenetre().menu_item(QStringLiteral("menu_ouvrir_memo"));
    QAction* quitter = f.fenetre().menu_item(QStringLiteral("menu_quitter"));
    QPushButton elsewhere(QStringLiteral("Ailleurs"));
    elsewhere.show();
    int pressed = 0;
    QObject::connect(&elsewhere, &QPushButton::clicked, [&pressed] { ++pressed; });

    // A wait that ends with its answer gives the menus back.
    server.never = false;
    server.body = "x";
    server.onRequest = [&] {
        EXPECT_FALSE(ouvrir->isEnabled());
        EXPECT_TRUE(quitter->isEnabled());
        QTest::mouseClick(&elsewhere, Qt::LeftButton);
    };
    EXPECT_EQ(w_web().get(server.url("x"), false, k_delai), QStringLiteral("x"));
    EXPECT_TRUE(ouvrir->isEnabled());
    EXPECT_EQ(pressed, 0);
    QTest::mouseClick(&elsewhere, Qt::LeftButton);
    EXPECT_EQ(pressed, 1);

    // The wait window comes up after a second; in front, it takes the shortcut too. Once the
    // server has the request, the clock goes past that second and stops well before the
    // deadline; the user acts once the window is up.
    server.never = true;
    bool pressedQ = false;
    QTimer turn;
    QObject::connect(&turn, &QTimer::timeout, [&] {
        if (!w_web().isVisible()) {
            return;
        }
        turn.stop();
        QApplication::setActiveWindow(&w_web());
        QTest::mouseClick(&elsewhere, Qt::LeftButton);
        pressedQ = true;
        QTest::keyClick(&w_web(), Qt::Key_Q, Qt::ControlModifier);
    });
    server.onRequest = [&] {
        f.clock.advanceTicks(61);
        turn.start(5);
    };
    Watchdog watchdog(&w_web::abandonner); // ends a wait the quit failed to end
    watchdog.arm();
    EXPECT_EQ(w_web().get(server.url("x"), true, k_delai), QString());
    ASSERT_TRUE(pressedQ);
    EXPECT_FALSE(watchdog.fired);
    EXPECT_EQ(f.exits, 1);
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(w_web().isVisible());
    EXPECT_TRUE(f.alerts.calls().isEmpty());
    EXPECT_TRUE(ouvrir->isEnabled());
}
