/*
 * Tests the TabPictures accessors and the edge pictures built from them. Each accessor reads the
 * PNG file of its own name from the resources folder, keeps it once found, and lets it go on
 * release; need adds a trace naming the caller and the file when a picture is missing.
 * CustomTabGlobals::leftTabImg and rightTabImg join an outline with its mask for a facing, and
 * only after setUpCaches. scaleToFit centres a picture in a box, shrinking it only when it is too
 * large.
 */
#include "tabstrip/TabPictures.h"
#include "TabStripFixtures.h"
#include "TestFolders.h"
#include "platform/Folders.h"
#include "tabstrip/CustomTabGlobals.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

using namespace TabPictures;

namespace {
// A missing picture gives an empty size, so any comparison against it fails instead of
// dereferencing null.
QSize sizeOf(Accessor accessor)
{
    const PictureRef picture = accessor();
    return picture ? picture->size() : QSize();
}

// The rectangle covered by pixels of one colour; empty when there is none.
QRect areaOf(const QImage& image, QRgb colour)
{
    // Grows as the union of the one-pixel rectangles that match.
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Compares the colour bytes only, so a match does not depend on the alpha the result
            // image carries.
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    return area;
}

PictureRef solid(int width, int height, QRgb colour)
{
    auto picture = std::make_shared<Picture>(width, height);
    picture->image().fill(colour);
    return picture;
}

// Every accessor with the file it must read.
const std::pair<Accessor, const char*> allAccessors[] = {
    {&closeBoxData, "closeBoxData.png"},
    {&closeBoxMask, "closeBoxMask.png"},
    {&closeBoxMaskClicked, "closeBoxMaskClicked.png"},
    {&closeBoxMaskOver, "closeBoxMaskOver.png"},
    {&leftTabMask, "leftTabMask.png"},
    {&leftTabMaskE, "leftTabMaskE.png"},
    {&leftTabMaskS, "leftTabMaskS.png"},
    {&leftTabMaskW, "leftTabMaskW.png"},
    {&leftTabOutline, "leftTabOutline.png"},
    {&leftTabOutlineMask, "leftTabOutlineMask.png"},
    {&leftTabOutlineMaskS, "leftTabOutlineMaskS.png"},
    {&leftTabOutlineS, "leftTabOutlineS.png"},
    {&moreTabsData, "moreTabsData.png"},
    {&moreTabsMask, "moreTabsMask.png"},
    {&moreTabsMaskClicked, "moreTabsMaskClicked.png"},
    {&moreTabsMaskOver, "moreTabsMaskOver.png"},
    {&rightTabMask, "rightTabMask.png"},
    {&rightTabMaskE, "rightTabMaskE.png"},
    {&rightTabMaskS, "rightTabMaskS.png"},
    {&rightTabMaskW, "rightTabMaskW.png"},
    {&rightTabOutline, "rightTabOutline.png"},
    {&rightTabOutlineMask, "rightTabOutlineMask.png"},
    {&rightTabOutlineMaskS, "rightTabOutlineMaskS.png"},
    {&rightTabOutlineS, "rightTabOutlineS.png"},
    {&tabBackground, "tabBackground.png"},
    {&tabBackgroundS, "tabBackgroundS.png"},
    {&tabSeparator, "tabSeparator.png"},
    {&tabSeparatorE, "tabSeparatorE.png"},
    {&tabSeparatorS, "tabSeparatorS.png"},
    {&tabSeparatorW, "tabSeparatorW.png"},
    {&tabTopMostSeparator, "tabTopMostSeparator.png"},
    {&tabTopMostSeparatorE, "tabTopMostSeparatorE.png"},
    {&tabTopMostSeparatorS, "tabTopMostSeparatorS.png"},
    {&tabTopMostSeparatorW, "tabTopMostSeparatorW.png"},
};
} // namespace

using ProgramTabPictures = TabStripTest;

// Checks the real resources folder: each of the 34 listed files exists, its accessor loads it, and
// fileNames names it.
TEST_F(ProgramTabPictures, AllThirtyFourLieInTheResourcesFolder)
{
    const QStringList names = fileNames();
    ASSERT_EQ(names.size(), 34);
    for (const auto& [accessor, file] : allAccessors) {
        EXPECT_TRUE(QFileInfo(QDir(Folders::resources()).filePath(QLatin1String(file))).isFile())
            << file;
        EXPECT_NE(accessor(), nullptr) << file;
        EXPECT_TRUE(names.contains(QLatin1String(file))) << file;
    }
}

