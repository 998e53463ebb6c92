#include "platform/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

// A temporary folder of each test stands in for the machine's: the real runtime files of the
// machine are never looked at.
namespace {
// What stands at the path, a link itself: its type and mode bits, "" when nothing.
QString describe(const QString& path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        return {};
    }
    const char* type = S_ISLNK(status.st_mode)   ? "link to "
                       : S_ISDIR(status.st_mode) ? "folder "
                                                 : "file ";
    return QLatin1String(type) + (S_ISLNK(status.st_mode)
                                      ? QFile::symLinkTarget(path)
                                      : QString::number(status.st_mode & 07777, 8));
}
} // namespace

TEST(RuntimeFolder, XdgRuntimeDirWhenItNamesAFolder)
{
    QTemporaryDir temporary;
    QTemporaryDir runtime;
    const QString file = temporary.filePath(QStringLiteral("a file"));
    QFile(file).open(QIODevice::WriteOnly);
    const QString fallback = RuntimeFolder::fallback(temporary.path());
    EXPECT_EQ(QDir(fallback).dirName().left(8), QStringLiteral("runtime-"));
    EXPECT_EQ(QFileInfo(fallback).absolutePath(), temporary.path());

    const struct
    {
        const char* what;
        QString xdgRuntimeDir;
        QString expected;
    } cases[] = {
        {"a folder", runtime.path(), runtime.path()},
        {"not set", {}, fallback},
        {"relative", QStringLiteral("run"), fallback},
        {"missing", runtime.filePath(QStringLiteral("none")), fallback},
        {"a file", file, fallback},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RuntimeFolder found = RuntimeFolder::find(c.xdgRuntimeDir, temporary.path());
        EXPECT_EQ(found.path, c.expected);
        EXPECT_EQ(found.refusal, QString());
    }
}

// Made 0700 for the user whatever the umask, and found again by the next start.
TEST(RuntimeFolder, TheFallbackIsMadeForTheUserAlone)
{
    for (const mode_t mask : {mode_t(0), mode_t(022), mode_t(077)}) {
        SCOPED_TRACE(mask);
        QTemporaryDir temporary;
        const mode_t before = ::umask(mask);
        const auto restore = qScopeGuard([before] { ::umask(before); });
        const RuntimeFolder made = RuntimeFolder::find({}, temporary.path());
        EXPECT_EQ(made.path, RuntimeFolder::fallback(temporary.path()));
        EXPECT_EQ(made.refusal, QString());
        EXPECT_EQ(describe(made.path), QStringLiteral("folder 700"));
        EXPECT_EQ(QFileInfo(made.path).ownerId(), ::geteuid());
        const RuntimeFolder again = RuntimeFolder::find({}, temporary.path());
        EXPECT_EQ(again.path, made.path);
        EXPECT_EQ(again.refusal, QString());
    }
}

// Whatever stands at the fallback's name and is not a folder of the user's alone is not
// used, and is left as it was; the refusal names it for the trace. (Another user's folder or
// link is the concern of the running-program test, which plants them as that user.)
TEST(RuntimeFolder, AFallbackThatIsNotTheUsersAloneIsRefusedAndLeftAsItIs)
{
    QTemporaryDir elsewhere;
    ASSERT_EQ(::chmod(QFile::encodeName(elsewhere.path()).constData(), 0700), 0);
    const auto folder = [](mode_t mode) {
        return [mode](const QString& path) {
            const QByteArray name = QFile::encodeName(path);
            ::mkdir(name.constData(), 0);
            ::chmod(name.constData(), mode);
        };
    };
    const struct
    {
        const char* what;
        std::function<void(const QString&)> make;
    } cases[] = {
        {"a folder others may read", folder(0755)},
        {"a folder others may write", folder(0777)},
        {"a sticky folder for all", folder(01777)},
        {"a folder the user may not write", folder(0500)},
        {"a file", [](const QString& path) { QFile(path).open(QIODevice::WriteOnly); }},
        {"a link to a folder of the user's alone",
         [&](const QString& path) { QFile::link(elsewhere.path(), path); }},
        {"a link to nothing",
         [&](const QString& path) {
             QFile::link(elsewhere.filePath(QStringLiteral("none")), path);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir temporary;
        const QString fallback = RuntimeFolder::fallback(temporary.path());
        c.make(fallback);
        const QString before = describe(fallback);
        ASSERT_NE(before, QString());
        const RuntimeFolder found = RuntimeFolder::find({}, temporary.path());
        EXPECT_EQ(found.path, QString());
        EXPECT_TRUE(found.refusal.contains(fallback)) << found.refusal.toStdString();
        EXPECT_EQ(describe(fallback), before);
        EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    }
}

TEST(RuntimeFolder, AFallbackThatCannotBeMadeIsRefused)
{
    QTemporaryDir temporary;
    const RuntimeFolder found =
        RuntimeFolder::find({}, temporary.filePath(QStringLiteral("no such folder")));
    EXPECT_EQ(found.path, QString());
    EXPECT_TRUE(found.refusal.contains(QStringLiteral("no such folder")));
}
