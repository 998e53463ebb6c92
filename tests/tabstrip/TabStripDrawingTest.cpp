#include "TabStripFixtures.h"
#include "platform/PixelFont.h"
#include "support/bibliotheque_v2.h"
#include "tabstrip/CustomTab.h"
#include "tabstrip/CustomTabPanelTabs.h"
#include "tabstrip/TabPictures.h"

#include <QFontMetrics>
#include <QPainter>
#include <functional>

// The strip drawn from the program's own pictures, checked pixel by pixel where the drawing
// rules put things. Every expected place is computed from the pictures' sizes and the caption
// font's metrics, and every expected colour taken from the pictures, so the probes hold
// whatever the artwork's measures and the interface font.
namespace {
const QString captionFont = QStringLiteral("System");
constexpr QRgb iconColour = 0xFFFF0000;
constexpr QRgb bandEdgeLine = 0xFFAAAAAA;

// The measures and colours of the program's pictures.
struct Artwork
{
    int thickness = TabPictures::tabBackground()->height();
    int leftWidth = TabPictures::leftTabOutline()->width();
    int rightWidth = TabPictures::rightTabOutline()->width();
    int closeWidth = TabPictures::closeBoxData()->width();
    QImage body = TabPictures::tabBackground()->image();
    QImage band = TabPictures::tabSeparator()->image();
    QRgb accent = TabPictures::tabTopMostSeparator()->image().pixel(0, 0);

