#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <functional>
#include <map>

class QTcpSocket;

// A web server of the test's own on 127.0.0.1 that gives every request the same answer, at
// once, when the test lets it go, or never; or that sends a body that never ends.
class TestHttpServer
{
public:
    TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // "http://127.0.0.1:<port>/", and a path under it.
    QString base() const;
    QString url(const char* path) const;

    // The base of a loopback address at which nothing listens.
    static QString closedPortBase();

    int status = 200;
    QByteArray contentType = "text/plain";
    QByteArray body;
    bool never = false;
    // The answers wait until the test sends them: a server that answers late, where the test
    // chooses the event after which the answer comes rather than a time.
    bool holdAnswers = false;
    void sendHeldAnswers();
    // Header lines added to the answer ("Location: ...").
    QList<QByteArray> headers;
    // The body never ends: it keeps coming as fast as the client reads it. sentBytes counts it.
    bool endless = false;
    qint64 sentBytes = 0;
    // Called once a request has fully arrived, before it is answered.
    std::function<void()> onRequest;
    // The first line of every request, in order.
    QList<QByteArray> requestLines;
    // The connections that have ended, whichever side closed them.
    int closedConnections = 0;

private:
    void serve(QTcpSocket* socket);
    void sendEndlessly(QTcpSocket* socket);
    static void answer(QTcpSocket* socket, const QByteArray& answer);

    // The requests being read, by connection; declared first, as the server's sockets still
    // report their end while the server goes.
    std::map<QTcpSocket*, QByteArray> buffers;
    QList<QPair<QPointer<QTcpSocket>, QByteArray>> heldAnswers;
    QTcpServer server;
};
