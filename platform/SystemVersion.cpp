#include "platform/SystemVersion.h"

std::optional<int> SystemVersion::macStyle()
{
    // Every current desktop composes windows itself: report a version of that era.
    return 0x10F0;
}
