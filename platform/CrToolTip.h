#pragma once

#include <QString>
#include <QStringList>

class QFont;
class QWidget;

// Tooltips in the program's text: each CR starts a new line, a line wider than a tooltip is
// wrapped between words, and the text shows as written, also when it looks like markup.
class CrToolTip
{
public:
    // The widest line of a tooltip, in pixels.
    static constexpr int wrapWidth = 400;

    // An empty text removes the widget's tooltip.
    static void set(QWidget* widget, const QString& crText);

    // The lines a tooltip shows for a text in a font: one per CR-separated part, each part
    // wrapped between words (or within a word wider than the line) at `width` pixels.
    static QStringList lines(const QString& crText, const QFont& font, int width);
};
