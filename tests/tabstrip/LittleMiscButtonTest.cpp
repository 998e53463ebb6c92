/*
 * Tests a small button built from one picture and three masks: it is hit on its rectangle, follows
 * the pointer through mouseMove, mouseDown, mouseDrag and mouseUp, and paints through the mask of
 * its current look. The Button fixture places a 12 x 12 button, and centreAfterPaint paints it on
 * white and samples its centre, so each look is told apart by a single colour. Built without
 * pictures, the button traces the fault and stays inert.
 */
#include "tabstrip/LittleMiscButton.h"
#include "TabStripFixtures.h"

#include <QPainter>

namespace {
// Square by default, so a 12 x 12 picture has its centre at (6, 6).
PictureRef filled(QRgb colour, int size = 12)
{
    auto picture = std::make_shared<Picture>(size, size);
    picture->image().fill(colour);
    return picture;
}

// A blue 12 x 12 button whose three masks are uniform and tell the looks apart: opaque at
// rest, half transparent under the pointer, fully transparent (only the oval shows) pressed.
struct Button
{
    LittleMiscButton button{filled(0xFF0000FF), filled(0xFF000000), filled(0xFF808080),
                            filled(0xFFFFFFFF)};

    Button(int x, int y)
    {
        button.setX(x);
        button.setY(y);
    }
};

// Paints the button on white and gives the colour at its centre.
QRgb centreAfterPaint(LittleMiscButton& button, int offsetX = 0, int offsetY = 0)
{
    // The canvas is large enough for the button at its place plus an offset such as (10, 20), so
    // the sampled pixel always lies on it.
    QImage canvas(200, 60, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    button.paint(painter, offsetX, offsetY);
    painter.end();
    // Adds the offset the same way paint does, then moves 6 pixels in to the centre of the
    // 12-pixel button.
    return canvas.pixel(offsetX + button.x() + 6, offsetY + button.y() + 6);
}

const QRgb restLook = 0xFF0000FF;
const QRgb pressedLook = 0xFFEEEEEE; // the light oval alone
} // namespace

TEST(LittleMiscButton, IsHitOnItsRectangleBothEdgesIncluded)
{
    // At (100, 2) a 12-pixel button covers x 100..112 and y 2..14, both edges included, so 13
    // pixels each way; 99, 113, 1 and 15 lie just outside.
    const std::pair<QPoint, bool> points[] = {
        {{100, 2}, true},  {{112, 14}, true},  {{106, 8}, true},  {{99, 8}, false},
        {{113, 8}, false}, {{106, 15}, false}, {{106, 1}, false},
    };
    for (const auto& [point, on] : points) {
        // A fresh button for each point, so a press on one point cannot carry over to the next.
        Button b(100, 2);
        EXPECT_EQ(b.button.mouseDown(point.x(), point.y()), on) << point.x() << "," << point.y();
    }
}

TEST(LittleMiscButton, FollowsThePointerInAndOutOfItsHoverLook)
{
    Button b(100, 2);
    // Returns true only when the hover look changes: entering gives true, moving inside gives
    // false, leaving gives true again.
    EXPECT_TRUE(b.button.mouseMove(105, 5));
    EXPECT_FALSE(b.button.mouseMove(110, 10));
    EXPECT_TRUE(b.button.isHovered());
    EXPECT_TRUE(b.button.mouseMove(50, 5));
    EXPECT_FALSE(b.button.isHovered());
}

TEST(LittleMiscButton, ReleaseOutsideAnswersWhetherItWasUnderThePointer)
{
    Button hovered(100, 2);
    hovered.button.mouseMove(105, 5);
    hovered.button.mouseDown(105, 5);
    EXPECT_TRUE(hovered.button.mouseUp(-1, -1));
    EXPECT_FALSE(hovered.button.isHovered());
    EXPECT_FALSE(hovered.button.isPressed());

    // Pressed without a move first, so it was never hovered and the release outside answers false.
    Button untouched(100, 2);
    untouched.button.mouseDown(105, 5);
    EXPECT_FALSE(untouched.button.mouseUp(-1, -1));
    EXPECT_FALSE(untouched.button.isPressed());
}

TEST(LittleMiscButton, PressedLookFollowsTheDragAndEndsWhenThePointerLeaves)
{
    Button b(100, 2);
    EXPECT_TRUE(b.button.mouseDown(105, 5));
    EXPECT_TRUE(b.button.isPressed());
    EXPECT_FALSE(b.button.isHovered());

    // Leaving while pressed drops the pressed look and answers false; coming back restores it and
    // answers true.
    EXPECT_FALSE(b.button.mouseDrag(90, 5));
    EXPECT_FALSE(b.button.isPressed());
    EXPECT_TRUE(b.button.mouseDrag(105, 5));
    EXPECT_TRUE(b.button.isPressed());

    // A plain move that leaves the button also ends a press.
    b.button.mouseMove(105, 5);
    b.button.mouseMove(90, 5);
    EXPECT_FALSE(b.button.isPressed());
    EXPECT_FALSE(b.button.isHovered());
}

TEST(LittleMiscButton, AHiddenButtonNeitherReactsNorPaints)
{
    Button b(100, 2);
    b.button.mouseMove(105, 5);
    b.button.mouseDown(105, 5);
    b.button.setVisible(false);
    EXPECT_FALSE(b.button.mouseMove(50, 5));
    EXPECT_FALSE(b.button.mouseDown(50, 5));
    EXPECT_FALSE(b.button.mouseDrag(50, 5));
    // Hiding keeps the hover and pressed state, but the events above change nothing and painting
    // leaves the canvas white.
    EXPECT_TRUE(b.button.isHovered());
    EXPECT_TRUE(b.button.isPressed());
    EXPECT_EQ(centreAfterPaint(b.button), 0xFFFFFFFF);

    // A release still ends the press.
    EXPECT_FALSE(b.button.mouseUp(-1, -1));
    EXPECT_FALSE(b.button.isPressed());
}

TEST(LittleMiscButton, PaintsThroughTheMaskOfItsLookPressedBeforeHover)
{
    Button b(5, 6);
    EXPECT_EQ(centreAfterPaint(b.button), restLook);

    b.button.mouseMove(8, 8);
    const QRgb hover = centreAfterPaint(b.button);
    // Only compared for inequality, because the blended colour depends on the half-transparent
    // mask.
    EXPECT_NE(hover, restLook);
    EXPECT_NE(hover, pressedLook);

    b.button.mouseDown(8, 8);
    ASSERT_TRUE(b.button.isHovered());
    // Still hovered, yet the pressed look shows, so pressed wins over hover.
    EXPECT_EQ(centreAfterPaint(b.button), pressedLook);

    b.button.mouseUp(20, 30);
    EXPECT_EQ(centreAfterPaint(b.button), restLook);
}

TEST(LittleMiscButton, PaintsAtItsPlacePlusTheOffsetAndLeavesThePainterAsItWas)
{
    Button b(5, 6);
    b.button.mouseDown(8, 8); // pressed: the oval alone shows
    QImage canvas(60, 60, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    const QPen pen(QColor(0x12, 0x34, 0x56));
    const QBrush brush(QColor(0x65, 0x43, 0x21));
    painter.setPen(pen);
    painter.setBrush(brush);
    // The offset moves the button from (5, 6) to (15, 26); the checks at x 14 and y 25 lie one
    // pixel before each edge.
    b.button.paint(painter, 10, 20);
    EXPECT_EQ(painter.pen(), pen);
    EXPECT_EQ(painter.brush(), brush);
    painter.end();

    EXPECT_EQ(canvas.pixel(15 + 6, 26 + 6), pressedLook);
    EXPECT_EQ(canvas.pixel(14, 26 + 6), 0xFFFFFFFF);
    EXPECT_EQ(canvas.pixel(15 + 6, 25), 0xFFFFFFFF);
}

TEST(LittleMiscButton, IsTheSizeOfItsPicture)
{
    // The masks are 12 wide, yet the size comes from the 13-pixel picture alone.
    LittleMiscButton button(filled(0xFF0000FF, 13), filled(0), filled(0), filled(0));
    EXPECT_EQ(button.width(), 13);
    EXPECT_EQ(button.height(), 13);
}

using LittleMiscButtonWithoutPicture = TabStripTest;

TEST_F(LittleMiscButtonWithoutPicture, IsInertInsteadOfFailing)
{
    LittleMiscButton button(nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(traces.isEmpty());
    EXPECT_EQ(button.width(), 0);
    EXPECT_FALSE(button.mouseDown(0, 0));
    EXPECT_FALSE(button.mouseMove(0, 0));
    EXPECT_EQ(centreAfterPaint(button), 0xFFFFFFFF);

    // A missing mask stops the painting only.
    LittleMiscButton partial(filled(0xFF0000FF), filled(0xFF000000), nullptr, filled(0));
    // The move puts the button under the pointer before painting.
    partial.mouseMove(3, 3);
    EXPECT_EQ(centreAfterPaint(partial), 0xFFFFFFFF);
}
