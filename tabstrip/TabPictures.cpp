/*
 * Maps each TabPictures accessor to the PictureResource for the PNG of the same name, through one
 * function-local table built on first use. Each accessor passes its own address to load, which
 * finds that accessor's row by a linear search and returns the resource's picture. need, widthOf
 * and heightOf call an accessor and, when it yields nothing, use the same lookup to name the file
 * in a debug trace. fileNames lists the table's file names in table order, and release drops the
 * picture of every resource. Nothing in this file adds rows after the table is built, so the
 * pointers that entryOf returns stay valid.
 */
#include "tabstrip/TabPictures.h"

#include "platform/PictureResource.h"
#include "support/bibliotheque_v2.h"

#include <vector>

namespace {
// The accessor's function address is the key that entryOf matches; the resource reads and holds
// that accessor's file.
struct Entry
{
    TabPictures::Accessor accessor;
    PictureResource resource;
};

// Built at the first call, with initialization made thread-safe by the language, and never resized
// afterwards; pointers to its elements therefore stay valid for the program's lifetime.
std::vector<Entry>& entries()
{
    using namespace TabPictures;
    // Each file name is the accessor's name plus ".png". A new picture needs a declaration in the
    // header, a function below and a row here; without the row, load finds no entry and returns
    // null.
    static std::vector<Entry> table = {
        {&closeBoxData, PictureResource(QStringLiteral("closeBoxData.png"))},
        {&closeBoxMask, PictureResource(QStringLiteral("closeBoxMask.png"))},
        {&closeBoxMaskClicked, PictureResource(QStringLiteral("closeBoxMaskClicked.png"))},
        {&closeBoxMaskOver, PictureResource(QStringLiteral("closeBoxMaskOver.png"))},
        {&leftTabMask, PictureResource(QStringLiteral("leftTabMask.png"))},
        {&leftTabMaskE, PictureResource(QStringLiteral("leftTabMaskE.png"))},
        {&leftTabMaskS, PictureResource(QStringLiteral("leftTabMaskS.png"))},
        {&leftTabMaskW, PictureResource(QStringLiteral("leftTabMaskW.png"))},
        {&leftTabOutline, PictureResource(QStringLiteral("leftTabOutline.png"))},
        {&leftTabOutlineMask, PictureResource(QStringLiteral("leftTabOutlineMask.png"))},
        {&leftTabOutlineMaskS, PictureResource(QStringLiteral("leftTabOutlineMaskS.png"))},
        {&leftTabOutlineS, PictureResource(QStringLiteral("leftTabOutlineS.png"))},
        {&moreTabsData, PictureResource(QStringLiteral("moreTabsData.png"))},
        {&moreTabsMask, PictureResource(QStringLiteral("moreTabsMask.png"))},
        {&moreTabsMaskClicked, PictureResource(QStringLiteral("moreTabsMaskClicked.png"))},
        {&moreTabsMaskOver, PictureResource(QStringLiteral("moreTabsMaskOver.png"))},
        {&rightTabMask, PictureResource(QStringLiteral("rightTabMask.png"))},
        {&rightTabMaskE, PictureResource(QStringLiteral("rightTabMaskE.png"))},
        {&rightTabMaskS, PictureResource(QStringLiteral("rightTabMaskS.png"))},
        {&rightTabMaskW, PictureResource(QStringLiteral("rightTabMaskW.png"))},
        {&rightTabOutline, PictureResource(QStringLiteral("rightTabOutline.png"))},
        {&rightTabOutlineMask, PictureResource(QStringLiteral("rightTabOutlineMask.png"))},
        {&rightTabOutlineMaskS, PictureResource(QStringLiteral("rightTabOutlineMaskS.png"))},
        {&rightTabOutlineS, PictureResource(QStringLiteral("rightTabOutlineS.png"))},
        {&tabBackground, PictureResource(QStringLiteral("tabBackground.png"))},
        {&tabBackgroundS, PictureResource(QStringLiteral("tabBackgroundS.png"))},
        {&tabSeparator, PictureResource(QStringLiteral("tabSeparator.png"))},
        {&tabSeparatorE, PictureResource(QStringLiteral("tabSeparatorE.png"))},
        {&tabSeparatorS, PictureResource(QStringLiteral("tabSeparatorS.png"))},
        {&tabSeparatorW, PictureResource(QStringLiteral("tabSeparatorW.png"))},
        {&tabTopMostSeparator, PictureResource(QStringLiteral("tabTopMostSeparator.png"))},
        {&tabTopMostSeparatorE, PictureResource(QStringLiteral("tabTopMostSeparatorE.png"))},
        {&tabTopMostSeparatorS, PictureResource(QStringLiteral("tabTopMostSeparatorS.png"))},
        {&tabTopMostSeparatorW, PictureResource(QStringLiteral("tabTopMostSeparatorW.png"))},
    };
    return table;
}

// Compares function pointers across all 34 rows; an accessor with no row, such as another function
// with the same signature, yields null.
Entry* entryOf(TabPictures::Accessor accessor)
{
    for (Entry& entry : entries()) {
        if (entry.accessor == accessor) {
            return &entry;
        }
    }
    return nullptr;
}

PictureRef load(TabPictures::Accessor self)
{
    // A missing row gives null, just as a picture that cannot be had does, so need traces both in
    // the same way.
    Entry* entry = entryOf(self);
    return entry ? entry->resource.get() : nullptr;
}
} // namespace

