#include "platform/RunningInstance.h"
#include "ChildEnd.h"
#include "ChildLine.h"
#include "FolderEntries.h"
#include "RuntimeSockets.h"
#include "SameUserChild.h"
#include "TestTemporaryDir.h"
#include "UnprivilegedChild.h"
#include "platform/RuntimeFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
const QString k_programme = QStringLiteral("programme");

// The program's socket in a folder.
QString socketIn(const QString& folder)
{
    return QDir(folder).filePath(RunningInstance::socketName(k_programme));
}

// A folder of the test's own for the program's sockets, where their paths fit whatever the
// temporary folder.
class SocketFolder : public TestTemporaryDir
{
public:
    SocketFolder() : TestTemporaryDir({.socketsBelow = {RunningInstance::socketName(k_programme)}})
    {}
};

// Sends a message as a start of the program would, without any check of its own.
void send(const QString& path, const QByteArray& message)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    ASSERT_TRUE(socket.waitForConnected(30000));
    socket.write(message);
    socket.waitForBytesWritten(30000);
    socket.disconnectFromServer();
}

// In a child of the test: takes every connection to `server`, says "pret" on its standard
// output and listens until the parent closes the child's standard input (or `patience`
// milliseconds pass); returns what it received.
QByteArray listenUntilTheParentCloses(QLocalServer& server, int patience)
{
    QByteArray received;
    QList<QLocalSocket*> sockets;
    const auto take = [&] {
        while (QLocalSocket* socket = server.nextPendingConnection()) {
            sockets << socket;
            QObject::connect(socket, &QLocalSocket::readyRead,
                             [&received, socket] { received += socket->readAll(); });
        }
    };
    QObject::connect(&server, &QLocalServer::newConnection, take);
    QFile out;
    EXPECT_TRUE(out.open(stdout, QIODevice::WriteOnly));
    out.write("pret\n");
    out.flush();
    pollfd input{0, POLLIN, 0};
    QDeadlineTimer deadline(patience);
    while (!deadline.hasExpired() && ::poll(&input, 1, 0) == 0) {
        QTest::qWait(20);
    }
    // Whatever the parent's starts sent, they had sent and closed before the parent closed the
    // child's input: every connection waits to be taken, and every message to be read to its
    // end.
    bool none = false;
    while (server.isListening() && server.waitForNewConnection(0, &none)) {
        take();
    }
    for (QLocalSocket* socket : std::as_const(sockets)) {
        while (socket->state() != QLocalSocket::UnconnectedState &&
               socket->waitForReadyRead(30000)) {
        }
        received += socket->readAll();
    }
    return received;
}

// Makes `running` the running copy, listening in every one of its folders, which the rest of a
// test builds on.
testing::AssertionResult becomesTheRunningCopy(RunningInstance& running)
{
    if (!running.start({})) {
        return testing::AssertionFailure() << "it handed over to another running copy";
    }
    if (running.listeningPaths() != running.socketPaths()) {
        const QStringList listening = running.listeningPaths();
        return testing::AssertionFailure()
               << "it listens "
               << (listening.isEmpty()
                       ? QStringLiteral("nowhere")
                       : QStringLiteral("only on ") + listening.join(QStringLiteral(", ")))
                      .toStdString()
               << ": " << running.refusals().join(QLatin1Char('\n')).toStdString();
    }
    return testing::AssertionSuccess();
}

// What the running copy took: it takes every valid hand-over, and a last one is sent after
// the others, which the running copy takes and judges in the order they came, so that every
// earlier one has been judged by then.
QList<QStringList> taken(QSignalSpy& spy, RunningInstance& running)
{
    if (running.listeningPaths().isEmpty()) {
        ADD_FAILURE() << "the running copy listens nowhere: "
                      << running.refusals().join(QLatin1Char('\n')).toStdString();
        return {};
    }
    send(running.listeningPaths().first(),
         RunningInstance::encode({QStringLiteral("/fin")}).first());
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired() &&
           (spy.isEmpty() || spy.last().first().toStringList() != QStringList{"/fin"})) {
        QTest::qWait(10);
    }
    QList<QStringList> files;
    for (const QList<QVariant>& signal : std::as_const(spy)) {
        files << signal.first().toStringList();
    }
    spy.clear();
    return files;
}
} // namespace

