#include "platform/RunningInstance.h"
#include "UnprivilegedChild.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
const QString k_programme = QStringLiteral("programme");

// Sends a message as a start of the program would, without any check of its own.
void send(const QString& path, const QByteArray& message)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    ASSERT_TRUE(socket.waitForConnected(2000));
    socket.write(message);
    socket.waitForBytesWritten(2000);
    socket.disconnectFromServer();
}

// What the running copy took: it takes every valid hand-over, and a last one is sent after
// the others so that every earlier one has been judged by then.
QList<QStringList> taken(QSignalSpy& spy, RunningInstance& running)
{
    send(running.socketPath(), RunningInstance::encode({QStringLiteral("/fin")}));
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired() &&
           (spy.isEmpty() || spy.last().first().toStringList() != QStringList{"/fin"})) {
        QTest::qWait(10);
    }
    QTest::qWait(50);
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
    QTemporaryDir runtime;
    RunningInstance running(runtime.path(), k_programme);
    EXPECT_EQ(running.socketPath(),
              QDir(runtime.path()).filePath(QStringLiteral("programme-%1").arg(::geteuid())));
    ASSERT_TRUE(running.start({}));
    QSignalSpy spy(&running, &RunningInstance::handedOver);

    const QStringList files = {QStringLiteral("/tmp/état du jour.punctavo"),
                               QStringLiteral("/home/x/b.objectif_punctavo")};
    RunningInstance later(runtime.path(), k_programme);
    EXPECT_FALSE(later.start(files));
    RunningInstance withoutFiles(runtime.path(), k_programme);
    EXPECT_FALSE(withoutFiles.start({}));
    EXPECT_EQ(taken(spy, running), (QList<QStringList>{files, {}, {"/fin"}}));

    // Another program's name is another socket.
    RunningInstance other(runtime.path(), QStringLiteral("autre"));
    EXPECT_TRUE(other.start(files));
}

TEST(RunningInstance, ASocketLeftByACrashDoesNotStopTheNextStart)
{
    QTemporaryDir runtime;
    RunningInstance next(runtime.path(), k_programme);
    // A socket nobody listens on any more, as a crash leaves it.
    const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(next.socketPath());
    ASSERT_LT(path.size(), qsizetype(sizeof address.sun_path));
    std::copy(path.begin(), path.end(), address.sun_path);
    ASSERT_EQ(::bind(left, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(left);
    ASSERT_TRUE(QFile::exists(next.socketPath()));

    EXPECT_TRUE(next.start({}));
    QSignalSpy spy(&next, &RunningInstance::handedOver);
    RunningInstance later(runtime.path(), k_programme);
    EXPECT_FALSE(later.start({QStringLiteral("/a")}));
    EXPECT_EQ(taken(spy, next), (QList<QStringList>{{"/a"}, {"/fin"}}));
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
    QTemporaryDir runtime;
    RunningInstance running(runtime.path(), k_programme);
    ASSERT_TRUE(running.start({}));
    QSignalSpy spy(&running, &RunningInstance::handedOver);
    for (const Case& c : cases) {
        send(running.socketPath(), c.message);
        EXPECT_EQ(taken(spy, running), QList<QStringList>{{"/fin"}}) << c.name;
    }
    // The longest message is taken; encoding keeps whole paths only.
    const QString longest = QLatin1Char('/') + QString(RunningInstance::k_taille_max - 2, 'a');
    EXPECT_EQ(RunningInstance::encode({longest, QStringLiteral("/b")}).size(),
              RunningInstance::k_taille_max);
    send(running.socketPath(), RunningInstance::encode({longest}));
    EXPECT_EQ(taken(spy, running), (QList<QStringList>{{longest}, {"/fin"}}));

    // A start that says nothing is let go after a while.
    QLocalSocket silent;
    silent.connectToServer(running.socketPath());
    ASSERT_TRUE(silent.waitForConnected(2000));
    QElapsedTimer timer;
    timer.start();
    QDeadlineTimer deadline(RunningInstance::k_delai_ms + 5000);
    while (silent.state() != QLocalSocket::UnconnectedState && !deadline.hasExpired()) {
        QTest::qWait(20);
    }
    EXPECT_EQ(silent.state(), QLocalSocket::UnconnectedState);
    EXPECT_GE(timer.elapsed(), RunningInstance::k_delai_ms - 500);
    EXPECT_EQ(taken(spy, running), QList<QStringList>{{"/fin"}});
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
            send(path, RunningInstance::encode({QStringLiteral("/intrus")}));
            return;
        }
        // Listens where the other user's start looks, until told to stop; fails on any byte.
        QLocalServer server;
        ASSERT_TRUE(server.listen(path));
        QFile::setPermissions(path, QFile::Permissions(0x7777));
        QByteArray received;
        QObject::connect(&server, &QLocalServer::newConnection, [&] {
            while (QLocalSocket* socket = server.nextPendingConnection()) {
                QObject::connect(socket, &QLocalSocket::readyRead,
                                 [&received, socket] { received += socket->readAll(); });
            }
        });
        QFile out;
        ASSERT_TRUE(out.open(stdout, QIODevice::WriteOnly));
        out.write("pret\n");
        out.flush();
        // Until the standard input closes.
        pollfd input{0, POLLIN, 0};
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired() && ::poll(&input, 1, 0) == 0) {
            QTest::qWait(20);
        }
        QTest::qWait(100);
        EXPECT_TRUE(received.isEmpty()) << received.toStdString();
        return;
    }
    if (!UnprivilegedChild::available()) {
        GTEST_SKIP() << "not root, or setpriv is missing: no other user to start as";
    }
    QTemporaryDir runtime;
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

    RunningInstance running(runtime.path(), k_programme);
    ASSERT_TRUE(running.start({}));
    // The socket admits its user alone; opened to all, the check of the other end remains.
    EXPECT_EQ(QFileInfo(running.socketPath()).permissions() &
                  (QFile::WriteOther | QFile::WriteGroup),
              QFile::Permissions());
    QFile::setPermissions(running.socketPath(), all);
    QSignalSpy spy(&running, &RunningInstance::handedOver);
    QProcess sender;
    child(QStringLiteral("sends ") + running.socketPath(), sender);
    waitFor(sender);
    EXPECT_EQ(taken(spy, running), QList<QStringList>{{"/fin"}});

    // Another user listens where this user's start of another program looks.
    RunningInstance mine(runtime.path(), QStringLiteral("prefere"));
    QProcess listener;
    child(QStringLiteral("listens ") + mine.socketPath(), listener);
    bool ready = false;
    for (QDeadlineTimer deadline(30000); !ready && !deadline.hasExpired();) {
        if (listener.canReadLine()) {
            ready = listener.readLine() == "pret\n";
        } else {
            listener.waitForReadyRead(100);
        }
    }
    ASSERT_TRUE(ready);
    EXPECT_TRUE(mine.start({QStringLiteral("/secret")}));
    listener.closeWriteChannel();
    waitFor(listener);
}
