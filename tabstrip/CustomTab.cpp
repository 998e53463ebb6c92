#include "tabstrip/CustomTab.h"

#include "platform/PixelFont.h"
#include "support/bibliotheque_v2.h"
#include "tabstrip/CustomTabGlobals.h"
#include "tabstrip/TabPictures.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

namespace {
constexpr QRgb black = 0xFF000000;
constexpr QRgb grey = 0xFF888888;
constexpr QRgb white = 0xFFFFFFFF;
constexpr int iconBox = 16;
constexpr int shortestImposedLength = 80;
// The longest picture a painter draws into: no tab is built longer, whatever its caption.
constexpr int longestDrawable = 32767;
// The room around the caption: 3 pixels before it and 4 after.
constexpr int captionMargins = 7;
const QString captionFont = QStringLiteral("System");

bool isHorizontal(int facing)
{
    return facing == facingNorth || facing == facingSouth;
}

// A caption as far as it can show: the whole of it, or a prefix just wider than the limit
// when it is wider, so that a caption of any length costs no more than a tab can show.
struct BoundedCaption
{
    QString text;
    int width = 0;
};

BoundedCaption boundCaption(const QString& caption, int size, bool bold, int limit)
{
    for (qsizetype length = 64;; length *= 2) {
        if (length >= caption.size()) {
            return {caption,
                    bibliotheque_v2::string_width(caption, captionFont, size, bold, false)};
        }
        // Never cut between the two halves of a character.
        if (caption.at(length - 1).isHighSurrogate()) {
            ++length;
        }
        const QString prefix = caption.left(length);
        const int width = bibliotheque_v2::string_width(prefix, captionFont, size, bold, false);
        if (width > limit) {
            return {prefix, width};
        }
    }
}
} // namespace

// The pictures and measures one build needs, gathered first so that a missing picture stops
// the build before anything is replaced.
struct CustomTab::Parts
{
    PictureRef background;
    PictureRef startMask; // drawn at the tab's left end (top end for vertical tabs)
    PictureRef endMask;   // drawn at the other end
    PictureRef leftEdge;
    PictureRef rightEdge;
    int leftWidth = 0;  // width of the left outline: the inset of icon and caption
    int rightWidth = 0; // width of the right outline
    int closeWidth = 0;
    int closeHeight = 0;
    int thickness = 0;
};

CustomTab::CustomTab(const QString& caption, bool closeBox, int facing, int longest)
    : CustomTab(caption, nullptr, closeBox, facing, longest)
{}

CustomTab::CustomTab(const QString& caption, PictureRef icon, bool closeBox, int facing,
                     int longest)
    : iconPic(std::move(icon)), captionStr(caption), tabFacing(facing),
      longestLength(std::max(longest, 0))
{
    if (!isValidFacing(facing)) {
        bibliotheque_v2::msgdebug(
            QStringLiteral("Orientation refusée en CustomTab.Constructor : %1").arg(facing));
    }
    if (closeBox) {
        makeCloseBox();
    }
    buildTab();
}

CustomTab::~CustomTab() = default;

void CustomTab::makeCloseBox()
{
    using namespace TabPictures;
    closeBoxButton = std::make_unique<LittleMiscButton>(closeBoxData(), closeBoxMask(),
                                                        closeBoxMaskOver(), closeBoxMaskClicked());
}

void CustomTab::setCaption(const QString& value)
{
    if (value.compare(captionStr, Qt::CaseInsensitive) == 0) {
        return;
    }
    captionStr = value;
    buildTab(0, true);
}

void CustomTab::setIcon(PictureRef value)
{
    iconPic = std::move(value);
    buildTab(0, true);
}

void CustomTab::setCloseBox(bool value)
{
    if (value == closeBox()) {
        return;
    }
    if (value) {
        makeCloseBox();
    } else {
        closeBoxButton.reset();
    }
    buildTab(0, true);
}

void CustomTab::setLongest(int value)
{
    value = std::max(value, 0);
    if (value == longestLength) {
        return;
    }
    longestLength = value;
    buildTab(imposedLength, false);
}

int CustomTab::upperBound() const
{
    return longestLength > 0 ? std::min(longestLength, longestDrawable) : longestDrawable;
}

int CustomTab::width() const
{
    return tabPicture ? tabPicture->width() : 0;
}

