/*
 * Measures the calling thread's processor time from construction, read in nanoseconds and reported
 * in whole milliseconds, truncated.
 */
#include "ThreadCpuTime.h"

#include <ctime>

ThreadCpuTime::ThreadCpuTime() : start(nowNanoseconds()) {}

qint64 ThreadCpuTime::elapsedMilliseconds() const
{
    return (nowNanoseconds() - start) / 1'000'000;
}

qint64 ThreadCpuTime::nowNanoseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}
