// The two Braille fonts, loaded from their files: the system's font list would hide a broken
// font, since DejaVu also covers the Braille block.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <cmath>
#include <gtest/gtest.h>

namespace {
// At 254 pixels to the em (24 points set at 254/24 pixels a point) one millimetre is 30 pixels.
constexpr double kPixelSize = 254.0;
// One millimetre is the unit for every cell measure below, so each constant reads as millimetres
// times 30 pixels.
constexpr double kPixelsPerMm = 30.0;

// The cell's advance, 6 mm or 180 pixels; it is also the width of each rasterised image.
constexpr double kAdvance = 6.0 * kPixelsPerMm;
// Line height of 10 mm, 300 pixels, which ascent plus descent plus leading must match to half a
// pixel.
constexpr double kLine = 10.0 * kPixelsPerMm;
// Centre-to-centre distance of 75 pixels, used both between the two columns and between rows.
constexpr double kPitch = 2.5 * kPixelsPerMm;
// A raised dot's radius of 22.5 pixels, so its disc covers about 3.14 × 22.5² ≈ 1590 pixels.
constexpr double kDotRadius = 0.75 * kPixelsPerMm;

// The two fonts differ only in `showsFlatPositions`: the View font marks unset positions faintly,
// the Embo one leaves them blank.
struct FontCase
{
    const char* file;
    const char* family;
    bool showsFlatPositions;
};
const FontCase kFonts[] = {{"Ponctil View 24.ttf", "Ponctil View 24", true},
                           {"Ponctil Embo 24.ttf", "Ponctil Embo 24", false}};

QRawFont load(const FontCase& font)
{
    // The fixed pixel size makes the font's units line up with kPixelsPerMm, so the millimetre
    // constants can be compared with glyph metrics directly.
    return QRawFont(QDir(PUNCTAVO_TEST_RESOURCES_DIR).filePath(QString::fromUtf8(font.file)),
                    kPixelSize);
}

quint32 glyphOf(const QRawFont& font, char32_t code)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&code, 1));
    // An empty result maps to glyph 0, which the metrics test treats as a missing character.
    return glyphs.isEmpty() ? 0 : glyphs.first();
}

// The cell drawn black on white, the baseline at the font's ascent.
QImage rasterise(const QRawFont& font, quint32 glyph)
{
    // Glyph paths sit on a baseline at y 0 with y growing downward, so translating by the ascent
    // puts ink from above and below the baseline inside an image ascent + descent tall.
    QImage image(qCeil(kAdvance), qCeil(font.ascent() + font.descent()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Without antialiasing every pixel is pure black or white, so pixel counts can be compared
    // with disc areas.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(0, font.ascent());
    painter.fillPath(font.pathForGlyph(glyph), Qt::black);
    return image;
}

// The centre of dot n (0 to 5) in the image: dots 1-2-3 down the left column, 4-5-6 down
// the right one, the cell's middle row halfway up the line.
QPointF centreOf(const QRawFont& font, int dot)
{
    // This equals (ascent + descent) / 2, the image's vertical middle: with ascent 200 and descent
    // 100 the middle row sits at y 150.
    const double middle = font.ascent() - (font.ascent() - font.descent()) / 2;
    // Columns fall at 90 ∓ 37.5, that is x 52.5 for dots 1–3 and 127.5 for dots 4–6.
    const double x = kAdvance / 2 + (dot < 3 ? -kPitch / 2 : kPitch / 2);
    // dot % 3 − 1 gives −1, 0 or 1, so with a middle of 150 the rows sit at y 75, 150 and 225.
    return {x, middle + (dot % 3 - 1) * kPitch};
}

bool inked(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

// Inked pixels within a disc a little wider than a raised dot.
int inkAround(const QImage& image, QPointF centre)
{
    int count = 0;
    // The 2-pixel margin gives a reach of 24.5 pixels, which still keeps neighbouring discs apart,
    // since they are 75 pixels apart.
    const double reach = kDotRadius + 2;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Distance is measured to the pixel's centre, so a pixel counts only when its centre
            // lies inside the disc.
            if (std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) <= reach &&
                inked(image, x, y)) {
                ++count;
            }
        }
    }
    return count;
}

