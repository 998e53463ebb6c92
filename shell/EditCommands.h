#pragma once

class QWidget;

// The Edit menu's five commands, carried out by the text control that has the keyboard focus:
// a one-line field, a text area or a plain-text area. Paste goes first to the program's input
// fields (textfield_saisie), which filter what they take. On any other control, or a read-only
// one for the commands that change the text, nothing happens.
class EditCommands
{
public:
    enum class Command
    {
        Cut,
        Copy,
        Paste,
        Clear, // deletes the selection
        SelectAll,
    };

    // Carries out the command on the control; true when a text control took it.
    static bool apply(Command command, QWidget* control);
    // The same on the application's focused control.
    static bool applyToFocused(Command command);
};
