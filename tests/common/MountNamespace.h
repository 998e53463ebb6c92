#pragma once

#include <QString>
#include <QStringList>

// Runs a child in a mount namespace of its own, where the file system may be changed for it
// alone: the command that does so, to be followed by the child's own command. In the namespace,
// the shell commands `mounts` run first with $1 set to `folder`; the child runs only if they
// succeed. None where namespaces are refused (not root, or a container without the right to
// mount), or where `check`, a command run through the namespace in its place, fails.
namespace MountNamespace {

QStringList command(const QString& mounts, const QString& folder,
                    const QStringList& check = {QStringLiteral("true")});

} // namespace MountNamespace
