#include "MountNamespace.h"

#include "ChildEnd.h"

#include <QProcess>
#include <QStandardPaths>

namespace MountNamespace {

QStringList command(const QString& mounts, const QString& folder, const QStringList& check)
{
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty()) {
        return {};
    }
    const QStringList through{unshare,
                              QStringLiteral("--mount"),
                              QStringLiteral("--propagation"),
                              QStringLiteral("private"),
                              QStringLiteral("--"),
                              QStringLiteral("sh"),
                              QStringLiteral("-c"),
                              mounts + QStringLiteral(" && shift && exec \"$@\""),
                              QStringLiteral("sh"),
                              folder};
    QProcess probe;
    probe.start(through.first(), through.mid(1) + check);
    if (!waitForEnd(probe, 30000) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0) {
        return {};
    }
    return through;
}

} // namespace MountNamespace
