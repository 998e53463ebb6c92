#include "MouseGestures.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

void doubleClick(QWidget* widget, QPoint at)
{
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

void tripleClick(QWidget* widget, QPoint at, bool slow)
{
    // QTest dates each release a double-click time later than the event before it, so that
    // clicks in a row do not make double clicks: the third press follows the double click
    // without that release, at once or one double-click time later.
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QTest::mouseClick(widget, Qt::LeftButton, {}, at, slow ? interval + 1 : -1);
}
