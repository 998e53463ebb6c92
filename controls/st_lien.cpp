/*
 * Turns a QLabel into a plain-text link. The first Polish event fixes its font to 13-pixel bold
 * underlined and raises Open once. Hovering while enabled shows the pointing hand, and a press
 * turns the text dark red. The release restores the grey colour and raises Action only when it
 * ends over the label.
 */
#include "controls/st_lien.h"

#include "platform/MouseCursor.h"
#include "platform/PixelFont.h"

#include <QMouseEvent>

namespace {
const QColor kPressed(0x78, 0x00, 0x00);
// Put back on every release, whatever colour setTextColor gave before the press.
const QColor kReleased(0x26, 0x26, 0x26);
} // namespace

st_lien::st_lien(const QString& text, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
}

QColor st_lien::textColor() const
{
    return palette().color(QPalette::WindowText);
}

void st_lien::setTextColor(const QColor& color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, color);
    setPalette(colors);
}

bool st_lien::event(QEvent* event)
{
    // The base class handles the Polish first, so the font set below comes after it.
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::Polish && !opened) {
        opened = true;
        // The link's own look at opening wins over what its owner set before; the owner's
        // Open handler runs after it.
        QFont font = this->font();
        font.setPixelSize(13);
        font.setBold(true);
        font.setUnderline(true);
        setFont(font);
        emit Open();
    }
    return handled;
}

void st_lien::enterEvent(QEnterEvent* event)
{
    if (isEnabled()) {
        setCursor(MouseCursor::cursor(CursorKind::PointingHand));
    }
    QLabel::enterEvent(event);
}

void st_lien::leaveEvent(QEvent* event)
{
    setCursor(MouseCursor::cursor(CursorKind::Arrow));
    QLabel::leaveEvent(event);
}

void st_lien::mousePressEvent(QMouseEvent* event)
{
    setTextColor(kPressed);
    event->accept(); // the release of this press comes back here
}

void st_lien::mouseReleaseEvent(QMouseEvent* event)
{
    setCursor(MouseCursor::cursor(CursorKind::Arrow));
    setTextColor(kReleased);
    const QPoint at = event->position().toPoint();
    // Edges count, one pixel past included: with a width of 38, any x from 0 to 38 raises Action.
    if (at.x() >= 0 && at.x() <= width() && at.y() >= 0 && at.y() <= height()) {
        emit Action();
    }
}
