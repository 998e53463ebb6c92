#include "platform/RunningInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QStringDecoder>
#include <QTimer>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

RunningInstance::RunningInstance(const QString& folder, const QString& programName, QObject* parent)
    : QObject(parent),
      path(folder.isEmpty() ? QString() : QDir(folder).filePath(socketName(programName)))
{
    connect(&server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server.nextPendingConnection()) {
            receive(socket);
        }
    });
}

QString RunningInstance::socketName(const QString& programName)
{
    return QStringLiteral("%1-%2").arg(programName).arg(::geteuid());
}

bool RunningInstance::start(const QStringList& files)
{
    if (path.isEmpty()) {
        return true;
    }
    // Two starts at the same moment must not both find no copy running and both listen.
    QLockFile verrou(path + QStringLiteral(".lock"));
    if (!verrou.tryLock(waits.lockMs)) {
        return true;
    }
    switch (handOver(encode(files))) {
    case Outcome::HandedOver:
        return false;
    case Outcome::Foreign:
        return true;
    case Outcome::NoneRunning:
        break;
    }
    // A socket that nobody listens on was left by a copy that crashed.
    QLocalServer::removeServer(path);
    server.setSocketOptions(QLocalServer::UserAccessOption);
    server.listen(path);
    return true;
}

RunningInstance::Outcome RunningInstance::handOver(const QByteArray& message) const
{
    QLocalSocket socket;
    socket.connectToServer(path);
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
    struct Reception
    {
        QByteArray message;
        bool refused = false;
    };
    auto reception = std::make_shared<Reception>();
    socket->setReadBufferSize(k_taille_max + 1);
    const auto lire = [socket, reception] {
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
    connect(socket, &QLocalSocket::disconnected, this, [this, socket, reception, lire] {
        socket->deleteLater();
        if (!reception->refused) {
            lire();
        }
        if (reception->refused) {
            return;
        }
        if (const std::optional<QStringList> files = decode(reception->message)) {
            emit handedOver(*files);
        }
    });
    delai->start(k_delai_ms);
}

QByteArray RunningInstance::encode(const QStringList& files)
{
    QByteArray message;
    for (const QString& file : files) {
        const QByteArray entry = file.toUtf8() + '\0';
        if (message.size() + entry.size() > k_taille_max) {
            break;
        }
        message += entry;
    }
    return message;
}

std::optional<QStringList> RunningInstance::decode(const QByteArray& message)
{
    if (message.size() > k_taille_max || (!message.isEmpty() && !message.endsWith('\0'))) {
        return std::nullopt;
    }
    QStringList files;
    qsizetype start = 0;
    while (start < message.size()) {
        const qsizetype end = message.indexOf('\0', start);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString file = utf8(QByteArrayView(message).sliced(start, end - start));
        if (utf8.hasError() || !QDir::isAbsolutePath(file)) {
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
    if (::getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &peer, &length) !=
            0 ||
        length != sizeof peer) {
        return false;
    }
    return peer.uid == ::geteuid();
}
