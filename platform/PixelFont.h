#pragma once

#include <QFont>
#include <QString>

// The interface font of the whole program. DejaVu Sans ships with every Debian desktop
// (fonts-dejavu-core), so text widths are the same on every machine.
inline const QString kg_police = QStringLiteral("DejaVu Sans");

// Fonts sized in pixels. Every size the program names ("size 13") is a height in 72-dpi
// pixels, so a font is made by pixel size and looks the same whatever the screen's density.
class PixelFont
{
public:
    // "System" (any letter case) and the empty name stand for the interface font.
    static QString family(const QString& name);

    // A fractional size is rounded to the nearest pixel, halves away from zero.
    static QFont make(const QString& name, double size, bool bold = false, bool italic = false,
                      bool underline = false);

    // The interface font at the given size.
    static QFont interface(double size, bool bold = false);
};
