#pragma once

#include <QObject>
#include <QThread>
#include <functional>

// Asks whether the system has a network connection on a thread of its own, so that the
// interface waits for the answer only until its deadline: the system's answer may take long
// (the network service answers over the system bus). The answer comes back as a signal on
// the probe's own thread. A question asked while an earlier one is still being answered is
// not asked again: the earlier answer, when it comes, serves.
class ConnectionProbe : public QObject
{
    Q_OBJECT

public:
    using Status = std::function<bool()>;

    explicit ConnectionProbe(QObject* parent = nullptr);
    // Waits for a question being answered: the answer must not outlive the probe.
    ~ConnectionProbe() override;

    // Calls status on the probe's thread, unless a question is still being answered.
    void ask(Status status);

signals:
    void answered(bool connected);

private:
    QThread thread;
    QObject onThread; // lives on the thread: the questions run in its event loop
    bool asking = false;
};