TEST(RunningInstance, TheFirstStartRunsAndTheNextOnesHandTheirFilesToIt)
{
    SocketFolder runtime;
    RunningInstance running({runtime.path()}, k_programme);
    EXPECT_EQ(running.socketPaths(),
              QStringList{
                  QDir(runtime.path()).filePath(QStringLiteral("programme-%1").arg(::geteuid()))});
    ASSERT_TRUE(becomesTheRunningCopy(running));
    QSignalSpy spy(&running, &RunningInstance::handedOver);

    const QStringList files = {QStringLiteral("/tmp/état du jour.punctavo"),
                               QStringLiteral("/home/x/b.objectif_punctavo")};
    RunningInstance later({runtime.path()}, k_programme);
    EXPECT_FALSE(later.start(files));
    RunningInstance withoutFiles({runtime.path()}, k_programme);
    EXPECT_FALSE(withoutFiles.start({}));
    EXPECT_EQ(taken(spy, running), (QList<QStringList>{files, {}, {"/fin"}}));

    // Another program's name is another socket.
    RunningInstance other({runtime.path()}, QStringLiteral("autre"));
    EXPECT_TRUE(other.start(files));
}

TEST(RunningInstance, ASocketLeftByACrashDoesNotStopTheNextStart)
{
    SocketFolder runtime;
    RunningInstance next({runtime.path()}, k_programme);
    // A socket nobody listens on any more, as a crash leaves it.
    const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(next.socketPaths().first());
    ASSERT_LT(path.size(), qsizetype(sizeof address.sun_path));
    std::copy(path.begin(), path.end(), address.sun_path);
    ASSERT_EQ(::bind(left, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(left);
    ASSERT_TRUE(QFile::exists(next.socketPaths().first()));

    ASSERT_TRUE(becomesTheRunningCopy(next));
    QSignalSpy spy(&next, &RunningInstance::handedOver);
    RunningInstance later({runtime.path()}, k_programme);
    EXPECT_FALSE(later.start({QStringLiteral("/a")}));
    EXPECT_EQ(taken(spy, next), (QList<QStringList>{{"/a"}, {"/fin"}}));
}

// The running copy listens in every folder it was given; a later start knocks at each of its
// own in turn and hands its files to the copy that answers in any of them. A start whose
// folders are all others runs on its own.
TEST(RunningInstance, ALaterStartFindsTheRunningCopyInAnyOfItsFolders)
{
    SocketFolder first;
    SocketFolder second;
    SocketFolder third;
    SocketFolder elsewhere;
    RunningInstance running({first.path(), second.path(), third.path()}, k_programme);
    ASSERT_TRUE(becomesTheRunningCopy(running));
    EXPECT_EQ(
        running.listeningPaths(),
        (QStringList{socketIn(first.path()), socketIn(second.path()), socketIn(third.path())}));
    EXPECT_EQ(running.refusals(), QStringList());
    QSignalSpy spy(&running, &RunningInstance::handedOver);

    const struct
    {
        const char* file;
        QStringList folders;
    } cases[] = {
        {"/the first", {first.path()}},
        {"/the last", {third.path()}},
        {"/after one where none runs", {elsewhere.path(), second.path()}},
        {"/in another order", {third.path(), first.path()}},
    };
    QStringList handedOver;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        RunningInstance later(c.folders, k_programme);
        EXPECT_FALSE(later.start({QLatin1String(c.file)}));
        EXPECT_EQ(later.listeningPaths(), QStringList());
        handedOver << QLatin1String(c.file);
    }
    // Each socket's hand-overs are taken in the order they came, not those of different
    // sockets.
    for (QDeadlineTimer deadline(60000);
         spy.size() < handedOver.size() && !deadline.hasExpired();) {
        QTest::qWait(10);
    }
    QStringList taken;
    for (const QList<QVariant>& signal : std::as_const(spy)) {
        taken << signal.first().toStringList();
    }
    taken.sort();
    handedOver.sort();
    EXPECT_EQ(taken, handedOver);

    RunningInstance apart({elsewhere.path()}, k_programme);
    EXPECT_TRUE(apart.start({}));
    EXPECT_EQ(apart.listeningPaths(), QStringList{socketIn(elsewhere.path())});
}

// A folder where the lock or the socket cannot be made is left out, with the reason, and the
// next folder serves: the running copy listens there, and a later start given the same folders
// hands its files over. Root may write anywhere: run as root, the test starts itself again as an
// unprivileged user, who runs the cases.
TEST(RunningInstance, AFolderWhereTheLockOrTheSocketCannotBeMadeIsLeftOut)
{
    const char* childVariable = "PUNCTAVO_TEST_LEFT_OUT";
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet(childVariable)) {
        if (!UnprivilegedChild::available()) {
            GTEST_SKIP() << "root, and setpriv is missing: every folder may be written";
        }
        // The child makes the folders of its cases in its temporary folder.
        TestTemporaryDir programs(
            {.socketsBelow = {QStringLiteral("%1/%2/%3-65534")
                                  .arg(UnprivilegedChild::temporaryFolderBelow(),
                                       TestTemporaryDir::namePattern(), k_programme)},
             .reachable = true});
        QFile::setPermissions(programs.path(), QFile::Permissions(0x7755));
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        ASSERT_TRUE(UnprivilegedChild::start(child, programs.path(), childVariable, {}));
        ASSERT_TRUE(waitForEnd(child, 120000));
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0);
        return;
    }
    const struct
    {
        const char* what;
        std::function<bool(const QString&)> spoil;
        const char* refusal; // %1: the socket's path
    } cases[] = {
        {"a folder the user may not write in",
         [](const QString& folder) {
             return ::chmod(QFile::encodeName(folder).constData(), 0500) == 0;
         },
         "Verrou « %1.lock » : il ne peut être créé"},
        {"a folder standing at the socket's name",
         [](const QString& folder) { return QDir().mkdir(socketIn(folder)); },
         "Socket « %1 » : il ne peut être créé"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SocketFolder spoilt;
        SocketFolder next;
        ASSERT_TRUE(c.spoil(spoilt.path()));
        const auto writable =
            qScopeGuard([&] { ::chmod(QFile::encodeName(spoilt.path()).constData(), 0700); });
        RunningInstance running({spoilt.path(), next.path()}, k_programme);
        ASSERT_TRUE(running.start({}));
        EXPECT_EQ(running.listeningPaths(), QStringList{socketIn(next.path())});
        ASSERT_EQ(running.refusals().size(), 1);
        EXPECT_TRUE(running.refusals()[0].startsWith(
            QString::fromUtf8(c.refusal).arg(socketIn(spoilt.path()))))
            << running.refusals()[0].toStdString();
        QSignalSpy spy(&running, &RunningInstance::handedOver);
        RunningInstance later({spoilt.path(), next.path()}, k_programme);
        EXPECT_FALSE(later.start({QStringLiteral("/remis")}));
        EXPECT_EQ(taken(spy, running), (QList<QStringList>{{"/remis"}, {"/fin"}}));
    }
}

