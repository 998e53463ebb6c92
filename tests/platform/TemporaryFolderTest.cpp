#include "platform/TemporaryFolder.h"
#include "ScopedVariable.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The temporary folder is $TMPDIR only when that names a folder that exists by an absolute
// path; else /tmp, which the program then gives $TMPDIR so that Qt takes the same.
TEST(TemporaryFolder, TmpdirServesOnlyWhenItNamesAFolderByAnAbsolutePath)
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString file = root.filePath(QStringLiteral("a file"));
    ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
    const QString link = root.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(folder, link));
    // Relative names that name folders from the current folder.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root.path()));
    const auto restore = qScopeGuard([&before] { QDir::setCurrent(before); });

    const QString system = QStringLiteral("/tmp");
    const struct
    {
        const char* what;
        QString tmpdir;
        QString expected;
    } cases[] = {
        {"a folder", folder, folder},
        {"a folder, with a slash at its end", folder + QLatin1Char('/'), folder},
        {"a link to a folder", link, link},
        {"not set", {}, system},
        {"missing", QStringLiteral("/nonexistent"), system},
        {"a file", file, system},
        {"relative", QStringLiteral("tmp"), system},
        {"the current folder", QStringLiteral("."), system},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TemporaryFolder::forValue(c.tmpdir), c.expected);
    }
}

// Settled, $TMPDIR is what the program uses, and Qt's temporary folder is the same.
TEST(TemporaryFolder, SettledQtTakesTheSameFolder)
{
    // Put back as it was once the cases are done.
    const ScopedVariable tmpdir("TMPDIR", qgetenv("TMPDIR"));
    QTemporaryDir folder;
    const struct
    {
        const char* what;
        QByteArray tmpdir;
        QByteArray settled; // what $TMPDIR holds then
    } cases[] = {
        {"a folder", QFile::encodeName(folder.path()), QFile::encodeName(folder.path())},
        {"missing", "/nonexistent", "/tmp"},
        {"relative", "tmp", "/tmp"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        qputenv("TMPDIR", c.tmpdir);
        TemporaryFolder::settle();
        EXPECT_EQ(qgetenv("TMPDIR"), c.settled);
        EXPECT_EQ(QDir(TemporaryFolder::current()).canonicalPath(), QDir::tempPath());
    }
}
