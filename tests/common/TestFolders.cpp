/*
 * Makes Resources and Documents inside a temporary tree of its own and hands their paths to
 * Folders. The destructor clears both overrides and FileAccess's rules before the tree's
 * QTemporaryDir member removes the tree.
 */
#include "TestFolders.h"

#include "platform/FileAccess.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TestFolders::TestFolders()
{
    // Both folders exist before Folders is pointed at them.
    QDir(tree.path()).mkpath(QStringLiteral("Resources"));
    QDir(tree.path()).mkpath(QStringLiteral("Documents"));
    Folders::setResourcesForTests(resources());
    Folders::setDocumentsForTests(documents());
}

TestFolders::~TestFolders()
{
    Folders::setResourcesForTests({});
    Folders::setDocumentsForTests({});
    FileAccess::clearTestRules();
}

QString TestFolders::resources() const
{
    return QDir(tree.path()).filePath(QStringLiteral("Resources"));
}

QString TestFolders::documents() const
{
    return QDir(tree.path()).filePath(QStringLiteral("Documents"));
}

QString TestFolders::write(const QString& relativePath, const QByteArray& contents) const
{
    const QString path = QDir(tree.path()).filePath(relativePath);
    // Missing parent folders are made first, so a path such as Resources/a/b.png can be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // When the file cannot be opened, nothing is written, but the path is still returned.
    if (file.open(QIODevice::WriteOnly)) {
        file.write(contents);
    }
    return path;
}
