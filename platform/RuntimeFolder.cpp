#include "platform/RuntimeFolder.h"

#include "platform/RunningInstance.h"
#include "platform/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr mode_t kPrivateMode = 0700;
// The longest path of a local socket: its name ends with a NUL in sun_path.
constexpr qsizetype kLongestSocketPath = sizeof(sockaddr_un::sun_path) - 1;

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

QString refused(const QString& folder, const QString& why)
{
    return QString::fromUtf8("Dossier d'exécution « %1 » refusé : %2").arg(folder, why);
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString modeText(mode_t mode)
{
    return QString::number(mode & 07777, 8);
}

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

// Why what stands at the path, not a link followed, is not a folder of the user's alone; ""
// when it is one.
QString ownershipRefusal(const struct stat& status)
{
    if (S_ISLNK(status.st_mode)) {
        return QString::fromUtf8("c'est un lien");
    }
    if (!S_ISDIR(status.st_mode)) {
        return QString::fromUtf8("ce n'est pas un dossier");
    }
    if (status.st_uid != ::geteuid()) {
        return QString::fromUtf8("il appartient à l'utilisateur %1").arg(status.st_uid);
    }
    return {};
}

// Why the session's runtime folder does not serve; "" when it does. It is not the program's:
// it is judged as it is.
QString sessionFolderRefusal(const QString& folder, const QString& socketName)
{
    if (const QString why = pathRefusal(folder, socketName); !why.isEmpty()) {
        return why;
    }
    struct stat status = {};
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

// Makes the folder for the user alone when it is missing, after the missing ones of `parents`,
// and judges what stands at its name; the reason it does not serve, "" when it does. A folder
// of the user's at another mode gets 0700 again, through a descriptor of that very folder,
// unless others could write in it.
QString ownFolderRefusal(const QString& folder, const QString& socketName,
                         const QStringList& parents = {})
{
    if (const QString why = pathRefusal(folder, socketName); !why.isEmpty()) {
        return why;
    }
    for (const QString& parent : parents) {
        ::mkdir(QFile::encodeName(parent).constData(), kPrivateMode);
    }
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), kPrivateMode) != 0 && errno != EEXIST) {
        return systemError(errno);
    }
    const int descriptor =
        ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        const int error = errno;
        struct stat status = {};
        if (::lstat(name.constData(), &status) == 0) {
            if (const QString why = ownershipRefusal(status); !why.isEmpty()) {
                return why;
            }
        }
        return systemError(error);
    }
    const auto close = qScopeGuard([descriptor] { ::close(descriptor); });
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0) {
        return systemError(errno);
    }
    if (const QString why = ownershipRefusal(status); !why.isEmpty()) {
        return why;
    }
    const mode_t mode = status.st_mode & 07777;
    if (mode == kPrivateMode) {
        return {};
    }
    if ((mode & (S_IWGRP | S_IWOTH)) != 0) {
        return QString::fromUtf8("d'autres utilisateurs ont pu y écrire : ses droits sont %1")
            .arg(modeText(mode));
    }
    if (::fchmod(descriptor, kPrivateMode) != 0) {
        return QString::fromUtf8("ses droits sont %1 et non 700 : %2")
            .arg(modeText(mode), systemError(errno));
    }
    return {};
}
} // namespace

RuntimeFolder::Places RuntimeFolder::places()
{
    const QString cacheHome = qEnvironmentVariable("XDG_CACHE_HOME");
    const QString home = qEnvironmentVariable("HOME");
    return {qEnvironmentVariable("XDG_RUNTIME_DIR"), TemporaryFolder::current(),
            QDir::isAbsolutePath(cacheHome) ? cacheHome
            : QDir::isAbsolutePath(home)    ? QDir(home).filePath(QStringLiteral(".cache"))
                                            : QString()};
}

RuntimeFolder RuntimeFolder::find(const QString& programName)
{
    return find(places(), programName);
}

RuntimeFolder RuntimeFolder::find(const Places& places, const QString& programName)
{
    const QString socketName = RunningInstance::socketName(programName);
    QStringList refusals;
    if (!places.xdgRuntimeDir.isEmpty()) {
        const QString why = sessionFolderRefusal(places.xdgRuntimeDir, socketName);
        if (why.isEmpty()) {
            return {places.xdgRuntimeDir, {}};
        }
        refusals << refused(places.xdgRuntimeDir, why);
    }
    const struct
    {
        QString folder;
        QStringList parents;
    } ownFolders[] = {
        {fallback(places.temporaryFolder), {}},
        // The cache folder and the program's folder in it are made as the user's other
        // programs make theirs when they are missing.
        {cacheFallback(places.cacheHome, programName),
         {places.cacheHome, QDir(places.cacheHome).filePath(programName)}},
    };
    for (const auto& own : ownFolders) {
        const QString why = ownFolderRefusal(own.folder, socketName, own.parents);
        if (why.isEmpty()) {
            return {own.folder, {}};
        }
        refusals << refused(own.folder, why);
    }
    return {{}, refusals.join(QLatin1Char('\r'))};
}

QString RuntimeFolder::fallback(const QString& temporaryFolder)
{
    return QDir(temporaryFolder).filePath(QStringLiteral("runtime-") + userName());
}

QString RuntimeFolder::cacheFallback(const QString& cacheHome, const QString& programName)
{
    return QDir(cacheHome).filePath(programName + QStringLiteral("/runtime"));
}
