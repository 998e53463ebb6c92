#pragma once

#include <QtGlobal>

// The processor time the calling thread has spent since this was made. Unlike the time on the
// wall, it leaves out the time the thread waits for a busy machine's processors, so that load
// hardly makes it grow: a test that guards against a quadratic or stalling path bounds this,
// far above what the linear path costs and far below what the faulty one would.
class ThreadCpuTime
{
public:
    ThreadCpuTime();

    qint64 elapsedMilliseconds() const;

private:
    static qint64 nowNanoseconds();

    qint64 start;
};
