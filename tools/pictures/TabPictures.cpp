#include "TabPictures.h"

#include "PictureWriter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace {
// Sizes shared by the pictures; the strip's thickness is tabThickness + bandThickness.
constexpr int tabThickness = 23; // height of a tab body
constexpr int endWidth = 10;     // width of a tab's left and right ends (the tabs' overlap)
constexpr int bandThickness = 4; // height of the separator band the tabs stand on
constexpr int bandLength = 8;    // bands and bodies are stretched along the strip
constexpr int closeBoxSize = 14;
constexpr int moreTabsSize = 13;

const QColor border(0x8A, 0x97, 0xA8);
const QColor bodyTop(0xFF, 0xFF, 0xFF);
const QColor bodyBottom(0xE4, 0xE9, 0xEF);
const QColor bandFill(0xD5, 0xDC, 0xE5);
const QColor selectedAccent(0x2F, 0x5B, 0x8C);
const QColor closeDisc(0xC0, 0x50, 0x4D);
const QColor closeCross(0x4A, 0x4A, 0x4A);
const QColor chevronInk(0x3D, 0x4F, 0x66);

// A mask level: 0 fully opaque (black) to 255 fully transparent (white).
QColor level(int grey)
{
    return QColor(grey, grey, grey);
}

QImage blank(int width, int height, const QColor& fill)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// Quarter turns: the east-facing strip is the north-facing one turned clockwise, so a tab's
// left end comes to the top; the west-facing one is turned the other way.
QImage turnedClockwise(const QImage& image)
{
    return image.transformed(QTransform().rotate(90));
}

QImage turnedCounterClockwise(const QImage& image)
{
    return image.transformed(QTransform().rotate(-90));
}

QImage flippedVertically(const QImage& image)
{
    return image.mirrored(false, true);
}

QImage mirroredHorizontally(const QImage& image)
{
    return image.mirrored(true, false);
}

// The left end of a north-facing tab: a slope from the base up to a rounded top corner.
QPainterPath leftEndShape()
{
    QPainterPath shape;
    shape.moveTo(0, tabThickness);
    shape.lineTo(5.5, 4.5);
    shape.quadTo(6.8, 0, endWidth, 0);
    shape.lineTo(endWidth, tabThickness);
    shape.closeSubpath();
    return shape;
}

// The edge line along that slope, kept just inside the shape.
QPainterPath leftEdgeLine()
{
    QPainterPath line;
    line.moveTo(0.6, tabThickness);
    line.lineTo(6.1, 4.9);
    line.quadTo(7.3, 0.5, endWidth + 1, 0.5);
    return line;
}

QImage leftEndMask()
{
    QImage image = blank(endWidth, tabThickness, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(leftEndShape(), Qt::black);
    return image;
}

QImage leftOutlineMask()
{
    QImage image = blank(endWidth, tabThickness, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(leftEdgeLine(), QPen(Qt::black, 1.2));
    return image;
}

// The outlines are opaque: their mask alone decides what shows.
QImage outline()
{
    return blank(endWidth, tabThickness, border);
}

// A tab body: a line along the top, a light highlight under it, then a soft gradient.
QImage tabBody()
{
    QImage image = blank(bandLength, tabThickness, bodyTop);
    QPainter painter(&image);
    QLinearGradient gradient(0, 2, 0, tabThickness);
    gradient.setColorAt(0.0, bodyTop);
    gradient.setColorAt(1.0, bodyBottom);
    painter.fillRect(QRect(0, 2, bandLength, tabThickness - 2), gradient);
    painter.fillRect(QRect(0, 0, bandLength, 1), border);
    return image;
}

// The band under a north-facing row of tabs: a line where the tabs stand, then a light fill.
QImage band()
{
    QImage image = blank(bandLength, bandThickness, bandFill);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, bandLength, 1), border);
    return image;
}

// The piece of band under the selected tab: a dark accent that marks it.
QImage selectedBand()
{
    return blank(bandLength, bandThickness, selectedAccent);
}

// The close box: a cross on a disc. At rest only the cross shows; under the pointer the disc
// shows with the cross cut out of it (the light oval behind shows through), stronger when
// pressed.
QPainterPath closeCrossPath()
{
    QPainterPath cross;
    cross.moveTo(4.5, 4.5);
    cross.lineTo(9.5, 9.5);
    cross.moveTo(9.5, 4.5);
    cross.lineTo(4.5, 9.5);
    return cross;
}

QImage closeBoxPicture()
{
    QImage image = blank(closeBoxSize, closeBoxSize, closeDisc);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(closeCrossPath(), QPen(closeCross, 2.2, Qt::SolidLine, Qt::RoundCap));
    return image;
}

QImage closeBoxRestMask()
{
    QImage image = blank(closeBoxSize, closeBoxSize, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(closeCrossPath(), QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap));
    return image;
}

