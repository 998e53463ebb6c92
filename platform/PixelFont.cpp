/*
 * Builds every font by pixel size from a family resolved through family(), which maps the empty
 * name and "System" onto kg_police.
 */
#include "platform/PixelFont.h"

#include <QApplication>
#include <cmath>

QString PixelFont::family(const QString& name)
{
    if (name.isEmpty() || name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0) {
        return kg_police;
    }
    return name;
}

QFont PixelFont::make(const QString& name, double size, bool bold, bool italic, bool underline)
{
    QFont font(family(name));
    // Rounds, then floors at 1: 12.5 gives 13, and 0.3 or a negative size gives 1 pixel.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

QFont PixelFont::interface(double size, bool bold)
{
    return make(kg_police, size, bold);
}

QFont PixelFont::makeOrInterface(const QString& name, double size)
{
    QFont font = make(name, size);
    // The list replaces the single family make set, with kg_police as the fallback.
    font.setFamilies({family(name), kg_police});
    return font;
}

void PixelFont::setApplicationDefault()
{
    // Without a class name, Qt also drops the per-class fonts the desktop theme gave.
    QApplication::setFont(interface(standardSize));
}
