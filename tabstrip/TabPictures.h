#pragma once

#include "platform/Picture.h"

#include <QStringList>

// The pictures the tab strip is drawn from, read from the resources folder. Each accessor
// reads its file ("closeBoxData" -> "closeBoxData.png") at the first call that finds it and
// then gives that same picture, shared and read-only, until the closing pass releases it;
// while the file is missing it gives no picture and looks again at the next call.
namespace TabPictures {

using Accessor = PictureRef (*)();

// Close box of a tab, with its masks at rest, pressed and under the pointer.
PictureRef closeBoxData();
PictureRef closeBoxMask();
PictureRef closeBoxMaskClicked();
PictureRef closeBoxMaskOver();
// Silhouettes of a tab's ends, drawn into the tab's shape mask (suffix: the strip's facing).
PictureRef leftTabMask();
PictureRef leftTabMaskE();
PictureRef leftTabMaskS();
PictureRef leftTabMaskW();
// Edge artwork of a tab's ends and its masks.
PictureRef leftTabOutline();
PictureRef leftTabOutlineMask();
PictureRef leftTabOutlineMaskS();
PictureRef leftTabOutlineS();
// More-tabs button of the strip, with its masks.
PictureRef moreTabsData();
PictureRef moreTabsMask();
PictureRef moreTabsMaskClicked();
PictureRef moreTabsMaskOver();
PictureRef rightTabMask();
PictureRef rightTabMaskE();
PictureRef rightTabMaskS();
PictureRef rightTabMaskW();
PictureRef rightTabOutline();
PictureRef rightTabOutlineMask();
PictureRef rightTabOutlineMaskS();
PictureRef rightTabOutlineS();
// Tab bodies, stretched along the tab.
PictureRef tabBackground();
PictureRef tabBackgroundS();
// Separator bands along the strip's edge, and the pieces drawn under the front tab.
PictureRef tabSeparator();
PictureRef tabSeparatorE();
PictureRef tabSeparatorS();
PictureRef tabSeparatorW();
PictureRef tabTopMostSeparator();
PictureRef tabTopMostSeparatorE();
PictureRef tabTopMostSeparatorS();
PictureRef tabTopMostSeparatorW();

// The file names of all 34 pictures.
QStringList fileNames();

// The picture of an accessor. When it cannot be had, the trace says which file was missing
// and which operation (place) needed it, so that the caller can give up cleanly.
PictureRef need(Accessor accessor, const char* place);

// Width and height of an accessor's picture; 0, traced as above, when it is missing.
int widthOf(Accessor accessor, const char* place);
int heightOf(Accessor accessor, const char* place);

// Closing pass (and tests): drops every cached picture.
void release();

} // namespace TabPictures