QImage closeBoxDiscMask(int discLevel)
{
    QImage image = blank(closeBoxSize, closeBoxSize, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(level(discLevel));
    painter.drawEllipse(QRectF(0.5, 0.5, closeBoxSize - 1, closeBoxSize - 1));
    painter.strokePath(closeCrossPath(), QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    return image;
}

// The more-tabs button: a double chevron pointing right, faint at rest, dark under the
// pointer, on a tinted disc when pressed.
QPainterPath chevronPath()
{
    QPainterPath chevron;
    for (const double left : {3.0, 7.0}) {
        chevron.moveTo(left, 3.5);
        chevron.lineTo(left + 3, 6.5);
        chevron.lineTo(left, 9.5);
    }
    return chevron;
}

QImage moreTabsPicture()
{
    return blank(moreTabsSize, moreTabsSize, chevronInk);
}

QImage moreTabsMask(int chevronLevel, int discLevel)
{
    QImage image = blank(moreTabsSize, moreTabsSize, Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (discLevel < 255) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(level(discLevel));
        painter.drawEllipse(QRectF(0.5, 0.5, moreTabsSize - 1, moreTabsSize - 1));
    }
    painter.strokePath(chevronPath(),
                       QPen(level(chevronLevel), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return image;
}
} // namespace

QList<TabPictureFile> drawTabPictures()
{
    const QImage leftMask = leftEndMask();
    const QImage rightMask = mirroredHorizontally(leftMask);
    const QImage leftLine = leftOutlineMask();
    const QImage rightLine = mirroredHorizontally(leftLine);
    const QImage body = tabBody();
    const QImage plainBand = band();
    const QImage accent = selectedBand();

    // A south-facing row hangs from its band: every horizontal piece upside down. The east and
    // west columns turn the north-facing pieces a quarter turn each way (their tabs are drawn
    // flat with the north-facing ends and bodies, then turned, so only the masks and bands
    // need turned copies).
    return {
        {QStringLiteral("closeBoxData.png"), closeBoxPicture()},
        {QStringLiteral("closeBoxMask.png"), closeBoxRestMask()},
        {QStringLiteral("closeBoxMaskClicked.png"), closeBoxDiscMask(0x00)},
        {QStringLiteral("closeBoxMaskOver.png"), closeBoxDiscMask(0x60)},
        {QStringLiteral("leftTabMask.png"), leftMask},
        {QStringLiteral("leftTabMaskE.png"), turnedClockwise(leftMask)},
        {QStringLiteral("leftTabMaskS.png"), flippedVertically(leftMask)},
        {QStringLiteral("leftTabMaskW.png"), turnedCounterClockwise(leftMask)},
        {QStringLiteral("leftTabOutline.png"), outline()},
        {QStringLiteral("leftTabOutlineMask.png"), leftLine},
        {QStringLiteral("leftTabOutlineMaskS.png"), flippedVertically(leftLine)},
        {QStringLiteral("leftTabOutlineS.png"), outline()},
        {QStringLiteral("moreTabsData.png"), moreTabsPicture()},
        {QStringLiteral("moreTabsMask.png"), moreTabsMask(0x70, 255)},
        {QStringLiteral("moreTabsMaskClicked.png"), moreTabsMask(0x00, 0xB0)},
        {QStringLiteral("moreTabsMaskOver.png"), moreTabsMask(0x00, 255)},
        {QStringLiteral("rightTabMask.png"), rightMask},
        {QStringLiteral("rightTabMaskE.png"), turnedClockwise(rightMask)},
        {QStringLiteral("rightTabMaskS.png"), flippedVertically(rightMask)},
        {QStringLiteral("rightTabMaskW.png"), turnedCounterClockwise(rightMask)},
        {QStringLiteral("rightTabOutline.png"), outline()},
        {QStringLiteral("rightTabOutlineMask.png"), rightLine},
        {QStringLiteral("rightTabOutlineMaskS.png"), flippedVertically(rightLine)},
        {QStringLiteral("rightTabOutlineS.png"), outline()},
        {QStringLiteral("tabBackground.png"), body},
        {QStringLiteral("tabBackgroundS.png"), flippedVertically(body)},
        {QStringLiteral("tabSeparator.png"), plainBand},
        {QStringLiteral("tabSeparatorE.png"), turnedClockwise(plainBand)},
        {QStringLiteral("tabSeparatorS.png"), flippedVertically(plainBand)},
        {QStringLiteral("tabSeparatorW.png"), turnedCounterClockwise(plainBand)},
        {QStringLiteral("tabTopMostSeparator.png"), accent},
        {QStringLiteral("tabTopMostSeparatorE.png"), turnedClockwise(accent)},
        {QStringLiteral("tabTopMostSeparatorS.png"), flippedVertically(accent)},
        {QStringLiteral("tabTopMostSeparatorW.png"), turnedCounterClockwise(accent)},
    };
}

bool writeTabPictures(const QString& folder)
{
    for (const TabPictureFile& picture : drawTabPictures()) {
        if (!writePicture(picture.image, folder, picture.fileName)) {
            return false;
        }
    }
    return true;
}
