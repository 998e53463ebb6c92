#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QThread;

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
    // Does not wait for a question still being answered, so that a system that never answers
    // cannot hold the program's end: that question's thread ends on its own once the system
    // answers, and its answer goes nowhere.
    ~ConnectionProbe() override;

    // Calls status on the probe's thread, unless a question is still being answered.
    void ask(Status status);

    // Whether a probe that went left its thread still asking the system. That thread runs Qt's
    // code, which the end of the process must not tear down under it.
    static bool aThreadIsStillAsking();

signals:
    void answered(bool connected);

private:
    // Where the thread's answers go; shared with the thread, which may outlive the probe.
    struct Mailbox;

    std::shared_ptr<Mailbox> mailbox;
    std::unique_ptr<QThread> thread;
    QObject* onThread; // lives on the thread, which deletes it as it ends
    bool asking = false;
};
