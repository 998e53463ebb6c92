#pragma once

#include <QString>
#include <QStringList>

// The folders for the files a running program keeps for its user alone (its sockets and the
// locks beside them): every one of these places that serves, in this order.
// - $XDG_RUNTIME_DIR, when it names by an absolute path a real folder (not a link) of the
//   user's with mode 0700, as Qt checks its own. It is not the program's: it is never changed.
// - As Qt does for its own runtime files, runtime-<user name> in the temporary folder (see
//   TemporaryFolder). There any local user may make a name first.
// - <program>/runtime in the user's cache folder ($XDG_CACHE_HOME when absolute, else
//   ~/.cache), which is the user's alone.
// The last two are made 0700 when missing, and serve only when they are a real folder of the
// user's. One at another mode gets 0700 again if nobody else could write in it; one that others
// could write in may hold their names, and is left as it is. Every folder on the way to them,
// from the temporary folder, the home or $XDG_CACHE_HOME down, must be the user's or root's,
// and nobody else may write in it unless it is sticky and what lies in it is the user's; each
// below the first is made or opened in the last without following a link, and each is judged
// before anything is made in it. A folder serves only when the socket's path fits in a local
// socket's name; one given by a relative path never does, so that nothing is made in the
// current folder. Every place that does not serve is named with the reason.
class RuntimeFolder
{
public:
    // Where to look.
    struct Places
    {
        QString xdgRuntimeDir;
        QString temporaryFolder;
        QString cacheHome;
        // The home, when the cache folder is its .cache: the check of the way begins there.
        QString home = {};
    };
    // What the environment names.
    static Places places();

    // A relative $XDG_RUNTIME_DIR counts as unset: Qt would make that folder in the current
    // folder while it builds the application object. Before the application object is built.
    static void settle();

    // The runtime folders of the program named `programName`, whose sockets RunningInstance
    // names; from the environment's places, or from the given ones.
    static RuntimeFolder find(const QString& programName);
    static RuntimeFolder find(const Places& places, const QString& programName);

    // The folders made for the user, in the temporary folder and in the cache folder.
    static QString fallback(const QString& temporaryFolder);
    static QString cacheFallback(const QString& cacheHome, const QString& programName);

    // The folders that serve, in the order of the places, each once; none when none does.
    QStringList paths;
    // Why each other place does not serve, in words for the trace, one line a place.
    QStringList refusals;
};
