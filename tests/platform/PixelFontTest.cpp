#include "platform/PixelFont.h"

#include <QFontInfo>
#include <gtest/gtest.h>

TEST(PixelFont, SizesArePixelsAndSystemIsTheInterfaceFont)
{
    struct Case
    {
        QString name;
        double size;
        int pixels;
    };
    const Case cases[] = {{QStringLiteral("System"), 13, 13},
                          {QStringLiteral("system"), 31.2, 31},
                          {QString(), 19.5, 20},
                          {kg_police, 0, 1}};
    for (const Case& c : cases) {
        const QFont font = PixelFont::make(c.name, c.size, true);
        EXPECT_EQ(font.pixelSize(), c.pixels);
        EXPECT_EQ(font.family(), kg_police);
        EXPECT_TRUE(font.bold());
    }
}

TEST(PixelFont, TheInterfaceFontIsInstalled)
{
    // Widths are the same on every machine only if DejaVu Sans is the font really used.
    EXPECT_EQ(QFontInfo(PixelFont::interface(13)).family(), kg_police);
    EXPECT_EQ(QFontInfo(PixelFont::interface(13)).pixelSize(), 13);
}
