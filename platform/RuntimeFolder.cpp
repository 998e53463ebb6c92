#include "platform/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr mode_t kPrivateMode = 0700;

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
} // namespace

RuntimeFolder RuntimeFolder::find()
{
    return find(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath());
}

RuntimeFolder RuntimeFolder::find(const QString& xdgRuntimeDir, const QString& temporaryFolder)
{
    if (QDir::isAbsolutePath(xdgRuntimeDir) && QFileInfo(xdgRuntimeDir).isDir()) {
        return {xdgRuntimeDir, {}};
    }
    const QString folder = fallback(temporaryFolder);
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), kPrivateMode) != 0 && errno != EEXIST) {
        return {{}, refused(folder, QString::fromLocal8Bit(std::strerror(errno)))};
    }
    // What stands at the name, a link itself and not what it leads to.
    struct stat status = {};
    if (::lstat(name.constData(), &status) != 0) {
        return {{}, refused(folder, QString::fromLocal8Bit(std::strerror(errno)))};
    }
    if (S_ISLNK(status.st_mode)) {
        return {{}, refused(folder, QString::fromUtf8("c'est un lien"))};
    }
    if (!S_ISDIR(status.st_mode)) {
        return {{}, refused(folder, QString::fromUtf8("ce n'est pas un dossier"))};
    }
    if (status.st_uid != ::geteuid()) {
        return {{},
                refused(folder,
                        QString::fromUtf8("il appartient à l'utilisateur %1").arg(status.st_uid))};
    }
    if ((status.st_mode & 07777) != kPrivateMode) {
        return {{},
                refused(folder, QString::fromUtf8("ses droits sont %1 et non 700")
                                    .arg(status.st_mode & 07777, 0, 8))};
    }
    return {folder, {}};
}

QString RuntimeFolder::fallback(const QString& temporaryFolder)
{
    return QDir(temporaryFolder).filePath(QStringLiteral("runtime-") + userName());
}
