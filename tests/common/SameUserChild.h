#pragma once

#include <QString>

class QProcess;

// Runs the current test again in a child process of the same user, for the checks that need a
// second process of the program: one that is killed, or one that starts while another runs.
// The child knows itself by the environment variable `variable`, set to `value`, added to the
// environment the caller gave the child (the program's own when it gave none).
namespace SameUserChild {

// Starts it; false when it cannot be.
bool start(QProcess& child, const char* variable, const QString& value);

} // namespace SameUserChild