void CustomTab::setWidth(int value)
{
    if (value != width()) {
        buildTab(value, false);
    }
}

int CustomTab::height() const
{
    return tabPicture ? tabPicture->height() : 0;
}

void CustomTab::setHeight(int value)
{
    if (value != height()) {
        buildTab(value, false);
    }
}

PictureRef CustomTab::backPattern() const
{
    switch (tabFacing) {
    case facingNorth:
    case facingEast:
    case facingWest:
        return TabPictures::need(&TabPictures::tabBackground, "CustomTab.backPattern");
    case facingSouth:
        return TabPictures::need(&TabPictures::tabBackgroundS, "CustomTab.backPattern");
    default:
        return nullptr;
    }
}

bool CustomTab::gatherParts(Parts& parts, const char* place) const
{
    using namespace TabPictures;
    parts.thickness = heightOf(&tabBackground, place);
    parts.leftWidth = widthOf(&leftTabOutline, place);
    parts.rightWidth = widthOf(&rightTabOutline, place);
    if (closeBoxButton) {
        const PictureRef box = need(&closeBoxData, place);
        parts.closeWidth = box ? box->width() : 0;
        parts.closeHeight = box ? box->height() : 0;
        if (!box) {
            return false;
        }
    }
    switch (tabFacing) {
    case facingNorth:
        parts.startMask = need(&leftTabMask, place);
        parts.endMask = need(&rightTabMask, place);
        break;
    case facingSouth:
        parts.startMask = need(&leftTabMaskS, place);
        parts.endMask = need(&rightTabMaskS, place);
        break;
    case facingEast:
        parts.startMask = need(&leftTabMaskE, place);
        parts.endMask = need(&rightTabMaskE, place);
        break;
    case facingWest:
        // Built flat and turned counter-clockwise: the tab's right end comes to the top.
        parts.startMask = need(&rightTabMaskW, place);
        parts.endMask = need(&leftTabMaskW, place);
        break;
    default:
        return false;
    }
    // Vertical tabs are drawn flat, on the north-facing body.
    parts.background = isHorizontal(tabFacing) ? backPattern() : need(&tabBackground, place);
    parts.leftEdge = CustomTabGlobals::leftTabImg(tabFacing);
    parts.rightEdge = CustomTabGlobals::rightTabImg(tabFacing);
    return parts.thickness > 0 && parts.leftWidth > 0 && parts.rightWidth > 0 && parts.startMask &&
           parts.endMask && parts.background && parts.leftEdge && parts.rightEdge;
}

int CustomTab::optimumSize(const Parts& parts)
{
    if (iconPic && (iconPic->width() > iconBox || iconPic->height() > iconBox)) {
        iconPic = CustomTabGlobals::scaleToFit(iconPic, iconBox, iconBox, 1, white);
    }
    const int iconAllowance = iconPic ? iconBox : 0;
    const int closeAllowance = closeBoxButton ? parts.closeWidth : 0;
    // Vertical tabs draw their caption smaller but are measured in the horizontal font.
    const int captionWidth = boundCaption(captionStr, 13, true, upperBound()).width;
    return iconAllowance + parts.leftWidth + closeAllowance + parts.rightWidth + captionWidth +
           captionMargins;
}

int CustomTab::buildLength(const Parts& parts, int requested)
{
    const int natural = optimumSize(parts);
    int length = natural;
    if (requested > 0) {
        length =
            static_cast<int>(std::max<double>(shortestImposedLength, std::min(requested, natural)));
    }
    // Never longer than the strip can show.
    return std::max(std::min(length, upperBound()), 1);
}

bool CustomTab::lengthUnchanged(int length, bool force) const
{
    if (!tabPicture || force) {
        return false;
    }
    const int current = isHorizontal(tabFacing) ? tabPicture->width() : tabPicture->height();
    return current == length;
}

void CustomTab::buildTab(int length, bool force)
{
    imposedLength = length;
    if (isHorizontal(tabFacing)) {
        buildTabHorizontal(length, force);
    } else if (isValidFacing(tabFacing)) {
        buildTabVertical(length, force);
    }
}

void CustomTab::makeShapeAndVeil(int width, int height)
{
    hitOverlay = std::make_shared<Picture>(width, height);
    hitOverlay->mask().fill(grey);
    hitOverlay->image().fill(black);
    hitOverlayFill = black;
    tabPicture = std::make_shared<Picture>(width, height);
}

