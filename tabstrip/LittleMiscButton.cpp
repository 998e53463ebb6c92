/*
 * Implements the picture button declared in LittleMiscButton.h: the constructor copies the picture
 * into pic once, paint overwrites pic's mask with the look picked by the press and hover flags and
 * draws it on an oval, and the mouse methods only update those flags, answering whether the owner
 * must repaint. mouseUp and mouseDrag reuse mouseMove and mouseDown.
 */
#include "tabstrip/LittleMiscButton.h"

#include "support/bibliotheque_v2.h"

#include <QPainter>

LittleMiscButton::LittleMiscButton(PictureRef data, PictureRef mask, PictureRef over,
                                   PictureRef down)
    : data(std::move(data)), mask(std::move(mask)), over(std::move(over)), down(std::move(down))
{
    if (!this->data) {
        bibliotheque_v2::msgdebug(QStringLiteral("Image absente en LittleMiscButton.Constructor"));
        return;
    }
    // Returning early above leaves pic null, which width, height, hit and paint all treat as an
    // inert button.
    pic = std::make_shared<Picture>(this->data->width(), this->data->height());
    QPainter painter(&pic->image());
    this->data->draw(painter, 0, 0);
}

int LittleMiscButton::width() const
{
    return pic ? pic->width() : 0;
}

int LittleMiscButton::height() const
{
    return pic ? pic->height() : 0;
}

bool LittleMiscButton::hit(int px, int py) const
{
    if (!shown || !pic) {
        return false;
    }
    return px >= left && px <= left + pic->width() && py >= top && py <= top + pic->height();
}

void LittleMiscButton::paint(QPainter& g, int offsetX, int offsetY)
{
    if (!shown || !pic) {
        return;
    }
    // Pressed wins over hover.
    const PictureRef& look = clicked ? down : (toggle ? over : mask);
    if (!look) {
        bibliotheque_v2::msgdebug(QStringLiteral("Masque absent en LittleMiscButton.paint"));
        return;
    }
    {
        // The block ends the mask painter before pic is drawn through g.
        QPainter maskPainter(&pic->mask());
        look->draw(maskPainter, 0, 0);
    }

    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF oval(offsetX + left, offsetY + top, pic->width(), pic->height());
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0xEE, 0xEE, 0xEE));
    g.drawEllipse(oval);
    g.setPen(QPen(QColor(0xBB, 0xBB, 0xBB), 1));
    g.setBrush(Qt::NoBrush);
    // Inset by half a pixel so the one-pixel outline falls on pixel centres inside the filled
    // oval.
    g.drawEllipse(oval.adjusted(0.5, 0.5, -0.5, -0.5));
    pic->draw(g, offsetX + left, offsetY + top);
    g.restore();
}

bool LittleMiscButton::mouseMove(int px, int py)
{
    if (!shown) {
        return false;
    }
    const bool before = toggle;
    toggle = hit(px, py);
    // Leaving the button cancels the press; coming back does not restore it, only mouseDown or
    // mouseDrag can.
    clicked = clicked && toggle;
    return before != toggle;
}

bool LittleMiscButton::mouseUp(int px, int py)
{
    // Cleared first, so after mouseUp the button never looks pressed, and the answer reports only
    // a hover change.
    clicked = false;
    return mouseMove(px, py);
}

bool LittleMiscButton::mouseDown(int px, int py)
{
    if (!shown) {
        return false;
    }
    clicked = hit(px, py);
    return clicked;
}

bool LittleMiscButton::mouseDrag(int px, int py)
{
    return mouseDown(px, py);
}
