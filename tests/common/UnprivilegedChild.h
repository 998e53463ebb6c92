#pragma once

#include <QString>

class QProcess;

// Runs the current test again in a child process as the unprivileged user 65534, for the
// checks where the file system's permissions decide and the suite runs as root. The child runs
// a copy of the test program put into `folder`, which that user must be able to reach (a
// TestTemporaryDir made reachable), in that folder unless the caller gave it another, and knows
// itself by the environment variable `variable`, set to `value`, added to the environment the
// caller gave the child (the program's own when it gave none). It must need nothing of the build
// tree, which may lie where that user cannot enter: where the system allows, the tree is hidden
// from the child. The child gets a cache folder of its own in `folder`, a temporary folder too
// unless the caller's environment names another than the test program's, and a runtime folder
// unless the caller's environment names none.
namespace UnprivilegedChild {

// The child's temporary folder, below `folder`, unless the caller's environment names another.
QString temporaryFolderBelow();

// Whether the child can be started: the suite runs as root and setpriv is there.
bool available();
// Starts it; false when it cannot be.
bool start(QProcess& child, const QString& folder, const char* variable, const QString& value);

} // namespace UnprivilegedChild
