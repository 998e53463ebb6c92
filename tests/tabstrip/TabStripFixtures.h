#pragma once

#include "TestFolders.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

class CustomTabPanelTabs;

// Every tab strip test starts with empty picture caches and ends by emptying them again, so a
// test that points the resources folder elsewhere leaks no picture into the next one. The
// trace is recorded.
class TabStripTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QStringList traces;
};

// Plain pictures of chosen sizes in place of the program's own, so that the tabs' lengths
// come out as round numbers: a tab with an empty caption and no close box is
// leftWidth + rightWidth + 7 long. Ends and close boxes are opaque rectangles; the edge
// outlines are fully transparent.
struct PictureSizes
{
    int leftWidth = 10;
    int rightWidth = 10;
    int thickness = 20; // height of the tab body
    int closeWidth = 12;
    int closeHeight = 12;
    int band = 4; // thickness of the separator bands
    int moreTabs = 12;
};

// Colours of the plain pictures.
inline constexpr QRgb plainBody = 0xFFF0F0F0;
inline constexpr QRgb plainClose = 0xFFFF0000;
inline constexpr QRgb plainBand = 0xFF00A000;
inline constexpr QRgb plainFrontPiece = 0xFFFF00FF;
inline constexpr QRgb plainMoreTabs = 0xFF0000FF;

void writePlainPictures(const TestFolders& folders, const PictureSizes& sizes);

// A window holding a strip of the given length, shown and active, so that the strip opens,
// paints synchronously and carries no inactive veil.
class StripWindow
{
public:
    explicit StripWindow(int length, int facing = 0);
    ~StripWindow();

    CustomTabPanelTabs& strip() { return *tabs; }
    QImage render();

private:
    QWidget window;
    CustomTabPanelTabs* tabs;
};

// Mouse actions in the strip's coordinates, through Qt's own events.
void press(CustomTabPanelTabs& strip, QPoint point);
void moveTo(CustomTabPanelTabs& strip, QPoint point, bool buttonHeld);
void release(CustomTabPanelTabs& strip, QPoint point);
void click(CustomTabPanelTabs& strip, QPoint point);

// Records, in order and as text, the strip's signals and its paintings ("paint"). At each
// painting it also keeps the tick count and the position along the strip of every tab.
class StripLog : public QObject
{
public:
    explicit StripLog(CustomTabPanelTabs& strip);

    QStringList entries;
    QList<qint64> paintTicks;
    QList<QList<int>> paintPositions;
    // Answer given to CancelRemoveTab (true keeps the tab); none lets every removal go on.
    std::function<bool(int)> refuse;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CustomTabPanelTabs& strip;
};
