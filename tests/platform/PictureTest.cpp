/*
 * Checks Picture, an image paired with an optional mask whose levels set the opacity of the
 * composed image. A mask level of 0 means fully opaque and 255 fully transparent, with the levels
 * between giving partial opacity. The image can also be drawn onto a painter.
 */
#include "platform/Picture.h"

#include <QPainter>
#include <gtest/gtest.h>

TEST(Picture, ANewPictureIsWhiteAndOpaqueWithoutMask)
{
    Picture picture(5, 4);
    EXPECT_EQ(picture.size(), QSize(5, 4));
    EXPECT_FALSE(picture.hasMask());
    EXPECT_EQ(picture.composed().pixel(2, 2), qRgba(255, 255, 255, 255));
    // Asking with false does not create the mask, and none exists yet, so the result is null.
    EXPECT_TRUE(picture.mask(false).isNull());
}

TEST(Picture, AMaskMadeOnRequestStartsFullyOpaque)
{
    Picture picture(3, 3);
    picture.image().fill(Qt::blue);
    // Asking without an argument creates the mask.
    QImage& mask = picture.mask();
    EXPECT_TRUE(picture.hasMask());
    EXPECT_EQ(mask.size(), QSize(3, 3));
    EXPECT_EQ(picture.maskLevel(1, 1), 0);
    EXPECT_EQ(qAlpha(picture.composed().pixel(1, 1)), 255);
}

TEST(Picture, MaskLevelsSetTheOpacity)
{
    struct Case
    {
        QRgb level;
        int alpha;
    };
    // &h888888 is the veil the tab strip uses: about 47 % opaque.
    const Case cases[] = {{0x000000, 255}, {0xFFFFFF, 0}, {0x888888, 119}};
    for (const Case& c : cases) {
        Picture picture(2, 2);
        picture.image().fill(Qt::black);
        picture.mask().fill(c.level);
        EXPECT_EQ(qAlpha(picture.composed().pixel(0, 0)), c.alpha) << std::hex << c.level;
    }
}

TEST(Picture, TransparencyModeOneHidesWhitePixelsOnly)
{
    Picture picture(2, 1);
    picture.image().setPixel(1, 0, qRgb(10, 20, 30));
    // Pixel (0,0) is still white from the new picture, so it alone turns transparent.
    picture.setTransparent(1);
    const QImage composed = picture.composed();
    EXPECT_EQ(qAlpha(composed.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(composed.pixel(1, 0)), 255);
}

TEST(Picture, DrawingIntoTheMaskReplacesItsLevels)
{
    Picture shape(4, 1);
    shape.mask().fill(Qt::white);
    {
        QPainter painter(&shape.mask());
        painter.fillRect(QRect(1, 0, 2, 1), Qt::black);
    }
    EXPECT_EQ(shape.maskLevel(0, 0), 255);
    EXPECT_EQ(shape.maskLevel(1, 0), 0);

    QImage target(4, 1, QImage::Format_ARGB32);
    target.fill(Qt::red);
    shape.image().fill(Qt::green);
    QPainter painter(&target);
    shape.draw(painter, 0, 0);
    painter.end();
    // Column 0 is transparent in the mask, so the red target still shows there; column 1 is
    // opaque, so it shows green.
    EXPECT_EQ(target.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(1, 0), qRgb(0, 255, 0));
}