    int overlap() const { return rightWidth; }
    // The tab body at a height, as the front tab shows it.
    QRgb bodyAt(int y) const { return body.pixel(0, y); }
    // The same under the grey veil of a background tab (&h888888 through a &h888888 mask).
    QRgb veiledBodyAt(int y) const
    {
        const double opacity = 1.0 - 0x88 / 255.0;
        const auto blend = [opacity](int level) {
            return qRound(level * (1.0 - opacity) + 0x88 * opacity);
        };
        const QRgb c = bodyAt(y);
        return qRgb(blend(qRed(c)), blend(qGreen(c)), blend(qBlue(c)));
    }
    QRgb bandLineAt(int row) const { return band.pixel(0, row); }
    // A tab's natural length: its ends, icon, close box and caption, and 7 around the caption.
    int natural(const QString& caption, bool icon, bool closeBox) const
    {
        return (icon ? 16 : 0) + leftWidth + (closeBox ? closeWidth : 0) + rightWidth +
               bibliotheque_v2::string_width(caption, captionFont, 13, true, false) + 7;
    }
};

struct Probe
{
    const char* rule; // the drawing rule the probe watches
    QPoint at;
    QRgb expected;
    int tolerance = 0; // per channel
};

bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

QString hex(QRgb colour)
{
    return QStringLiteral("%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

void expectProbes(const QImage& image, const QList<Probe>& probes, const char* scene)
{
    for (const Probe& probe : probes) {
        ASSERT_TRUE(image.rect().contains(probe.at)) << scene << ": " << probe.rule;
        const QRgb seen = image.pixel(probe.at);
        EXPECT_TRUE(near(seen, probe.expected, probe.tolerance))
            << scene << ": " << probe.rule << " at (" << probe.at.x() << ", " << probe.at.y()
            << "): " << hex(seen).toStdString() << " instead of "
            << hex(probe.expected).toStdString();
    }
}

bool isInk(QRgb pixel, QRgb background)
{
    return qGray(background) - qGray(pixel) > 60;
}

// Probes on a caption: the first inked pixel of its top row and of its left column, and the
// free pixel just above and just left of them, as the caption font draws the caption at the
// given start and baseline over the tab's own body (whose colour is read from a column of the
// drawn tab that holds no ink). A caption one pixel too high, too low, too far left or right
// misses them.
QList<Probe> captionProbes(const QImage& image, const QString& caption, QPoint start,
                           int bodyColumn, int thickness)
{
    QImage reference(image.width(), thickness, QImage::Format_RGB32);
    for (int y = 0; y < thickness; ++y) {
        for (int x = 0; x < reference.width(); ++x) {
            reference.setPixel(x, y, image.pixel(bodyColumn, y));
        }
    }
    {
        QPainter painter(&reference);
        painter.setFont(PixelFont::make(captionFont, 13, true));
        painter.setPen(Qt::black);
        painter.drawText(start, caption);
    }
    QPoint top(-1, thickness);
    QPoint left(reference.width(), -1);
    for (int y = 0; y < thickness; ++y) {
        for (int x = bodyColumn + 1; x < reference.width(); ++x) {
            if (!isInk(reference.pixel(x, y), image.pixel(bodyColumn, y))) {
                continue;
            }
            if (y < top.y()) {
                top = {x, y};
            }
            if (x < left.x()) {
                left = {x, y};
            }
        }
    }
    const auto at = [&reference](QPoint p) { return reference.pixel(p); };
    return {
        {"caption's top ink (baseline)", top, at(top), 12},
        {"caption's top (baseline)", top - QPoint(0, 1), at(top - QPoint(0, 1)), 12},
        {"caption's first ink (start)", left, at(left), 12},
        {"caption's start", left - QPoint(1, 0), at(left - QPoint(1, 0)), 12},
    };
}
} // namespace

using StripDrawing = TabStripTest;

TEST_F(StripDrawing, ANorthFacingStripDrawsEachPartWhereItsRuleSays)
{
    const Artwork art;
    const int t = art.thickness;
    const int bandTop = t; // the band lies under the tabs, along the strip's bottom edge
    const QString captions[] = {QString::fromUtf8("Voir ou redéfinir l'objectif"),
                                QStringLiteral("Texte"), QStringLiteral("Version")};

    // Scene 1: three tabs at their natural lengths, the second selected and bearing an icon;
    // the last one ends exactly where the more-tabs button begins.
    {
        const int w0 = art.natural(captions[0], false, true);
        const int w1 = art.natural(captions[1], true, true);
        const int w2 = art.natural(captions[2], false, true);
        const int x1 = w0 - art.overlap();
        const int x2 = x1 + w1 - art.overlap();
        const int length = x2 + w2 + 17;
        StripWindow window(length);
        CustomTabPanelTabs& strip = window.strip();
        auto icon = std::make_shared<Picture>(16, 16);
        icon->image().fill(iconColour);
        strip.appendTab(captions[0], true);
        strip.appendTab(captions[1], icon, true);
        strip.appendTab(captions[2], true);
        strip.setValue(1);
        const QImage image = window.render();
        const int iconX = x1 + art.leftWidth;
        const int iconY = (t - 16) / 2 + 1;

        QList<Probe> probes = {
            {"front tab drawn over its left neighbour", {x1 + 5, 12}, art.bodyAt(12)},
            {"front tab drawn over its right neighbour", {x2 + 4, 12}, art.bodyAt(12)},
            {"front tab unveiled", {x1 + 40, 2}, art.bodyAt(2)},
            {"background tab veiled", {art.leftWidth + 1, 2}, art.veiledBodyAt(2), 3},
            {"last tab shown when it ends at the room's end",
             {x2 + w2 - 12, 2},
             art.veiledBodyAt(2),
             3},
            {"tab's bottom row just above the band",
             {art.leftWidth + 1, bandTop - 1},
             art.veiledBodyAt(t - 1),
             3},
            {"band's top line along the bottom edge",
             {art.leftWidth + 1, bandTop},
             art.bandLineAt(0)},
            {"band along the bottom edge", {art.leftWidth + 1, bandTop + 1}, art.bandLineAt(1)},
            {"band's edge line at the left end", {0, bandTop + 2}, bandEdgeLine},
            {"band's edge line at the right end", {length - 1, bandTop + 2}, bandEdgeLine},
            {"band piece starts one pixel into the front tab", {x1 + 1, bandTop + 2}, art.accent},
            {"band piece ends one pixel before its end", {x1 + w1 - 2, bandTop + 2}, art.accent},
            {"no band piece under the front tab's first pixel",
             {x1, bandTop + 2},
             art.bandLineAt(2)},
            {"no band piece under the front tab's last pixel",
             {x1 + w1 - 1, bandTop + 2},
             art.bandLineAt(2)},
            {"icon's top-left corner", {iconX, iconY}, iconColour},
            {"icon's bottom-right corner", {iconX + 15, iconY + 15}, iconColour},
            {"nothing of the icon left of it", {iconX - 1, iconY + 6}, art.bodyAt(iconY + 6)},
            {"nothing of the icon above it", {iconX, iconY - 1}, art.bodyAt(iconY - 1)},
            {"nothing of the icon right of it", {iconX + 16, iconY + 6}, art.bodyAt(iconY + 6)},
            {"nothing of the icon below it", {iconX, iconY + 16}, art.bodyAt(iconY + 16)},
        };
        const int baseline =
            (t + QFontMetrics(PixelFont::make(captionFont, 13, true)).ascent()) / 2;
        probes += captionProbes(image, captions[1], {iconX + 16 + 3, baseline}, iconX + 17, t);
        expectProbes(image, probes, "three tabs");
    }

    // Scene 2: four tabs, the last of them too long to fit, in a strip made 7 pixels shorter
    // than the first three need with the overlap the layout keeps free: they lack 34 pixels,
    // shared by all four tabs (34 / 4 = 8.5, rounded away from zero to 9) but taken from the
    // three that showed, which show again at their new places.
    {
        const QString longer[] = {captions[0], QString::fromUtf8("Créer un texte en braille"),
                                  captions[2],
                                  QStringLiteral("Autoformation et aide contextuelle")};
        const int w0 = art.natural(longer[0], false, true);
        const int w1 = art.natural(longer[1], false, true);
        const int w2 = art.natural(longer[2], false, true);
        const int end = w0 + w1 + w2 - 2 * art.overlap();
        StripWindow window(636);
        CustomTabPanelTabs& strip = window.strip();
        for (const QString& caption : longer) {
            strip.appendTab(caption, true);
        }
        strip.setValue(0);
        window.render();
        EXPECT_TRUE(strip.tabAt(2)->visible());
        EXPECT_FALSE(strip.tabAt(3)->visible());
        const int length = end - 7;
        strip.resize(length, strip.height());
        const QImage image = window.render();
        const int step = 9;
        const int x1 = w0 - step - art.overlap();
        const int x2 = x1 + w1 - step - art.overlap();
        const int end2 = x2 + w2 - step;
        const QRgb background = image.pixel(length - 2, 0);
        const QList<Probe> probes = {
            {"front tab shortened by the layout after the resize",
             {w0 - step - 2, bandTop + 2},
             art.accent},
            {"front tab shortened by the rounded step shared by all tabs",
             {w0 - step - 1, bandTop + 2},
             art.bandLineAt(2)},
            {"last tab that fits shown at its new place", {end2 - 12, 2}, art.veiledBodyAt(2), 3},
            {"tab that does not fit not drawn", {end2 + 1, 2}, background},
        };
        expectProbes(image, probes, "shortened strip");
    }
}

// Vertical tabs are drawn flat and turned, south-facing ones upside down: their ends and the
// line along their outer edge must come out as the north-facing tab's, turned, pixel for
// pixel.
TEST_F(StripDrawing, EveryFacingShowsTheTabsWholeOutline)
{
    const Artwork art;
    const int t = art.thickness;
    const QString caption = QStringLiteral("Version");
    StripWindow north(300, 0);
    north.strip().appendTab(caption, true);
    const QImage flat = north.render();
    const CustomTab& flatTab = *north.strip().tabAt(0);
    const int length = flatTab.width();

    struct Facing
    {
        int facing;
        std::function<QPoint(QPoint)> turned; // from the flat tab to the tab of the facing
    };
    const Facing facings[] = {
        {1, [t](QPoint p) { return QPoint(p.x(), t - 1 - p.y()); }},
        {2, [t](QPoint p) { return QPoint(t - 1 - p.y(), p.x()); }},
        {3, [length](QPoint p) { return QPoint(p.y(), length - 1 - p.x()); }},
    };
    // The line along the outer edge, and both ends short of the close box.
    QList<QPoint> outline;
    for (int x = 0; x < length; ++x) {
        outline << QPoint(x, 0);
    }
    for (int y = 1; y < t; ++y) {
        for (int x = 0; x < art.leftWidth; ++x) {
            outline << QPoint(x, y);
        }
        for (int x = length - art.rightWidth + 1; x < length; ++x) {
            outline << QPoint(x, y);
        }
    }
    for (const Facing& f : facings) {
        StripWindow window(300, f.facing);
        window.strip().appendTab(caption, true);
        const QImage image = window.render();
        const CustomTab& tab = *window.strip().tabAt(0);
        ASSERT_EQ(f.facing < 2 ? tab.width() : tab.height(), length);
        const QPoint origin(tab.x(), tab.y());
        int differing = 0;
        QString first;
        for (const QPoint p : outline) {
            const QPoint q = origin + f.turned(p);
            const QRgb expected = flat.pixel(QPoint(flatTab.x(), flatTab.y()) + p);
            if (image.pixel(q) != expected && differing++ == 0) {
                first = QStringLiteral("(%1, %2): %3 instead of %4")
                            .arg(q.x())
                            .arg(q.y())
                            .arg(hex(image.pixel(q)), hex(expected));
            }
        }
        EXPECT_EQ(differing, 0) << "facing " << f.facing << ", first " << first.toStdString();
    }
}
