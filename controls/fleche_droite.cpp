/*
 * Draws an arrow control and turns presses on it into Action signals. contour builds the outline
 * from the width and height alone. paintEvent fills the background and draws that outline in the
 * enabled or disabled colour. The enter, leave and press handlers show a pointing hand only over
 * an enabled arrow. The opened flag makes Open fire on the first Polish event only.
 */
#include "controls/fleche_droite.h"

#include "platform/MouseCursor.h"
#include "support/bibliotheque_v2.h"

#include <QMouseEvent>
#include <QPainter>

fleche_droite::fleche_droite(QWidget* parent) : QWidget(parent) {}

QPolygon fleche_droite::contour(const QString& direction, int width, int height)
{
    // For height 20: shaft 5 and head 10. The points are built around y = 0, then moved down by
    // head, so the arrow spans 0 to 20 with its tip at y 10.
    const int shaft = static_cast<int>(height / 4.0); // half-height of the shaft
    const int head = static_cast<int>(height / 2.0);  // half-height of the head, and the axis
    QPolygon outline;
    if (direction.compare(QLatin1String("left"), Qt::CaseInsensitive) == 0) {
        // The head takes height/1.5 from the left edge: height 20 gives base int(13.33) = 13.
        const int base = static_cast<int>(height / 1.5);
        outline << QPoint(0, 0) << QPoint(base, -head) << QPoint(base, -shaft)
                << QPoint(width, -shaft) << QPoint(width, shaft) << QPoint(base, shaft)
                << QPoint(base, head);
    } else {
        // Width 60 and height 20 give base int(46.67) = 46, so the head fills the last 14 pixels.
        const int base = static_cast<int>(width - height / 1.5);
        outline << QPoint(0, -shaft) << QPoint(base, -shaft) << QPoint(base, -head)
                << QPoint(width, 0) << QPoint(base, head) << QPoint(base, shaft)
                << QPoint(0, shaft);
    }
    // The axis runs at the head's half-height.
    outline.translate(0, head);
    return outline;
}

bool fleche_droite::event(QEvent* event)
{
    // Open fires before the base class handles this Polish event, and only once for the control's
    // lifetime.
    if (event->type() == QEvent::Polish && !opened) {
        opened = true;
        emit Open();
    }
    return QWidget::event(event);
}

void fleche_droite::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), BackColor);
    const bool enabled = isEnabled();
    // The cursor is also set here, so a repaint after the enabled state changes brings the cursor
    // in line.
    setCursor(MouseCursor::cursor(enabled ? CursorKind::PointingHand : CursorKind::Arrow));
    const QColor colour = enabled ? EnabledColor : DisabledColor;
    painter.setPen(QPen(colour, 1));
    painter.setBrush(colour);
    painter.drawPolygon(contour(direction, width(), height()));
}

void fleche_droite::enterEvent(QEnterEvent* event)
{
    setCursor(MouseCursor::cursor(isEnabled() ? CursorKind::PointingHand : CursorKind::Arrow));
    QWidget::enterEvent(event);
}

void fleche_droite::leaveEvent(QEvent* event)
{
    setCursor(MouseCursor::cursor(CursorKind::Arrow));
    QWidget::leaveEvent(event);
}

void fleche_droite::mousePressEvent(QMouseEvent* event)
{
    // The press is taken here, so that it reaches no control underneath; no release follows.
    event->accept();
    if (!isEnabled()) {
        return;
    }
    // The cursor stays hidden while Action's handlers run and during the pause that follows. Then
    // the hand comes back.
    setCursor(MouseCursor::cursor(CursorKind::Invisible));
    emit Action();
    bibliotheque_v2::tempo_secondes(0.1);
    setCursor(MouseCursor::cursor(CursorKind::PointingHand));
}
