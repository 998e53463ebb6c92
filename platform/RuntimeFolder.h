#pragma once

#include <QString>

// The folder for the files a running program keeps for its user alone (its socket and the
// lock beside it), the first of these that serves:
// - $XDG_RUNTIME_DIR, when it names by an absolute path a real folder (not a link) of the
//   user's with mode 0700, as Qt checks its own. It is not the program's: it is never changed.
// - Without one, as Qt does for its own runtime files, runtime-<user name> in the temporary
//   folder (see TemporaryFolder). There any local user may make a name first.
// - Else <program> runtime in the user's cache folder ($XDG_CACHE_HOME when absolute, else
//   ~/.cache), which is the user's alone.
// The last two are made 0700 when missing, and serve only when they are a real folder of the
// user's. One at another mode gets 0700 again if nobody else could write in it; one that others
// could write in may hold their names, and is left as it is. A folder serves only when the
// socket's path fits in a local socket's name; one given by a relative path never does, so that
// nothing is made in the current folder. When none serves there is no runtime folder, and the
// refusal says why for each.
class RuntimeFolder
{
public:
    // Where to look, in that order.
    struct Places
    {
        QString xdgRuntimeDir;
        QString temporaryFolder;
        QString cacheHome;
    };
    // What the environment names.
    static Places places();

    // The runtime folder of the program named `programName`, whose socket RunningInstance
    // names; from the environment's places, or from the given ones.
    static RuntimeFolder find(const QString& programName);
    static RuntimeFolder find(const Places& places, const QString& programName);

    // The folders made for the user, in the temporary folder and in the cache folder.
    static QString fallback(const QString& temporaryFolder);
    static QString cacheFallback(const QString& cacheHome, const QString& programName);

    // The folder; "" when there is none.
    QString path;
    // Why no folder serves, in words for the trace, one line a place; "" when one does.
    QString refusal;
};
