#include "support/ConnectionProbe.h"

#include <QMutex>
#include <QThread>
#include <algorithm>
#include <vector>

struct ConnectionProbe::Mailbox
{
    QMutex mutex;
    ConnectionProbe* probe = nullptr; // none once the probe has gone
};

namespace {
// The threads of the probes that went while the system was still answering them. Each ends
// on its own once the system answers; none is deleted, as deleting a running thread is fatal
// and waiting for it would hold the program for as long as the system takes.
std::vector<QThread*>& threadsLeftRunning()
{
    static auto* threads = new std::vector<QThread*>;
    return *threads;
}
} // namespace

ConnectionProbe::ConnectionProbe(QObject* parent)
    : QObject(parent), mailbox(std::make_shared<Mailbox>()), thread(std::make_unique<QThread>()),
      onThread(new QObject)
{
    mailbox->probe = this;
    thread->setObjectName(QStringLiteral("ConnectionProbe"));
    onThread->moveToThread(thread.get());
    connect(thread.get(), &QThread::finished, onThread, &QObject::deleteLater);
    thread->start();
}

ConnectionProbe::~ConnectionProbe()
{
    {
        const QMutexLocker lock(&mailbox->mutex);
        mailbox->probe = nullptr;
    }
    thread->quit();
    if (asking) {
        threadsLeftRunning().push_back(thread.release());
    } else {
        thread->wait();
    }
}

bool ConnectionProbe::aThreadIsStillAsking()
{
    const std::vector<QThread*>& threads = threadsLeftRunning();
    return std::any_of(threads.begin(), threads.end(),
                       [](const QThread* thread) { return thread->isRunning(); });
}

void ConnectionProbe::ask(Status status)
{
    if (asking) {
        return;
    }
    asking = true;
    QMetaObject::invokeMethod(
        onThread,
        [box = mailbox, status = std::move(status)] {
            const bool connected = status();
            const QMutexLocker lock(&box->mutex);
            if (ConnectionProbe* probe = box->probe) {
                // Delivered on the probe's thread, unless the probe goes first.
                QMetaObject::invokeMethod(
                    probe,
                    [probe, connected] {
                        probe->asking = false;
                        emit probe->answered(connected);
                    },
                    Qt::QueuedConnection);
            }
        },
        Qt::QueuedConnection);
}
