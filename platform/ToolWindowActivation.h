#pragma once

#include <QObject>
#include <QPointer>

class QEvent;
class QWidget;

// A window and its floating tool windows are active together, as a document window stays
// active beside its floating palettes on a Mac; Qt deactivates a window as soon as one of its
// tool windows takes the focus. Installed on a window, this lets through to the window, and so
// to its controls, only the activation events (WindowActivate, WindowDeactivate,
// ActivationChange) that change the shared state. Owned by the window.
class ToolWindowActivation : public QObject
{
    Q_OBJECT

public:
    explicit ToolWindowActivation(QWidget* window);

    // Whether the window of `widget` is the active window or owns it as a tool window that
    // is not modal.
    static bool isActive(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Tells the window when the shared state has changed.
    void follow();

    QPointer<QWidget> window;
    bool active = false;
};
