/*
 * Supplies the tab strip tests with their scaffolding: each test starts from freshly set-up
 * picture caches and collects the library's traces into its own list. Plain single-colour PNGs can
 * be written into the resources folder in place of the program's artwork. A shown, active window
 * holds the strip under test. Mouse helpers drive the strip with real Qt events, and a log object
 * records its signals and paints in order. Tests build a StripWindow first, then attach a StripLog
 * or send mouse actions to its strip.
 */
#include "TabStripFixtures.h"

#include "platform/Clock.h"
#include "support/bibliotheque_v2.h"
#include "tabstrip/CustomTab.h"
#include "tabstrip/CustomTabGlobals.h"
#include "tabstrip/CustomTabPanelTabs.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>

void TabStripTest::SetUp()
{
    // Caches are released before being set up, so a test starts empty even if an earlier one left
    // pictures behind.
    CustomTabGlobals::releaseCaches();
    CustomTabGlobals::setUpCaches();
    // The receiver captures this fixture; TearDown resets it to an empty function so no later
    // trace writes into a destroyed test.
    bibliotheque_v2::definir_recepteur_trace([this](const QString& text) { traces << text; });
}

void TabStripTest::TearDown()
{
    CustomTabGlobals::releaseCaches();
    bibliotheque_v2::definir_recepteur_trace({});
}

namespace {
// Writes an image of one flat colour as resources/<name>.png, where the extension picks the PNG
// format.
void save(const TestFolders& folders, const QString& name, int width, int height, QRgb fill)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    image.save(QDir(folders.resources()).filePath(name + QStringLiteral(".png")));
}
} // namespace

void writePlainPictures(const TestFolders& folders, const PictureSizes& s)
{
    const QRgb opaque = 0xFF000000;
    const QRgb transparent = 0xFFFFFFFF;
    const QRgb outline = 0xFF808080;
    for (const char* name : {"closeBoxData"}) {
        save(folders, QLatin1String(name), s.closeWidth, s.closeHeight, plainClose);
    }
    for (const char* name : {"closeBoxMask", "closeBoxMaskClicked", "closeBoxMaskOver"}) {
        save(folders, QLatin1String(name), s.closeWidth, s.closeHeight, opaque);
    }
    save(folders, QStringLiteral("moreTabsData"), s.moreTabs, s.moreTabs, plainMoreTabs);
    for (const char* name : {"moreTabsMask", "moreTabsMaskClicked", "moreTabsMaskOver"}) {
        save(folders, QLatin1String(name), s.moreTabs, s.moreTabs, opaque);
    }
    // The "" and "S" sets lie along the strip, with widths along the tab and the thickness across
    // it. The E and W sets below swap the two, so with the default sizes leftTabMaskE is 20 wide
    // and 10 high.
    for (const char* suffix : {"", "S"}) {
        const QString end = QLatin1String(suffix);
        save(folders, QStringLiteral("leftTabMask") + end, s.leftWidth, s.thickness, opaque);
        save(folders, QStringLiteral("rightTabMask") + end, s.rightWidth, s.thickness, opaque);
        save(folders, QStringLiteral("leftTabOutline") + end, s.leftWidth, s.thickness, outline);
        save(folders, QStringLiteral("rightTabOutline") + end, s.rightWidth, s.thickness, outline);
        // Bodies and bands are only 4 pixels long along the strip.
        save(folders, QStringLiteral("tabBackground") + end, 4, s.thickness, plainBody);
        save(folders, QStringLiteral("tabSeparator") + end, 4, s.band, plainBand);
        save(folders, QStringLiteral("tabTopMostSeparator") + end, 4, s.band, plainFrontPiece);
    }
    // Outline masks are written only for the "" and "S" sets, and are filled with white where the
    // end masks above are filled with black.
    save(folders, QStringLiteral("leftTabOutlineMask"), s.leftWidth, s.thickness, transparent);
    save(folders, QStringLiteral("leftTabOutlineMaskS"), s.leftWidth, s.thickness, transparent);
    save(folders, QStringLiteral("rightTabOutlineMask"), s.rightWidth, s.thickness, transparent);
    save(folders, QStringLiteral("rightTabOutlineMaskS"), s.rightWidth, s.thickness, transparent);
    for (const char* suffix : {"E", "W"}) {
        const QString end = QLatin1String(suffix);
        save(folders, QStringLiteral("leftTabMask") + end, s.thickness, s.leftWidth, opaque);
        save(folders, QStringLiteral("rightTabMask") + end, s.thickness, s.rightWidth, opaque);
        save(folders, QStringLiteral("tabSeparator") + end, s.band, 4, plainBand);
        save(folders, QStringLiteral("tabTopMostSeparator") + end, s.band, 4, plainFrontPiece);
    }
}