namespace TabPictures {

// clang-format off
PictureRef closeBoxData() { return load(&closeBoxData); }
// Each accessor passes its own address, so the function, its row and its file must share one name;
// for example, closeBoxMask reads closeBoxMask.png.
PictureRef closeBoxMask() { return load(&closeBoxMask); }
PictureRef closeBoxMaskClicked() { return load(&closeBoxMaskClicked); }
PictureRef closeBoxMaskOver() { return load(&closeBoxMaskOver); }
PictureRef leftTabMask() { return load(&leftTabMask); }
PictureRef leftTabMaskE() { return load(&leftTabMaskE); }
PictureRef leftTabMaskS() { return load(&leftTabMaskS); }
PictureRef leftTabMaskW() { return load(&leftTabMaskW); }
PictureRef leftTabOutline() { return load(&leftTabOutline); }
PictureRef leftTabOutlineMask() { return load(&leftTabOutlineMask); }
PictureRef leftTabOutlineMaskS() { return load(&leftTabOutlineMaskS); }
PictureRef leftTabOutlineS() { return load(&leftTabOutlineS); }
PictureRef moreTabsData() { return load(&moreTabsData); }
PictureRef moreTabsMask() { return load(&moreTabsMask); }
PictureRef moreTabsMaskClicked() { return load(&moreTabsMaskClicked); }
PictureRef moreTabsMaskOver() { return load(&moreTabsMaskOver); }
PictureRef rightTabMask() { return load(&rightTabMask); }
PictureRef rightTabMaskE() { return load(&rightTabMaskE); }
PictureRef rightTabMaskS() { return load(&rightTabMaskS); }
PictureRef rightTabMaskW() { return load(&rightTabMaskW); }
PictureRef rightTabOutline() { return load(&rightTabOutline); }
PictureRef rightTabOutlineMask() { return load(&rightTabOutlineMask); }
PictureRef rightTabOutlineMaskS() { return load(&rightTabOutlineMaskS); }
PictureRef rightTabOutlineS() { return load(&rightTabOutlineS); }
PictureRef tabBackground() { return load(&tabBackground); }
PictureRef tabBackgroundS() { return load(&tabBackgroundS); }
PictureRef tabSeparator() { return load(&tabSeparator); }
PictureRef tabSeparatorE() { return load(&tabSeparatorE); }
PictureRef tabSeparatorS() { return load(&tabSeparatorS); }
PictureRef tabSeparatorW() { return load(&tabSeparatorW); }
PictureRef tabTopMostSeparator() { return load(&tabTopMostSeparator); }
PictureRef tabTopMostSeparatorE() { return load(&tabTopMostSeparatorE); }
PictureRef tabTopMostSeparatorS() { return load(&tabTopMostSeparatorS); }
PictureRef tabTopMostSeparatorW() { return load(&tabTopMostSeparatorW); }
// clang-format on

QStringList fileNames()
{
    QStringList names;
    // The list follows the table's row order, one name per row.
    for (const Entry& entry : entries()) {
        names << entry.resource.fileName();
    }
    return names;
}

PictureRef need(Accessor accessor, const char* place)
{
    // The accessor is called, rather than load, so that need works with any accessor; entryOf is
    // consulted only on failure, to find the file name.
    PictureRef picture = accessor();
    if (!picture) {
        const Entry* entry = entryOf(accessor);
        // Without a row for the accessor, the file-name argument is an empty QString, and the
        // trace ends after the place.
        bibliotheque_v2::msgdebug(
            QStringLiteral("Image absente en %1 : %2")
                .arg(QLatin1String(place), entry ? entry->resource.fileName() : QString()));
    }
    return picture;
}

int widthOf(Accessor accessor, const char* place)
{
    const PictureRef picture = need(accessor, place);
    // Zero stands for a missing picture, so a caller cannot tell it apart from a picture that
    // really has no width.
    return picture ? picture->width() : 0;
}

int heightOf(Accessor accessor, const char* place)
{
    const PictureRef picture = need(accessor, place);
    return picture ? picture->height() : 0;
}

void release()
{
    // Releases every row, including those whose pictures were never requested.
    for (Entry& entry : entries()) {
        entry.resource.release();
    }
}

} // namespace TabPictures