int inkEverywhere(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Because the discs never overlap, this total equals the sum of the six disc counts
            // exactly when no ink lies outside them.
            count += inked(image, x, y) ? 1 : 0;
        }
    }
    return count;
}
} // namespace

TEST(BrailleFonts, NamesGlyphsAndMetrics)
{
    for (const FontCase& c : kFonts) {
        SCOPED_TRACE(c.file);
        const QRawFont font = load(c);
        ASSERT_TRUE(font.isValid());
        EXPECT_EQ(font.familyName(), QString::fromUtf8(c.family));
        // Leading is included because the line height is the full baseline-to-baseline distance,
        // not just the glyph box.
        EXPECT_NEAR(font.ascent() + font.descent() + font.leading(), kLine, 0.5);

        QList<quint32> glyphs;
        // U+2800 to U+283F are the 64 six-dot patterns; a missing one is reported by its
        // hexadecimal code.
        for (char32_t code = 0x2800; code <= 0x283F; ++code) {
            const quint32 glyph = glyphOf(font, code);
            ASSERT_NE(glyph, 0u) << std::hex << static_cast<unsigned>(code);
            glyphs.append(glyph);
        }
        // The space is checked along with the cells, so it must advance by the same 180 pixels.
        glyphs.append(glyphOf(font, U' '));
        for (const QPointF& advance : font.advancesForGlyphIndexes(glyphs)) {
            EXPECT_NEAR(advance.x(), kAdvance, 0.5);
        }
    }
}

TEST(BrailleFonts, EachPositionIsInkedExactlyWhenItsBitIsSet)
{
    const double raisedArea = M_PI * kDotRadius * kDotRadius;
    for (const FontCase& c : kFonts) {
        const QRawFont font = load(c);
        ASSERT_TRUE(font.isValid()) << c.file;
        // The offset from U+2800 is the pattern itself, and bit n stands for dot n + 1.
        for (int bits = 0; bits < 64; ++bits) {
            SCOPED_TRACE(std::string(c.file) + " cell " + std::to_string(bits));
            const QImage image = rasterise(font, glyphOf(font, 0x2800 + bits));
            int inDiscs = 0;
            for (int dot = 0; dot < 6; ++dot) {
                const int ink = inkAround(image, centreOf(font, dot));
                inDiscs += ink;
                if (bits & (1 << dot)) {
                    // A raised dot must cover about 1590 pixels, give or take roughly 159.
                    EXPECT_NEAR(ink, raisedArea, raisedArea * 0.1) << "dot " << dot + 1;
                } else if (c.showsFlatPositions) {
                    // A flat mark must be visible, more than 20 pixels, yet under a quarter of a
                    // raised dot, about 397 pixels.
                    EXPECT_GT(ink, 20) << "dot " << dot + 1;
                    EXPECT_LT(ink, raisedArea / 4) << "dot " << dot + 1;
                } else {
                    EXPECT_EQ(ink, 0) << "dot " << dot + 1;
                }
            }
            // Nothing drawn anywhere else in the cell.
            EXPECT_EQ(inkEverywhere(image), inDiscs);
        }
    }
}

TEST(BrailleFonts, RaisedDotsAreAMillimetreAndAHalfWide)
{
    // kFonts[1] is the Embo font, whose cells hold raised dots only.
    const QRawFont font = load(kFonts[1]);
    // U+2801 raises dot 1 alone, so the only ink in this row is that dot.
    const QImage image = rasterise(font, glyphOf(font, 0x2801));
    const QPointF centre = centreOf(font, 0);
    const int row = qRound(centre.y());
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (inked(image, x, row)) {
            last = x;
            if (first < 0) {
                first = x;
            }
        }
    }
    // The inked span, first to last inclusive, must be the dot's 45-pixel diameter within 2
    // pixels.
    EXPECT_NEAR(last - first + 1, 1.5 * kPixelsPerMm, 2);
    // Pixel edges run from first to last + 1, so their midpoint must lie within a pixel of x 52.5.
    EXPECT_NEAR((first + last + 1) / 2.0, centre.x(), 1);
}
