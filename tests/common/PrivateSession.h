#pragma once

#include <QTemporaryDir>
#include <memory>

// Keeps a run of the tests out of the real desktop session of whoever runs them: Qt's own
// settings (the file dialog's history and header), the cache folder (where the program's
// runtime folder may go) and the runtime files go to folders of the run, removed when it ends.
// A test program's children keep the environment their parent gave them, its folders included.
class PrivateSession
{
public:
    PrivateSession();

    // Whether this process is a child that a test started, which keeps the folders its test
    // gave it, its temporary folder included.
    static bool inAChild();

private:
    std::unique_ptr<QTemporaryDir> folder; // none in a child
};