TEST(RunningInstance, AHandOverIsTakenOnlyWhole)
{
    struct Case
    {
        const char* name;
        QByteArray message;
    };
    const Case cases[] = {
        {"too long", QByteArray(RunningInstance::k_taille_max - 1, 'a').prepend('/') + '\0'},
        {"a relative path", "/a\0b\0"},
        {"an empty path", QByteArray("/a\0\0", 4)},
        {"not ended", QByteArray("/a\0/b", 5)},
        {"not UTF-8", QByteArray("/a\xE9t\xE9\0", 6)},
    };
    SocketFolder runtime;
    RunningInstance running({runtime.path()}, k_programme);
    ASSERT_TRUE(becomesTheRunningCopy(running));
    QSignalSpy spy(&running, &RunningInstance::handedOver);
    for (const Case& c : cases) {
        send(running.socketPaths().first(), c.message);
        EXPECT_EQ(taken(spy, running), QList<QStringList>{{"/fin"}}) << c.name;
    }
    // The longest message is taken; encoding keeps whole paths only.
    const QString longest = QLatin1Char('/') + QString(RunningInstance::k_taille_max - 2, 'a');
    EXPECT_EQ(RunningInstance::encode({longest, QStringLiteral("/b")}).first().size(),
              RunningInstance::k_taille_max);
    send(running.socketPaths().first(), RunningInstance::encode({longest}).first());
    EXPECT_EQ(taken(spy, running), (QList<QStringList>{{longest}, {"/fin"}}));

    // A start that says nothing is let go after a while.
    QLocalSocket silent;
    silent.connectToServer(running.socketPaths().first());
    ASSERT_TRUE(silent.waitForConnected(30000));
    QElapsedTimer timer;
    timer.start();
    QDeadlineTimer deadline(RunningInstance::k_delai_ms + 60000);
    while (silent.state() != QLocalSocket::UnconnectedState && !deadline.hasExpired()) {
        QTest::qWait(20);
    }
    EXPECT_EQ(silent.state(), QLocalSocket::UnconnectedState);
    EXPECT_GE(timer.elapsed(), RunningInstance::k_delai_ms - 500);
    EXPECT_EQ(taken(spy, running), QList<QStringList>{{"/fin"}});
}