TEST_F(ProgramTabPictures, SizesAgreeAsTheStripDrawsThem)
{
    // The thickness of a tab across the strip is taken from the height of the north-facing
    // background.
    const int thickness = sizeOf(&tabBackground).height();
    const int leftEnd = sizeOf(&leftTabOutline).width();
    const int rightEnd = sizeOf(&rightTabOutline).width();
    ASSERT_GT(leftEnd, 0);
    ASSERT_GT(rightEnd, 0);

    // The tab container gives the strip 27 pixels: a tab standing on its band.
    EXPECT_EQ(thickness + sizeOf(&tabSeparator).height(), 27);
    EXPECT_EQ(sizeOf(&tabBackgroundS).height(), thickness);

    // Each mask is the size of what it masks, since both are drawn from the top-left corner.
    const std::pair<Accessor, Accessor> masked[] = {
        {&closeBoxData, &closeBoxMask},
        {&closeBoxData, &closeBoxMaskClicked},
        {&closeBoxData, &closeBoxMaskOver},
        {&moreTabsData, &moreTabsMask},
        {&moreTabsData, &moreTabsMaskClicked},
        {&moreTabsData, &moreTabsMaskOver},
        {&leftTabOutline, &leftTabOutlineMask},
        {&leftTabOutlineS, &leftTabOutlineMaskS},
        {&rightTabOutline, &rightTabOutlineMask},
        {&rightTabOutlineS, &rightTabOutlineMaskS},
        // The south-facing edges take the place of the north-facing ones.
        {&leftTabOutline, &leftTabOutlineS},
        {&rightTabOutline, &rightTabOutlineS},
        // The silhouettes of a tab's ends cover its edge artwork.
        {&leftTabOutline, &leftTabMask},
        {&leftTabOutline, &leftTabMaskS},
        {&rightTabOutline, &rightTabMask},
        {&rightTabOutline, &rightTabMaskS},
    };
    // Both pictures of each pair must be loaded, since two empty sizes would also compare equal.
    for (const auto& [picture, mask] : masked) {
        EXPECT_EQ(sizeOf(mask), sizeOf(picture));
    }

    // Vertical tabs are as wide as horizontal ones are tall.
    EXPECT_EQ(sizeOf(&leftTabMaskE), QSize(thickness, leftEnd));
    EXPECT_EQ(sizeOf(&leftTabMaskW), QSize(thickness, leftEnd));
    EXPECT_EQ(sizeOf(&rightTabMaskE), QSize(thickness, rightEnd));
    EXPECT_EQ(sizeOf(&rightTabMaskW), QSize(thickness, rightEnd));

    // Bands are stretched along the strip; across it they all have one thickness, and the
    // piece under the front tab replaces the band exactly.
    const int band = sizeOf(&tabSeparator).height();
    // Each band is measured across the strip: height for north and south, width for east and west.
    EXPECT_EQ(sizeOf(&tabSeparatorS).height(), band);
    EXPECT_EQ(sizeOf(&tabSeparatorE).width(), band);
    EXPECT_EQ(sizeOf(&tabSeparatorW).width(), band);
    EXPECT_EQ(sizeOf(&tabTopMostSeparator).height(), band);
    EXPECT_EQ(sizeOf(&tabTopMostSeparatorS).height(), band);
    EXPECT_EQ(sizeOf(&tabTopMostSeparatorE).width(), band);
    EXPECT_EQ(sizeOf(&tabTopMostSeparatorW).width(), band);

    // The close box fits in a tab; the more-tabs button fits in the 17 pixels kept for it at
    // the strip's end, 2 pixels from its edge.
    EXPECT_LE(sizeOf(&closeBoxData).height(), thickness);
    // Strictly less than 17 wide, while up to the full thickness minus 2 in height.
    EXPECT_LT(sizeOf(&moreTabsData).width(), 17);
    EXPECT_LE(sizeOf(&moreTabsData).height() + 2, thickness);
}

