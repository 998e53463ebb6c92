#pragma once

#include <QString>

class QWidget;

// Tooltips in the program's text: each CR starts a new line, and the text shows as written,
// also when it looks like markup.
class CrToolTip
{
public:
    // An empty text removes the widget's tooltip.
    static void set(QWidget* widget, const QString& crText);
};
