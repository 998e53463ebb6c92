#include "MountNamespace.h"

#include "ChildEnd.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace MountNamespace {

QStringList command(const QString& mounts, const QStringList& arguments, const QStringList& check)
{
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty()) {
        return {};
    }
    const QStringList through =
        QStringList{
            unshare,
            QStringLiteral("--mount"),
            QStringLiteral("--propagation"),
            QStringLiteral("private"),
            QStringLiteral("--"),
            QStringLiteral("sh"),
            QStringLiteral("-c"),
            QStringLiteral("%1 && shift %2 && exec \"$@\"").arg(mounts).arg(arguments.size()),
            QStringLiteral("sh")} +
        arguments;
    QProcess probe;
    probe.start(through.first(), through.mid(1) + check);
    if (!waitForEnd(probe, 30000) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0) {
        return {};
    }
    return through;
}

QStringList ownTemporaryFolder(const QString& standIn, const QStringList& kept)
{
    const QString machines = QFileInfo(QStringLiteral("/tmp")).canonicalFilePath();
    if (machines.isEmpty()) {
        return {};
    }
    // The names, in the machine's /tmp, of the folders that hold what is kept.
    QStringList shown;
    for (const QString& path : kept) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (canonical.startsWith(machines + QLatin1Char('/'))) {
            shown << canonical.mid(machines.size() + 1).section(QLatin1Char('/'), 0, 0);
        }
    }
    shown.removeDuplicates();
    // The machine's /tmp stays open as descriptor 3 while the stand-in covers it, so that the
    // folders shown are still reached through it. mount must not make their paths absolute,
    // which would name the stand-in's.
    QString mounts = QStringLiteral("exec 3</tmp && mount --bind \"$1\" /tmp");
    for (qsizetype i = 0; i < shown.size(); ++i) {
        mounts += QStringLiteral(" && mkdir -p \"/tmp/${%1}\" && mount --no-canonicalize --bind "
                                 "\"/proc/self/fd/3/${%1}\" \"/tmp/${%1}\"")
                      .arg(i + 2);
    }
    mounts += QStringLiteral(" && exec 3<&-");
    return command(mounts, QStringList{standIn} + shown);
}

} // namespace MountNamespace
