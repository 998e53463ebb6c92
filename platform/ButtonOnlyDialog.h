#pragma once

#include <QDialog>

// A dialog window that the user ends only through its own buttons, as the program's dialogs
// are: Escape and the window manager's close button do nothing while it is shown, and none
// of its push buttons becomes a default button by itself (QDialog makes them auto-default,
// which would let Return press whichever has the focus), also when added while it is shown.
// A button the dialog makes its default with setDefault() keeps that mark. Return and Enter
// call returnPressed(), which a dialog overrides to press its own first button.
//
// A close asked by the program (close(), or the closing of every window at quit) ends it, as
// a rejection.
class ButtonOnlyDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ButtonOnlyDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Escape and closing from outside are refused; the program hides or finishes the dialog.
    void reject() override;
    void setVisible(bool visible) override;

protected:
    virtual void returnPressed() {}

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Takes the widget and everything in it in hand: its push buttons stop being
    // auto-default and their Return comes to the dialog, and the widgets added to it later
    // are taken in hand in turn.
    void watch(QWidget* widget);
};