// A later start hands over every path that a hand-over may carry, in their order, in as many
// hand-overs as they need; a path that it may not carry (empty, relative, or too long to fit in
// a hand-over alone) is left out and spoils none of the others.
TEST(RunningInstance, ALaterStartHandsOverEveryPathThatMayBeCarriedAndOnlyThose)
{
    // The longest path a hand-over carries: with its NUL, it fills one.
    const QString longest = QLatin1Char('/') + QString(RunningInstance::k_taille_max - 2, u'a');
    // Two of these fit in one hand-over, not three.
    const auto letters = [](char16_t letter) { return QLatin1Char('/') + QString(30000, letter); };
    // Twice as long in UTF-8 as in characters: beside one of these, no room is left for one of
    // the others.
    const QString accents = QLatin1Char('/') + QString(20000, u'é');
    const QString withANul = QStringLiteral("/a") + QChar(0) + QStringLiteral("/b");
    struct Case
    {
        const char* name;
        QStringList files;
        QList<QStringList> handedOver;
    };
    const Case cases[] = {
        {"paths that are not absolute among good ones",
         {"", "/a", "relatif", "/b", "./c", ""},
         {{"/a", "/b"}}},
        {"an empty path alone", {""}, {{}}},
        {"a path with a NUL in it", {"/x", withANul, "/y"}, {{"/x", "/y"}}},
        {"paths beyond one hand-over",
         {letters(u'a'), accents, letters(u'b'), letters(u'c'), "/z"},
         {{letters(u'a')}, {accents}, {letters(u'b'), letters(u'c'), "/z"}}},
        {"the longest path", {"/a", longest, "/b"}, {{"/a"}, {longest}, {"/b"}}},
        {"a path too long for a hand-over alone", {"/a", longest + u'a', "/b"}, {{"/a", "/b"}}},
    };
    SocketFolder runtime;
    RunningInstance running({runtime.path()}, k_programme);
    ASSERT_TRUE(becomesTheRunningCopy(running));
    QSignalSpy spy(&running, &RunningInstance::handedOver);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunningInstance later({runtime.path()}, k_programme);
        EXPECT_FALSE(later.start(c.files));
        EXPECT_EQ(later.refusals(), QStringList());
        EXPECT_EQ(taken(spy, running), c.handedOver + QList<QStringList>{{"/fin"}});
    }
}

