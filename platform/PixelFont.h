#pragma once

#include <QFont>
#include <QString>

// The interface font of the whole program. The layouts are fixed in pixels and were drawn for
// Helvetica/Arial metrics: Liberation Sans has those metrics and ships with Debian
// (fonts-liberation2), so text widths are the same on every machine and every caption fits.
inline const QString kg_police = QStringLiteral("Liberation Sans");

// Fonts sized in pixels. Every size the program names ("size 13") is a height in 72-dpi
// pixels, so a font is made by pixel size and looks the same whatever the screen's density.
class PixelFont
{
public:
    // The size of a control's text where its layout gives none.
    static constexpr int standardSize = 13;

    // "System" (any letter case) and the empty name stand for the interface font.
    static QString family(const QString& name);

    // A fractional size is rounded to the nearest pixel, halves away from zero.
    static QFont make(const QString& name, double size, bool bold = false, bool italic = false,
                      bool underline = false);

    // The interface font at the given size.
    static QFont interface(double size, bool bold = false);

    // A font that asks for the named family first and for the interface font next, so that
    // where the family is not installed the text is drawn in the interface font, never in the
    // face that fontconfig would put in its place.
    static QFont makeOrInterface(const QString& name, double size);

    // Makes the interface font at the standard size the application's default, for every
    // kind of widget, so that no control, menu or tooltip falls back to Qt's own font.
    // Needs the application object.
    static void setApplicationDefault();
};