using TabPictureFiles = TabStripTest;

TEST_F(TabPictureFiles, EachAccessorReadsTheFileOfItsOwnName)
{
    TestFolders folders;
    // Each file gets a different width, from 1 to 34 in list order, so a width read back shows
    // which file was read.
    int width = 1;
    for (const auto& [accessor, file] : allAccessors) {
        QImage(width++, 1, QImage::Format_RGB32)
            .save(QDir(folders.resources()).filePath(QLatin1String(file)));
    }
    // Restarted, so the second pass expects the same width the first pass wrote for each file.
    width = 1;
    for (const auto& [accessor, file] : allAccessors) {
        EXPECT_EQ(sizeOf(accessor), QSize(width++, 1)) << file;
    }
}

TEST_F(TabPictureFiles, AreLookedForUntilFoundThenKeptUntilReleased)
{
    TestFolders folders;
    const QString path = QDir(folders.resources()).filePath(QStringLiteral("tabSeparator.png"));
    // No file yet: the accessor gives null, and need gives null plus exactly one trace naming both
    // the label and the file.
    EXPECT_EQ(tabSeparator(), nullptr);
    EXPECT_EQ(need(&tabSeparator, "here"), nullptr);
    ASSERT_EQ(traces.size(), 1);
    EXPECT_TRUE(traces[0].contains(QStringLiteral("here"))) << testing::PrintToString(traces[0]);
    EXPECT_TRUE(traces[0].contains(QStringLiteral("tabSeparator.png")))
        << testing::PrintToString(traces[0]);

    QImage(8, 4, QImage::Format_RGB32).save(path);
    const PictureRef found = tabSeparator();
    ASSERT_NE(found, nullptr);
    // The file is removed, yet the accessor still returns the same picture, so it is not read
    // again.
    QFile::remove(path);
    EXPECT_EQ(tabSeparator(), found);

    // After release the picture is looked for again, and with the file gone it is null.
    release();
    EXPECT_EQ(tabSeparator(), nullptr);
}

using EdgePictures = TabStripTest;

TEST_F(EdgePictures, OnePictureServesNorthEastAndWestAnotherSouth)
{
    // Facings 0, 2 and 3 share one picture and facing 1 has its own; 4 and -1 are out of range and
    // give null.
    for (const auto& edge : {&CustomTabGlobals::leftTabImg, &CustomTabGlobals::rightTabImg}) {
        const PictureRef north = edge(0);
        ASSERT_NE(north, nullptr);
        EXPECT_EQ(edge(2), north);
        EXPECT_EQ(edge(3), north);
        EXPECT_EQ(edge(0), north);
        const PictureRef south = edge(1);
        ASSERT_NE(south, nullptr);
        EXPECT_NE(south, north);
        EXPECT_EQ(edge(1), south);
        EXPECT_EQ(edge(4), nullptr);
        EXPECT_EQ(edge(-1), nullptr);
    }
}

TEST_F(EdgePictures, CombineTheOutlineOfTheFacingWithItsMask)
{
    struct Case
    {
        // The edge function under test, called with the facing.
        PictureRef (*edge)(int);
        int facing;
        Accessor outline;
        Accessor mask;
    };
    const Case cases[] = {
        {&CustomTabGlobals::leftTabImg, 0, &leftTabOutline, &leftTabOutlineMask},
        {&CustomTabGlobals::leftTabImg, 1, &leftTabOutlineS, &leftTabOutlineMaskS},
        {&CustomTabGlobals::rightTabImg, 0, &rightTabOutline, &rightTabOutlineMask},
        {&CustomTabGlobals::rightTabImg, 1, &rightTabOutlineS, &rightTabOutlineMaskS},
    };
    for (const Case& c : cases) {
        const PictureRef edge = c.edge(c.facing);
        const PictureRef outline = c.outline();
        const PictureRef mask = c.mask();
        ASSERT_TRUE(edge && outline && mask);
        ASSERT_EQ(edge->size(), outline->size());
        ASSERT_TRUE(edge->hasMask());
        // Pixel by pixel: the mask level equals the grey of the mask picture, and the colour
        // equals the outline's.
        for (int y = 0; y < edge->height(); ++y) {
            for (int x = 0; x < edge->width(); ++x) {
                ASSERT_EQ(edge->maskLevel(x, y), qGray(mask->image().pixel(x, y)))
                    << c.facing << " at " << x << "," << y;
                ASSERT_EQ(edge->image().pixel(x, y), outline->image().pixel(x, y));
            }
        }
    }
}

