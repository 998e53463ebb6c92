// The fonts installed through the font window are used at once: they are written into a
// temporary user's fonts folder, added to this run's font database as the program does, and
// each Braille character drawn in them shows exactly the dots of its pattern.

#include "FontWindowFixtures.h"
#include "controls/AlertResponder.h"
#include "pages/text/w_polices.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace {
// The fonts are 24 points high: drawn 254 pixels to the em, a millimetre is 30 pixels.
constexpr int kPixelSize = 254;
constexpr double kPixelsPerMm = 30.0;
constexpr double kAdvance = 6.0 * kPixelsPerMm;
constexpr double kPitch = 2.5 * kPixelsPerMm;
constexpr double kDotRadius = 0.75 * kPixelsPerMm;

QFont brailleFont(const QString& family)
{
    QFont font(family);
    font.setPixelSize(kPixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    return font;
}

// One cell drawn black on white, its baseline at the font's ascent.
QImage draw(const QFont& font, char32_t character)
{
    const QFontMetricsF metrics(font);
    QImage image(qCeil(kAdvance), qCeil(metrics.ascent() + metrics.descent()),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, metrics.ascent()), QString::fromUcs4(&character, 1));
    return image;
}

// Dots 1-2-3 down the left column, 4-5-6 down the right one, the middle row halfway down the
// line.
QPointF centreOf(const QImage& image, int dot)
{
    const double x = kAdvance / 2 + (dot < 3 ? -kPitch / 2 : kPitch / 2);
    return {x, image.height() / 2.0 + (dot % 3 - 1) * kPitch};
}

// Black pixels within a disc a little wider than a raised dot.
int inkAround(const QImage& image, QPointF centre)
{
    const double reach = kDotRadius + 2;
    int count = 0;
    for (int y = qFloor(centre.y() - reach); y <= qCeil(centre.y() + reach); ++y) {
        for (int x = qFloor(centre.x() - reach); x <= qCeil(centre.x() + reach); ++x) {
            if (image.valid(x, y) &&
                std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) <= reach &&
                qGray(image.pixel(x, y)) < 128) {
                ++count;
            }
        }
    }
    return count;
}
} // namespace

TEST(FontWindowRendering, InstalledFontsDrawTheDotsOfEachPattern)
{
    const QString view = QStringLiteral("Ponctil View 24");
    const QString embo = QStringLiteral("Ponctil Embo 24");
    FakeFontSystem fonts;
    fonts.denyMachineFolder();
    // Registered as the program does; the system's font cache is left alone.
    fonts.onNotify = [](const QString&, const QStringList& files) {
        return FontSystem::registerWithApplication(files);
    };
    AlertResponder alerts;
    class w_polices window;
    QuestionAnswerer answerer(window, QStringLiteral("bt_installer"));
    ASSERT_TRUE(window.verifie_exporte_installe_polices({view, embo},
                                                        QStringLiteral("Punctavo Medica"), {}));
    EXPECT_TRUE(alerts.calls().isEmpty());
    ASSERT_EQ(fonts.notifications.size(), 1);
    EXPECT_TRUE(fonts.notifications.first().second.first().startsWith(fonts.user));

    fonts.families = QFontDatabase::families();
    EXPECT_TRUE(window.verifie_polices_au_lancement({view, embo}));

    const double raisedArea = M_PI * kDotRadius * kDotRadius;
    for (const QString& family : {view, embo}) {
        const QFont font = brailleFont(family);
        ASSERT_EQ(QFontInfo(font).family(), family);
        for (int bits = 0; bits < 64; ++bits) {
            SCOPED_TRACE(family.toStdString() + ", pattern " + std::to_string(bits));
            const QImage cell = draw(font, 0x2800 + bits);
            for (int dot = 0; dot < 6; ++dot) {
                const int ink = inkAround(cell, centreOf(cell, dot));
                if (bits & (1 << dot)) {
                    EXPECT_NEAR(ink, raisedArea, raisedArea * 0.15) << "dot " << dot + 1;
                } else {
                    EXPECT_LT(ink, raisedArea / 4) << "dot " << dot + 1;
                }
            }
        }
    }
}
