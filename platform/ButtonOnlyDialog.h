#pragma once

#include <QDialog>

// A dialog window that ends only through its own buttons, as the program's dialogs do:
// Escape and the window manager's close button do nothing while it is shown, and none of its
// push buttons becomes a default button by itself (QDialog makes them auto-default, which
// would let Return press whichever has the focus). Return and Enter call returnPressed(),
// which a dialog overrides to press its own first button.
class ButtonOnlyDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ButtonOnlyDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Escape and closing from outside are refused; the program hides or finishes the dialog.
    void reject() override;

protected:
    virtual void returnPressed() {}

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dropAutoDefaults();
};
