/*
 * Tests how w_secondaire places itself over the main window that the shell ports supply, and how
 * its modal and modeless showing and its cacher behave. TestShellPorts supplies a main window at
 * (100, 50), 640 x 430, and counts the self-training refreshes. Without it, as in the screen test,
 * there is no main window, and placement falls back to the primary screen.
 */
#include "TestShellPorts.h"
#include "controls/ShellPorts.h"
#include "controls/w_secondaire.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

TEST(SecondaryWindow, PlacementOverTheMainWindow)
{
    struct Case
    {
        int mode;
        int width;
        QPoint expected;
    };
    // Mode 1 centres: x = 100 + (640 - 471) / 2 = 184.5, dropped to 184; y = 50 + (430 - 276) / 2
    // = 127. Mode 2 puts the window at (121, 71) whatever its width.
    const Case cases[] = {
        {1, 471, {184, 127}}, // 100 + 84.5 and 50 + 77, fractions dropped
        {1, 701, {69, 127}},  // wider than the main window: 100 - 30.5, fraction dropped
        {2, 471, {121, 71}},  {2, 701, {121, 71}},
        {0, 471, {7, 9}}, // other modes keep the window where it was
        {3, 471, {7, 9}},     {-1, 701, {7, 9}},
    };
    TestShellPorts shell;
    for (const Case& c : cases) {
        w_secondaire window;
        window.setGeometry(7, 9, c.width, 276);
        window.positionner(c.mode);
        EXPECT_EQ(window.geometry().topLeft(), c.expected)
            << "mode " << c.mode << ", width " << c.width;
        EXPECT_EQ(window.geometry().size(), QSize(c.width, 276));
    }
}

TEST(SecondaryWindow, WithoutMainWindowCentresOverTheScreen)
{
    // With no TestShellPorts the main-window port is unset, so mode 1 centres over the primary
    // screen's available area and truncates the fractions.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    w_secondaire window;
    window.resize(471, 276);
    window.positionner(1);
    EXPECT_EQ(window.geometry().topLeft(),
              QPoint(static_cast<int>(screen.left() + (screen.width() - 471) / 2.0),
                     static_cast<int>(screen.top() + (screen.height() - 276) / 2.0)));
}

TEST(SecondaryWindow, ModalShowingLastsUntilCacherAndRefreshesSelfTraining)
{
    TestShellPorts shell;
    w_secondaire window;
    window.resize(200, 100);
    bool shownDuringLoop = false;
    QPoint placedAt;
    // A zero-delay timer fires inside montrer_modale's event loop; calling cacher there is what
    // ends that loop.
    QTimer::singleShot(0, &window, [&] {
        shownDuringLoop = window.isVisible() && window.isModal();
        placedAt = window.geometry().topLeft();
        window.cacher();
    });
    window.montrer_modale(1);
    EXPECT_TRUE(shownDuringLoop);
    // 100 + (640 - 200) / 2 = 320 and 50 + (430 - 100) / 2 = 215.
    EXPECT_EQ(placedAt, QPoint(320, 215));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(shell.refreshes, 1);
    // Once shown, the window is parented to the shell's main window.
    EXPECT_EQ(window.parentWidget(), &shell.main);
}

TEST(SecondaryWindow, ModelessShowingReturnsAtOnce)
{
    TestShellPorts shell;
    w_secondaire window;
    window.resize(200, 100);
    window.montrer_amodale(2);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry().topLeft(), QPoint(121, 71));
    window.cacher();
    EXPECT_FALSE(window.isVisible());
}

TEST(SecondaryWindow, CacherOnAHiddenWindowStillRefreshesSelfTraining)
{
    TestShellPorts shell;
    w_secondaire window;
    // Even a window that was never shown triggers exactly one refresh.
    window.cacher();
    EXPECT_EQ(shell.refreshes, 1);
    EXPECT_FALSE(window.isVisible());
}
