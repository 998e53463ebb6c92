#include "platform/InputHold.h"

#include <QCoreApplication>
#include <QEvent>

InputHold::InputHold(Passage passage, QObject* parent)
    : QObject(parent), passage(std::move(passage))
{
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->installEventFilter(this);
    }
}

InputHold::~InputHold()
{
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
}

bool InputHold::isUserInput(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::NativeGesture:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

bool InputHold::eventFilter(QObject* receiver, QEvent* event)
{
    if (!isUserInput(*event)) {
        return false;
    }
    // A key shortcut reaches its action as an event the shortcut map sends itself; everything
    // else the window system delivers is marked spontaneous.
    if (event->type() != QEvent::Shortcut && !event->spontaneous()) {
        return false;
    }
    // The window system's input goes to the windows first, which hand it on to their widgets:
    // it is judged there.
    if (!receiver->isWidgetType() && event->type() != QEvent::Shortcut) {
        return false;
    }
    if (passage && passage(receiver, event)) {
        return false;
    }
    switch (event->type()) {
    case QEvent::Close:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        event->ignore();
        break;
    default:
        // Taken, so that it goes on to no other widget.
        event->accept();
        break;
    }
    return true;
}
