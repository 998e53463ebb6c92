/*
 * Holds what SingleInstances::get shares: the memory of each instance whose constructor is
 * running, keyed by its slot's address, and the release of each instance made, which releaseAll
 * runs newest first.
 */
#include "platform/SingleInstances.h"

#include <map>
#include <vector>

namespace {
std::vector<std::function<void()>>& releases()
{
    static std::vector<std::function<void()>> list;
    return list;
}

// The instances whose constructor is running, by the slot they will fill.
std::map<const void*, void*>& constructions()
{
    static std::map<const void*, void*> running;
    return running;
}
} // namespace

void SingleInstances::registerRelease(std::function<void()> release)
{
    releases().push_back(std::move(release));
}

void SingleInstances::beginConstruction(const void* slot, void* memory)
{
    constructions()[slot] = memory;
}

void SingleInstances::endConstruction(const void* slot)
{
    constructions().erase(slot);
}

void* SingleInstances::underConstruction(const void* slot)
{
    const auto found = constructions().find(slot);
    return found == constructions().end() ? nullptr : found->second;
}

void SingleInstances::releaseAll()
{
    std::vector<std::function<void()>> pending;
    // The list is emptied before the walk, so each release runs once and an instance registered
    // during the walk waits for a later call.
    pending.swap(releases());
    for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
        (*it)();
    }
}
