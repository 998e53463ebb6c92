/*
 * Chooses the temporary folder from $TMPDIR, falling back on /tmp for a value that is not an
 * absolute path to an existing folder, and writes that choice back into the environment for Qt.
 */
#include "platform/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const char* const kVariable = "TMPDIR";
const char* const kSystemFolder = "/tmp";

bool namesAFolder(const QString& tmpdir)
{
    return QDir::isAbsolutePath(tmpdir) && QFileInfo(tmpdir).isDir();
}
} // namespace

QString TemporaryFolder::forValue(const QString& tmpdir)
{
    // cleanPath drops repeated and trailing slashes: "/var/tmp//" gives "/var/tmp".
    return namesAFolder(tmpdir) ? QDir::cleanPath(tmpdir) : QLatin1String(kSystemFolder);
}

QString TemporaryFolder::current()
{
    return forValue(QFile::decodeName(qgetenv(kVariable)));
}

void TemporaryFolder::settle()
{
    const QByteArray value = qgetenv(kVariable);
    // Without a value, Qt and every other program take /tmp already.
    if (!value.isEmpty() && !namesAFolder(QFile::decodeName(value))) {
        qputenv(kVariable, kSystemFolder);
    }
}