void CustomTab::drawContent(Picture& target, const Parts& parts, int fontSize, bool bold)
{
    const int length = target.width();
    const int thickness = target.height();
    QPainter painter(&target.image());
    const PictureRef& background = parts.background;
    background->draw(painter, QRect(0, 0, length, thickness),
                     QRect(0, 0, background->width(), background->height()));
    parts.leftEdge->draw(painter, 0, 0);
    parts.rightEdge->draw(painter, length - parts.rightEdge->width(),
                          thickness - parts.rightEdge->height());

    int captionX = parts.leftWidth + 3;
    if (iconPic) {
        iconPic->draw(painter, parts.leftWidth,
                      static_cast<int>((thickness - iconPic->height()) / 2.0 + 1));
        captionX = parts.leftWidth + iconPic->width() + 3;
    }

    const int iconAllowance = iconPic ? iconBox : 0;
    const int closeAllowance = closeBoxButton ? parts.closeWidth : 0;
    const int room = length - (parts.leftWidth + iconAllowance + captionMargins + closeAllowance +
                               parts.rightWidth);
    const QFont font = PixelFont::make(captionFont, fontSize, bold);
    // Measured with the font it is drawn with: shortened only when it really does not fit.
    const BoundedCaption measured = boundCaption(captionStr, fontSize, bold, std::max(room, 0));
    QString shown = measured.text;
    if (measured.width > room) {
        shown = QFontMetricsF(font).elidedText(measured.text, Qt::ElideRight, std::max(room, 0));
    }
    const int baseline = static_cast<int>((thickness + QFontMetrics(font).ascent()) / 2.0);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(captionX, baseline), shown);
    captionShown = shown;
    captionLeft = captionX;
}

void CustomTab::buildTabHorizontal(int length, bool force)
{
    Parts parts;
    if (!gatherParts(parts, "CustomTab.buildTabHorizontal")) {
        return;
    }
    const int tabLength = buildLength(parts, length);
    if (lengthUnchanged(tabLength, force)) {
        return;
    }
    const int width = tabLength;
    const int height = parts.thickness;

    makeShapeAndVeil(width, height);
    {
        QPainter painter(&tabPicture->mask());
        parts.startMask->draw(painter, 0, 0);
        parts.endMask->draw(painter, width - parts.endMask->width(), 0);
    }
    tabData = std::make_shared<Picture>(width, height);
    drawContent(*tabData, parts, 13, true);

    if (closeBoxButton) {
        closeBoxButton->setX(width - parts.rightWidth - parts.closeWidth);
        closeBoxButton->setY(static_cast<int>((height - parts.closeHeight) / 2.0 + 1));
    }
}

void CustomTab::buildTabVertical(int length, bool force)
{
    Parts parts;
    if (!gatherParts(parts, "CustomTab.buildTabVertical")) {
        return;
    }
    const int tabLength = buildLength(parts, length);
    if (lengthUnchanged(tabLength, force)) {
        return;
    }
    const int thickness = parts.thickness;

    makeShapeAndVeil(thickness, tabLength);
    {
        QPainter painter(&tabPicture->mask());
        parts.startMask->draw(painter, 0, 0);
        parts.endMask->draw(painter, 0, tabLength - parts.endMask->height());
    }

    // The tab laid flat, then turned a quarter turn: clockwise for the east facing (its start
    // at the top, the caption reading downward), counter-clockwise for the west facing. Turned
    // about the centre of the upright tab, every pixel lands on a pixel, just where the turned
    // masks and close box expect it: the outline shows whole.
    Picture flat(tabLength, thickness);
    drawContent(flat, parts, 11, false);
    tabData = std::make_shared<Picture>(thickness, tabLength);
    {
        QPainter painter(&tabData->image());
        painter.translate(thickness / 2.0, tabLength / 2.0);
        painter.rotate(tabFacing == facingEast ? 90 : -90);
        painter.drawImage(QPointF(-tabLength / 2.0, -thickness / 2.0), flat.image());
    }

    if (closeBoxButton) {
        const int across = static_cast<int>((thickness - parts.closeWidth) / 2.0);
        if (tabFacing == facingEast) {
            closeBoxButton->setX(across);
            closeBoxButton->setY(tabLength - parts.rightWidth - parts.closeWidth);
        } else {
            closeBoxButton->setX(across + 1);
            closeBoxButton->setY(parts.rightWidth);
        }
    }
}

