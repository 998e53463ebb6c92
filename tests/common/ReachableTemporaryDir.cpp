/*
 * The folder goes in QDir::tempPath() when this process is a test's child, or when every folder on
 * the way there has the others-execute bit; otherwise it goes in /tmp. It is named after the
 * application, with QTemporaryDir filling in a random suffix for the XXXXXX.
 */
#include "ReachableTemporaryDir.h"

#include "PrivateSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {
// Whether other users may pass through every folder from the root down to `folder`.
bool othersMayPass(const QString& folder)
{
    QString path = QFileInfo(folder).canonicalFilePath();
    if (path.isEmpty()) {
        return false;
    }
    // The loop checks each folder from the target upward, and "/" is checked too; a failing stat
    // counts as closed.
    for (;;) {
        struct stat status = {};
        if (::stat(QFile::encodeName(path).constData(), &status) != 0 ||
            (status.st_mode & S_IXOTH) == 0) {
            return false;
        }
        if (path == QLatin1String("/")) {
            return true;
        }
        // The absolutePath of "/a/b" is "/a", and that of "/a" is "/", so the loop reaches the
        // root and stops.
        path = QFileInfo(path).absolutePath();
    }
}

QString reachablePlace()
{
    const QString temporary = QDir::tempPath();
    return PrivateSession::inAChild() || othersMayPass(temporary) ? temporary
                                                                  : QStringLiteral("/tmp");
}
} // namespace

ReachableTemporaryDir::ReachableTemporaryDir()
    : QTemporaryDir(QDir(reachablePlace())
                        .filePath(QCoreApplication::applicationName() + QStringLiteral("-XXXXXX")))
{}
