#include "platform/RuntimeFolder.h"
#include "FolderEntries.h"
#include "RuntimeSockets.h"
#include "ScopedVariable.h"
#include "TestTemporaryDir.h"
#include "platform/RunningInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

// Temporary folders of each test stand in for the machine's temporary folder, the session's
// runtime folder and the user's cache folder: the real ones are never looked at.
namespace {
const QString k_programme = QStringLiteral("programme");
constexpr uid_t k_autre = 65534;

// What stands at the path, a link itself: its type, owner and mode bits, or a link's target;
// "" when nothing.
QString describe(const QString& path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        return {};
    }
    if (S_ISLNK(status.st_mode)) {
        return QStringLiteral("link to ") + QFile::symLinkTarget(path);
    }
    return QLatin1String(S_ISDIR(status.st_mode) ? "folder " : "file ") +
           QString::number(status.st_uid) + QLatin1Char(' ') +
           QString::number(status.st_mode & 07777, 8);
}

QString folderOfTheUsers(mode_t mode)
{
    return QStringLiteral("folder %1 %2").arg(::geteuid()).arg(mode, 0, 8);
}

// Makes a folder at `mode`, whatever the umask.
bool makeFolder(const QString& path, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    return ::mkdir(name.constData(), 0) == 0 && ::chmod(name.constData(), mode) == 0;
}

// Another user's folder, made by root; false when the test does not run as root.
bool makeAnotherUsersFolder(const QString& path, mode_t mode)
{
    return ::geteuid() == 0 && makeFolder(path, mode) &&
           ::chown(QFile::encodeName(path).constData(), k_autre, k_autre) == 0;
}

// The file-system node at the path, a link itself; 0 when nothing.
ino_t nodeOf(const QString& path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// The program's socket in a folder.
QString socketIn(const QString& folder)
{
    return QDir(folder).filePath(RunningInstance::socketName(k_programme));
}

// A folder below `root` whose name is long enough that the socket's path in the folder `inside`
// makes of it (the folder itself, or a runtime folder in it) passes the longest name of a local
// socket. The test builds that depth itself: at `root`, the socket's path still fits.
QString tooLongFor(const QString& root, const std::function<QString(const QString&)>& inside)
{
    QString folder = root;
    EXPECT_TRUE(TestTemporaryDir::fitsASocket(socketIn(inside(folder)))) << folder.toStdString();
    while (TestTemporaryDir::fitsASocket(socketIn(inside(folder)))) {
        folder += QLatin1Char('a');
    }
    return folder;
}

// The places of the test's folders: the session's runtime folder, the temporary folder and the
// cache folder, where the socket's path in the runtime folders they hold fits whatever the
// machine's temporary folder.
struct Folders
{
    // The session's runtime folders that the test judges lie in it, no deeper than this one.
    TestTemporaryDir session{{.socketsBelow = {socketIn(QStringLiteral("another user's"))}}};
    TestTemporaryDir temporary{
        {.socketsBelow = {RuntimeSockets::belowTemporaryFolder(k_programme)}}};
    TestTemporaryDir cache{{.socketsBelow = {RuntimeSockets::belowCacheFolder(k_programme)}}};

    QString fallback() const { return RuntimeFolder::fallback(temporary.path()); }
    QString cacheFallback() const
    {
        return RuntimeFolder::cacheFallback(cache.path(), k_programme);
    }
    RuntimeFolder find(const QString& xdgRuntimeDir = {}) const
    {
        return RuntimeFolder::find({xdgRuntimeDir, temporary.path(), cache.path()}, k_programme);
    }
};
} // namespace

