#include "platform/RuntimeFolder.h"

#include "platform/RunningInstance.h"
#include "platform/TemporaryFolder.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {
constexpr mode_t kPrivateMode = 0700;
// The longest path of a local socket: its name ends with a NUL in sun_path.
constexpr qsizetype kLongestSocketPath = sizeof(sockaddr_un::sun_path) - 1;
const char* const kRuntimeVariable = "XDG_RUNTIME_DIR";

// The user's login name, as Qt names its own runtime folder after it; the user's id when the
// account has no name.
QString userName()
{
    const uid_t uid = ::geteuid();
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_name && *found->pw_name) {
        return QFile::decodeName(found->pw_name);
    }
    return QString::number(uid);
}

// The name of the runtime folder in the temporary folder.
QString fallbackName()
{
    return QStringLiteral("runtime-") + userName();
}

QString refused(const QString& folder, const QString& why)
{
    return QString::fromUtf8("Dossier d'exécution « %1 » refusé : %2").arg(folder, why);
}

// Why a folder on the way to the runtime folder does not serve.
QString onTheWay(const QString& folder, const QString& why)
{
    return QString::fromUtf8("« %1 » : %2").arg(folder, why);
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString modeText(mode_t mode)
{
    return QString::number(mode & 07777, 8);
}

bool othersMayWrite(mode_t mode)
{
    return (mode & (S_IWGRP | S_IWOTH)) != 0;
}

// A folder's descriptor, closed when it goes.
class OpenFolder
{
public:
    explicit OpenFolder(int descriptor) : descriptor(descriptor) {}
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    OpenFolder& operator=(OpenFolder&& other) noexcept
    {
        std::swap(descriptor, other.descriptor);
        return *this;
    }
    ~OpenFolder()
    {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
    }
    int get() const { return descriptor; }

private:
    int descriptor;
};

// Why the socket cannot go into the folder; "" when it can.
QString pathRefusal(const QString& folder, const QString& socketName)
{
    if (!QDir::isAbsolutePath(folder)) {
        return QString::fromUtf8("son chemin n'est pas absolu");
    }
    const QString socket = QDir(folder).filePath(socketName);
    if (QFile::encodeName(socket).size() > kLongestSocketPath) {
        return QString::fromUtf8("le chemin du socket « %1 » dépasse %2 octets")
            .arg(socket)
            .arg(kLongestSocketPath);
    }
    return {};
}

// Why what stands at a name, not a link followed, is not a folder; "" when it is one.
QString kindRefusal(const struct stat& status)
{
    if (S_ISLNK(status.st_mode)) {
        return QString::fromUtf8("c'est un lien");
    }
    if (!S_ISDIR(status.st_mode)) {
        return QString::fromUtf8("ce n'est pas un dossier");
    }
    return {};
}

QString ownerRefusal(const struct stat& status)
{
    return QString::fromUtf8("il appartient à l'utilisateur %1").arg(status.st_uid);
}

// Why what stands at the path, not a link followed, is not a folder of the user's; "" when it
// is one.
QString ownershipRefusal(const struct stat& status)
{
    if (const QString why = kindRefusal(status); !why.isEmpty()) {
        return why;
    }
    return status.st_uid == ::geteuid() ? QString() : ownerRefusal(status);
}

// Why a folder on the way to the runtime folder may not be entered; "" when it may. It must be
// the user's or root's, and nobody else may write in it unless it is sticky; in a folder that
// others may write in, only what is the user's may be entered.
QString wayRefusal(const struct stat& status, bool inASharedFolder)
{
    if (const QString why = kindRefusal(status); !why.isEmpty()) {
        return why;
    }
    if (status.st_uid != ::geteuid() && (inASharedFolder || status.st_uid != 0)) {
        return ownerRefusal(status);
    }
    if (othersMayWrite(status.st_mode) && (status.st_mode & S_ISVTX) == 0) {
        return QString::fromUtf8(
                   "d'autres utilisateurs peuvent y écrire : ses droits sont %1, sans bit sticky")
            .arg(modeText(status.st_mode));
    }
    return {};
}

// Why the runtime folder, open at `descriptor`, does not serve; "" when it does. A folder of the
// user's at another mode gets 0700 again, through that very descriptor, unless others could
// write in it.
QString runtimeFolderRefusal(int descriptor, const struct stat& status)
{
    if (const QString why = ownershipRefusal(status); !why.isEmpty()) {
        return why;
    }
    const mode_t mode = status.st_mode & 07777;
    if (mode == kPrivateMode) {
        return {};
    }
    if (othersMayWrite(mode)) {
        return QString::fromUtf8("d'autres utilisateurs ont pu y écrire : ses droits sont %1")
            .arg(modeText(mode));
    }
    if (::fchmod(descriptor, kPrivateMode) != 0) {
        return QString::fromUtf8("ses droits sont %1 et non 700 : %2")
            .arg(modeText(mode), systemError(errno));
    }
    return {};
}

// Why the session's runtime folder does not serve; "" when it does. It is not the program's:
// it is judged as it is.
QString sessionFolderRefusal(const QString& folder, const QString& socketName, struct stat& status)
{
    if (const QString why = pathRefusal(folder, socketName); !why.isEmpty()) {
        return why;
    }
    if (::lstat(QFile::encodeName(folder).constData(), &status) != 0) {
        return systemError(errno);
    }
    if (const QString why = ownershipRefusal(status); !why.isEmpty()) {
        return why;
    }
    if ((status.st_mode & 0777) != kPrivateMode) {
        return QString::fromUtf8("ses droits sont %1 et non 700").arg(modeText(status.st_mode));
    }
    return {};
}

// A runtime folder of the program's own: `below` names it from `first`, the first folder of
// the way there.
struct OwnFolder
{
    QString first;
    bool makeFirst; // when missing; else it must be there
    QStringList below;

    QString path() const { return QDir(first).filePath(below.join(QLatin1Char('/'))); }
};

// Makes the folder for the user alone when it is missing, after the missing folders on the way,
// and judges every folder from the first down before it makes or enters anything in it; the
// reason it does not serve, "" when it does. The first folder is opened by its path, which the
// environment names; each folder below it in the last, a link at its name not followed.
QString ownFolderRefusal(const OwnFolder& own, const QString& socketName, struct stat& status)
{
    if (const QString why = pathRefusal(own.path(), socketName); !why.isEmpty()) {
        return why;
    }
    const QByteArray firstName = QFile::encodeName(own.first);
    if (own.makeFirst && ::mkdir(firstName.constData(), kPrivateMode) != 0 && errno != EEXIST) {
        return onTheWay(own.first, systemError(errno));
    }
    OpenFolder folder(::open(firstName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0 || ::fstat(folder.get(), &status) != 0) {
        return onTheWay(own.first, systemError(errno));
    }
    if (const QString why = wayRefusal(status, false); !why.isEmpty()) {
        return onTheWay(own.first, why);
    }
    QString path = own.first;
    for (qsizetype step = 0; step < own.below.size(); ++step) {
        const bool last = step == own.below.size() - 1;
        const bool shared = othersMayWrite(status.st_mode);
        path = QDir(path).filePath(own.below[step]);
        const auto refusal = [&](const QString& why) { return last ? why : onTheWay(path, why); };
        const QByteArray name = QFile::encodeName(own.below[step]);
        if (::mkdirat(folder.get(), name.constData(), kPrivateMode) != 0 && errno != EEXIST) {
            return refusal(systemError(errno));
        }
        OpenFolder next(::openat(folder.get(), name.constData(),
                                 O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (next.get() < 0) {
            const int error = errno;
            if (::fstatat(folder.get(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
                if (const QString why =
                        last ? ownershipRefusal(status) : wayRefusal(status, shared);
                    !why.isEmpty()) {
                    return refusal(why);
                }
            }
            return refusal(systemError(error));
        }
        if (::fstat(next.get(), &status) != 0) {
            return refusal(systemError(errno));
        }
        if (const QString why =
                last ? runtimeFolderRefusal(next.get(), status) : wayRefusal(status, shared);
            !why.isEmpty()) {
            return refusal(why);
        }
        folder = std::move(next);
    }
    return {};
}
} // namespace

RuntimeFolder::Places RuntimeFolder::places()
{
    const QString cacheHome = qEnvironmentVariable("XDG_CACHE_HOME");
    const QString home = qEnvironmentVariable("HOME");
    const bool homeIsAbsolute = QDir::isAbsolutePath(home);
    return {qEnvironmentVariable(kRuntimeVariable), TemporaryFolder::current(),
            QDir::isAbsolutePath(cacheHome) ? cacheHome
            : homeIsAbsolute                ? QDir(home).filePath(QStringLiteral(".cache"))
                                            : QString(),
            homeIsAbsolute ? home : QString()};
}

void RuntimeFolder::settle()
{
    if (!QDir::isAbsolutePath(qEnvironmentVariable(kRuntimeVariable))) {
        qunsetenv(kRuntimeVariable);
    }
}

RuntimeFolder RuntimeFolder::find(const QString& programName)
{
    return find(places(), programName);
}

RuntimeFolder RuntimeFolder::find(const Places& places, const QString& programName)
{
    const QString socketName = RunningInstance::socketName(programName);
    RuntimeFolder found;
    // Each folder once, however its places name it.
    std::vector<std::pair<dev_t, ino_t>> nodes;
    const auto judged = [&](const QString& folder, const QString& why, const struct stat& status) {
        if (!why.isEmpty()) {
            found.refusals << refused(folder, why);
        } else if (std::find(nodes.begin(), nodes.end(), std::pair(status.st_dev, status.st_ino)) ==
                   nodes.end()) {
            nodes.emplace_back(status.st_dev, status.st_ino);
            found.paths << folder;
        }
    };
    if (!places.xdgRuntimeDir.isEmpty()) {
        struct stat status = {};
        judged(places.xdgRuntimeDir, sessionFolderRefusal(places.xdgRuntimeDir, socketName, status),
               status);
    }
    // The cache folder and the program's folder in it are made as the user's other programs
    // make theirs when they are missing; the way there is judged from the home when the cache
    // folder is the home's.
    const bool cacheInTheHome =
        !places.home.isEmpty() &&
        QDir::cleanPath(places.cacheHome) ==
            QDir::cleanPath(QDir(places.home).filePath(QStringLiteral(".cache")));
    const QStringList inTheCache = {programName, QStringLiteral("runtime")};
    const OwnFolder ownFolders[] = {
        {places.temporaryFolder, false, {fallbackName()}},
        cacheInTheHome
            ? OwnFolder{places.home, false, QStringList{QStringLiteral(".cache")} + inTheCache}
            : OwnFolder{places.cacheHome, true, inTheCache},
    };
    for (const OwnFolder& own : ownFolders) {
        struct stat status = {};
        judged(own.path(), ownFolderRefusal(own, socketName, status), status);
    }
    return found;
}

QString RuntimeFolder::fallback(const QString& temporaryFolder)
{
    return QDir(temporaryFolder).filePath(fallbackName());
}

QString RuntimeFolder::cacheFallback(const QString& cacheHome, const QString& programName)
{
    return QDir(cacheHome).filePath(programName + QStringLiteral("/runtime"));
}
