#pragma once

#include <optional>

// The system version in the Mac form 0xMMmb (0x1090 for 10.9), for the few places that
// choose a drawing path by it. Linux answers as a current system would.
class SystemVersion
{
public:
    static std::optional<int> macStyle();
};
