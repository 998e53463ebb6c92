#pragma once

#include <QPoint>

class QWidget;

// Clicks of the left button as the user makes them, delivered to the widget as the
// application delivers the window system's (spontaneous, so that a click may move the focus).

// The double click and the release that ends it.
void doubleClick(QWidget* widget, QPoint at);
// A third click within the double-click time; slow, it comes just after that time instead.
void tripleClick(QWidget* widget, QPoint at, bool slow = false);
