#include "UnprivilegedChild.h"

#include "MountNamespace.h"
#include "SameUserChild.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

namespace UnprivilegedChild {

namespace {
QString setpriv()
{
    return QStandardPaths::findExecutable(QStringLiteral("setpriv"));
}

// The build tree the test program runs from (build/bin/program).
QString buildTree()
{
    return QFileInfo(QCoreApplication::applicationDirPath()).absolutePath();
}

// The build tree may lie where other users cannot enter (a clone in root's home folder), so
// the child must need nothing of it. To make any such need fail wherever the tree lies, the
// child runs in a mount namespace of its own where the tree is covered by an empty folder
// only root may enter: the command that does so, to be followed by the child's own. None where
// namespaces are refused (a container without the right to mount), or where the child's
// folder lies in the tree.
QStringList hidingBuildTree(const QString& folder)
{
    const QString tree = buildTree();
    if (QDir(tree).isRoot() || (QFileInfo(folder).canonicalFilePath() + QLatin1Char('/'))
                                   .startsWith(tree + QLatin1Char('/'))) {
        return {};
    }
    return MountNamespace::command(QStringLiteral("mount -t tmpfs -o mode=0700 tmpfs \"$1\""),
                                   {tree});
}

// A folder of the child's user alone in the child's folder, where the test's clean-up takes it.
bool makeChildsFolder(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    return (QFileInfo(path).isDir() || ::mkdir(name.constData(), 0700) == 0) &&
           ::chown(name.constData(), 65534, 65534) == 0 && ::chmod(name.constData(), 0700) == 0;
}

// The child's runtime folder, which its user must own alone (Qt makes one in the shared
// temporary folder otherwise), its cache folder, where the program's runtime folder may go
// (never the real one of the user that runs the tests), and its temporary folder, unless the
// caller named another than the test program's (which may be of its user's alone): folders of
// its own.
bool giveFolders(QProcess& child, const QString& folder)
{
    QProcessEnvironment environment = child.processEnvironment();
    const QString cache = QDir(folder).filePath(QStringLiteral("cache-65534"));
    if (!makeChildsFolder(cache)) {
        return false;
    }
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), cache);
    if (environment.value(QStringLiteral("TMPDIR")) == qEnvironmentVariable("TMPDIR")) {
        const QString temporary = QDir(folder).filePath(temporaryFolderBelow());
        if (!makeChildsFolder(temporary)) {
            return false;
        }
        environment.insert(QStringLiteral("TMPDIR"), temporary);
    }
    // Unless the caller wants none.
    if (environment.contains(QStringLiteral("XDG_RUNTIME_DIR"))) {
        const QString runtime = QDir(folder).filePath(QStringLiteral("runtime-65534"));
        if (!makeChildsFolder(runtime)) {
            return false;
        }
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    }
    child.setProcessEnvironment(environment);
    return true;
}
} // namespace

QString temporaryFolderBelow()
{
    return QStringLiteral("tmp-65534");
}

bool available()
{
    return ::geteuid() == 0 && !setpriv().isEmpty();
}

bool start(QProcess& child, const QString& folder, const char* variable, const QString& value)
{
    if (!available()) {
        return false;
    }
    const QString program =
        QDir(folder).filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    if (!QFile::exists(program) && !QFile::copy(QCoreApplication::applicationFilePath(), program)) {
        return false;
    }
    // The copy keeps the modes the build gave the program, which a strict umask keeps from
    // other users.
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ReadOther |
                                       QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    SameUserChild::markAsChild(child, variable, value);
    if (!giveFolders(child, folder)) {
        return false;
    }
    if (child.workingDirectory().isEmpty()) {
        child.setWorkingDirectory(folder);
    }
    QStringList command = hidingBuildTree(folder);
    command +=
        QStringList{setpriv(), QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                    QStringLiteral("--clear-groups"), program}
        << SameUserChild::currentTestOnly();
    child.start(command.takeFirst(), command);
    return child.waitForStarted(10000);
}

} // namespace UnprivilegedChild