StripWindow::StripWindow(int length, int facing)
{
    tabs = new CustomTabPanelTabs(&window);
    tabs->setFacing(facing);
    // Facings 0 and 1 run across the window and 2 and 3 run down it; the strip is 27 pixels thick
    // either way.
    const bool horizontal = facing == 0 || facing == 1;
    tabs->resize(horizontal ? length : 27, horizontal ? 27 : length);
    window.resize(tabs->size() + QSize(20, 20));
    window.show();
    // A failed wait only records a test failure; construction still finishes.
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

StripWindow::~StripWindow() = default;

QImage StripWindow::render()
{
    // The fixed RGB32 format makes every pixel read in a test comparable with a QRgb value,
    // whatever format grab() returns.
    return tabs->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void press(CustomTabPanelTabs& strip, QPoint point)
{
    QTest::mousePress(&strip, Qt::LeftButton, Qt::NoModifier, point);
}

void moveTo(CustomTabPanelTabs& strip, QPoint point, bool buttonHeld)
{
    // While a button is held, it is listed among the buttons but not as the event's button, since
    // a move changes no button. sendEvent delivers the event before this returns.
    QMouseEvent move(QEvent::MouseMove, point, strip.mapToGlobal(point), Qt::NoButton,
                     buttonHeld ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&strip, &move);
}

void release(CustomTabPanelTabs& strip, QPoint point)
{
    QTest::mouseRelease(&strip, Qt::LeftButton, Qt::NoModifier, point);
}

void click(CustomTabPanelTabs& strip, QPoint point)
{
    // Press and release land at the same point with no move in between.
    press(strip, point);
    release(strip, point);
}

StripLog::StripLog(CustomTabPanelTabs& watched) : strip(watched)
{
    strip.installEventFilter(this);
    QObject::connect(&strip, &CustomTabPanelTabs::Open, this, [this] { entries << "Open"; });
    QObject::connect(&strip, &CustomTabPanelTabs::TabChanged, this,
                     [this](int index) { entries << QStringLiteral("TabChanged %1").arg(index); });
    QObject::connect(&strip, &CustomTabPanelTabs::TabRemoved, this, [this](int index) {
        // What the owner reads in its handler: the selection after renumbering.
        entries << QStringLiteral("TabRemoved %1 value %2").arg(index).arg(strip.value());
    });
    QObject::connect(&strip, &CustomTabPanelTabs::PanelPageAdded, this,
                     [this](QStackedWidget*, int index) {
                         entries << QStringLiteral("PanelPageAdded %1").arg(index);
                     });
    QObject::connect(&strip, &CustomTabPanelTabs::CancelRemoveTab, this,
                     [this](int index, bool* keep) {
                         entries << QStringLiteral("CancelRemoveTab %1").arg(index);
                         // With no refuse function set, keep keeps whatever value the strip passed
                         // in.
                         if (refuse) {
                             *keep = refuse(index);
                         }
                     });
    QObject::connect(&strip, &CustomTabPanelTabs::MenuCustomTabVelmora, this, [this](int x, int y) {
        entries << QStringLiteral("MenuCustomTabVelmora %1 %2").arg(x).arg(y);
    });
}

bool StripLog::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees each paint before the strip's own handler, so the recorded positions are the
    // ones that painting uses. The filter always returns false, so the painting still happens.
    if (watched == &strip && event->type() == QEvent::Paint) {
        entries << QStringLiteral("paint");
        paintTicks << Clock::ticks();
        QList<int> positions;
        const bool horizontal = strip.Facing() == 0 || strip.Facing() == 1;
        for (int i = 0; i < strip.tabCount(); ++i) {
            // Positions are x for horizontal facings (0 and 1) and y for vertical ones.
            positions << (horizontal ? strip.tabAt(i)->x() : strip.tabAt(i)->y());
        }
        paintPositions << positions;
    }
    return false;
}
