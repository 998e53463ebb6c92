/*
 * A single-shot timer, restarted by every arm, sets fired and then runs the rescue once 30000 ms
 * pass.
 */
#include "Watchdog.h"

#include <utility>

namespace {
constexpr int k_patience_ms = 30000;
} // namespace

Watchdog::Watchdog(std::function<void()> rescue)
{
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [this, rescue = std::move(rescue)] {
        fired = true;
        rescue();
    });
}

void Watchdog::arm()
{
    fired = false;
    timer.start(k_patience_ms);
}
