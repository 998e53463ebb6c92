#include "platform/FontSystem.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
FontSystem* testSystem = nullptr;

constexpr mode_t kFolderMode = 0755;
constexpr mode_t kFileMode = 0644;

// Tries for a free temporary name before giving up.
constexpr int kNameAttempts = 100;
// The letters and digits that end a temporary file's name.
constexpr char kNameCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kNameCharacterCount = int(sizeof kNameCharacters) - 1;
constexpr int kNameEndLength = 6;

// The hidden name of a temporary font file: a dot, the font file's name, a dot and six letters
// or digits (as earlier versions of the program named theirs too).
QByteArray temporaryName(const QByteArray& name)
{
    QByteArray temporary = '.' + name + '.';
    for (int i = 0; i < kNameEndLength; ++i) {
        temporary += kNameCharacters[QRandomGenerator::global()->bounded(kNameCharacterCount)];
    }
    return temporary;
}

bool isTemporaryNameOf(const QByteArray& entry, const QByteArray& name)
{
    const QByteArray start = '.' + name + '.';
    if (entry.size() != start.size() + kNameEndLength || !entry.startsWith(start)) {
        return false;
    }
    const QByteArray end = entry.sliced(start.size());
    const QByteArrayView alphabet(kNameCharacters, kNameCharacterCount);
    return std::all_of(end.begin(), end.end(), [alphabet](char c) { return alphabet.contains(c); });
}

// Makes an entry under a fresh temporary name of the font file, through `make` (which answers
// false, errno set, when it cannot), trying other names while one is taken. The name made;
// "" when none could be, errno telling why (EEXIST: every name tried was taken).
template <typename Make> QByteArray madeUnderTemporaryName(const QByteArray& name, Make make)
{
    int error = EEXIST;
    for (int attempt = 0; attempt < kNameAttempts && error == EEXIST; ++attempt) {
        const QByteArray temporary = temporaryName(name);
        if (make(temporary)) {
            return temporary;
        }
        error = errno;
    }
    errno = error;
    return {};
}

// The whole file under its temporary name takes the place of whatever bears the name, a link
// included: rename() replaces a link rather than writing through it. Where it cannot, the
// temporary file goes.
bool takePlace(int folder, const QByteArray& temporary, const QByteArray& name)
{
    if (::renameat(folder, temporary.constData(), folder, name.constData()) == 0) {
        return true;
    }
    ::unlinkat(folder, temporary.constData(), 0);
    return false;
}

// Removes what writes of the font file into the folder left when they were stopped midway:
// files of this user's bearing a temporary name of the font file. Nothing else is touched.
void clearLeftovers(int folder, const QByteArray& name)
{
    const int listing = ::dup(folder);
    DIR* entries = listing < 0 ? nullptr : ::fdopendir(listing);
    if (!entries) {
        if (listing >= 0) {
            ::close(listing);
        }
        return;
    }
    QList<QByteArray> leftovers;
    while (const dirent* entry = ::readdir(entries)) {
        struct stat status = {};
        if (isTemporaryNameOf(entry->d_name, name) &&
            ::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == ::geteuid()) {
            leftovers.append(entry->d_name);
        }
    }
    ::closedir(entries);
    for (const QByteArray& leftover : std::as_const(leftovers)) {
        ::unlinkat(folder, leftover.constData(), 0);
    }
}

// Writes all the bytes, then gives the file the modes every user may read, and waits until it
// is on the disk.
bool writeWhole(int file, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            ::write(file, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        done += written;
    }
    return ::fchmod(file, kFileMode) == 0 && ::fsync(file) == 0;
}

// Gives a file made without a name this name in the folder; false, with errno set, when it
// cannot (EEXIST: something bears the name).
bool linkUnnamed(int file, int folder, const QByteArray& name)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(file);
    return ::linkat(AT_FDCWD, self.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW) == 0;
}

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
    const QByteArray name = QFile::encodeName(target.fileName());
    const int folder = ::open(QFile::encodeName(target.absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        return false;
    }
    const auto closeFolder = qScopeGuard([folder] { ::close(folder); });
    clearLeftovers(folder, name);
    if (unnamedFilesAllowed()) {
        const int file = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, kFileMode);
        if (file >= 0) {
            const auto closeFile = qScopeGuard([file] { ::close(file); });
            reachedWriteStep(WriteStep::TemporaryFileMade);
            if (!writeWhole(file, bytes)) {
                return false;
            }
            switch (placeUnnamedFile(file, folder, name)) {
            case Placing::Placed:
                return true;
            case Placing::Failed:
                return false;
            case Placing::CannotName:
                break;
            }
        }
    }
    // The file system has no unnamed files (or no way to name one): the temporary file bears a
    // hidden name from the start.
    int file = -1;
    const QByteArray temporary = madeUnderTemporaryName(name, [&](const QByteArray& candidate) {
        file = ::openat(folder, candidate.constData(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
        return file >= 0;
    });
    if (temporary.isEmpty()) {
        return false;
    }
    const auto closeFile = qScopeGuard([file] { ::close(file); });
    reachedWriteStep(WriteStep::TemporaryFileMade);
    if (!writeWhole(file, bytes)) {
        ::unlinkat(folder, temporary.constData(), 0);
        return false;
    }
    reachedWriteStep(WriteStep::FileWhole);
    return takePlace(folder, temporary, name);
}

FontSystem::Placing FontSystem::placeUnnamedFile(int file, int folder, const QByteArray& name)
{
    // Straight into its place when nothing stands there.
    struct stat standing = {};
    if (::fstatat(folder, name.constData(), &standing, AT_SYMLINK_NOFOLLOW) != 0 &&
        errno == ENOENT) {
        reachedWriteStep(WriteStep::FileWhole);
        if (linkUnnamed(file, folder, name)) {
            return Placing::Placed;
        }
        if (errno != EEXIST) {
            return Placing::CannotName;
        }
    }
    // Else under a hidden name first, that then takes the place of what stands there.
    const QByteArray temporary = madeUnderTemporaryName(
        name, [&](const QByteArray& candidate) { return linkUnnamed(file, folder, candidate); });
    if (temporary.isEmpty()) {
        return errno == EEXIST ? Placing::Failed : Placing::CannotName;
    }
    reachedWriteStep(WriteStep::FileWhole);
    return takePlace(folder, temporary, name) ? Placing::Placed : Placing::Failed;
}

void FontSystem::reachedWriteStep(WriteStep) {}

bool FontSystem::unnamedFilesAllowed()
{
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
