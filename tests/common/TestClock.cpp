/*
 * Installs lambdas that capture this as the Clock's tick source and sleeper; the destructor clears
 * both.
 */
#include "TestClock.h"

#include "platform/Clock.h"

TestClock::TestClock()
{
    Clock::setTickSourceForTests([this] { return now; });
    Clock::setSleeperForTests([this](qint64 milliseconds) {
        slept += milliseconds;
        // The clock runs at sixty ticks per second with the remainder carried over; two 10 ms
        // sleeps bring sleptRest to 600 and then 1200, which is one tick with 200 left.
        sleptRest += milliseconds * 60;
        now += sleptRest / 1000;
        sleptRest %= 1000;
    });
}

TestClock::~TestClock()
{
    Clock::setTickSourceForTests({});
    Clock::setSleeperForTests({});
}