void CustomTab::paint(QPainter& g, bool front)
{
    if (!isShown || !tabPicture || !tabData) {
        return;
    }
    {
        // Every paint starts again from the content, so veils never pile up.
        QPainter painter(&tabPicture->image());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, tabData->image());
    }
    const auto drawVeil = [this](QRgb fill) {
        if (hitOverlayFill != fill) {
            hitOverlay->image().fill(fill);
            hitOverlayFill = fill;
        }
        QPainter painter(&tabPicture->image());
        hitOverlay->draw(painter, 0, 0);
    };
    if (!front) {
        drawVeil(mouseHit ? black : grey);
    }
    if (!isEnabled) {
        drawVeil(white);
    }

    tabPicture->draw(g, locX, locY);
    if (closeBoxButton) {
        closeBoxButton->paint(g, locX, locY);
    }
    if (!front) {
        return;
    }

    // The piece of band across the front tab's base, which joins it to the page.
    using namespace TabPictures;
    const char* place = "CustomTab.paint";
    const QPaintDevice* device = g.device();
    const int areaWidth = device ? device->width() : 0;
    const int areaHeight = device ? device->height() : 0;
    PictureRef piece;
    QRect destination;
    switch (tabFacing) {
    case facingNorth:
        if ((piece = need(&tabTopMostSeparator, place))) {
            destination =
                QRect(locX + 1, areaHeight - piece->height(), width() - 2, piece->height());
        }
        break;
    case facingSouth:
        if ((piece = need(&tabTopMostSeparatorS, place))) {
            destination = QRect(locX + 1, 0, width() - 2, piece->height());
        }
        break;
    case facingEast:
        if ((piece = need(&tabTopMostSeparatorE, place))) {
            destination = QRect(0, locY + 1, piece->width(), height() - 2);
        }
        break;
    case facingWest:
        if ((piece = need(&tabTopMostSeparatorW, place))) {
            destination = QRect(areaWidth - piece->width(), locY + 1, piece->width(), height() - 2);
        }
        break;
    default:
        break;
    }
    if (piece && destination.isValid()) {
        piece->draw(g, destination, QRect(QPoint(0, 0), piece->size()));
    }
}

bool CustomTab::hit(int px, int py) const
{
    // A tab whose pictures could not be built has no extent at all.
    return tabPicture && isShown && isEnabled && px >= locX && px <= locX + width() && py >= locY &&
           py <= locY + height();
}

bool CustomTab::isClosing() const
{
    return closing;
}

bool CustomTab::mouseDown(int px, int py)
{
    closing = false;
    // A hidden or disabled tab's close box takes no press, nor that of a tab never built.
    if (closeBoxButton && tabPicture && isShown && isEnabled) {
        closing = closeBoxButton->mouseDown(px - locX, py - locY);
        if (closing) {
            // The pointer is over the box even when no move came first (a tab that slid under
            // a still pointer): the release over it then counts as a click.
            closeBoxButton->mouseMove(px - locX, py - locY);
        }
    }
    return hit(px, py) || closing;
}

bool CustomTab::mouseDrag(int px, int py)
{
    if (!isShown || !isEnabled) {
        return false;
    }
    if (closeBoxButton && closing) {
        if (closeBoxButton->mouseMove(px - locX, py - locY)) {
            closeBoxButton->mouseDrag(px - locX, py - locY);
            return true;
        }
        return false;
    }
    const bool before = mouseHit;
    mouseHit = hit(px, py);
    return mouseHit != before;
}

bool CustomTab::mouseUp(int px, int py)
{
    mouseHit = false;
    if (closeBoxButton && closing) {
        closing = false;
        // Released through a point outside the box: true exactly when it showed its hover
        // look, that is when the pointer was last seen over it.
        return closeBoxButton->mouseUp(-1, -1);
    }
    return hit(px, py);
}

bool CustomTab::mouseMove(int px, int py)
{
    if (!closeBoxButton || !tabPicture) {
        return false;
    }
    if (!isShown || !isEnabled) {
        // Told the pointer is away: it cannot light up, and a lit box goes out.
        return closeBoxButton->mouseMove(-1, -1);
    }
    return closeBoxButton->mouseMove(px - locX, py - locY);
}
