#pragma once

#include <QCursor>

// The four cursors the program uses.
enum class CursorKind
{
    Standard, // no cursor of the program's own: each widget shows its usual one
    Arrow,
    PointingHand,
    Wait,
    Invisible,
};

// The cursor of the whole application: what is set here shows over every window until it is
// set back to Standard.
class MouseCursor
{
public:
    static QCursor cursor(CursorKind kind);
    static CursorKind application();
    static void setApplication(CursorKind kind);
};
