/*
 * Paints wrapped static text and handles its mouse selection. All measuring goes through layOut,
 * which rebuilds a QTextLayout from Text, wraps it with layOutLines and places it with place.
 * paintEvent, positionAt and isOverText each lay the text out again, so they always agree on the
 * line breaks. The selection is kept as anchor and position in the laid-out text, together with a
 * copy of Text. It holds only while Text is unchanged. Press, move, release and double click
 * update it, and a press soon after a double click selects a line.
 */
#include "controls/st_centre.h"

#include "platform/LineEnds.h"
#include "platform/PixelFont.h"

#include <QClipboard>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QTextLayout>
#include <cmath>

namespace {
// The text as Qt's layout reads it: every line end becomes a forced line break.
QString withLineBreaks(const QString& text)
{
    // QTextLayout treats QChar::LineSeparator as a forced break. Positions in the returned string
    // are the ones the selection, copiedText and the click helpers use.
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
        // A wrap width that has gone negative, on a control narrower than both margins, is clamped
        // to 0. Each line's height includes its leading, so y adds up the full line spacing.
        line.setLineWidth(std::max(wrapWidth, 0));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

// The run of non-blank characters around a position of the laid-out text.
std::pair<int, int> nonBlankRunAround(const QString& text, int at)
{
    int start = at;
    int end = at;
    // Line separators count as blanks, so the run stops at a line end, but a run that merely wraps
    // has no separator and is taken whole. Example: in "ab cd" with at 2 (the space), start moves
    // back to 0 and end stays at 2, giving "ab".
    while (start > 0 && !text.at(start - 1).isSpace()) {
        --start;
    }
    while (end < text.size() && !text.at(end).isSpace()) {
        ++end;
    }
    return {start, end};
}

// The line of the laid-out text around a position, from its first non-blank character to its
// line end: a folder's name keeps its blanks, the indent before it is left out.
std::pair<int, int> lineWithoutIndentAround(const QString& text, int at)
{
    // lastIndexOf reads a start of -1 as the text's end.
    const int previousEnd =
        at > 0 ? static_cast<int>(text.lastIndexOf(QChar::LineSeparator, at - 1)) : -1;
    const qsizetype nextEnd = text.indexOf(QChar::LineSeparator, at);
    const int end = nextEnd < 0 ? static_cast<int>(text.size()) : static_cast<int>(nextEnd);
    // Example: in "a", LS, two blanks, "bc" with at 5: previousEnd is 1 and end is 6. start moves
    // from 2 past both blanks to 4, giving "bc". A line of blanks only gives an empty range.
    int start = previousEnd + 1;
    while (start < end && text.at(start).isSpace()) {
        ++start;
    }
    return {start, end};
}
} // namespace

st_centre::st_centre(QWidget* parent) : QWidget(parent) {}

int st_centre::wrapWidth(int controlWidth, int marge, const QString& font, bool bold)
{
    // Example: width 200 and marge 10 give 180. With "System" that becomes 176 regular (180 × 0.98
    // = 176.4) or 172 bold (172.8). Other fonts wrap at the full 180.
    const int width = controlWidth - 2 * marge;
    if (font.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0) {
        return width;
    }
    return static_cast<int>(width * (bold ? 0.96 : 0.98));
}

st_centre::Placement st_centre::place(const QString& centrage, int controlHeight, int textHeight,
                                      int marge, int ascent)
{
    // Example: height 100, text 40, marge 5 and ascent 12 put the first baseline at 100 − 5 − 40 +
    // 12 = 67. A block that does not fit starts at the top instead.
    if (centrage == QLatin1String("down")) {
        if (textHeight + marge < controlHeight) {
            return {controlHeight - marge - textHeight + ascent, controlHeight};
        }
        return {ascent, controlHeight};
    }
    if (centrage == QLatin1String("center")) {
        // Example: height 100 and text 40 put the baseline at ascent + 30. This case and "down"
        // both keep the control's height.
        if (textHeight < controlHeight) {
            return {ascent + (controlHeight - textHeight) / 2, controlHeight};
        }
        return {ascent, controlHeight};
    }
    // Any other value: the text starts marge from the top, and the height becomes textHeight + 2 ×
    // marge, which paintEvent then applies.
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
    // Rounded up, so a fractional total still covers the last line.
    return static_cast<int>(std::ceil(layOutLines(layout, wrap)));
}

bool st_centre::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Enter && textSelectable && !selecting) {
        // On Enter the cursor is chosen from the entry point at once, before any move arrives.
        // During a drag it is left as it is.
        showCursorFor(static_cast<QEnterEvent*>(event)->position());
    }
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

