#include "RuntimeSockets.h"

#include "platform/RunningInstance.h"
#include "platform/RuntimeFolder.h"

#include <QDir>

namespace RuntimeSockets {

namespace {
// The socket's path in `folder`, a runtime folder below the root, without the root.
QString belowTheRoot(const QString& folder, const QString& programName)
{
    return QDir(folder).filePath(RunningInstance::socketName(programName)).mid(1);
}
} // namespace

QString belowTemporaryFolder(const QString& programName)
{
    return belowTheRoot(RuntimeFolder::fallback(QStringLiteral("/")), programName);
}

QString belowCacheFolder(const QString& programName)
{
    return belowTheRoot(RuntimeFolder::cacheFallback(QStringLiteral("/"), programName),
                        programName);
}

} // namespace RuntimeSockets
