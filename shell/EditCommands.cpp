/*
 * Routes each Edit menu command to a text control. apply() finds the control's kind by
 * qobject_cast, and applyTo() runs the command through the member functions the three kinds share.
 * applyToFocused() first lets textfield_saisie take a paste.
 */
#include "shell/EditCommands.h"

#include "controls/textfield_saisie.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
using Command = EditCommands::Command;

bool changesText(Command command)
{
    // Copy and SelectAll leave the text alone, so they still work in a read-only control.
    return command == Command::Cut || command == Command::Paste || command == Command::Clear;
}

// QLineEdit::del() with nothing selected deletes the character after the cursor, so Clear acts
// only on a selection.
void deleteSelection(QLineEdit& field)
{
    if (field.hasSelectedText()) {
        field.del();
    }
}

template <typename Area> void deleteSelection(Area& area)
{
    QTextCursor cursor = area.textCursor();
    if (cursor.hasSelection()) {
        cursor.removeSelectedText();
        // The cursor is a copy; setting it back moves the control's cursor to where the removal
        // left it.
        area.setTextCursor(cursor);
    }
}

// The one-line field and the two kinds of text area share these operations without a common
// base that has them.
template <typename Control> bool applyTo(Command command, Control& control)
{
    if (changesText(command) && control.isReadOnly()) {
        return false;
    }
    switch (command) {
    case Command::Cut:
        control.cut();
        break;
    case Command::Copy:
        control.copy();
        break;
    case Command::Paste:
        control.paste();
        break;
    case Command::Clear:
        deleteSelection(control);
        break;
    case Command::SelectAll:
        control.selectAll();
        break;
    }
    // True even when the command found nothing to act on, such as Clear without a selection: the
    // control took it.
    return true;
}
} // namespace

bool EditCommands::apply(Command command, QWidget* control)
{
    if (!control) {
        return false;
    }
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        return applyTo(command, *field);
    }
    if (auto* area = qobject_cast<QTextEdit*>(control)) {
        return applyTo(command, *area);
    }
    if (auto* area = qobject_cast<QPlainTextEdit*>(control)) {
        return applyTo(command, *area);
    }
    return false;
}

bool EditCommands::applyToFocused(Command command)
{
    if (command == Command::Paste && textfield_saisie::pasteIntoFocusedField()) {
        return true;
    }
    return apply(command, QApplication::focusWidget());
}