QPointF st_centre::layOut(QTextLayout& layout, int& paintedHeight) const
{
    const QFont font = paintFont();
    layout.setText(withLineBreaks(Text));
    layout.setFont(font);
    const int wrap = wrapWidth(width(), marge, TextFont, Bold);
    // An empty Text is never laid out, so lineCount stays 0 and the origin below becomes (marge,
    // 0).
    const int height = Text.isEmpty() ? 0 : static_cast<int>(std::ceil(layOutLines(layout, wrap)));
    const Placement placement =
        place(centrage_vertical, this->height(), height, marge, QFontMetrics(font).ascent());
    paintedHeight = placement.height;
    if (layout.lineCount() == 0) {
        return QPointF(marge, 0);
    }
    // place gives a baseline. Subtracting the first line's own ascent turns it into the top-left
    // corner that QTextLayout draws from.
    return QPointF(marge, placement.firstBaseline - layout.lineAt(0).ascent());
}

void st_centre::paintEvent(QPaintEvent*)
{
    QTextLayout layout;
    int paintedHeight = 0;
    const QPointF origin = layOut(layout, paintedHeight);
    if (paintedHeight != height()) {
        // With a placement other than "down" or "center", the height follows the text and changes
        // here, during the paint.
        resize(width(), paintedHeight);
    }

    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), paintedHeight), BackColor);
    if (Text.isEmpty() || layout.lineCount() == 0) {
        return;
    }
    painter.setPen(TextColor);
    painter.setFont(layout.font());
    QList<QTextLayout::FormatRange> selections;
    // selectionRange gives nothing once Text has changed, so an old range never highlights new
    // text.
    if (const auto range = selectionRange()) {
        QTextLayout::FormatRange selected;
        selected.start = range->first;
        selected.length = range->second;
        selected.format.setBackground(palette().brush(QPalette::Highlight));
        selected.format.setForeground(palette().brush(QPalette::HighlightedText));
        selections.append(selected);
    }
    layout.draw(&painter, origin, selections);
}

void st_centre::setTextSelectable(bool selectable)
{
    textSelectable = selectable;
    // The cursor follows the pointer over the text's lines and off them.
    setMouseTracking(selectable);
    if (!selectable) {
        unsetCursor();
        clearSelection();
    }
}

void st_centre::clearSelection()
{
    selecting = false;
    // A null selectionText means no selection. The repaint happens only when a selection is
    // actually dropped.
    if (!selectionText.isNull()) {
        selectionText = QString();
        update();
    }
}

std::optional<std::pair<int, int>> st_centre::selectionRange() const
{
    // Because the stored copy is compared with Text, any change to Text drops the selection
    // without any call. Anchor 7 with position 3 gives start 3 and length 4. Equal ends are a mere
    // click.
    if (selectionText.isNull() || selectionText != Text || selectionAnchor == selectionPosition) {
        return std::nullopt;
    }
    const int start = std::min(selectionAnchor, selectionPosition);
    return std::pair(start, std::max(selectionAnchor, selectionPosition) - start);
}

QString st_centre::copiedText() const
{
    // Each line separator is one character and becomes one LF, so positions here match the
    // layout's. selectedText cuts by the layout range on that basis.
    return withLineBreaks(Text).replace(QChar::LineSeparator, QLatin1Char('\n'));
}

QString st_centre::selectedText() const
{
    const auto range = selectionRange();
    return range ? copiedText().mid(range->first, range->second) : QString();
}

void st_centre::selectAll()
{
    if (textSelectable) {
        // The length of the laid-out text, in the positions the selection uses.
        select(0, static_cast<int>(withLineBreaks(Text).size()));
    }
}

void st_centre::copy() const
{
    if (!textSelectable) {
        return;
    }
    const QString selected = selectedText();
    // With nothing selected the whole text is copied. An empty text leaves the clipboard as it
    // was.
    const QString text = selected.isEmpty() ? copiedText() : selected;
    if (!text.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
    }
}

