#include "platform/ButtonOnlyDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

ButtonOnlyDialog::ButtonOnlyDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{}

void ButtonOnlyDialog::reject() {}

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
    // The window manager's close button comes as a spontaneous event; closes made by the
    // program (and by the application's own shut-down) pass.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ButtonOnlyDialog::showEvent(QShowEvent* event)
{
    dropAutoDefaults();
    QDialog::showEvent(event);
}

bool ButtonOnlyDialog::eventFilter(QObject* watched, QEvent* event)
{
    // A push button that has the focus would press itself on Return; the dialog decides.
    if (event->type() == QEvent::KeyPress && qobject_cast<QPushButton*>(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            keyPressEvent(key);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ButtonOnlyDialog::dropAutoDefaults()
{
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
        button->removeEventFilter(this);
        button->installEventFilter(this);
    }
}
