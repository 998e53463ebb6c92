/*
 * In a test program, the constructor makes a temporary folder with config, cache and runtime
 * subfolders, points the XDG variables at them, and stores the folder's path in the session
 * variable. A process that starts with that variable already set only records that it is a child.
 */
#include "PrivateSession.h"

#include <QDir>
#include <QFile>

namespace {
// Set for the test program's children, which inherit it.
const char* const kSessionVariable = "PUNCTAVO_TEST_SESSION";
bool child = false;
} // namespace

bool PrivateSession::inAChild()
{
    return child;
}

PrivateSession::PrivateSession()
{
    // This check comes first, so a child never makes a folder of its own and keeps the XDG paths
    // its parent exported.
    if (!qEnvironmentVariableIsEmpty(kSessionVariable)) {
        child = true;
        return;
    }
    folder = std::make_unique<QTemporaryDir>();
    const QDir root(folder->path());
    const QString config = root.filePath(QStringLiteral("config"));
    const QString cache = root.filePath(QStringLiteral("cache"));
    const QString runtime = root.filePath(QStringLiteral("runtime"));
    if (!folder->isValid() || !root.mkdir(QStringLiteral("config")) ||
        !root.mkdir(QStringLiteral("cache")) || !root.mkdir(QStringLiteral("runtime")) ||
        !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        // qFatal aborts the run; continuing would leave the XDG variables pointing at the user's
        // real folders.
        qFatal("No private session folder for the tests in %s", qPrintable(QDir::tempPath()));
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    qputenv(kSessionVariable, QFile::encodeName(folder->path()));
}
