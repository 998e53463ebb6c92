/*
 * Reads the child's output one whole line at a time under a 60-second deadline and compares each
 * line, trailing newline included, with the wanted one. Lines that do not match collect in before,
 * and together with any unfinished output they make up the failure message.
 */
#include "ChildLine.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

testing::AssertionResult waitForLine(QProcess& child, const QByteArray& line)
{
    QByteArray before;
    for (QDeadlineTimer deadline(60000); !deadline.hasExpired();) {
        if (child.canReadLine()) {
            const QByteArray read = child.readLine();
            if (read == line + '\n') {
                return testing::AssertionSuccess();
            }
            before += read;
        } else if (child.state() == QProcess::NotRunning) {
            break;
        } else {
            // Running the event loop brings in the child's output and lets this process answer the
            // child.
            QTest::qWait(10);
        }
    }
    return testing::AssertionFailure() << before.toStdString() << child.readAll().toStdString();
}