// The session's runtime folder is not the program's: it serves as it is or not at all, and is
// never changed; the fallbacks serve after it, or without it. Every place that does not serve
// is named for the trace.
TEST(RuntimeFolder, XdgRuntimeDirServesWhenItIsAFolderOfTheUsersAlone)
{
    const Folders folders;
    const QString fallback = folders.fallback();
    EXPECT_EQ(QDir(fallback).dirName().left(8), QStringLiteral("runtime-"));
    EXPECT_EQ(QFileInfo(fallback).absolutePath(), folders.temporary.path());
    const QStringList fallbacks = {fallback, folders.cacheFallback()};
    const QString session = folders.session.path();
    const auto folder = [&](const char* name, mode_t mode) {
        const QString path = QDir(session).filePath(QLatin1String(name));
        EXPECT_TRUE(makeFolder(path, mode));
        return path;
    };
    const QString file = QDir(session).filePath(QStringLiteral("a file"));
    QFile(file).open(QIODevice::WriteOnly);
    const QString own = folder("own", 0700);
    const QString link = QDir(session).filePath(QStringLiteral("link"));
    QFile::link(own, link);
    const QString tooLong = tooLongFor(QDir(session).filePath(QStringLiteral("long")),
                                       [](const QString& path) { return path; });
    EXPECT_TRUE(makeFolder(tooLong, 0700));
    const QString anotherUsers = QDir(session).filePath(QStringLiteral("another user's"));
    const bool root = makeAnotherUsersFolder(anotherUsers, 0700);

    const struct
    {
        const char* what;
        QString xdgRuntimeDir;
        bool serves;
    } cases[] = {
        {"a folder of the user's at 0700", own, true},
        {"not set", {}, false},
        {"relative", QStringLiteral("own"), false},
        {"missing", QDir(session).filePath(QStringLiteral("none")), false},
        {"a file", file, false},
        {"a link to a folder of the user's at 0700", link, false},
        {"a folder of the user's at 0755", folder("open", 0755), false},
        {"a folder of the user's at 0750", folder("group", 0750), false},
        {"too long a path for the socket", tooLong, false},
        // Not root: no other user's folder, and the case is one without the variable.
        {"another user's folder at 0700", root ? anotherUsers : QString(), false},
        // The same folder as the fallback in the temporary folder, which serves once.
        {"the fallback", fallback, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString before = describe(c.xdgRuntimeDir);
        const RuntimeFolder found = folders.find(c.xdgRuntimeDir);
        if (c.serves) {
            EXPECT_EQ(found.paths, QStringList{c.xdgRuntimeDir} +
                                       fallbacks.mid(c.xdgRuntimeDir == fallback ? 1 : 0));
            EXPECT_EQ(found.refusals, QStringList());
        } else {
            EXPECT_EQ(found.paths, fallbacks);
            ASSERT_EQ(found.refusals.size(), c.xdgRuntimeDir.isEmpty() ? 0 : 1);
            if (!c.xdgRuntimeDir.isEmpty()) {
                EXPECT_TRUE(found.refusals[0].contains(c.xdgRuntimeDir))
                    << found.refusals[0].toStdString();
            }
        }
        EXPECT_EQ(describe(c.xdgRuntimeDir), before);
    }
}

// A relative $XDG_RUNTIME_DIR counts as unset once settled, so that Qt makes nothing for it in
// the current folder.
TEST(RuntimeFolder, ARelativeXdgRuntimeDirIsSetAside)
{
    const ScopedVariable runtime("XDG_RUNTIME_DIR", qgetenv("XDG_RUNTIME_DIR"));
    const struct
    {
        const char* what;
        QByteArray value;
        bool kept;
    } cases[] = {
        {"absolute", "/run/user/1000", true},
        {"relative", "run-rel", false},
        {"the current folder", ".", false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        qputenv("XDG_RUNTIME_DIR", c.value);
        RuntimeFolder::settle();
        EXPECT_EQ(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"), c.kept);
        EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR"), c.kept ? c.value : QByteArray());
    }
}

// Made 0700 for the user whatever the umask, and found again by the next start; the one in the
// cache folder is made with the folders it lies in when they are missing.
TEST(RuntimeFolder, TheFallbacksAreMadeForTheUserAlone)
{
    for (const mode_t mask : {mode_t(0), mode_t(022), mode_t(077)}) {
        SCOPED_TRACE(mask);
        const mode_t before = ::umask(mask);
        const auto restore = qScopeGuard([before] { ::umask(before); });
        // The temporary folder, with the cache folder in it.
        const TestTemporaryDir root(
            {.socketsBelow = {RuntimeSockets::belowTemporaryFolder(k_programme),
                              QStringLiteral("cache/") +
                                  RuntimeSockets::belowCacheFolder(k_programme)}});
        const QString cacheHome = root.filePath(QStringLiteral("cache"));
        const QString cacheFallback = RuntimeFolder::cacheFallback(cacheHome, k_programme);
        const struct
        {
            const char* what;
            RuntimeFolder::Places places;
            QStringList expected;
        } cases[] = {
            {"both",
             {{}, root.path(), cacheHome},
             {RuntimeFolder::fallback(root.path()), cacheFallback}},
            {"the one in the cache folder alone",
             {{}, root.filePath(QStringLiteral("none")), cacheHome},
             {cacheFallback}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            const RuntimeFolder made = RuntimeFolder::find(c.places, k_programme);
            EXPECT_EQ(made.paths, c.expected);
            EXPECT_EQ(made.refusals.size(), 2 - c.expected.size());
            for (const QString& path : made.paths) {
                EXPECT_EQ(describe(path), folderOfTheUsers(0700));
            }
            const RuntimeFolder again = RuntimeFolder::find(c.places, k_programme);
            EXPECT_EQ(again.paths, made.paths);
            EXPECT_EQ(again.refusals, made.refusals);
        }
        EXPECT_EQ(describe(cacheHome), folderOfTheUsers(0700));
        EXPECT_EQ(describe(QDir(cacheHome).filePath(k_programme)), folderOfTheUsers(0700));
    }
}

// A folder of the user's at another mode, as an older program may have left it, gets 0700
// again when nobody else could write in it; it is the same folder, its files kept.
TEST(RuntimeFolder, AFallbackOfTheUsersThatOnlyTheUserCouldWriteInIsMadePrivateAgain)
{
    for (const mode_t mode : {mode_t(0755), mode_t(0750), mode_t(0711), mode_t(0500),
                              mode_t(0700 | S_ISGID), mode_t(0700 | S_ISVTX)}) {
        SCOPED_TRACE(QString::number(mode, 8).toStdString());
        const Folders folders;
        const QStringList fallbacks = {folders.fallback(), folders.cacheFallback()};
        std::vector<ino_t> nodes;
        for (const QString& fallback : fallbacks) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(fallback).absolutePath()));
            ASSERT_TRUE(makeFolder(fallback, 0700));
            QFile(QDir(fallback).filePath(QStringLiteral("kept"))).open(QIODevice::WriteOnly);
            ASSERT_EQ(::chmod(QFile::encodeName(fallback).constData(), mode), 0);
            nodes.push_back(nodeOf(fallback));
        }
        const RuntimeFolder found = folders.find();
        EXPECT_EQ(found.paths, fallbacks);
        EXPECT_EQ(found.refusals, QStringList());
        for (size_t i = 0; i < nodes.size(); ++i) {
            SCOPED_TRACE(fallbacks[qsizetype(i)].toStdString());
            EXPECT_EQ(describe(fallbacks[qsizetype(i)]), folderOfTheUsers(0700));
            EXPECT_EQ(nodeOf(fallbacks[qsizetype(i)]), nodes[i]);
            EXPECT_EQ(entriesOf(fallbacks[qsizetype(i)]), QStringList{QStringLiteral("kept")});
        }
    }
}

// Whatever stands at the fallback's name in the temporary folder and is not a folder of the
// user's that only the user could write in is not used, and is left as it is: the folder in
// the cache serves, and the refusal names it for the trace. What stands there too, judged the
// same way, leaves no runtime folder, and the refusals name both. (Another user's items planted by
// that user are the concern of the running-program test.)
TEST(RuntimeFolder, WhatIsNotTheUsersAloneIsLeftAsItIsAndTheNextPlaceServes)
{
    QTemporaryDir elsewhere;
    ASSERT_EQ(::chmod(QFile::encodeName(elsewhere.path()).constData(), 0700), 0);
    const auto folder = [](mode_t mode) {
        return [mode](const QString& path) { return makeFolder(path, mode); };
    };
    const struct
    {
        const char* what;
        std::function<bool(const QString&)> make;
    } cases[] = {
        {"a folder of the user's others may write in", folder(0777)},
        {"a folder of the user's its group may write in", folder(0770)},
        {"a sticky folder of the user's for all", folder(01777)},
        {"a file", [](const QString& path) { return QFile(path).open(QIODevice::WriteOnly); }},
        {"a link to a folder of the user's alone",
         [&](const QString& path) { return QFile::link(elsewhere.path(), path); }},
        {"a link to nothing",
         [&](const QString& path) {
             return QFile::link(elsewhere.filePath(QStringLiteral("none")), path);
         }},
        {"another user's folder at 0700",
         [](const QString& path) { return makeAnotherUsersFolder(path, 0700); }},
        {"another user's folder at 0755",
         [](const QString& path) { return makeAnotherUsersFolder(path, 0755); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Folders folders;
        const QString fallback = folders.fallback();
        if (!c.make(fallback)) {
            ASSERT_NE(::geteuid(), 0u);
            continue; // another user's folder: not root
        }
        const QString before = describe(fallback);
        const RuntimeFolder found = folders.find();
        EXPECT_EQ(found.paths, QStringList{folders.cacheFallback()});
        ASSERT_EQ(found.refusals.size(), 1);
        EXPECT_TRUE(found.refusals[0].contains(fallback)) << found.refusals[0].toStdString();
        EXPECT_EQ(describe(fallback), before);

        const QString cacheFallback = folders.cacheFallback();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(cacheFallback).absolutePath()));
        ASSERT_TRUE(QDir(cacheFallback).removeRecursively());
        ASSERT_TRUE(c.make(cacheFallback));
        const QString cacheBefore = describe(cacheFallback);
        const RuntimeFolder none = folders.find();
        EXPECT_EQ(none.paths, QStringList());
        const QStringList& lines = none.refusals;
        ASSERT_EQ(lines.size(), 2) << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(lines[0].contains(fallback)) << lines[0].toStdString();
        EXPECT_TRUE(lines[1].contains(cacheFallback)) << lines[1].toStdString();
        EXPECT_EQ(describe(fallback), before);
        EXPECT_EQ(describe(cacheFallback), cacheBefore);
        EXPECT_TRUE(entriesOf(elsewhere.path()).isEmpty());
    }
}

// Every folder on the way to the runtime folder in the cache, from the home (or the cache folder
// that $XDG_CACHE_HOME names) down, must be the user's or root's, and nobody else may write in
// it unless it is sticky and what lies in it is the user's; no link is followed below the
// first. Otherwise that place does not serve, the refusal names the folder at fault, and
// nothing is made in another user's folder or where a link leads.
TEST(RuntimeFolder, TheWayToTheCacheFolderIsTheUsersOrRoots)
{
    const auto folder = [](mode_t mode) {
        return [mode](const QString& path) { return makeFolder(path, mode); };
    };
    const auto anotherUsers = [](mode_t mode) {
        return [mode](const QString& path) { return makeAnotherUsersFolder(path, mode); };
    };
    // Planted by another user.
    const auto linkTo = [](const QString& target) {
        return [target](const QString& path) {
            return QFile::link(target, path) &&
                   ::lchown(QFile::encodeName(path).constData(), k_autre, k_autre) == 0;
        };
    };
    const TestTemporaryDir root(
        {.socketsBelow = {
             QStringLiteral("home/.cache/") + RuntimeSockets::belowCacheFolder(k_programme),
             QStringLiteral("shared/cache/") + RuntimeSockets::belowCacheFolder(k_programme)}});
    // Where a link planted by another user leads: a folder of that user's, and one of the
    // user's own.
    const QString theirs = root.filePath(QStringLiteral("theirs"));
    const QString mine = root.filePath(QStringLiteral("mine"));
    if (!makeAnotherUsersFolder(theirs, 0777)) {
        GTEST_SKIP() << "not root: no other user's folder to make";
    }
    ASSERT_TRUE(makeFolder(mine, 0700));
    const QString home = root.filePath(QStringLiteral("home"));
    const QString cache = home + QStringLiteral("/.cache");
    const QString program = cache + QLatin1Char('/') + k_programme;
    const QString shared = root.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(makeFolder(shared, 01777));
    const QString sharedCache = shared + QStringLiteral("/cache");
    using Make = std::function<bool(const QString&)>;
    const struct
    {
        const char* what;
        // The folders to make, in order, and how.
        std::vector<std::pair<QString, Make>> made;
        // The cache folder $XDG_CACHE_HOME names; else the home's.
        QString xdgCacheHome;
        // The folder the refusal names; none when the place serves.
        QString atFault;
    } cases[] = {
        {"the home's, its cache made", {{home, folder(0700)}}, {}, {}},
        {"the home's, with a cache folder of its own",
         {{home, folder(0755)}, {cache, folder(0700)}},
         {},
         {}},
        {"a sticky cache folder where the program's folder is the user's",
         {{home, folder(0700)}, {cache, folder(01777)}, {program, folder(0700)}},
         {},
         {}},
        {"another user's home", {{home, anotherUsers(0755)}}, {}, home},
        {"a home others may write in", {{home, folder(0777)}}, {}, home},
        {"the home's cache folder another user's (0755)",
         {{home, folder(0700)}, {cache, anotherUsers(0755)}},
         {},
         cache},
        {"the home's cache folder a link to a folder of the user's",
         {{home, folder(0700)}, {cache, linkTo(mine)}},
         {},
         cache},
        {"the program's folder swapped for a link to another user's folder",
         {{home, folder(0700)}, {cache, folder(0700)}, {program, linkTo(theirs)}},
         {},
         program},
        {"the runtime folder swapped for a link to another user's folder",
         {{home, folder(0700)},
          {cache, folder(0700)},
          {program, folder(0700)},
          {program + QStringLiteral("/runtime"), linkTo(theirs)}},
         {},
         program + QStringLiteral("/runtime")},
        {"a sticky cache folder where another user made the program's folder first",
         {{home, folder(0700)}, {cache, folder(01777)}, {program, anotherUsers(0777)}},
         {},
         program},
        {"a sticky cache folder where another user put a link at the program's folder",
         {{home, folder(0700)}, {cache, folder(01777)}, {program, linkTo(mine)}},
         {},
         program},
        {"$XDG_CACHE_HOME in the shared temporary folder, made by the user",
         {{sharedCache, folder(0700)}},
         sharedCache,
         {}},
        {"$XDG_CACHE_HOME in the shared temporary folder, made by another user first (0777)",
         {{sharedCache, anotherUsers(0777)}},
         sharedCache,
         sharedCache},
        {"$XDG_CACHE_HOME a link to another user's folder",
         {{sharedCache, linkTo(theirs)}},
         sharedCache,
         sharedCache},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto cleanUp = qScopeGuard([&] {
            QDir(home).removeRecursively();
            QFile::remove(sharedCache);
            QDir(sharedCache).removeRecursively();
        });
        for (const auto& [path, make] : c.made) {
            ASSERT_TRUE(make(path)) << path.toStdString();
        }
        const QString cacheHome = c.xdgCacheHome.isEmpty() ? cache : c.xdgCacheHome;
        const QString runtime = RuntimeFolder::cacheFallback(cacheHome, k_programme);
        const RuntimeFolder found =
            RuntimeFolder::find({{},
                                 root.filePath(QStringLiteral("none")),
                                 cacheHome,
                                 c.xdgCacheHome.isEmpty() ? home : QString()},
                                k_programme);
        // The temporary folder is missing: the place in the cache is the only one, and the
        // refusal of the temporary folder's comes first.
        EXPECT_EQ(found.paths, c.atFault.isEmpty() ? QStringList{runtime} : QStringList());
        EXPECT_EQ(found.refusals.size(), c.atFault.isEmpty() ? 1 : 2);
        if (c.atFault.isEmpty()) {
            EXPECT_EQ(describe(runtime), folderOfTheUsers(0700));
        } else {
            const QString refusal = found.refusals.value(1);
            EXPECT_TRUE(refusal.startsWith(
                QString::fromUtf8("Dossier d'exécution « %1 » refusé : ").arg(runtime)))
                << refusal.toStdString();
            EXPECT_TRUE(refusal.contains(QString::fromUtf8("« %1 »").arg(c.atFault)) ||
                        (c.atFault == runtime && !refusal.isEmpty()))
                << refusal.toStdString();
        }
        EXPECT_EQ(entriesOf(theirs), QStringList());
        EXPECT_EQ(entriesOf(mine), QStringList());
    }
}

// A temporary folder or a cache folder given by a relative path, or not at all, is never used:
// nothing is made in the current folder.
TEST(RuntimeFolder, NothingIsEverMadeInTheCurrentFolder)
{
    QTemporaryDir current;
    const TestTemporaryDir cache({.socketsBelow = {RuntimeSockets::belowCacheFolder(k_programme)}});
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(current.path()));
    const auto restore = qScopeGuard([&before] { QDir::setCurrent(before); });
    const struct
    {
        const char* what;
        QString temporaryFolder;
        QString cacheHome;
        QString expected;
    } cases[] = {
        {"no temporary folder",
         {},
         cache.path(),
         RuntimeFolder::cacheFallback(cache.path(), k_programme)},
        {"a relative temporary folder", QStringLiteral("tmp"), cache.path(),
         RuntimeFolder::cacheFallback(cache.path(), k_programme)},
        {"the current folder", QStringLiteral("."), cache.path(),
         RuntimeFolder::cacheFallback(cache.path(), k_programme)},
        {"neither folder", {}, {}, {}},
        {"both relative", QStringLiteral("tmp"), QStringLiteral("cache"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RuntimeFolder found =
            RuntimeFolder::find({{}, c.temporaryFolder, c.cacheHome}, k_programme);
        EXPECT_EQ(found.paths, c.expected.isEmpty() ? QStringList() : QStringList{c.expected});
        EXPECT_EQ(found.refusals.filter(QStringLiteral("son chemin n'est pas absolu")).size(),
                  c.expected.isEmpty() ? 2 : 1)
            << found.refusals.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(entriesOf(current.path()), QStringList());
    }
}

// A folder where the socket's path would pass the longest name of a local socket does not
// serve, and nothing is made for it; when no place is left, the refusal says why for each.
TEST(RuntimeFolder, AFolderTooDeepForTheSocketsNameIsRefused)
{
    // Where the folders made deep lie.
    const TestTemporaryDir root(
        {.socketsBelow = {
             socketIn(QStringLiteral("session")),
             QStringLiteral("tmp/") + RuntimeSockets::belowTemporaryFolder(k_programme),
             QStringLiteral("cache/") + RuntimeSockets::belowCacheFolder(k_programme)}});
    const QString session = tooLongFor(root.filePath(QStringLiteral("session")),
                                       [](const QString& path) { return path; });
    const QString temporary =
        tooLongFor(root.filePath(QStringLiteral("tmp")),
                   [](const QString& p) { return RuntimeFolder::fallback(p); });
    const QString cacheHome =
        tooLongFor(root.filePath(QStringLiteral("cache")),
                   [](const QString& p) { return RuntimeFolder::cacheFallback(p, k_programme); });
    ASSERT_TRUE(makeFolder(session, 0700));
    ASSERT_TRUE(makeFolder(temporary, 0700));
    const TestTemporaryDir cache({.socketsBelow = {RuntimeSockets::belowCacheFolder(k_programme)}});
    const RuntimeFolder inCache =
        RuntimeFolder::find({session, temporary, cache.path()}, k_programme);
    EXPECT_EQ(inCache.paths, QStringList{RuntimeFolder::cacheFallback(cache.path(), k_programme)});
    EXPECT_EQ(inCache.refusals.size(), 2);
    EXPECT_EQ(entriesOf(temporary), QStringList());

    const RuntimeFolder none = RuntimeFolder::find({session, temporary, cacheHome}, k_programme);
    EXPECT_EQ(none.paths, QStringList());
    const QStringList& lines = none.refusals;
    ASSERT_EQ(lines.size(), 3) << lines.join(QLatin1Char('\n')).toStdString();
    for (const QString& line : lines) {
        EXPECT_TRUE(line.contains(QStringLiteral("dépasse 107 octets"))) << line.toStdString();
    }
    EXPECT_EQ(entriesOf(temporary), QStringList());
    EXPECT_FALSE(QFileInfo::exists(cacheHome));
}

TEST(RuntimeFolder, WhereNoFolderCanBeMadeThereIsNone)
{
    // The places are missing, not too deep.
    const TestTemporaryDir root(
        {.socketsBelow = {
             QStringLiteral("none/") + RuntimeSockets::belowTemporaryFolder(k_programme),
             QStringLiteral("none/.cache/") + RuntimeSockets::belowCacheFolder(k_programme)}});
    const QString missing = root.filePath(QStringLiteral("none"));
    const RuntimeFolder found = RuntimeFolder::find(
        {{}, missing, QDir(missing).filePath(QStringLiteral(".cache"))}, k_programme);
    EXPECT_EQ(found.paths, QStringList());
    const QStringList& lines = found.refusals;
    ASSERT_EQ(lines.size(), 2) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines[0].contains(RuntimeFolder::fallback(missing)));
    EXPECT_TRUE(lines[1].contains(missing + QStringLiteral("/.cache/")));
    EXPECT_EQ(entriesOf(root.path()), QStringList());
}

// The environment's places: the cache folder is $XDG_CACHE_HOME when absolute, else the
// home's .cache, and none without an absolute home.
TEST(RuntimeFolder, TheCacheFolderOfTheEnvironment)
{
    const struct
    {
        const char* cacheHome;
        const char* home;
        const char* expected;
        const char* expectedHome;
    } cases[] = {
        {"/cache", "/home/x", "/cache", "/home/x"},
        {"cache", "/home/x", "/home/x/.cache", "/home/x"},
        {"", "/home/x", "/home/x/.cache", "/home/x"},
        {"cache", "x", "", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cacheHome) + " " + c.home);
        const ScopedVariable cacheHome("XDG_CACHE_HOME", c.cacheHome);
        const ScopedVariable home("HOME", c.home);
        EXPECT_EQ(RuntimeFolder::places().cacheHome, QLatin1String(c.expected));
        EXPECT_EQ(RuntimeFolder::places().home, QLatin1String(c.expectedHome));
    }
}
