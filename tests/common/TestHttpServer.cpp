/*
 * Listens on a loopback port chosen by the system and handles each connection through serve, which
 * runs on every readyRead. Bytes build up per socket in buffers until the blank line that ends the
 * headers arrives; then the first line is logged, onRequest runs, and the answer is built from the
 * public fields. That answer is skipped (never), streamed (endless), held until sendHeldAnswers
 * (holdAnswers), or written from a zero timer. A disconnection erases the socket's buffer, counts
 * the close and schedules the socket's deletion.
 */
#include "TestHttpServer.h"

#include <QTcpSocket>
#include <QTimer>
#include <utility>

TestHttpServer::TestHttpServer()
{
    // Port 0 lets the system choose the port, and base reads it back through serverPort.
    server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            // With the socket as context object, the connection goes away with the socket, so no
            // slot runs for it after its deletion.
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                buffers.erase(socket);
                ++closedConnections;
                socket->deleteLater();
            });
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                             [this, socket] { serve(socket); });
        }
    });
}

QString TestHttpServer::base() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort());
}

QString TestHttpServer::url(const char* path) const
{
    return base() + QLatin1String(path);
}

QString TestHttpServer::closedPortBase()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    // The port was free a moment ago and nothing listens on it once probe closes.
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/").arg(port);
}

void TestHttpServer::serve(QTcpSocket* socket)
{
    QByteArray& pending = buffers[socket];
    pending += socket->readAll();
    // Only the header block is waited for; anything read after it is dropped by the clear below.
    if (!pending.contains("\r\n\r\n")) {
        return;
    }
    requestLines.append(pending.left(pending.indexOf("\r\n")));
    pending.clear();
    if (onRequest) {
        onRequest();
    }
    if (never) {
        return;
    }
    // The reason phrase is always "Status", whatever the code; for example, "HTTP/1.1 404 Status".
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) +
                      " Status\r\nContent-Type: " + contentType + "\r\n";
    for (const QByteArray& header : std::as_const(headers)) {
        head += header + "\r\n";
    }
    if (endless) {
        socket->write(head + "Connection: close\r\n\r\n");
        // Each bytesWritten refills the socket, so the body keeps pace with the client's reading.
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket,
                         [this, socket] { sendEndlessly(socket); });
        sendEndlessly(socket);
        return;
    }
    const QByteArray answer = head + "Content-Length: " + QByteArray::number(body.size()) +
                              "\r\nConnection: close\r\n\r\n" + body;
    if (holdAnswers) {
        heldAnswers.append({QPointer<QTcpSocket>(socket), answer});
        return;
    }
    // After the event that brought the request, as a server elsewhere would.
    QTimer::singleShot(0, socket, [socket, answer] { TestHttpServer::answer(socket, answer); });
}

void TestHttpServer::sendHeldAnswers()
{
    // std::exchange takes the list and leaves it empty, so each held answer is sent at most once.
    const auto held = std::exchange(heldAnswers, {});
    for (const auto& [socket, text] : held) {
        // A connection the client has dropped meanwhile gets nothing.
        if (socket) {
            answer(socket, text);
        }
    }
}

void TestHttpServer::answer(QTcpSocket* socket, const QByteArray& answer)
{
    socket->write(answer);
    socket->disconnectFromHost();
}

void TestHttpServer::sendEndlessly(QTcpSocket* socket)
{
    // Writes 64 KiB chunks while less than 128 KiB waits to be written and the socket stays
    // connected.
    static const QByteArray chunk(64 * 1024, 'x');
    while (socket->state() == QAbstractSocket::ConnectedState &&
           socket->bytesToWrite() < 2 * chunk.size()) {
        socket->write(chunk);
        sentBytes += chunk.size();
    }
}
