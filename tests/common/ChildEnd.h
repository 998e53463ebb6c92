#pragma once

class QProcess;

// Waits at most `ms` milliseconds for a child process to end; true once it has ended. A child
// that had already ended before the wait counts as ended: QProcess takes in a child's end
// whenever the event loop runs (a QTest::qWait, a signal spy's wait), and its own
// waitForFinished then answers false.
bool waitForEnd(QProcess& child, int ms);

// Whether a child still runs, looked at now. Its state alone may say Running long after the
// child ended: QProcess takes in a child's end only while the event loop runs or while that
// child is waited on.
bool stillRunning(QProcess& child);
