#include "ShellFixture.h"
#include "TestHttpServer.h"
#include "WebRecorders.h"
#include "shell/app.h"
#include "shell/menu_operateur.h"
#include "shell/w_main.h"
#include "support/w_web.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

// The launch's version query waits on the real web window, against a loopback server that
// never answers or answers late; the test clock stands still, so that only the answer or the
// quit ends a wait. The user's requests come as the window system delivers them.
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

// Ends a wait the quit failed to end, so that the case fails instead of hanging.
struct Watchdog
{
    Watchdog()
    {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [] { w_web::abandonner(); });
        timer.start(10000);
    }
    QTimer timer;
};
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
            server.delayMilliseconds = 600;
            WebRecorders web(server.base());
            f.writePreferences({{QStringLiteral("main_contenu"), QStringLiteral("1")}});
            // Were the launch to go on, it would announce the newer version.
            f.pages.prevenirVersion = true;
            f.pages.duringVersionCheck = [&server] {
                w_web().get(server.url("serveur/version.html"), false, 5);
            };
            QElapsedTimer sinceRequest;
            bool othersGreyed = false;
            // Once the server has the question, the user asks to quit.
            server.onRequest = [&] {
                othersGreyed =
                    !f.fenetre().menu_item(QStringLiteral("menu_ouvrir_memo"))->isEnabled();
                sinceRequest.start();
                ask(f.fenetre(), request);
            };
            const Watchdog watchdog;
            f.application().Open();
            ASSERT_TRUE(sinceRequest.isValid()) << which;
            EXPECT_LT(sinceRequest.elapsed(), 1000) << which;
            EXPECT_TRUE(othersGreyed) << which;
            EXPECT_EQ(f.exits, 1) << which;
            EXPECT_FALSE(f.application().lancement_termine) << which;
            EXPECT_TRUE(f.alerts.calls().isEmpty()) << which;
            const QString written = f.readPreferences();
            EXPECT_TRUE(written.contains(QStringLiteral("<main_contenu>1</main_contenu>")))
                << which << written.toStdString();

            // Whatever the server does afterwards, nothing more happens: no message, the
            // preferences are not written again, the program does not end twice.
            QFile::remove(f.preferences());
            QTest::qWait(late ? 900 : 50);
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
    server.delayMilliseconds = 300;
    server.body = "x";
    server.onRequest = [&] {
        EXPECT_FALSE(ouvrir->isEnabled());
        EXPECT_TRUE(quitter->isEnabled());
        QTest::mouseClick(&elsewhere, Qt::LeftButton);
    };
    EXPECT_EQ(w_web().get(server.url("x"), false, 5), QStringLiteral("x"));
    EXPECT_TRUE(ouvrir->isEnabled());
    EXPECT_EQ(pressed, 0);
    QTest::mouseClick(&elsewhere, Qt::LeftButton);
    EXPECT_EQ(pressed, 1);

    // The wait window comes up after a second; in front, it takes the shortcut too.
    server.never = true;
    QElapsedTimer sinceRequest;
    QTimer turn;
    QObject::connect(&turn, &QTimer::timeout, [&] {
        if (!w_web().isVisible()) {
            f.clock.advanceTicks(10);
            return;
        }
        turn.stop();
        QApplication::setActiveWindow(&w_web());
        QTest::mouseClick(&elsewhere, Qt::LeftButton);
        sinceRequest.start();
        QTest::keyClick(&w_web(), Qt::Key_Q, Qt::ControlModifier);
    });
    server.onRequest = [&turn] { turn.start(5); };
    const Watchdog watchdog;
    EXPECT_EQ(w_web().get(server.url("x"), true, 5), QString());
    ASSERT_TRUE(sinceRequest.isValid());
    EXPECT_LT(sinceRequest.elapsed(), 1000);
    EXPECT_EQ(f.exits, 1);
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(w_web().isVisible());
    EXPECT_TRUE(f.alerts.calls().isEmpty());
    EXPECT_TRUE(ouvrir->isEnabled());
}
