#pragma once

#include "platform/Picture.h"

class QPainter;

// A small picture button drawn inside a control that paints itself (a tab's close box, the
// strip's more-tabs button). It shows one picture on a light oval in three looks (at rest,
// under the pointer, pressed) by changing only the mask the picture is drawn through. It
// raises no events: its owner forwards the mouse in its own coordinates, reads the Boolean
// answers and repaints when they say the look changed.
class LittleMiscButton
{
public:
    // The picture and its masks at rest, under the pointer and pressed. Without a picture the
    // button is inert: it draws nothing and is never hit (traced).
    LittleMiscButton(PictureRef data, PictureRef mask, PictureRef over, PictureRef down);
    virtual ~LittleMiscButton() = default;

    LittleMiscButton(const LittleMiscButton&) = delete;
    LittleMiscButton& operator=(const LittleMiscButton&) = delete;

    // Draws the button at (offsetX + x, offsetY + y) in its current look; the painter's pen
    // and brush are left as they were.
    virtual void paint(QPainter& g, int offsetX, int offsetY);

    // True when the hover look changed; a press in progress ends when the point leaves.
    virtual bool mouseMove(int px, int py);
    // Ends the press, then follows the point as mouseMove does and gives its answer.
    virtual bool mouseUp(int px, int py);
    // True when the point lies on the button, which then looks pressed.
    virtual bool mouseDown(int px, int py);
    // As mouseDown: the pressed look follows the pointer during a drag.
    virtual bool mouseDrag(int px, int py);

    int x() const { return left; }
    void setX(int value) { left = value; }
    int y() const { return top; }
    void setY(int value) { top = value; }
    bool visible() const { return shown; }
    void setVisible(bool value) { shown = value; }
    int width() const;
    int height() const;

    bool isHovered() const { return toggle; }
    bool isPressed() const { return clicked; }

private:
    // The button's rectangle, both edges included; the masks do not count.
    bool hit(int px, int py) const;

    PictureRef data;
    PictureRef mask;
    PictureRef over;
    PictureRef down;
    PictureRef pic; // a copy of data whose mask is replaced by the look's at each paint
    int left = 0;
    int top = 0;
    bool toggle = false; // the last point given to mouseMove lay on the button
    bool shown = true;
    bool clicked = false; // a press began on the button and the pointer stayed on it
};
