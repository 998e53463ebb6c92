#pragma once

#include <QObject>
#include <functional>

class QEvent;

// Holds back the user's input while the program is busy with something that no other command
// may interrupt. While it lives, what the window system delivers from the mouse, the keyboard,
// the wheel, touch screens and tablets, and its context menus, drags, key shortcuts and close
// requests, reaches only what `passage` lets through; the rest is consumed (a close or a drag
// is refused). What the program sends itself, and everything that is not input (painting,
// timers, the network), goes on.
class InputHold : public QObject
{
    Q_OBJECT

public:
    // Whether an input event may reach its receiver: a widget, or the action of a shortcut.
    // It may act on the event itself before refusing it.
    using Passage = std::function<bool(QObject* receiver, QEvent* event)>;

    explicit InputHold(Passage passage, QObject* parent = nullptr);
    ~InputHold() override;

    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

    // Whether the event is one of the kinds the hold judges.
    static bool isUserInput(const QEvent& event);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    Passage passage;
};
