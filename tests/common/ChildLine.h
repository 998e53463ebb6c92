#pragma once

#include <QByteArray>
#include <gtest/gtest.h>

class QProcess;

// Waits, a minute at most, for a line that a child writes on its standard output, lines it
// wrote before the wait included; the event loop runs meanwhile, so that the test process can
// answer the child. Fails at once when the child ends without the line, with what it wrote.
testing::AssertionResult waitForLine(QProcess& child, const QByteArray& line);
