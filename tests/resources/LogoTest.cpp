// The logo of the alert dialog and the font window.

#include <QColor>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

// It stands on the grey of the dialogs that show it (&hF2F2F2), so no lighter square shows
// around it: the picture's outer ring is that grey, give or take what JPEG makes of it.
TEST(Logo, StandsOnTheGreyOfTheDialogsThatShowIt)
{
    const QImage logo(QDir(PUNCTAVO_TEST_RESOURCES_DIR).filePath(QStringLiteral("Icone_64.jpg")));
    ASSERT_EQ(logo.size(), QSize(64, 64));
    const int grey = 0xF2;
    for (int i = 0; i < 64; ++i) {
        for (const QPoint p : {QPoint(i, 0), QPoint(i, 63), QPoint(0, i), QPoint(63, i)}) {
            const QColor c = logo.pixelColor(p);
            for (const int channel : {c.red(), c.green(), c.blue()}) {
                EXPECT_NEAR(channel, grey, 4) << p.x() << "," << p.y();
            }
        }
    }
}
