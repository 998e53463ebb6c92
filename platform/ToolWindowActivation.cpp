#include "platform/ToolWindowActivation.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

ToolWindowActivation::ToolWindowActivation(QWidget* fenetre)
    : QObject(fenetre), window(fenetre), active(isActive(fenetre))
{
    fenetre->installEventFilter(this);
    // A tool window that hands the focus to another window tells its owner nothing.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &ToolWindowActivation::follow);
}

bool ToolWindowActivation::isActive(const QWidget* widget)
{
    if (!widget) {
        return false;
    }
    const QWidget* owner = widget->window();
    if (owner->isActiveWindow()) {
        return true;
    }
    const QWidget* current = QApplication::activeWindow();
    return current && current->windowType() == Qt::Tool && !current->isModal() &&
           current->parentWidget() && current->parentWidget()->window() == owner;
}

bool ToolWindowActivation::eventFilter(QObject* watched, QEvent* event)
{
    // Qt's own activation events are spontaneous; the ones sent from here are not.
    if (watched == window && event->spontaneous()) {
        switch (event->type()) {
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
        case QEvent::ActivationChange:
            follow();
            return true;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ToolWindowActivation::follow()
{
    if (!window || active == isActive(window)) {
        return;
    }
    active = !active;
    // The window hands these on to its controls.
    QEvent change(active ? QEvent::WindowActivate : QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(window, &change);
    QEvent activation(QEvent::ActivationChange);
    QCoreApplication::sendEvent(window, &activation);
}
