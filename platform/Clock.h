#pragma once

#include <QtGlobal>
#include <functional>

// Time as the program counts it: ticks of 1/60 s from a monotonic clock, and sleeping the
// calling thread. Tests replace both with a clock of their own, so that waits are exact and fast.
class Clock
{
public:
    using TickSource = std::function<qint64()>;
    using Sleeper = std::function<void(qint64 milliseconds)>;

    // Sixtieths of a second since an arbitrary moment; never goes back.
    static qint64 ticks();

    // Suspends the calling thread; nothing for zero or less.
    static void sleepMilliseconds(qint64 milliseconds);

    // An empty function restores the real clock.
    static void setTickSourceForTests(TickSource source);
    static void setSleeperForTests(Sleeper sleeper);
};
