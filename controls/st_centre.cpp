#include "controls/st_centre.h"

#include "platform/LineEnds.h"
#include "platform/PixelFont.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace {
// The text as Qt's layout reads it: every line end becomes a forced line break.
QString withLineBreaks(const QString& text)
{
    return LineEnds::toSystem(text).replace(QLatin1Char('\r'), QChar::LineSeparator);
}

// Lays the lines out one under the other at the wrap width and gives their total height.
// Measuring and drawing both go through here, so both break the same lines: between words,
// or inside a word wider than the wrap width.
qreal layOutLines(QTextLayout& layout, int wrapWidth)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(std::max(wrapWidth, 0));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}
} // namespace

st_centre::st_centre(QWidget* parent) : QWidget(parent) {}

int st_centre::wrapWidth(int controlWidth, int marge, const QString& font, bool bold)
{
    const int width = controlWidth - 2 * marge;
    if (font.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0) {
        return width;
    }
    return static_cast<int>(width * (bold ? 0.96 : 0.98));
}

st_centre::Placement st_centre::place(const QString& centrage, int controlHeight, int textHeight,
                                      int marge, int ascent)
{
    if (centrage == QLatin1String("down")) {
        if (textHeight + marge < controlHeight) {
            return {controlHeight - marge - textHeight + ascent, controlHeight};
        }
        return {ascent, controlHeight};
    }
    if (centrage == QLatin1String("center")) {
        if (textHeight < controlHeight) {
            return {ascent + (controlHeight - textHeight) / 2, controlHeight};
        }
        return {ascent, controlHeight};
    }
    return {ascent + marge, textHeight + 2 * marge};
}

QFont st_centre::paintFont() const
{
    return PixelFont::make(TextFont, TextSize, Bold, Italic, Underline);
}

int st_centre::textHeight(int wrap) const
{
    if (Text.isEmpty()) {
        return 0;
    }
    QTextLayout layout(withLineBreaks(Text), paintFont());
    return static_cast<int>(std::ceil(layOutLines(layout, wrap)));
}

bool st_centre::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Polish && !opened) {
        opened = true;
        // The control's own settings at opening win over what its owner set before; the
        // owner's Open handler runs after them and may change them again.
        TextSize = 13;
        centrage_vertical = QStringLiteral("center");
        openEvent();
    }
    return handled;
}

void st_centre::openEvent()
{
    emit Open();
}

void st_centre::paintEvent(QPaintEvent*)
{
    const int wrap = wrapWidth(width(), marge, TextFont, Bold);
    const QFont font = paintFont();
    QTextLayout layout(withLineBreaks(Text), font);
    const int height = Text.isEmpty() ? 0 : static_cast<int>(std::ceil(layOutLines(layout, wrap)));
    const Placement placement =
        place(centrage_vertical, this->height(), height, marge, QFontMetrics(font).ascent());
    if (placement.height != this->height()) {
        resize(width(), placement.height);
    }

    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), placement.height), BackColor);
    if (Text.isEmpty() || layout.lineCount() == 0) {
        return;
    }
    painter.setPen(TextColor);
    painter.setFont(font);
    layout.draw(&painter, QPointF(marge, placement.firstBaseline - layout.lineAt(0).ascent()));
}
