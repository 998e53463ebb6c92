#pragma once

#include <QLineEdit>
#include <functional>

class QDrag;
class QMenu;

// A single-line field showing a result to take away rather than edit: a plain click drags its
// whole text out, and its context menu offers "Copier" alone, which selects and copies the
// whole text. Users make it read-only themselves.
class textfield_resultat : public QLineEdit
{
    Q_OBJECT

public:
    explicit textfield_resultat(QWidget* parent = nullptr);

    // Asked first on every mouse-down with the click's position; true means the user has
    // handled the click, and the field then neither takes the focus nor starts a drag.
    void setMouseDownHandler(std::function<bool(int x, int y)> handler);

    // The context menu as it would be shown now (it selects the whole text), or nullptr for an
    // empty field, which shows none; the caller owns it.
    QMenu* createContextMenu();

    // Runs a drag until the drop. Tests put their own in place, since a real drag blocks the
    // interface until the mouse button goes up; an empty function restores the real one.
    using DragRunner = std::function<void(QDrag& drag)>;
    static void setDragRunnerForTests(DragRunner runner);

signals:
    // Raised each time the field gains the focus, after its own handling.
    void GotFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void dragTextOut();

    std::function<bool(int, int)> mouseDownHandler;
};
