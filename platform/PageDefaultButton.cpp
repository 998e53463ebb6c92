/*
 * Watches key presses that reach the page and turns a plain Return or Enter into a click of the
 * default button, consuming the key; any other event goes on to the normal filter.
 */
#include "platform/PageDefaultButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {
bool isReturn(const QKeyEvent* key)
{
    // The keypad flag is dropped so the keypad's Enter counts; any other modifier, or an
    // auto-repeat, leaves the key alone.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           modifiers == Qt::NoModifier && !key->isAutoRepeat();
}

bool isMultiLineArea(const QWidget* widget)
{
    return qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget);
}
} // namespace

PageDefaultButton::PageDefaultButton(QWidget* page, QPushButton* button)
    : QObject(page), defaultButton(button)
{
    button->setDefault(true);
    // A key that the focused control does not use travels up to the page, where it is seen.
    page->installEventFilter(this);
}

bool PageDefaultButton::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !isReturn(static_cast<QKeyEvent*>(event))) {
        return QObject::eventFilter(watched, event);
    }
    // The QPointer is null once the button is deleted; the key then passes through.
    if (!defaultButton || !defaultButton->isEnabled() || !defaultButton->isVisible() ||
        isMultiLineArea(QApplication::focusWidget())) {
        return QObject::eventFilter(watched, event);
    }
    defaultButton->click();
    return true;
}
