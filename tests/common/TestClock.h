#pragma once

#include <QtGlobal>

// A clock that only moves when the test says so or when the program sleeps: sleeping
// advances it by the time asked, at once. The real clock comes back when it goes.
class TestClock
{
public:
    TestClock();
    ~TestClock();

    qint64 ticks() const { return now; }
    void advanceTicks(qint64 ticks) { now += ticks; }
    qint64 sleptMilliseconds() const { return slept; }

private:
    qint64 now = 1000;
    qint64 slept = 0;
    qint64 sleptRest = 0;
};
