#pragma once

#include <QString>
#include <QStringList>

class QProcess;

// Runs the current test again in a child process of the same user, for the checks that need a
// second process of the program: one that is killed, or one that starts while another runs.
// The child knows itself by the environment variable `variable`, set to `value`, added to the
// environment the caller gave the child (the program's own when it gave none).
namespace SameUserChild {

// Starts it; false when it cannot be.
bool start(QProcess& child, const char* variable, const QString& value);

// What every child of a test is given, whoever it runs as: the variable it knows itself by,
// in its environment, and the arguments that make the test program run the current test alone.
void markAsChild(QProcess& child, const char* variable, const QString& value);
QStringList currentTestOnly();

} // namespace SameUserChild
