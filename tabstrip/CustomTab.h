#pragma once

#include "platform/Picture.h"
#include "tabstrip/LittleMiscButton.h"

#include <QString>
#include <memory>

class QPainter;

// One tab of the strip: a caption, an optional icon and an optional close box, drawn from the
// strip's pictures for one facing. The tab keeps its whole look in three pictures that it
// builds when its length or its content changes; painting only composes them. The strip
// places it, imposes its length, shows, hides, enables and paints it and forwards the mouse
// to it in the strip's coordinates.
//
// Its length is its extent along the strip (width for the north and south facings, height for
// east and west); its thickness is the height of the tab body picture. A tab is never made
// longer than its natural length (what its caption, icon and close box need) and, once a
// length is imposed, never shorter than 80 pixels; a caption that does not fit is shortened
// with an ellipsis.
class CustomTab
{
public:
    // longest: the most the tab may ever be along the strip (the strip's room for tabs); 0 for
    // no bound but the largest picture that can be drawn.
    CustomTab(const QString& caption, bool closeBox, int facing, int longest = 0);
    // A facing outside 0-3 is refused (traced): such a tab has no pictures, is 0 long and
    // never drawn or hit.
    CustomTab(const QString& caption, PictureRef icon, bool closeBox, int facing, int longest = 0);
    virtual ~CustomTab();

    CustomTab(const CustomTab&) = delete;
    CustomTab& operator=(const CustomTab&) = delete;

    // Draws the tab into the strip's painter at (x, y): the front tab unveiled with the band
    // piece that joins it to the page, the others under a grey veil (black while pressed),
    // a disabled one under a white veil too. The close box is never veiled.
    virtual void paint(QPainter& g, bool front);

    // Whether the current press began on the close box.
    virtual bool isClosing() const;
    // True when the close box's hover look changed. The close box of a hidden or disabled tab
    // does not light up, and unlights if it was lit.
    virtual bool mouseMove(int px, int py);
    // Ends the press. After a press on the close box: true when it was released over it (a
    // click of the close box). Otherwise: true when released over the tab.
    virtual bool mouseUp(int px, int py);
    // True when the tab takes the press, on its body or on its close box.
    virtual bool mouseDown(int px, int py);
    // True when the tab's look changed and the strip must repaint.
    virtual bool mouseDrag(int px, int py);

    int x() const { return locX; }
    void setX(int value) { locX = value; }
    int y() const { return locY; }
    void setY(int value) { locY = value; }
    int index() const { return tabIndex; }
    void setIndex(int value) { tabIndex = value; }

    QString caption() const { return captionStr; }
    // A caption differing only in letter case changes nothing; any other rebuilds.
    void setCaption(const QString& value);
    // After a build, an icon larger than 16 pixels either way is its fitted 16 x 16 copy.
    PictureRef icon() const { return iconPic; }
    void setIcon(PictureRef value);
    bool closeBox() const { return closeBoxButton != nullptr; }
    void setCloseBox(bool value);

    bool visible() const { return isShown; }
    void setVisible(bool value) { isShown = value; }
    bool enabled() const { return isEnabled; }
    void setEnabled(bool value) { isEnabled = value; }

    // Assigning either imposes a length along the strip, whatever the facing.
    int width() const;
    void setWidth(int value);
    int height() const;
    void setHeight(int value);

    int facing() const { return tabFacing; }

    // A tab longer than this (the strip's room) is shortened to it, its caption elided; it
    // grows back, up to the length last imposed, when the bound rises. 0: no bound.
    int longest() const { return longestLength; }
    void setLongest(int value);

    // What the last build drew: the caption as shown, and where it starts along the tab.
    QString shownCaption() const { return captionShown; }
    int captionStart() const { return captionLeft; }
    // The close box, placed relative to the tab's top-left corner; null without one.
    const LittleMiscButton* closeButton() const { return closeBoxButton.get(); }

private:
    struct Parts;

    void makeCloseBox();
    // Builds at the natural length (length 0) or at an imposed one; an unforced build that
    // would give the current length replaces nothing.
    void buildTab(int length = 0, bool force = false);
    void buildTabHorizontal(int length, bool force);
    void buildTabVertical(int length, bool force);
    bool gatherParts(Parts& parts, const char* place) const;
    int optimumSize(const Parts& parts);
    int buildLength(const Parts& parts, int requested);
    bool lengthUnchanged(int length, bool force) const;
    int upperBound() const;
    void makeShapeAndVeil(int width, int height);
    // Background, edges, icon and caption of a tab laid flat (length x thickness).
    void drawContent(Picture& target, const Parts& parts, int fontSize, bool bold);
    PictureRef backPattern() const;
    bool hit(int px, int py) const;

    PictureRef iconPic;
    QString captionStr;
    PictureRef tabPicture; // shape: content and veils each paint, outline in its mask
    int locX = 0;
    bool closing = false;  // the current press began on the close box
    bool mouseHit = false; // the button is held and the pointer is over the tab
    PictureRef hitOverlay; // the veil, through a uniform grey mask
    QRgb hitOverlayFill = 0xFF000000;
    int tabIndex = 0;
    bool isShown = true;
    std::unique_ptr<LittleMiscButton> closeBoxButton;
    bool isEnabled = true;
    int tabFacing = 0;
    int locY = 0;
    PictureRef tabData; // content: background, edges, icon and caption, without mask
    QString captionShown;
    int captionLeft = 0;
    int longestLength = 0;
    int imposedLength = 0; // the length last asked for, 0 for the natural one
};
