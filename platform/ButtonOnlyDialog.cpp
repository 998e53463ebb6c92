#include "platform/ButtonOnlyDialog.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

ButtonOnlyDialog::ButtonOnlyDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{}

void ButtonOnlyDialog::reject() {}

void ButtonOnlyDialog::setVisible(bool visible)
{
    // Before QDialog's own showing, which would make the first auto-default button the
    // default one.
    if (visible) {
        watch(this);
    }
    QDialog::setVisible(visible);
}

bool ButtonOnlyDialog::event(QEvent* event)
{
    // A widget is polished before it is first shown, so a button added while the dialog shows
    // is taken in hand before it can take the focus.
    if (event->type() == QEvent::ChildPolished) {
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) {
            watch(child);
        }
    }
    return QDialog::event(event);
}

void ButtonOnlyDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            event->accept();
            returnPressed();
            return;
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

void ButtonOnlyDialog::closeEvent(QCloseEvent* event)
{
    // The window manager's close button comes as a spontaneous event.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    // A close made by the program (and by the application's own shut-down) ends the dialog.
    // QDialog's own handling would go through reject(), which refuses.
    QDialog::done(QDialog::Rejected);
    event->accept();
}

bool ButtonOnlyDialog::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // A push button that has the focus would press itself on Return; the dialog decides.
        if (qobject_cast<QPushButton*>(watched)) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                keyPressEvent(key);
                return true;
            }
        }
        break;
    case QEvent::ChildPolished:
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) {
            watch(child);
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void ButtonOnlyDialog::watch(QWidget* widget)
{
    if (widget != this) {
        if (widget->isWindow()) {
            return; // a window of its own (a menu, another dialog) is not part of this one
        }
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            button->setAutoDefault(false);
        }
        widget->removeEventFilter(this);
        widget->installEventFilter(this);
    }
    for (QObject* child : widget->children()) {
        if (auto* childWidget = qobject_cast<QWidget*>(child)) {
            watch(childWidget);
        }
    }
}
