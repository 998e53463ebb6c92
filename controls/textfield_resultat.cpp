#include "controls/textfield_resultat.h"

#include "platform/CursorGuard.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <memory>

namespace {
textfield_resultat::DragRunner& testDragRunner()
{
    static textfield_resultat::DragRunner runner;
    return runner;
}
} // namespace

textfield_resultat::textfield_resultat(QWidget* parent) : QLineEdit(parent)
{
    // Qt would give a click's focus before the field hears of the click; the field takes it
    // itself once its user has let the click through.
    setFocusPolicy(Qt::TabFocus);
}

void textfield_resultat::setMouseDownHandler(std::function<bool(int x, int y)> handler)
{
    mouseDownHandler = std::move(handler);
}

void textfield_resultat::setDragRunnerForTests(DragRunner runner)
{
    testDragRunner() = std::move(runner);
}

void textfield_resultat::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    deselect(); // the menu and the drag take the whole text themselves
    emit GotFocus();
}

void textfield_resultat::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (mouseDownHandler && mouseDownHandler(at.x(), at.y())) {
        event->accept();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::RightButton) {
        QLineEdit::mousePressEvent(event); // on to the context menu
        return;
    }
    // No caret and no partial selection: a click takes the whole text away.
    event->accept();
    dragTextOut();
}

void textfield_resultat::dragTextOut()
{
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setText(text());
    drag->setMimeData(data);
    {
        const CursorGuard hand(CursorKind::PointingHand);
        if (testDragRunner()) {
            testDragRunner()(*drag);
        } else {
            drag->exec(Qt::CopyAction);
        }
    }
    drag->deleteLater();
}

QMenu* textfield_resultat::createContextMenu()
{
    if (text().isEmpty()) {
        return nullptr;
    }
    auto* menu = new QMenu(this);
    QAction* copy = menu->addAction(QStringLiteral("&Copier"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(copy, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(text()); });
    selectAll();
    return menu;
}

void textfield_resultat::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(createContextMenu());
    if (menu) {
        menu->exec(event->globalPos());
    }
}