// Only starts of the same user meet: another user's start, reaching the socket through a
// folder and a socket opened to all, is turned away; and a start does not hand its files to a
// socket another user made at its place. Run as root, the test starts itself again as an
// unprivileged user, who sends a hand-over or listens.
TEST(RunningInstance, AnotherUsersProgramIsTurnedAwayBothWays)
{
    const char* childVariable = "PUNCTAVO_TEST_RUNNING_INSTANCE";
    if (qEnvironmentVariableIsSet(childVariable)) {
        const QString role = qEnvironmentVariable(childVariable).section(QLatin1Char(' '), 0, 0);
        const QString path = qEnvironmentVariable(childVariable).section(QLatin1Char(' '), 1);
        if (role == QLatin1String("sends")) {
            send(path, RunningInstance::encode({QStringLiteral("/intrus")}).first());
            return;
        }
        // Listens where the other user's start looks, until told to stop; fails on any byte.
        QLocalServer server;
        ASSERT_TRUE(server.listen(path));
        QFile::setPermissions(path, QFile::Permissions(0x7777));
        EXPECT_EQ(listenUntilTheParentCloses(server, 30000), QByteArray());
        return;
    }
    if (!UnprivilegedChild::available()) {
        GTEST_SKIP() << "not root, or setpriv is missing: no other user to start as";
    }
    // Where another user's start reaches the socket; the socket of another program of this
    // user's goes there too.
    TestTemporaryDir runtime(
        {.socketsBelow = {RunningInstance::socketName(k_programme),
                          RunningInstance::socketName(QStringLiteral("prefere"))},
         .reachable = true});
    const auto all = QFile::Permissions(0x7777);
    QFile::setPermissions(runtime.path(), all);
    const auto child = [&](const QString& role, QProcess& process) {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        ASSERT_TRUE(UnprivilegedChild::start(process, runtime.path(), childVariable, role));
    };
    const auto waitFor = [](QProcess& process) {
        // The running copy answers while the child works.
        QDeadlineTimer deadline(60000);
        while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            QTest::qWait(10);
        }
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << process.readAll().toStdString();
    };

    RunningInstance running({runtime.path()}, k_programme);
    ASSERT_TRUE(becomesTheRunningCopy(running));
    // The socket admits its user alone; opened to all, the check of the other end remains.
    EXPECT_EQ(QFileInfo(running.socketPaths().first()).permissions() &
                  (QFile::WriteOther | QFile::WriteGroup),
              QFile::Permissions());
    QFile::setPermissions(running.socketPaths().first(), all);
    QSignalSpy spy(&running, &RunningInstance::handedOver);
    QProcess sender;
    child(QStringLiteral("sends ") + running.socketPaths().first(), sender);
    waitFor(sender);
    EXPECT_EQ(taken(spy, running), QList<QStringList>{{"/fin"}});

    // Another user listens where this user's start of another program looks first: that folder
    // is left out, and the start listens in the next.
    SocketFolder own;
    RunningInstance mine({runtime.path(), own.path()}, QStringLiteral("prefere"));
    QProcess listener;
    child(QStringLiteral("listens ") + mine.socketPaths().first(), listener);
    ASSERT_TRUE(waitForLine(listener, "pret"));
    EXPECT_TRUE(mine.start({QStringLiteral("/secret")}));
    EXPECT_EQ(mine.listeningPaths(), QStringList{mine.socketPaths().last()});
    ASSERT_EQ(mine.refusals().size(), 1);
    EXPECT_TRUE(mine.refusals()[0].contains(mine.socketPaths().first()))
        << mine.refusals()[0].toStdString();
    listener.closeWriteChannel();
    waitFor(listener);
}

namespace {
const char* const k_plante = "PUNCTAVO_TEST_RUNTIME_PLANT";
// The waits of the first start in the test of another user's items: a hold-up they caused
// would last that long, which no slowness of a busy machine comes near.
constexpr int k_longue_attente_ms = 30000;
constexpr int k_retard_max_ms = 20000;

// What stands at each path, links not followed: type, owner, and a link's target or a folder's
// entries. Nothing of another user's may change.
QStringList describe(const QStringList& paths)
{
    QStringList described;
    for (const QString& path : paths) {
        struct stat status = {};
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
            described << path + QStringLiteral(": nothing");
            continue;
        }
        QString what =
            path + QStringLiteral(": %1 %2 ").arg(status.st_mode & S_IFMT).arg(status.st_uid);
        if (S_ISLNK(status.st_mode)) {
            what += QFile::symLinkTarget(path);
        } else if (S_ISDIR(status.st_mode)) {
            what += entriesOf(path).join(QLatin1Char('|'));
        }
        described << what;
    }
    return described;
}

