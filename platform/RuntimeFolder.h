#pragma once

#include <QString>

// The folder for the files a running program keeps for its user alone (its socket and the
// lock beside it). XDG_RUNTIME_DIR when it names a folder. Without one, as Qt does for its own
// runtime files, the folder runtime-<user name> in the temporary folder, made 0700: there any
// local user may create a name first, so the folder serves only when it is a real folder (not a
// link), owned by the user and with mode 0700; otherwise there is no runtime folder, and the
// refusal says why.
class RuntimeFolder
{
public:
    // From the environment: XDG_RUNTIME_DIR, and the temporary folder ($TMPDIR, else /tmp).
    static RuntimeFolder find();
    static RuntimeFolder find(const QString& xdgRuntimeDir, const QString& temporaryFolder);

    // The folder used in the temporary folder when XDG_RUNTIME_DIR names none.
    static QString fallback(const QString& temporaryFolder);

    // The folder; "" when there is none.
    QString path;
    // Why the fallback was refused, in words for the trace; "" when it was not.
    QString refusal;
};
