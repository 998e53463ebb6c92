/*
 * Makes one copy of the program per user the running one. start() takes every folder's lock in
 * sorted order, knocks at each socket path with the first message from encode(), and either sends
 * the remaining messages to the copy that answered and returns false, or listens on each path
 * whose lock it still holds and returns true. The locks sit in a local deque and are released when
 * start() returns, after listening. Each listening server passes its connections to receive(),
 * which gathers at most k_taille_max bytes within k_delai_ms and, on disconnection, raises
 * handedOver() with the decoded files.
 */
#include "platform/RunningInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStringDecoder>
#include <QTimer>
#include <deque>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Any lock error other than the two named gets the general text.
QString lockRefusal(const QString& lockPath, QLockFile::LockError error)
{
    switch (error) {
    case QLockFile::LockFailedError:
        return QString::fromUtf8("Verrou « %1 » : un autre lancement le tient encore")
            .arg(lockPath);
    case QLockFile::PermissionError:
        return QString::fromUtf8("Verrou « %1 » : il ne peut être créé (droits insuffisants ou "
                                 "système de fichiers en lecture seule)")
            .arg(lockPath);
    default:
        return QString::fromUtf8("Verrou « %1 » : il ne peut être créé").arg(lockPath);
    }
}
} // namespace

RunningInstance::RunningInstance(const QStringList& folders, const QString& programName,
                                 QObject* parent)
    : QObject(parent)
{
    // Empty folders are skipped, and removeDuplicates keeps only the first of identical paths, so
    // each socket is knocked at once.
    for (const QString& folder : folders) {
        if (!folder.isEmpty()) {
            paths << QDir(folder).filePath(socketName(programName));
        }
    }
    paths.removeDuplicates();
}

QString RunningInstance::socketName(const QString& programName)
{
    // For a program "ed" run with effective uid 1000 this gives "ed-1000".
    return QStringLiteral("%1-%2").arg(programName).arg(::geteuid());
}

QStringList RunningInstance::listeningPaths() const
{
    QStringList listening;
    for (const QLocalServer& server : servers) {
        listening << server.fullServerName();
    }
    return listening;
}

bool RunningInstance::start(const QStringList& files)
{
    // Two starts deciding at the same moment must not both find no copy running and both
    // listen. Each holds the lock of every folder from its first knock until it listens, and
    // takes them in one order, the same for every start: two starts that share any folder take
    // turns there, and neither waits for the other in a circle.
    QStringList inLockOrder = paths;
    inLockOrder.sort();
    // A deque, because emplace_back there never moves the locks already taken, whose references
    // are kept; a lock that failed stays in it without holding anything.
    std::deque<QLockFile> locks;
    QStringList locked;
    for (const QString& path : std::as_const(inLockOrder)) {
        QLockFile& lock = locks.emplace_back(path + QStringLiteral(".lock"));
        // A folder whose lock is not taken within lockMs is still knocked at below, but is never
        // listened on.
        if (lock.tryLock(waits.lockMs)) {
            locked << path;
        } else {
            leftOut << lockRefusal(path + QStringLiteral(".lock"), lock.error());
        }
    }
    // encode() always returns at least one message, so first() exists; with no files it is empty
    // and still tells whether a copy runs.
    const QList<QByteArray> messages = encode(files);
    for (const QString& path : std::as_const(paths)) {
        // Knocks follow the folders' order, not the lock order.
        switch (handOver(path, messages.first())) {
        case Outcome::HandedOver:
            // The rest go to the copy that took the first.
            for (qsizetype sent = 1; sent < messages.size(); ++sent) {
                if (handOver(path, messages[sent]) != Outcome::HandedOver) {
                    leftOut << QString::fromUtf8("Socket « %1 » : le programme qui y répondait "
                                                 "s'est arrêté pendant la remise ; les derniers "
                                                 "fichiers ne lui ont pas été remis")
                                   .arg(path);
                    break;
                }
            }
            return false;
        case Outcome::Foreign:
            locked.removeOne(path);
            leftOut << QString::fromUtf8("Socket « %1 » : un programme d'un autre utilisateur y "
                                         "répond")
                           .arg(path);
            break;
        case Outcome::NoneRunning:
            break;
        }
    }
    // Reached only when no copy answered at any path.
    for (const QString& path : std::as_const(paths)) {
        if (locked.contains(path)) {
            listen(path);
        }
    }
    return true;
}