// Another user's items planted in the temporary folder, as the child of the test that plants
// them (user 65534) makes them. Every path of the plant is given: the socket and lock of the
// program in the temporary folder itself, where they once went, the fallback runtime folder
// and the socket in it.
struct Plant
{
    QString socketInTemporary;
    QString fallback;
    QString socketInFallback;

    QString lockInTemporary() const { return socketInTemporary + QStringLiteral(".lock"); }
    QString ownFolder() const
    {
        return QFileInfo(fallback).absolutePath() + QStringLiteral("/a-moi");
    }
};

// Plants the items of one kind as the other user, says "pret", and listens on its sockets
// until its standard input closes; then checks that nobody sent it anything and that its items
// are as it left them.
void plantAsTheOtherUser(const QString& kind, const Plant& plant)
{
    const auto folder = [](const QString& path) {
        const QByteArray name = QFile::encodeName(path);
        ASSERT_EQ(::mkdir(name.constData(), 0), 0) << path.toStdString();
        ASSERT_EQ(::chmod(name.constData(), 0777), 0);
    };
    const auto link = [](const QString& target, const QString& path) {
        ASSERT_TRUE(QFile::link(target, path)) << path.toStdString();
    };
    QLockFile lock(plant.lockInTemporary());
    QLocalServer server;
    const auto listen = [&server](const QString& path) {
        ASSERT_TRUE(server.listen(path)) << path.toStdString();
        QFile::setPermissions(path, QFile::Permissions(0x7777));
    };
    QStringList planted;
    if (kind == QLatin1String("verrou")) {
        ASSERT_TRUE(lock.tryLock(0));
        planted = {plant.lockInTemporary()};
    } else if (kind == QLatin1String("socket")) {
        listen(plant.socketInTemporary);
        planted = {plant.socketInTemporary};
    } else if (kind == QLatin1String("dossiers")) {
        folder(plant.socketInTemporary);
        folder(plant.lockInTemporary());
        planted = {plant.socketInTemporary, plant.lockInTemporary()};
    } else if (kind == QLatin1String("liens")) {
        folder(plant.ownFolder());
        listen(plant.ownFolder() + QStringLiteral("/socket"));
        QFile(plant.ownFolder() + QStringLiteral("/verrou")).open(QIODevice::WriteOnly);
        link(plant.ownFolder() + QStringLiteral("/socket"), plant.socketInTemporary);
        link(plant.ownFolder() + QStringLiteral("/verrou"), plant.lockInTemporary());
        planted = {plant.socketInTemporary, plant.lockInTemporary(), plant.ownFolder()};
    } else if (kind == QLatin1String("dossier-execution")) {
        folder(plant.fallback);
        listen(plant.socketInFallback);
        planted = {plant.fallback};
    } else if (kind == QLatin1String("fichier-execution")) {
        ASSERT_TRUE(QFile(plant.fallback).open(QIODevice::WriteOnly));
        planted = {plant.fallback};
    } else if (kind == QLatin1String("lien-execution")) {
        folder(plant.ownFolder());
        listen(plant.ownFolder() + QLatin1Char('/') + QFileInfo(plant.socketInFallback).fileName());
        link(plant.ownFolder(), plant.fallback);
        planted = {plant.fallback, plant.ownFolder()};
    } else {
        FAIL() << kind.toStdString();
    }
    const QStringList before = describe(planted);
    EXPECT_EQ(listenUntilTheParentCloses(server, 60000), QByteArray());
    EXPECT_EQ(describe(planted), before);
}
} // namespace

