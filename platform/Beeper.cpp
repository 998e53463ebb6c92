/*
 * Counts every system beep, silenced ones included, and sounds it only when not silenced and
 * running under a widget QApplication.
 */
#include "platform/Beeper.h"

#include <QApplication>

namespace {
qint64 beeps = 0;
bool silent = false;
} // namespace

void Beeper::beep()
{
    ++beeps;
    if (!silent && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QApplication::beep();
    }
}

qint64 Beeper::count()
{
    return beeps;
}

void Beeper::setSilentForTests(bool value)
{
    silent = value;
}
