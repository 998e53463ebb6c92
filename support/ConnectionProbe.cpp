#include "support/ConnectionProbe.h"

ConnectionProbe::ConnectionProbe(QObject* parent) : QObject(parent)
{
    thread.setObjectName(QStringLiteral("ConnectionProbe"));
    onThread.moveToThread(&thread);
    thread.start();
}

ConnectionProbe::~ConnectionProbe()
{
    thread.quit();
    thread.wait();
}

void ConnectionProbe::ask(Status status)
{
    if (asking) {
        return;
    }
    asking = true;
    QMetaObject::invokeMethod(
        &onThread,
        [this, status = std::move(status)] {
            const bool connected = status();
            // The destructor waits for this thread: the probe is still there.
            QMetaObject::invokeMethod(
                this,
                [this, connected] {
                    asking = false;
                    emit answered(connected);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}
