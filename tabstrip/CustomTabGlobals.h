#pragma once

#include "platform/Picture.h"

#include <QRgb>

// Orientation of the tab strip and of each of its tabs.
enum TabFacing : int
{
    facingNorth = 0, // a row of tabs standing on a band along the strip's bottom edge
    facingSouth = 1, // a row hanging from a band along the top edge
    facingEast = 2,  // a column right of a band along the left edge, captions reading downward
    facingWest = 3,  // a column left of a band along the right edge, captions reading upward
};

inline bool isValidFacing(int facing)
{
    return facing >= facingNorth && facing <= facingWest;
}

// Pictures shared by every tab: the cached edge pictures (outline artwork combined with its
// mask) and the fitting of icons into a box.
namespace CustomTabGlobals {

// The left (right) edge picture for a facing: one shared picture for the north, east and west
// facings (vertical tabs are built flat and turned), another for the south facing. The
// picture is drawn again from its outline and mask at every call; callers draw it at once.
// No picture for a facing outside 0-3, outside the span between the start-up and closing
// passes, or when an outline picture is missing (traced).
PictureRef leftTabImg(int facing);
PictureRef rightTabImg(int facing);

// A new picture of exactly width x height holding the source centred and, when it is larger
// than the box, scaled down to fit; with transparency 0 the margins of a scaled source take
// the background colour. No picture for no source.
PictureRef scaleToFit(const PictureRef& source, int width, int height, int transparency,
                      QRgb background);

// Start-up pass: creates the two edge-picture caches, empty.
void setUpCaches();
// Closing pass: releases the edge-picture caches and the cached tab pictures.
void releaseCaches();

} // namespace CustomTabGlobals
