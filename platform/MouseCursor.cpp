/*
 * Keeps the application's cursor kind in a file-wide value and mirrors it onto Qt's
 * override-cursor stack, changing the entry in place rather than pushing another.
 */
#include "platform/MouseCursor.h"

#include <QGuiApplication>

namespace {
CursorKind current = CursorKind::Standard;
} // namespace

QCursor MouseCursor::cursor(CursorKind kind)
{
    switch (kind) {
    case CursorKind::PointingHand:
        return QCursor(Qt::PointingHandCursor);
    case CursorKind::Wait:
        return QCursor(Qt::WaitCursor);
    case CursorKind::Invisible:
        return QCursor(Qt::BlankCursor);
    case CursorKind::Standard:
    case CursorKind::Arrow:
        break;
    }
    return QCursor(Qt::ArrowCursor);
}

CursorKind MouseCursor::application()
{
    return current;
}

void MouseCursor::setApplication(CursorKind kind)
{
    const bool hadOverride = current != CursorKind::Standard;
    current = kind;
    // Without a QGuiApplication the kind is only recorded.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return;
    }
    if (kind == CursorKind::Standard) {
        // Pops every override, any pushed elsewhere included, so widgets show their own cursors
        // again.
        while (QGuiApplication::overrideCursor()) {
            QGuiApplication::restoreOverrideCursor();
        }
    } else if (hadOverride && QGuiApplication::overrideCursor()) {
        // Replacing the top entry means Wait then Arrow still leaves one entry to pop.
        QGuiApplication::changeOverrideCursor(cursor(kind));
    } else {
        QGuiApplication::setOverrideCursor(cursor(kind));
    }
}
