#include "tabstrip/CustomTab.h"
#include "TabStripFixtures.h"
#include "support/bibliotheque_v2.h"
#include "tabstrip/CustomTabGlobals.h"
#include "tabstrip/TabPictures.h"

#include <QPainter>

namespace {
PictureRef icon(int width, int height, QRgb colour = 0xFFFF0000)
{
    auto picture = std::make_shared<Picture>(width, height);
    picture->image().fill(colour);
    return picture;
}

bool horizontal(int facing)
{
    return facing == 0 || facing == 1;
}

int lengthOf(const CustomTab& tab)
{
    return horizontal(tab.facing()) ? tab.width() : tab.height();
}

int captionWidth(const QString& caption, int size = 13, bool bold = true)
{
    return bibliotheque_v2::string_width(caption, QStringLiteral("System"), size, bold, false);
}

// Paints the tab on white into a 100 x 40 canvas (or a larger one) and returns the canvas.
QImage painted(CustomTab& tab, bool front, QSize canvasSize = QSize(100, 40))
{
    QImage canvas(canvasSize, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    tab.paint(painter, front);
    return canvas;
}

int grey(QRgb pixel)
{
    return qRed(pixel);
}
} // namespace

// Tabs drawn from plain pictures of chosen sizes (see PictureSizes), so that lengths are
// round numbers: an empty caption measures 0.
class CustomTabTest : public TabStripTest
{
protected:
    void usePictures(const PictureSizes& sizes)
    {
        CustomTabGlobals::releaseCaches();
        CustomTabGlobals::setUpCaches();
        writePlainPictures(folders, sizes);
    }