TEST_F(EdgePictures, NoneOutsideTheSetUpSpanOrWithoutTheirOutline)
{
    // Once the caches are released, each edge call gives null and adds one trace, two in all.
    CustomTabGlobals::releaseCaches();
    EXPECT_EQ(CustomTabGlobals::leftTabImg(0), nullptr);
    EXPECT_EQ(CustomTabGlobals::rightTabImg(1), nullptr);
    EXPECT_EQ(traces.size(), 2);

    // With the caches set up but the resources empty, the failure is traced under the outline's
    // name.
    CustomTabGlobals::setUpCaches();
    TestFolders emptyResources;
    traces.clear();
    EXPECT_EQ(CustomTabGlobals::leftTabImg(0), nullptr);
    ASSERT_FALSE(traces.isEmpty());
    EXPECT_TRUE(traces[0].contains(QStringLiteral("leftTabOutline")))
        << testing::PrintToString(traces[0]);
}

TEST(ScaleToFit, CentresTheSourceAndScalesDownOnlyWhatIsTooLarge)
{
    const QRgb source = 0xFF0000FF;
    const QRgb background = 0xFF00FF00;
    struct Case
    {
        QSize sourceSize;
        QRect drawn; // where the source lands in the 16 x 16 box
    };
    // Traces: 12 x 12 fits and is centred at (16 - 12) / 2 = 2; 20 x 10 scales by 16 / 20 to 16 x
    // 8 at y (16 - 8) / 2 = 4; 17 x 16 scales by 16 / 17 to 16 x 15 at y 0; 100 x 3 scales by 0.16
    // to a height of 0.
    const Case cases[] = {
        {{12, 12}, {2, 2, 12, 12}},
        {{16, 16}, {0, 0, 16, 16}},
        {{20, 10}, {0, 4, 16, 8}},
        {{17, 16}, {0, 0, 16, 15}},
        // 0.64 held in single precision is just under it: 25 x 0.64 gives 15, not 16.
        {{25, 25}, {0, 0, 15, 15}},
        // Scaled to no height at all: nothing of it shows.
        {{100, 3}, {}},
    };
    for (const Case& c : cases) {
        for (const int transparency : {0, 1}) {
            const PictureRef result = CustomTabGlobals::scaleToFit(
                solid(c.sourceSize.width(), c.sourceSize.height(), source), 16, 16, transparency,
                background);
            ASSERT_NE(result, nullptr);
            EXPECT_EQ(result->size(), QSize(16, 16));
            EXPECT_EQ(result->transparent(), transparency);
            EXPECT_EQ(areaOf(result->image(), source), c.drawn)
                << testing::PrintToString(c.sourceSize);

            // The margins take the background colour only when the source was scaled, in
            // transparency mode 0; otherwise they stay white.
            const bool scaled = c.sourceSize.width() > 16 || c.sourceSize.height() > 16;
            const QRgb margin = scaled && transparency == 0 ? background : 0xFFFFFFFF;
            // Only checked when the source leaves a margin; the corner (15, 15) then lies in it,
            // as for 17 x 16 whose last row is empty.
            if (c.drawn != QRect(0, 0, 16, 16)) {
                EXPECT_EQ(result->image().pixel(15, 15), margin)
                    << testing::PrintToString(c.sourceSize) << " mode " << transparency;
            }
        }
    }
    // A null source gives null rather than an empty box.
    EXPECT_EQ(CustomTabGlobals::scaleToFit(nullptr, 16, 16, 1, background), nullptr);
}

TEST(ScaleToFit, LeavesTheSourceUnchanged)
{
    const PictureRef source = solid(32, 20, 0xFF0000FF);
    const QImage before = source->image();
    const PictureRef fitted = CustomTabGlobals::scaleToFit(source, 16, 16, 0, 0xFFFF0000);
    // The result is a new picture, and the source's pixels are left unchanged.
    EXPECT_NE(fitted, source);
    EXPECT_EQ(source->image(), before);
}
