#pragma once

#include <QTimer>
#include <functional>

// Ends what nothing else ends, so that a faulty case fails instead of hanging: 30 s after it is
// armed it runs its rescue (moving a test clock past every deadline, abandoning the waits) and
// says that it fired. A passing run never gets there, however busy the machine.
class Watchdog
{
public:
    explicit Watchdog(std::function<void()> rescue);

    // From now on, for one case; a watchdog armed again starts afresh.
    void arm();
    bool fired = false;

private:
    QTimer timer;
};
