/*
 * Checks where the program finds its folders. The resources folder is derived from an executable's
 * path or from the running test program. Documents come from the XDG settings, falling back to
 * home. A TestFolders object replaces both folders while it lives. FileAccess test rules deny
 * reading or writing at a path and below it, until clearTestRules removes them.
 */
#include "platform/Folders.h"
#include "ScopedVariable.h"
#include "TestFolders.h"
#include "platform/FileAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Folders, ResourcesLieBesideTheExecutablesFolder)
{
    struct Case
    {
        QString executable;
        QString resources;
    };
    // The resources folder is Resources beside the folder that holds the executable. For example,
    // "/opt/a b/bin/x" gives "/opt/a b/Resources" with its space kept, and an empty path gives an
    // empty result.
    const Case cases[] = {
        {QStringLiteral("/home/u/punctavo/build/bin/punctavo-medica"),
         QStringLiteral("/home/u/punctavo/build/Resources")},
        {QStringLiteral("/opt/punctavo-medica/bin/punctavo-medica"),
         QStringLiteral("/opt/punctavo-medica/Resources")},
        {QStringLiteral("/opt/a b/bin/x"), QStringLiteral("/opt/a b/Resources")},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Folders::resourcesFor(c.executable), c.resources) << c.executable.toStdString();
    }
}

TEST(Folders, TheBuildTreesResourcesAreFoundFromTheRunningProgram)
{
    // Test programs live in build/bin like the program itself.
    const QString folder = Folders::resources();
    // Both sides are compared as canonical paths, so links or relative parts in either path do not
    // matter. The expected folder comes from the PUNCTAVO_TEST_RESOURCES_DIR macro.
    EXPECT_EQ(QDir(folder).canonicalPath(), QDir(PUNCTAVO_TEST_RESOURCES_DIR).canonicalPath());
    EXPECT_TRUE(QFileInfo(QDir(folder).filePath(QStringLiteral("Icone_64.jpg"))).isFile());
}

TEST(Folders, TestHooksReplaceAndRestoreTheFolders)
{
    const QString real = Folders::resources();
    {
        TestFolders folders;
        EXPECT_EQ(Folders::resources(), folders.resources());
        EXPECT_EQ(Folders::documents(), folders.documents());
    }
    // Leaving the scope of TestFolders brings the real folders back.
    EXPECT_EQ(Folders::resources(), real);
}

TEST(Folders, DocumentsFallBackToHomeWhenTheXdgFolderIsMissing)
{
    QTemporaryDir config;
    // XDG_CONFIG_HOME points at an empty temporary folder for this test only, so the user's own
    // user-dirs.dirs is not read.
    const ScopedVariable configHome("XDG_CONFIG_HOME", QFile::encodeName(config.path()));

    QFile dirs(QDir(config.path()).filePath(QStringLiteral("user-dirs.dirs")));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    const QString documents = QDir(config.path()).filePath(QStringLiteral("Dokumente"));
    dirs.write("XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
    dirs.close();

    // The Documents folder named in the file does not exist yet, so home is returned. Once the
    // folder is created, it is used.
    EXPECT_EQ(Folders::documents(), QDir::homePath());
    QDir().mkpath(documents);
    EXPECT_EQ(Folders::documents(), documents);
}

TEST(FileAccess, DenialsCoverAPathAndEverythingBelowIt)
{
    TestFolders folders;
    const QString inside = folders.write(QStringLiteral("Documents/a/b.txt"), "x");
    const QString beside = folders.write(QStringLiteral("Documents/ab.txt"), "x");
    EXPECT_TRUE(FileAccess::canWrite(inside));

    // A denial covers the path and what lies below it by whole components: a/b.txt is denied but
    // ab.txt beside it is not. Denying writes still leaves reads allowed.
    FileAccess::denyWriteForTests(QDir(folders.documents()).filePath(QStringLiteral("a")));
    EXPECT_FALSE(FileAccess::canWrite(inside));
    EXPECT_TRUE(FileAccess::canRead(inside));
    EXPECT_TRUE(FileAccess::canWrite(beside));

    FileAccess::denyReadForTests(folders.documents());
    EXPECT_FALSE(FileAccess::canRead(beside));

    FileAccess::clearTestRules();
    EXPECT_TRUE(FileAccess::canWrite(inside));
    // After clearTestRules the denials are gone, but a file that does not exist still cannot be
    // read.
    EXPECT_FALSE(FileAccess::canRead(folders.write(QStringLiteral("x"), "") + "-missing"));
}