void st_centre::select(int anchor, int position)
{
    // Keeps the Text the range belongs to, for selectionRange's check.
    selectionText = Text;
    selectionAnchor = anchor;
    selectionPosition = position;
    update();
}

int st_centre::positionAt(const QPointF& point) const
{
    QTextLayout layout;
    int paintedHeight = 0;
    const QPointF origin = layOut(layout, paintedHeight);
    if (layout.lineCount() == 0) {
        return 0;
    }
    // Above the text: its first line; below it: its last one.
    const qreal y = point.y() - origin.y();
    QTextLine line = layout.lineAt(0);
    // Takes the last line whose top is at or above y. xToCursor then gives the nearest position on
    // that line.
    for (int i = 1; i < layout.lineCount() && layout.lineAt(i).y() <= y; ++i) {
        line = layout.lineAt(i);
    }
    return line.xToCursor(point.x() - origin.x());
}

void st_centre::offerPrimarySelection() const
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString text = selectedText();
    // supportsSelection is true only where a primary selection exists, as under X11.
    if (clipboard->supportsSelection() && !text.isEmpty()) {
        clipboard->setText(text, QClipboard::Selection);
    }
}

bool st_centre::isOverText(const QPointF& point) const
{
    QTextLayout layout;
    int paintedHeight = 0;
    const QPointF origin = layOut(layout, paintedHeight);
    for (int i = 0; i < layout.lineCount(); ++i) {
        // naturalTextRect covers the line's characters, not the whole wrap width.
        if (layout.lineAt(i).naturalTextRect().translated(origin).contains(point)) {
            return true;
        }
    }
    return false;
}

void st_centre::showCursorFor(const QPointF& point)
{
    const bool overText = isOverText(point);
    // WA_SetCursor is set while the widget has a cursor of its own. When that already matches,
    // nothing is reset on this move.
    if (overText == testAttribute(Qt::WA_SetCursor)) {
        return;
    }
    if (overText) {
        setCursor(Qt::IBeamCursor);
    } else {
        unsetCursor();
    }
}

bool st_centre::isThirdClick(const QMouseEvent& press) const
{
    // A press stamped earlier than the double click is refused before the unsigned subtraction,
    // which would otherwise wrap.
    if (!lastDoubleClick || press.timestamp() < lastDoubleClick->timestamp) {
        return false;
    }
    const QStyleHints* hints = QGuiApplication::styleHints();
    // The press must fall within the platform's double-click interval and closer than its drag
    // distance, measured as a Manhattan length.
    return press.timestamp() - lastDoubleClick->timestamp <
               static_cast<quint64>(hints->mouseDoubleClickInterval()) &&
           (press.position() - lastDoubleClick->point).manhattanLength() <
               hints->startDragDistance();
}

void st_centre::mousePressEvent(QMouseEvent* event)
{
    if (!textSelectable || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int at = positionAt(event->position());
    if (isThirdClick(*event)) {
        // Dropping the stored click makes a fourth click start over. selecting stays off, so a
        // move does not stretch the line selection.
        lastDoubleClick.reset();
        const auto [start, end] = lineWithoutIndentAround(withLineBreaks(Text), at);
        select(start, end);
        offerPrimarySelection();
        return;
    }
    // An empty selection at the press point, which moves and the release extend from this anchor.
    select(at, at);
    selecting = true;
}

void st_centre::mouseMoveEvent(QMouseEvent* event)
{
    if (selecting) {
        // During a drag the base class does not see the move.
        select(selectionAnchor, positionAt(event->position()));
        return;
    }
    if (textSelectable) {
        showCursorFor(event->position());
    }
    QWidget::mouseMoveEvent(event);
}

void st_centre::mouseReleaseEvent(QMouseEvent* event)
{
    if (!selecting || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    selecting = false;
    // The release point fixes the end of the selection.
    select(selectionAnchor, positionAt(event->position()));
    offerPrimarySelection();
}

void st_centre::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!textSelectable || event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    // Qt delivers the double click after the first click's press and release, so this replaces the
    // empty selection that press made.
    const auto [start, end] =
        nonBlankRunAround(withLineBreaks(Text), positionAt(event->position()));
    select(start, end);
    // The button's release ends the double click; it does not drag the selection further.
    selecting = false;
    // Kept for isThirdClick.
    lastDoubleClick = Click{event->timestamp(), event->position()};
    offerPrimarySelection();
}
