/*
 * Records the application cursor before replacing it, and restores that record when destroyed.
 */
#include "platform/CursorGuard.h"

CursorGuard::CursorGuard(CursorKind kind) : previous(MouseCursor::application())
{
    MouseCursor::setApplication(kind);
}

CursorGuard::~CursorGuard()
{
    MouseCursor::setApplication(previous);
}
