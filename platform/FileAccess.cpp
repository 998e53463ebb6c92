/*
 * Checks a path against lists of denied roots, kept in file-scope statics, before asking
 * QFileInfo. Roots and tested paths are both made absolute and cleaned, so they can be compared as
 * strings.
 */
#include "platform/FileAccess.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {
QStringList readDenied;
QStringList writeDenied;

QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool covered(const QStringList& denied, const QString& path)
{
    const QString clean = cleanAbsolute(path);
    for (const QString& root : denied) {
        // A root covers itself and whatever lies under it after a slash. For example, /tmp/a
        // covers /tmp/a/b but not /tmp/ab.
        if (clean == root || clean.startsWith(root + QLatin1Char('/'))) {
            return true;
        }
    }
    return false;
}
} // namespace

bool FileAccess::canRead(const QString& path)
{
    // A denied path is refused before the file system is consulted.
    return !covered(readDenied, path) && QFileInfo(path).isReadable();
}

bool FileAccess::canWrite(const QString& path)
{
    return !covered(writeDenied, path) && QFileInfo(path).isWritable();
}

void FileAccess::denyReadForTests(const QString& path)
{
    readDenied.append(cleanAbsolute(path));
}

void FileAccess::denyWriteForTests(const QString& path)
{
    writeDenied.append(cleanAbsolute(path));
}

void FileAccess::clearTestRules()
{
    readDenied.clear();
    writeDenied.clear();
}
