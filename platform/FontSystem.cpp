#include "platform/FontSystem.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
FontSystem* testSystem = nullptr;

constexpr mode_t kFolderMode = 0755;
constexpr mode_t kFileMode = 0644;

QString asFolderPath(const QString& path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('/'))) {
        return path;
    }
    return path + QLatin1Char('/');
}
} // namespace

QStringList FontSystem::installedFamilies()
{
    return QFontDatabase::families();
}

QString FontSystem::machineFontsFolder()
{
    return QStringLiteral("/usr/local/share/fonts/");
}

QString FontSystem::userFontsFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty()) {
        return {};
    }
    return asFolderPath(data) + QStringLiteral("fonts/");
}

bool FontSystem::notify(const QString& fontsFolder, const QStringList& fontFiles)
{
    return runFontCache(QStringLiteral("fc-cache"), fontsFolder, fontCacheTimeoutMs) &&
           registerWithApplication(fontFiles);
}

bool FontSystem::openFolder(const QString& folder)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

bool FontSystem::runFontCache(const QString& program, const QString& folder, int timeoutMs)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, {folder});
    if (!tool.waitForStarted(timeoutMs)) {
        return false;
    }
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished(1000);
        return false;
    }
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

bool FontSystem::registerWithApplication(const QStringList& fontFiles)
{
    bool allAdded = true;
    for (const QString& file : fontFiles) {
        if (QFontDatabase::addApplicationFont(file) < 0) {
            allAdded = false;
        }
    }
    return allAdded;
}

bool FontSystem::makeFontFolder(const QString& path)
{
    const QByteArray name = QFile::encodeName(QDir::cleanPath(path));
    const bool made = ::mkdir(name.constData(), kFolderMode) == 0;
    if (!made && errno != EEXIST) {
        return false;
    }
    const int folder = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0) {
        // A link to a folder is taken as it stands; anything else is no folder.
        return !made && errno == ELOOP && QFileInfo(path).isDir();
    }
    // The umask took bits off the mode of a folder just made, or of one an earlier
    // installation made: they are given back to a folder of ours.
    struct stat status = {};
    bool readable = ::fstat(folder, &status) == 0;
    if (readable && (status.st_mode & kFolderMode) != kFolderMode &&
        (made || status.st_uid == ::geteuid())) {
        readable = ::fchmod(folder, (status.st_mode & 07777) | kFolderMode) == 0;
    }
    ::close(folder);
    // A folder that was there already serves even when its modes could not be changed.
    return readable || !made;
}

bool FontSystem::writeFontFile(const QString& path, const QByteArray& bytes)
{
    const QFileInfo target(path);
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                             QStringLiteral(".XXXXXX"));
    if (!temporary.open() || temporary.write(bytes) != bytes.size() || !temporary.flush() ||
        ::fchmod(temporary.handle(), kFileMode) != 0 || ::fsync(temporary.handle()) != 0) {
        return false;
    }
    // rename() puts the file in the place of whatever bears the name, a link included.
    if (::rename(QFile::encodeName(temporary.fileName()).constData(),
                 QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        return false;
    }
    temporary.setAutoRemove(false);
    return true;
}

FontSystem& FontSystem::current()
{
    if (testSystem) {
        return *testSystem;
    }
    static FontSystem desktop;
    return desktop;
}

void FontSystem::setForTests(FontSystem* system)
{
    testSystem = system;
}
