/*
 * waitForEnd calls waitForFinished only while the state is not NotRunning, then judges by the
 * state alone; stillRunning is that check with a zero-millisecond wait.
 */
#include "ChildEnd.h"

#include <QProcess>

bool waitForEnd(QProcess& child, int ms)
{
    if (child.state() != QProcess::NotRunning) {
        child.waitForFinished(ms);
    }
    return child.state() == QProcess::NotRunning;
}

bool stillRunning(QProcess& child)
{
    return !waitForEnd(child, 0);
}
