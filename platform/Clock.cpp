/*
 * Ticks and sleeps come from replaceable functions held in function-local statics or, when those
 * are empty, from the steady clock and QThread.
 */
#include "platform/Clock.h"

#include <QThread>
#include <chrono>

namespace {
Clock::TickSource& tickSource()
{
    static Clock::TickSource source;
    return source;
}

Clock::Sleeper& sleeper()
{
    static Clock::Sleeper function;
    return function;
}
} // namespace

qint64 Clock::ticks()
{
    if (tickSource()) {
        return tickSource()();
    }
    // Without a test source, the steady clock's nanoseconds become sixtieths of a second. For
    // example, 2.5 s is 2 s (120 ticks) plus 500 000 000 ns (30 ticks), which gives 150 ticks.
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
    // Split to keep the product within 64 bits whatever the clock's epoch.
    const qint64 seconds = nanoseconds / 1'000'000'000;
    const qint64 rest = nanoseconds % 1'000'000'000;
    return seconds * 60 + rest * 60 / 1'000'000'000;
}

void Clock::sleepMilliseconds(qint64 milliseconds)
{
    // Zero and negative waits return before the test sleeper is consulted, so it never receives
    // them.
    if (milliseconds <= 0) {
        return;
    }
    if (sleeper()) {
        sleeper()(milliseconds);
        return;
    }
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void Clock::setTickSourceForTests(TickSource source)
{
    tickSource() = std::move(source);
}

void Clock::setSleeperForTests(Sleeper function)
{
    sleeper() = std::move(function);
}
