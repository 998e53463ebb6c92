#include "TestTemporaryDir.h"

#include "PrivateSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <sys/stat.h>
#include <sys/un.h>

namespace {
// The longest path of a local socket: its name ends with a NUL in sun_path.
constexpr qsizetype kLongestSocketPath = sizeof(sockaddr_un::sun_path) - 1;

// Whether other users may pass through every folder from the root down to `folder`.
bool othersMayPass(const QString& folder)
{
    QString path = QFileInfo(folder).canonicalFilePath();
    if (path.isEmpty()) {
        return false;
    }
    for (;;) {
        struct stat status = {};
        if (::stat(QFile::encodeName(path).constData(), &status) != 0 ||
            (status.st_mode & S_IXOTH) == 0) {
            return false;
        }
        if (path == QLatin1String("/")) {
            return true;
        }
        path = QFileInfo(path).absolutePath();
    }
}

// Whether a folder made in `place` serves the test's needs.
bool serves(const QString& place, const TestTemporaryDir::Needs& needs)
{
    if (needs.reachable && !PrivateSession::inAChild() && !othersMayPass(place)) {
        return false;
    }
    const QString folder = QDir(place).filePath(TestTemporaryDir::namePattern());
    return std::all_of(needs.socketsBelow.begin(), needs.socketsBelow.end(),
                       [&folder](const QString& socket) {
                           return TestTemporaryDir::fitsASocket(folder + QLatin1Char('/') + socket);
                       });
}

QString placeFor(const TestTemporaryDir::Needs& needs)
{
    const QString temporary = QDir::tempPath();
    return serves(temporary, needs) ? temporary : QStringLiteral("/tmp");
}
} // namespace

TestTemporaryDir::TestTemporaryDir(const Needs& needs)
    : QTemporaryDir(QDir(placeFor(needs)).filePath(namePattern()))
{}

QString TestTemporaryDir::namePattern()
{
    return QCoreApplication::applicationName() + QStringLiteral("-XXXXXX");
}

bool TestTemporaryDir::fitsASocket(const QString& path)
{
    return QFile::encodeName(path).size() <= kLongestSocketPath;
}
