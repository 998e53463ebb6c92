#pragma once

#include <QString>
#include <QStringList>

// Runs a child in a mount namespace of its own, where the file system may be changed for it
// alone. None of these commands exists where namespaces are refused (not root, or a container
// without the right to mount).
namespace MountNamespace {

// The command that does so, to be followed by the child's own command. In the namespace, the
// shell commands `mounts` run first with the positional parameters set to `arguments` ("$1",
// "$2", …); the child runs only if they succeed. None where `check`, a command run through the
// namespace in the child's place, fails.
QStringList command(const QString& mounts, const QStringList& arguments,
                    const QStringList& check = {QStringLiteral("true")});

// A /tmp of the test's own: the command through which the child sees the folder `standIn` at
// /tmp, as every child started through it does, so that they share it and the machine's /tmp
// is never touched. The folders of `kept` that lie in the machine's /tmp (the test's temporary
// folders, a build tree) are still reached at their paths: each folder of the machine's /tmp
// that holds one is shown in the stand-in, at its name.
QStringList ownTemporaryFolder(const QString& standIn, const QStringList& kept);

} // namespace MountNamespace