// Without XDG_RUNTIME_DIR, another local user may have made, in the shared temporary folder,
// the names where the program's socket and lock once went, or the name of the program's own
// runtime folder there: the first start is not held up, and a later start hands its files over
// to it; where that user holds the runtime folder's name (a folder, a file, a link), no start
// uses it: the folder in the user's cache serves instead. Nothing of that user's is used or
// written. The other user is a child of the test run as user 65534, the starts of the program
// are this process and a child of the same user, and temporary folders stand in for the
// machine's temporary folder and the user's cache.
TEST(RunningInstance, AnotherUsersFilesInTheTemporaryFolderNeitherHoldUpNorSplitTheProgram)
{
    const QString childTask = qEnvironmentVariable(k_plante);
    if (!childTask.isEmpty()) {
        const QStringList task = childTask.split(QLatin1Char('\n'));
        if (task.first() == QLatin1String("lance")) {
            // A later start, as the program makes it: from the environment.
            RunningInstance later(RuntimeFolder::find(k_programme).paths, k_programme);
            const bool runs = later.start({QStringLiteral("/remis")});
            QFile out;
            ASSERT_TRUE(out.open(stdout, QIODevice::WriteOnly));
            out.write(runs ? "seul\n" : "remis\n");
            return;
        }
        ASSERT_EQ(task.size(), 5);
        plantAsTheOtherUser(task[1], {task[2], task[3], task[4]});
        return;
    }
    if (!UnprivilegedChild::available()) {
        GTEST_SKIP() << "not root, or setpriv is missing: no other user to plant as";
    }
    TestTemporaryDir programs({.reachable = true});
    QFile::setPermissions(programs.path(), QFile::Permissions(0x7755));

    const struct
    {
        const char* kind;
        bool inTheCache;
    } cases[] = {
        {"verrou", false},        {"socket", false},           {"dossiers", false},
        {"liens", false},         {"dossier-execution", true}, {"fichier-execution", true},
        {"lien-execution", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The other user's sockets lie in the runtime folder's place and in a folder of that
        // user's beside it, no deeper than the program's own.
        TestTemporaryDir temporary(
            {.socketsBelow = {RuntimeSockets::belowTemporaryFolder(k_programme)},
             .reachable = true});
        ASSERT_EQ(::chmod(QFile::encodeName(temporary.path()).constData(), 01777), 0);
        TestTemporaryDir cache({.socketsBelow = {RuntimeSockets::belowCacheFolder(k_programme)}});
        const QString fallback = RuntimeFolder::fallback(temporary.path());
        const QStringList task = {QStringLiteral("plante"), QString::fromUtf8(c.kind),
                                  socketIn(temporary.path()), fallback, socketIn(fallback)};
        // The children know no runtime folder and take the stand-in for the temporary folder;
        // so Qt's own runtime files of the other user go there too, not into the machine's.
        // The later start has the stand-in for the user's cache (the other user one of its
        // own).
        QProcessEnvironment withoutRuntimeFolder = QProcessEnvironment::systemEnvironment();
        withoutRuntimeFolder.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        withoutRuntimeFolder.insert(QStringLiteral("TMPDIR"), temporary.path());
        withoutRuntimeFolder.insert(QStringLiteral("XDG_CACHE_HOME"), cache.path());
        QProcess planter;
        planter.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        planter.setProcessEnvironment(withoutRuntimeFolder);
        ASSERT_TRUE(UnprivilegedChild::start(planter, programs.path(), k_plante,
                                             task.join(QLatin1Char('\n'))));
        ASSERT_TRUE(waitForLine(planter, "pret"));

        QElapsedTimer timer;
        timer.start();
        const RuntimeFolder folder =
            RuntimeFolder::find({{}, temporary.path(), cache.path()}, k_programme);
        RunningInstance first(folder.paths, k_programme);
        first.setWaits({k_longue_attente_ms, k_longue_attente_ms});
        EXPECT_TRUE(first.start({}));
        EXPECT_LT(timer.elapsed(), k_retard_max_ms);
        const QString inTheCache = RuntimeFolder::cacheFallback(cache.path(), k_programme);
        EXPECT_EQ(folder.paths,
                  c.inTheCache ? QStringList{inTheCache} : (QStringList{fallback, inTheCache}));
        EXPECT_EQ(folder.refusals.size(), c.inTheCache ? 1 : 0);
        QSignalSpy spy(&first, &RunningInstance::handedOver);

        QProcess later;
        later.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        later.setProcessEnvironment(withoutRuntimeFolder);
        ASSERT_TRUE(SameUserChild::start(later, k_plante, QStringLiteral("lance")));
        EXPECT_TRUE(waitForLine(later, "remis"));
        EXPECT_TRUE(waitForEnd(later, 60000));
        EXPECT_EQ(later.exitCode(), 0);
        EXPECT_EQ(taken(spy, first), (QList<QStringList>{{"/remis"}, {"/fin"}}));

        planter.closeWriteChannel();
        for (QDeadlineTimer deadline(60000);
             planter.state() != QProcess::NotRunning && !deadline.hasExpired();) {
            QTest::qWait(10);
        }
        EXPECT_EQ(planter.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(planter.exitCode(), 0) << planter.readAll().toStdString();
    }
}

// Starts at the same moment whose folders differ but meet in one make one running copy: each
// takes the folders' locks in one order, so that they take turns where they meet and never wait
// for each other in a circle. Each start is a child of the test of the same user, held until
// every one is ready and then let go at once; the one that runs takes the others' files.
TEST(RunningInstance, StartsAtTheSameMomentWhoseFoldersMeetMakeOneRunningCopy)
{
    const char* childVariable = "PUNCTAVO_TEST_SAME_MOMENT";
    if (qEnvironmentVariableIsSet(childVariable)) {
        // The number of the other starts, then the folders.
        QStringList task = qEnvironmentVariable(childVariable).split(QLatin1Char('\n'));
        const int others = task.takeFirst().toInt();
        RunningInstance start(task, k_programme);
        start.setWaits({k_longue_attente_ms, k_longue_attente_ms});
        QSignalSpy spy(&start, &RunningInstance::handedOver);
        QFile out;
        ASSERT_TRUE(out.open(stdout, QIODevice::WriteOnly));
        out.write("pret\n");
        out.flush();
        char go = 0;
        ASSERT_EQ(::read(0, &go, 1), 1);
        const bool runs = start.start({QStringLiteral("/remis")});
        out.write(runs ? "seul\n" : "remis\n");
        out.flush();
        if (runs) {
            for (QDeadlineTimer deadline(60000); spy.size() < others && !deadline.hasExpired();) {
                QTest::qWait(10);
            }
            out.write("recu " + QByteArray::number(spy.size()) + '\n');
        }
        return;
    }
    SocketFolder a;
    SocketFolder b;
    SocketFolder c;
    const QList<QStringList> starts = {
        {a.path(), c.path()}, {b.path(), c.path()}, {c.path(), a.path()},
        {c.path(), b.path()}, {c.path()},           {a.path(), b.path(), c.path()},
    };
    std::vector<std::unique_ptr<QProcess>> children;
    for (const QStringList& folders : starts) {
        auto& child = children.emplace_back(std::make_unique<QProcess>());
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        ASSERT_TRUE(SameUserChild::start(*child, childVariable,
                                         QString::number(starts.size() - 1) + QLatin1Char('\n') +
                                             folders.join(QLatin1Char('\n'))));
    }
    for (const auto& child : children) {
        ASSERT_TRUE(waitForLine(*child, "pret"));
    }
    for (const auto& child : children) {
        child->write("g");
    }
    for (const auto& child : children) {
        child->waitForBytesWritten(30000);
    }
    // What each said, among the lines of its test run.
    QStringList outcomes;
    for (const auto& child : children) {
        EXPECT_TRUE(waitForEnd(*child, 120000));
        EXPECT_EQ(child->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child->exitCode(), 0);
        const QStringList said =
            QString::fromUtf8(child->readAllStandardOutput())
                .split(QLatin1Char('\n'))
                .filter(QRegularExpression(QStringLiteral("^(seul|remis|recu \\d+)$")));
        outcomes << said.join(QLatin1Char(' '));
    }
    outcomes.sort();
    EXPECT_EQ(outcomes, (QStringList{"remis", "remis", "remis", "remis", "remis", "seul recu 5"}));
}