    TestFolders folders;
};

TEST_F(CustomTabTest, NaturalLengthAddsTheEndsTheIconTheCloseBoxAndTheCaption)
{
    usePictures({}); // ends of 10 and 10, close box 12 wide, body 20 thick
    struct Case
    {
        QString caption;
        QSize iconSize; // empty: no icon
        bool closeBox;
        int expected;
    };
    const Case cases[] = {
        {QString(), {}, false, 10 + 10 + 7},
        {QString(), {}, true, 10 + 10 + 7 + 12},
        // With an icon its allowance is 16 whatever its size.
        {QString(), {12, 12}, false, 16 + 10 + 10 + 7},
        {QString(), {32, 20}, true, 16 + 10 + 10 + 7 + 12},
        {QStringLiteral("Version"), {}, false, 10 + 10 + 7 + captionWidth("Version")},
    };
    for (const Case& c : cases) {
        // Vertical tabs are measured with the horizontal font too.
        for (int facing = 0; facing < 4; ++facing) {
            const PictureRef picture =
                c.iconSize.isEmpty() ? nullptr : icon(c.iconSize.width(), c.iconSize.height());
            const CustomTab tab(c.caption, picture, c.closeBox, facing);
            EXPECT_EQ(lengthOf(tab), c.expected)
                << testing::PrintToString(c.caption) << " facing " << facing;
            EXPECT_EQ(horizontal(facing) ? tab.height() : tab.width(), 20);
        }
    }
    EXPECT_TRUE(traces.isEmpty()) << testing::PrintToString(traces);
}

TEST_F(CustomTabTest, AnImposedLengthStaysBetween80AndTheNaturalLength)
{
    struct Case
    {
        int natural; // of a tab with an empty caption: its left end is natural - 17 wide
        int imposed; // 0: none
        int expected;
    };
    const Case cases[] = {
        {60, 0, 60}, {60, 200, 80}, {60, 70, 80}, {150, 100, 100}, {150, 200, 150}, {150, 50, 80},
    };
    for (const Case& c : cases) {
        PictureSizes sizes;
        sizes.leftWidth = c.natural - sizes.rightWidth - 7;
        usePictures(sizes);
        for (int facing = 0; facing < 4; ++facing) {
            CustomTab tab(QString(), false, facing);
            ASSERT_EQ(lengthOf(tab), c.natural);
            if (c.imposed > 0) {
                // Either property imposes the length along the strip.
                if (horizontal(facing)) {
                    tab.setWidth(c.imposed);
                } else {
                    tab.setHeight(c.imposed);
                }
            }
            EXPECT_EQ(lengthOf(tab), c.expected)
                << c.natural << " imposed " << c.imposed << " facing " << facing;
        }
    }
}

TEST_F(TabStripTest, ACaptionIsShortenedOnlyWhenItDoesNotFit)
{
    const QString caption = QString::fromUtf8("Créer un texte en braille");
    const int ends =
        TabPictures::leftTabOutline()->width() + TabPictures::rightTabOutline()->width();
    for (int facing = 0; facing < 4; ++facing) {
        CustomTab tab(caption, false, facing);
        const int natural = lengthOf(tab);
        EXPECT_EQ(natural, ends + 7 + captionWidth(caption));
        EXPECT_EQ(tab.shownCaption(), caption);

        // Vertical tabs draw their caption smaller: they need less room before shortening it.
        const int drawnWidth =
            horizontal(facing) ? captionWidth(caption) : captionWidth(caption, 11, false);
        const int shorter = ends + 7 + drawnWidth - 20;
        if (horizontal(facing)) {
            tab.setWidth(shorter);
        } else {
            tab.setHeight(shorter);
        }
        ASSERT_EQ(lengthOf(tab), shorter);
        const QString shown = tab.shownCaption();
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << testing::PrintToString(shown);
        EXPECT_LT(shown.size(), caption.size());
        const int room = shorter - ends - 7;
        EXPECT_LE(horizontal(facing) ? captionWidth(shown) : captionWidth(shown, 11, false), room)
            << testing::PrintToString(shown);

        // Back at its natural length the caption shows whole again.
        if (horizontal(facing)) {
            tab.setWidth(1000);
        } else {
            tab.setHeight(1000);
        }
        EXPECT_EQ(lengthOf(tab), natural);
        EXPECT_EQ(tab.shownCaption(), caption);
    }
}

TEST_F(CustomTabTest, ACaptionChangeThatOnlyChangesLetterCaseIsIgnored)
{
    usePictures({});
    CustomTab tab(QStringLiteral("Version"), false, 0);
    const int before = tab.width();
    tab.setCaption(QStringLiteral("VERSION"));
    EXPECT_EQ(tab.caption(), QStringLiteral("Version"));
    EXPECT_EQ(tab.shownCaption(), QStringLiteral("Version"));

    tab.setCaption(QStringLiteral("Versions"));
    EXPECT_EQ(tab.caption(), QStringLiteral("Versions"));
    EXPECT_EQ(tab.shownCaption(), QStringLiteral("Versions"));
    EXPECT_GT(tab.width(), before);
}

TEST_F(CustomTabTest, ALargeIconIsFittedASmallOneKeptAndANewOneShown)
{
    usePictures({});
    const PictureRef large = icon(32, 20);
    CustomTab fitted(QString(), large, false, 0);
    ASSERT_NE(fitted.icon(), nullptr);
    EXPECT_NE(fitted.icon(), large);
    EXPECT_EQ(fitted.icon()->size(), QSize(16, 16));

    const PictureRef small = icon(12, 12, 0xFFFF0000);
    CustomTab kept(QString(), small, false, 0);
    EXPECT_EQ(kept.icon(), small);
    EXPECT_EQ(kept.captionStart(), 10 + 12 + 3);
    EXPECT_EQ(kept.width(), 16 + 10 + 10 + 7);
    // The icon sits after the left end, centred across the tab, one pixel low.
    EXPECT_EQ(painted(kept, true).pixel(10 + 1, 5 + 1), 0xFFFF0000);

    kept.setIcon(icon(12, 12, 0xFF0000FF));
    EXPECT_EQ(painted(kept, true).pixel(10 + 1, 5 + 1), 0xFF0000FF);
}

TEST_F(CustomTabTest, TheCloseBoxSitsAtTheTabsEndForEachFacing)
{
    usePictures({}); // ends 10, close box 12 x 12, body 20 thick: an empty tab is 39 long
    struct Case
    {
        int facing;
        QPoint box;
    };
    const Case cases[] = {
        {0, {39 - 10 - 12, 5}}, // right end, centred one pixel low
        {1, {39 - 10 - 12, 5}},
        {2, {4, 39 - 10 - 12}}, // bottom end
        {3, {5, 10}},           // top end, one pixel further right than facing 2
    };
    for (const Case& c : cases) {
        CustomTab tab(QString(), false, c.facing);
        EXPECT_EQ(lengthOf(tab), 27);
        tab.setCloseBox(true);
        EXPECT_EQ(lengthOf(tab), 39);
        ASSERT_NE(tab.closeButton(), nullptr);
        EXPECT_EQ(QPoint(tab.closeButton()->x(), tab.closeButton()->y()), c.box)
            << "facing " << c.facing;
        tab.setCloseBox(false);
        EXPECT_EQ(tab.closeButton(), nullptr);
        EXPECT_EQ(lengthOf(tab), 27);
    }
}

TEST_F(CustomTabTest, ABackgroundTabDarkensWhileDraggedOverAndAnswersOncePerChange)
{
    usePictures({});
    CustomTab tab(QString(), false, 0);
    tab.setX(50);
    EXPECT_TRUE(tab.mouseDown(60, 5));
    const std::pair<QPoint, bool> drags[] = {
        {{60, 5}, true}, {{62, 6}, false}, {{20, 5}, true}, {{10, 5}, false}, {{70, 19}, true},
    };
    for (const auto& [point, changed] : drags) {
        EXPECT_EQ(tab.mouseDrag(point.x(), point.y()), changed) << point.x();
    }
    // Pressed: the black veil; the front tab is never veiled, even pressed.
    EXPECT_NEAR(grey(painted(tab, false, {120, 40}).pixel(62, 2)), 128, 2);
    EXPECT_EQ(grey(painted(tab, true, {120, 40}).pixel(62, 2)), 0xF0);
}

TEST_F(CustomTabTest, ABodyPressCompletesWhenReleasedOnTheTabEdgesIncluded)
{
    usePictures({});
    struct Case
    {
        QPoint release;
        bool completes;
    };
    const Case cases[] = {
        {{50, 0}, true},   {{50 + 27, 20}, true},  {{60, 10}, true},
        {{49, 10}, false}, {{50 + 28, 10}, false}, {{60, 21}, false},
    };
    for (const Case& c : cases) {
        CustomTab tab(QString(), false, 0);
        tab.setX(50);
        ASSERT_TRUE(tab.mouseDown(60, 10));
        EXPECT_FALSE(tab.isClosing());
        EXPECT_EQ(tab.mouseUp(c.release.x(), c.release.y()), c.completes) << c.release.x();
    }
}

TEST_F(CustomTabTest, ACloseBoxPressCompletesOnlyWhenReleasedOverTheBox)
{
    usePictures({});
    // The box of a 39-pixel tab at x 50 lies at 50 + 17 = 67 .. 79, 5 .. 17.
    const QPoint onBox(72, 10);
    const QPoint offBox(55, 10);
    struct Case
    {
        bool moveFirst; // a plain move over the box before the press
        bool dragOff;   // the pointer leaves the box before the release
        bool completes;
    };
    const Case cases[] = {
        {true, false, true},
        // A tab that slid under a still pointer: the press alone puts it over the box.
        {false, false, true},
        {true, true, false},
    };
    for (const Case& c : cases) {
        CustomTab tab(QString(), true, 0);
        tab.setX(50);
        if (c.moveFirst) {
            EXPECT_TRUE(tab.mouseMove(onBox.x(), onBox.y()));
        }
        ASSERT_TRUE(tab.mouseDown(onBox.x(), onBox.y()));
        EXPECT_TRUE(tab.isClosing());
        if (c.dragOff) {
            EXPECT_TRUE(tab.mouseDrag(offBox.x(), offBox.y()));
            EXPECT_FALSE(tab.closeButton()->isPressed());
            EXPECT_FALSE(tab.mouseDrag(offBox.x() + 1, offBox.y()));
        }
        EXPECT_EQ(tab.mouseUp(offBox.x(), offBox.y()), c.completes);
        EXPECT_FALSE(tab.isClosing());
        EXPECT_FALSE(tab.closeButton()->isPressed());
    }
}

TEST_F(CustomTabTest, AHiddenOrDisabledTabTakesNoPressAndFollowsNoPointer)
{
    usePictures({});
    for (const bool hidden : {true, false}) {
        CustomTab tab(QString(), true, 0);
        if (hidden) {
            tab.setVisible(false);
        } else {
            tab.setEnabled(false);
        }
        EXPECT_FALSE(tab.mouseMove(22, 10));
        EXPECT_FALSE(tab.mouseDown(22, 10)); // on the close box
        EXPECT_FALSE(tab.isClosing());
        EXPECT_FALSE(tab.mouseDown(5, 10)); // on the body
        EXPECT_FALSE(tab.mouseDrag(5, 10));
        EXPECT_FALSE(tab.mouseUp(5, 10));
    }
}

TEST_F(CustomTabTest, WithoutACloseBoxNothingIsAClosingPress)
{
    usePictures({});
    CustomTab tab(QString(), false, 0);
    EXPECT_FALSE(tab.mouseMove(10, 10));
    EXPECT_TRUE(tab.mouseDown(10, 10));
    EXPECT_FALSE(tab.isClosing());
}

TEST_F(CustomTabTest, VeilsTintTheTabButNeverItsCloseBox)
{
    usePictures({}); // body &hF0F0F0; the veils are 47 % opaque
    struct Case
    {
        bool front;
        bool enabled;
        int body;
    };
    const Case cases[] = {
        {true, true, 240},   // front: no veil
        {false, true, 191},  // background: grey veil
        {false, false, 221}, // disabled: grey, then white over it
        {true, false, 247},  // disabled front tab: white only
    };
    for (const Case& c : cases) {
        CustomTab tab(QString(), true, 0);
        tab.setEnabled(c.enabled);
        const QImage canvas = painted(tab, c.front);
        EXPECT_NEAR(grey(canvas.pixel(12, 2)), c.body, 2) << c.front << c.enabled;
        EXPECT_EQ(canvas.pixel(22, 10), plainClose);
        // Only the front tab gets the piece of band that joins it to the page.
        EXPECT_EQ(canvas.pixel(20, 39) == plainFrontPiece, c.front);
    }
}

TEST_F(CustomTabTest, ATabEnabledAgainTakesTheBlackPressedVeil)
{
    usePictures({});
    CustomTab tab(QString(), false, 0);
    tab.setEnabled(false);
    painted(tab, false);
    tab.setEnabled(true);
    tab.mouseDown(5, 5);
    tab.mouseDrag(5, 5);
    EXPECT_NEAR(grey(painted(tab, false).pixel(12, 2)), 128, 2);
}

TEST_F(CustomTabTest, AHiddenTabPaintsNothing)
{
    usePictures({});
    CustomTab tab(QString(), true, 0);
    tab.setVisible(false);
    const QImage canvas = painted(tab, true);
    EXPECT_EQ(canvas.pixel(12, 2), 0xFFFFFFFF);
    EXPECT_EQ(canvas.pixel(22, 10), 0xFFFFFFFF);
    EXPECT_EQ(canvas.pixel(20, 39), 0xFFFFFFFF);
}

TEST_F(CustomTabTest, AFacingOutside0To3IsRefused)
{
    usePictures({});
    CustomTab tab(QStringLiteral("x"), true, 5);
    EXPECT_FALSE(traces.isEmpty());
    EXPECT_EQ(tab.width(), 0);
    EXPECT_EQ(tab.height(), 0);
    EXPECT_FALSE(tab.mouseDown(0, 0));
    EXPECT_EQ(painted(tab, true).pixel(0, 0), 0xFFFFFFFF);
}

TEST_F(CustomTabTest, MissingPicturesAreTracedAndTheBuildAbandoned)
{
    // The folder is empty: no picture at all.
    CustomTab tab(QStringLiteral("Version"), true, 0);
    EXPECT_FALSE(traces.isEmpty());
    EXPECT_TRUE(traces.join('\n').contains(QStringLiteral("CustomTab.buildTabHorizontal")));
    EXPECT_EQ(tab.width(), 0);
    tab.setWidth(100);
    tab.setCaption(QStringLiteral("Autre"));
    tab.setCloseBox(false);
    EXPECT_FALSE(tab.mouseDown(0, 0));
    EXPECT_FALSE(tab.mouseUp(0, 0));
    EXPECT_EQ(painted(tab, true).pixel(0, 0), 0xFFFFFFFF);

    // Once the pictures are there, the next change builds the tab.
    writePlainPictures(folders, {});
    tab.setCaption(QString());
    EXPECT_EQ(tab.width(), 27);
}
