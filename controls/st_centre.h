#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <optional>
#include <utility>

class QTextLayout;

// A drawn static text: paints Text word-wrapped to the control's width on a plain background,
// and places the block of lines vertically by centrage_vertical: "center" centred, "down"
// against the bottom edge, any other value at the top with the control's height following
// the text. It takes no input unless its owner lets the user select the text (below).
//
// The properties are plain stored values: setting one neither checks it nor repaints, and
// the owner asks for the repaint (update()). Every paint works from their current values.
// The control opens once, when it is first polished (with its window, before the first show):
// it then takes size 13 and the centred placement, whatever its owner set before, and raises
// Open last, so that the owner's handler may change them.
//
// The owner may let the user select the text (setTextSelectable). The I-beam then shows over
// the text's lines, the arrow elsewhere; a drag of the mouse selects characters, a double
// click the run of non-blank characters under it (a word, an address even when it wraps), a
// triple click its line (the text between two line ends) without the blanks that indent it.
// Under X11 a selection made with the mouse is also offered as the primary selection, pasted
// with the middle button. The selection lasts while Text stays the same. The control never
// takes the keyboard focus, so that a click on the text leaves the keys where they were: its
// window passes it the copy keys (selectAll, copy).
class st_centre : public QWidget
{
    Q_OBJECT

public:
    explicit st_centre(QWidget* parent = nullptr);

    QString centrage_vertical = QStringLiteral("center");
    QString Text; // a CR starts a new line
    QString TextFont = QStringLiteral("System");
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    QColor TextColor = QColor(Qt::black);
    int TextSize = 13; // 72-dpi pixels
    QColor BackColor = QColor(Qt::white);
    int marge = 0; // left offset, taken twice off the wrap width

    // The width at which the text wraps: the control's width less both margins, narrowed
    // for the interface font ("System"), whose bold and regular faces run wider.
    static int wrapWidth(int controlWidth, int marge, const QString& font, bool bold);

    struct Placement
    {
        int firstBaseline; // y of the first line's baseline
        int height;        // the control's height after the paint
    };
    // Where the first baseline goes for a text block textHeight high, by centrage_vertical.
    static Placement place(const QString& centrage, int controlHeight, int textHeight, int marge,
                           int ascent);

    // The height of the text wrapped at that width in the control's font.
    int textHeight(int wrapWidth) const;
    QFont paintFont() const;

    // Off by default: the canvas then takes no mouse input and copies nothing.
    void setTextSelectable(bool selectable);
    // The selected part of Text, its line ends as LF; "" when nothing is selected.
    QString selectedText() const;
    void clearSelection();
    // For a selectable text: selects the whole of it.
    void selectAll();
    // For a selectable text: puts the selection on the clipboard, or the whole text when
    // nothing is selected, its line ends as LF.
    void copy() const;

signals:
    void Open();

protected:
    // The last step of opening, after the control's own settings: raises Open. A subclass
    // adds its own settings before passing it on.
    virtual void openEvent();

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Lays Text out as it is painted: gives the control's height after the paint and where
    // the layout's first line begins.
    QPointF layOut(QTextLayout& layout, int& paintedHeight) const;
    // The position in the laid-out text nearest to a point of the control.
    int positionAt(const QPointF& point) const;
    void select(int anchor, int position);
    // The selection as a start and a length in the laid-out text; none when it is empty or
    // was made on another text.
    std::optional<std::pair<int, int>> selectionRange() const;
    void offerPrimarySelection() const;
    // Text as it is laid out, each line end a LF: the text a copy takes its part of.
    QString copiedText() const;
    // The I-beam over the text's lines, the window's cursor elsewhere.
    void showCursorFor(const QPointF& point);
    bool isOverText(const QPointF& point) const;
    // A press soon after a double click, near where it was: the third click of a triple one.
    bool isThirdClick(const QMouseEvent& press) const;

    bool opened = false;
    bool textSelectable = false;
    bool selecting = false; // the left button is down on the text
    QString selectionText;  // Text as it was when the selection was made
    int selectionAnchor = 0;
    int selectionPosition = 0;
    struct Click
    {
        quint64 timestamp;
        QPointF point;
    };
    std::optional<Click> lastDoubleClick;
};
