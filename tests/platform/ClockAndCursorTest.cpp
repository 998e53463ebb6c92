/*
 * Checks the platform layer's small services. It covers the tick clock, both real and replaced by
 * a TestClock for the length of its scope, the beeper that counts each beep, and the cursor guards
 * that set the application cursor and put the previous one back when they go out of scope.
 */
#include "TestClock.h"
#include "platform/Beeper.h"
#include "platform/Clock.h"
#include "platform/CursorGuard.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

TEST(Clock, RealTicksAreSixtiethsAndNeverGoBack)
{
    // At sixty ticks a second, 100 ms is 6 ticks. The bounds 5 to 59 leave room for a coarse real
    // sleep, but not for a whole second.
    const qint64 first = Clock::ticks();
    Clock::sleepMilliseconds(100);
    const qint64 second = Clock::ticks();
    EXPECT_GE(second - first, 5);
    EXPECT_LT(second - first, 60);
}

TEST(Clock, TestClockMovesOnlyWhenTold)
{
    TestClock clock;
    const qint64 start = Clock::ticks();
    EXPECT_EQ(Clock::ticks(), start);
    // While the TestClock lives, a sleep moves the ticks at once and takes no real time: 300 ms ×
    // 60 / 1000 gives 18 ticks.
    Clock::sleepMilliseconds(300);
    EXPECT_EQ(Clock::ticks(), start + 18);
    EXPECT_EQ(clock.sleptMilliseconds(), 300);
    clock.advanceTicks(2);
    EXPECT_EQ(Clock::ticks(), start + 20);
    // Zero and negative sleeps are not added to the slept total, which stays at 300.
    Clock::sleepMilliseconds(0);
    Clock::sleepMilliseconds(-5);
    EXPECT_EQ(clock.sleptMilliseconds(), 300);
}

TEST(Beeper, EveryBeepIsCounted)
{
    Beeper::setSilentForTests(true);
    // The count is compared with its value before, so beeps made by earlier tests do not matter.
    const qint64 before = Beeper::count();
    Beeper::beep();
    Beeper::beep();
    EXPECT_EQ(Beeper::count() - before, 2);
}

TEST(CursorGuard, PutsBackThePreviousCursorWhateverTheNesting)
{
    EXPECT_EQ(MouseCursor::application(), CursorKind::Standard);
    {
        CursorGuard wait(CursorKind::Wait);
        EXPECT_EQ(MouseCursor::application(), CursorKind::Wait);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            CursorGuard arrow(CursorKind::Arrow);
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
        }
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(MouseCursor::application(), CursorKind::Standard);
    // Once the outer guard is gone, Qt's override cursor stack is empty again, not just back to a
    // standard shape.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