void RunningInstance::listen(const QString& socketPath)
{
    // A socket that nobody listens on was left by a copy that crashed.
    QLocalServer::removeServer(socketPath);
    // The servers live in a deque so that the reference captured below stays valid as later
    // servers are added; pop_back removes only the one just added.
    QLocalServer& server = servers.emplace_back();
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server.listen(socketPath)) {
        leftOut << QString::fromUtf8("Socket « %1 » : il ne peut être créé : %2")
                       .arg(socketPath, server.errorString());
        servers.pop_back();
        return;
    }
    connect(&server, &QLocalServer::newConnection, this, [this, &server] {
        // One newConnection may stand for several pending connections, so all are taken.
        while (QLocalSocket* socket = server.nextPendingConnection()) {
            receive(socket);
        }
    });
}

RunningInstance::Outcome RunningInstance::handOver(const QString& socketPath,
                                                   const QByteArray& message) const
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    // Any failure to connect within handOverMs counts as no copy running there.
    if (!socket.waitForConnected(waits.handOverMs)) {
        return Outcome::NoneRunning;
    }
    if (!peerIsSameUser(socket.socketDescriptor())) {
        socket.abort();
        return Outcome::Foreign;
    }
    socket.write(message);
    socket.flush();
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(waits.handOverMs)) {
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.waitForDisconnected(waits.handOverMs);
    }
    return Outcome::HandedOver;
}

void RunningInstance::receive(QLocalSocket* socket)
{
    if (!peerIsSameUser(socket->socketDescriptor())) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    // Shared by the three lambdas below, so it lives as long as the last of them, past the end of
    // receive().
    struct Reception
    {
        QByteArray message;
        bool refused = false;
    };
    auto reception = std::make_shared<Reception>();
    // One byte beyond the limit is let through so that an oversized message shows and is refused.
    socket->setReadBufferSize(k_taille_max + 1);
    const auto lire = [socket, reception] {
        // Asks only for what could reach one byte past the limit: with 65,530 bytes held, at most
        // 7 more.
        reception->message += socket->read(k_taille_max + 1 - reception->message.size());
        if (reception->message.size() > k_taille_max) {
            reception->refused = true;
            socket->abort();
        }
    };
    // The other end has this long to say its piece and go.
    auto* delai = new QTimer(socket);
    delai->setSingleShot(true);
    connect(delai, &QTimer::timeout, socket, [socket, reception] {
        reception->refused = true;
        socket->abort();
    });
    connect(socket, &QLocalSocket::readyRead, socket, lire);
    // Bytes that arrived after the last readyRead are read here; a refused reception raises
    // nothing.
    connect(socket, &QLocalSocket::disconnected, this, [this, socket, reception, lire] {
        socket->deleteLater();
        if (!reception->refused) {
            lire();
        }
        if (reception->refused) {
            return;
        }
        // A message that fails to decode raises nothing; an empty one raises handedOver() with no
        // files.
        if (const std::optional<QStringList> files = decode(reception->message)) {
            emit handedOver(*files);
        }
    });
    delai->start(k_delai_ms);
}

bool RunningInstance::canHandOver(const QString& file)
{
    // A path's UTF-8 must stay below k_taille_max so that, with its NUL, it fits in one message
    // alone.
    return QDir::isAbsolutePath(file) && !file.contains(QChar(0)) &&
           file.toUtf8().size() < k_taille_max;
}

QList<QByteArray> RunningInstance::encode(const QStringList& files)
{
    QList<QByteArray> messages(1);
    for (const QString& file : files) {
        if (!canHandOver(file)) {
            continue;
        }
        const QByteArray entry = file.toUtf8() + '\0';
        // With 65,530 bytes held, a 10-byte entry would pass 65,536 and starts a new message; an
        // empty message always takes its first entry.
        if (messages.last().size() + entry.size() > k_taille_max) {
            messages.append(QByteArray());
        }
        messages.last() += entry;
    }
    return messages;
}

std::optional<QStringList> RunningInstance::decode(const QByteArray& message)
{
    // A non-empty message must end with a NUL, so indexOf below always finds one.
    if (message.size() > k_taille_max || (!message.isEmpty() && !message.endsWith('\0'))) {
        return std::nullopt;
    }
    QStringList files;
    qsizetype start = 0;
    while (start < message.size()) {
        const qsizetype end = message.indexOf('\0', start);
        // Each path is decoded alone; invalid UTF-8 or a path canHandOver rejects refuses the
        // whole message.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString file = utf8(QByteArrayView(message).sliced(start, end - start));
        if (utf8.hasError() || !canHandOver(file)) {
            return std::nullopt;
        }
        files.append(file);
        start = end + 1;
    }
    return files;
}

bool RunningInstance::peerIsSameUser(qintptr socketDescriptor)
{
    ucred peer{};
    socklen_t length = sizeof peer;
    // SO_PEERCRED gives the peer's credentials; a failed call or a short answer counts as another
    // user.
    if (::getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &peer, &length) !=
            0 ||
        length != sizeof peer) {
        return false;
    }
    return peer.uid == ::geteuid();
}
