#include "platform/SingleInstances.h"

#include <vector>

namespace {
std::vector<std::function<void()>>& releases()
{
    static std::vector<std::function<void()>> list;
    return list;
}
} // namespace

void SingleInstances::registerRelease(std::function<void()> release)
{
    releases().push_back(std::move(release));
}

void SingleInstances::releaseAll()
{
    std::vector<std::function<void()>> pending;
    pending.swap(releases());
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
        (*it)();
    }
}
