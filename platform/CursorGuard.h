#pragma once

#include "platform/MouseCursor.h"

// Sets the application's cursor for the lifetime of the guard and then puts back the one
// that was there before, whatever way the scope is left.
class CursorGuard
{
public:
    explicit CursorGuard(CursorKind kind);
    ~CursorGuard();

    CursorGuard(const CursorGuard&) = delete;
    CursorGuard& operator=(const CursorGuard&) = delete;

private:
    CursorKind previous;
};
