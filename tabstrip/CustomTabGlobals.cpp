#include "tabstrip/CustomTabGlobals.h"

#include "support/bibliotheque_v2.h"
#include "tabstrip/TabPictures.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <memory>

namespace CustomTabGlobals {
namespace {
// Slot 0: the edge for the north, east and west facings; slot 1: the south facing; slot 2 is
// never used. Created by the start-up pass, released by the closing pass; in between, slots
// are only filled.
using EdgeCache = std::array<PictureRef, 3>;
std::unique_ptr<EdgeCache> leftTabPic;
std::unique_ptr<EdgeCache> rightTabPic;

struct EdgeSource
{
    TabPictures::Accessor outline;
    TabPictures::Accessor outlineMask;
};

PictureRef edgePicture(EdgeCache* cache, int facing, const EdgeSource& north,
                       const EdgeSource& south, const char* place)
{
    if (!isValidFacing(facing)) {
        return nullptr;
    }
    if (!cache) {
        bibliotheque_v2::msgdebug(
            QStringLiteral("Cache des bords absent en %1").arg(QLatin1String(place)));
        return nullptr;
    }
    const bool southFacing = facing == facingSouth;
    const EdgeSource& source = southFacing ? south : north;
    const PictureRef outline = TabPictures::need(source.outline, place);
    const PictureRef outlineMask = TabPictures::need(source.outlineMask, place);
    if (!outline || !outlineMask) {
        return nullptr;
    }
    PictureRef& entry = (*cache)[southFacing ? 1 : 0];
    if (!entry) {
        entry = std::make_shared<Picture>(outline->width(), outline->height());
    }
    // Drawn again at every call, over what the entry holds: the outlines are opaque, so the
    // result is the same each time.
    {
        QPainter painter(&entry->mask());
        outlineMask->draw(painter, 0, 0);
    }
    {
        QPainter painter(&entry->image());
        outline->draw(painter, 0, 0);
    }
    return entry;
}
} // namespace

PictureRef leftTabImg(int facing)
{
    using namespace TabPictures;
    return edgePicture(leftTabPic.get(), facing, {&leftTabOutline, &leftTabOutlineMask},
                       {&leftTabOutlineS, &leftTabOutlineMaskS}, "CustomTabGlobals.leftTabImg");
}

PictureRef rightTabImg(int facing)
{
    using namespace TabPictures;
    return edgePicture(rightTabPic.get(), facing, {&rightTabOutline, &rightTabOutlineMask},
                       {&rightTabOutlineS, &rightTabOutlineMaskS}, "CustomTabGlobals.rightTabImg");
}

PictureRef scaleToFit(const PictureRef& source, int width, int height, int transparency,
                      QRgb background)
{
    if (!source) {
        return nullptr;
    }
    auto result = std::make_shared<Picture>(width, height);
    const int sourceWidth = source->width();
    const int sourceHeight = source->height();
    if (sourceWidth <= width && sourceHeight <= height) {
        // Fits: centred at natural size; the margins keep the new picture's white.
        QPainter painter(&result->image());
        source->draw(painter, static_cast<int>((width - sourceWidth) / 2.0),
                     static_cast<int>((height - sourceHeight) / 2.0));
    } else {
        // The factor is held in single precision, as the drawing sizes are meant to come out:
        // 25 x 0.64f is just under 16, so a 25-pixel square becomes 15 pixels.
        const float factor = static_cast<float>(std::min(
            static_cast<double>(width) / sourceWidth, static_cast<double>(height) / sourceHeight));
        const int drawnWidth = static_cast<int>(sourceWidth * static_cast<double>(factor));
        const int drawnHeight = static_cast<int>(static_cast<double>(factor) * sourceHeight);
        const int left = static_cast<int>((width - drawnWidth) / 2.0);
        const int top = static_cast<int>((height - drawnHeight) / 2.0);
        QPainter painter(&result->image());
        if (transparency == 0) {
            painter.fillRect(QRect(0, 0, width, height), QColor::fromRgb(background));
        }
        if (drawnWidth > 0 && drawnHeight > 0) {
            source->draw(painter, QRect(left, top, drawnWidth, drawnHeight),
                         QRect(0, 0, sourceWidth, sourceHeight));
        }
    }
    result->setTransparent(transparency);
    return result;
}

void setUpCaches()
{
    leftTabPic = std::make_unique<EdgeCache>();
    rightTabPic = std::make_unique<EdgeCache>();
}

void releaseCaches()
{
    leftTabPic.reset();
    rightTabPic.reset();
    TabPictures::release();
}

} // namespace CustomTabGlobals
