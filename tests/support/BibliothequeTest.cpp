/*
 * Unit tests for the bibliotheque_v2 helpers: line ends, beeps and pauses, whole-number checks,
 * French and English date, ordinal and number formatting, text parsing, fixed names, the trace
 * receiver, text widths and the highlight frame. Pauses are measured through TestClock, with
 * Beeper silenced so beeps are only counted. The frame tests paint on a white QImage and read
 * single pixels to find the band's edges.
 */
#include "TestClock.h"
#include "platform/Beeper.h"
#include "support/bibliotheque_v2.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace bibliotheque_v2;

TEST(Bibliotheque, LineEnds)
{
    // Zero or negative counts give an empty string; each unit adds one carriage return.
    EXPECT_EQ(eol(0), QString());
    EXPECT_EQ(eol(-2), QString());
    EXPECT_EQ(eol(1), QStringLiteral("\r"));
    EXPECT_EQ(eol(2), QStringLiteral("\r\r"));
}

TEST(Bibliotheque, BeepsAndPauses)
{
    TestClock clock;
    // Silent mode keeps the beep counter running without sound.
    Beeper::setSilentForTests(true);
    const qint64 before = Beeper::count();
    // Zero or negative beep counts give no beep and no pause.
    bip(0);
    bip(-1);
    EXPECT_EQ(Beeper::count(), before);
    EXPECT_EQ(clock.sleptMilliseconds(), 0);
    bip(2);
    EXPECT_EQ(Beeper::count(), before + 2);
    // Two beeps come with 600 ms of pause in all.
    EXPECT_EQ(clock.sleptMilliseconds(), 600);
    tempo_secondes(0.2509);
    // 0.2509 s adds 250 ms (850 - 600), so the fraction of a millisecond is dropped.
    EXPECT_EQ(clock.sleptMilliseconds(), 850);
    tempo_secondes(-1);
    tempo_secondes(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(clock.sleptMilliseconds(), 850);
    // A huge duration adds only 86,400,000 ms, one day.
    tempo_secondes(1e300);
    EXPECT_EQ(clock.sleptMilliseconds(), 850 + 86'400'000);
}

TEST(Bibliotheque, WholeNumbers)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        double value;
        bool whole;
    };
    // NaN is not a whole number.
    const Case cases[] = {{2.0, true}, {0.0, true}, {-3.0, true}, {2.5, false}, {nan, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(is_that_double_an_integer(c.value), c.whole) << c.value;
    }
}

TEST(Bibliotheque, MonthsAndDates)
{
    // Months outside 1 to 12 give "erreur", an unknown language gives an empty string, and the
    // language is matched regardless of case.
    EXPECT_EQ(format_mois(13, QStringLiteral("fr")), QStringLiteral("erreur"));
    EXPECT_EQ(format_mois(0, QStringLiteral("en")), QStringLiteral("erreur"));
    EXPECT_EQ(format_mois(1, QStringLiteral("de")), QString());
    EXPECT_EQ(format_mois(8, QStringLiteral("FR")), QString::fromUtf8("août"));
    EXPECT_EQ(format_mois(12, QStringLiteral("fr")), QString::fromUtf8("décembre"));
    EXPECT_EQ(format_mois(2, QStringLiteral("en")), QStringLiteral("February"));
    // Day without a leading zero, French month name, then the year.
    EXPECT_EQ(middle_date(QDate(2015, 10, 20)), QStringLiteral("20 octobre 2015"));
    EXPECT_EQ(middle_date(QDate(2015, 5, 1)), QStringLiteral("1 mai 2015"));
}

TEST(Bibliotheque, Ordinals)
{
    struct Case
    {
        int rang;
        const char* langue;
        const char* texte;
    };
    // French uses "er" only for 1 and "e" for everything else, zero and negatives included.
    // English uses st, nd and rd only for exactly 1, 2 and 3, so 11 and 21 both get "th", and an
    // empty language gives "th" too.
    const Case cases[] = {{1, "fr", "1er"}, {2, "fr", "2e"},    {21, "fr", "21e"},
                          {0, "fr", "0e"},  {-1, "fr", "-1e"},  {1, "FR", "1er"},
                          {1, "en", "1st"}, {2, "en", "2nd"},   {3, "en", "3rd"},
                          {4, "en", "4th"}, {11, "en", "11th"}, {21, "en", "21th"},
                          {22, "", "22th"}};
    for (const Case& c : cases) {
        EXPECT_EQ(format_rang(c.rang, QString::fromUtf8(c.langue)), QString::fromUtf8(c.texte))
            << c.rang << ' ' << c.langue;
    }
}

TEST(Bibliotheque, NumberToText)
{
    struct Case
    {
        double value;
        int decimales;
        const char* arrondi;
        const char* texte;
    };
    // A comma is the decimal separator and a zero integer part is dropped (",50", "-,3"). "="
    // rounds halves away from zero, "-" rounds down (-1.5 gives -2) and "+" rounds up (1.2 gives
    // 2). "?" gives an empty string. 99 decimals prints only what is needed, while 10 and -1 give
    // an empty string.
    const Case cases[] = {
        {2.5, 0, "=", "3"},
        {-2.5, 0, "=", "-3"},
        {-1.5, 0, "-", "-2"},
        {1.2, 0, "+", "2"},
        {1.5, 0, "?", ""},
        {1.234, 2, "-", "1,23"},
        {1.231, 2, "+", "1,24"},
        {0.5, 2, "=", ",50"},
        {1.005, 1, "x", "1,0"},
        {12.5, 99, "=", "12,5"},
        {3.0, 99, "=", "3"},
        {-0.25, 1, "=", "-,3"},
        {1234567.891, 3, "=", "1234567,891"},
        {1.5, 10, "=", ""},
        {1.5, -1, "=", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(str_format(c.value, c.decimales, QString::fromUtf8(c.arrondi)),
                  QString::fromUtf8(c.texte))
            << c.value << ' ' << c.decimales << ' ' << c.arrondi;
    }
}

TEST(Bibliotheque, TextToNumber)
{
    struct Case
    {
        const char* texte;
        double value;
    };
    // Leading spaces are skipped and a comma or point is the decimal mark. Parsing stops at the
    // first character that does not continue the number, so "1,234.5" gives 1.234 and a bare "e"
    // is ignored. Text with no digits gives 0.
    const Case cases[] = {{"12,5", 12.5}, {"3,5 mg", 3.5},    {"abc", 0},
                          {"", 0},        {"1,234.5", 1.234}, {"  -2.5e2x", -250},
                          {"7e", 7},      {"+.5", 0.5},       {".", 0},
                          {"-", 0},       {"1e-1", 0.1}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(string_to_double(QString::fromUtf8(c.texte)), c.value) << c.texte;
    }
    // Beyond the range of a double: an infinity, which callers can clamp.
    EXPECT_EQ(string_to_double(QStringLiteral("1e400")), std::numeric_limits<double>::infinity());
    EXPECT_EQ(string_to_double(QStringLiteral("-1e400 mg")),
              -std::numeric_limits<double>::infinity());
    // Underflow gives zero.
    EXPECT_EQ(string_to_double(QStringLiteral("1e-400")), 0.0);
    // leadingNumber stops at the comma and keeps only 2.
    EXPECT_EQ(leadingNumber(QStringLiteral("2,5")), 2.0);
}

TEST(Bibliotheque, NamesAndAddresses)
{
    EXPECT_EQ(nom_standard(), QStringLiteral("punctavo_medica"));
    // Release builds must use an https address.
    EXPECT_TRUE(www_debug_final().endsWith(QLatin1Char('/')));
#ifndef PUNCTAVO_DEBUG_BUILD
    EXPECT_TRUE(www_debug_final().startsWith(QLatin1String("https://")));
#endif
}

TEST(Bibliotheque, TraceGoesOnlyToAnInstalledReceiver)
{
    // With no receiver installed the trace is dropped, so it never appears in the list.
    msgdebug(QStringLiteral("nobody listens"));
    QStringList traces;
    definir_recepteur_trace([&](const QString& texte) { traces.append(texte); });
    erreur_fichier(QStringLiteral("parametres_v2"));
    // An empty function removes the receiver, so "gone" is not recorded either.
    definir_recepteur_trace({});
    msgdebug(QStringLiteral("gone"));
    ASSERT_EQ(traces.size(), 1);
    EXPECT_EQ(traces.first(),
              QString::fromUtf8("Une erreur est survenue pendant\rune opération sur un fichier "
                                "!\r\rdebug dans le module « parametres_v2 »"));
}

TEST(Bibliotheque, TextWidthsInPixelFonts)
{
    // An empty string has zero width.
    EXPECT_EQ(string_width(QString(), QStringLiteral("System"), 13, false, false), 0);
    const int regular =
        string_width(QStringLiteral("Créer"), QStringLiteral("System"), 13, false, false);
    const int bold =
        string_width(QStringLiteral("Créer"), QStringLiteral("System"), 13, true, false);
    const int larger =
        string_width(QStringLiteral("Créer"), QStringLiteral("System"), 26, false, false);
    // A bold face is wider, and doubling the size doubles the width within 2 pixels.
    EXPECT_GT(regular, 20);
    EXPECT_GT(bold, regular);
    EXPECT_NEAR(larger, 2 * regular, 2);
}

TEST(Bibliotheque, HighlightFrameAroundAPushButton)
{
    QWidget window;
    window.resize(200, 100);
    QPushButton button(&window);
    button.setGeometry(10, 20, 80, 20);

    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    encadre_controle(painter, button, 0);
    painter.end();

    const QRgb frame = qRgb(0x7F, 0, 0);
    // The rectangle is (6, 16) 88 x 28 with semicircular ends; the band is 4 pixels wide.
    EXPECT_EQ(image.pixel(50, 16), frame);
    EXPECT_EQ(image.pixel(50, 19), frame);
    EXPECT_NE(image.pixel(50, 21), frame);
    // The band spans x = 6 to 93 (6 + 88 - 1), and x = 94 lies outside it.
    EXPECT_EQ(image.pixel(6, 30), frame);
    EXPECT_EQ(image.pixel(93, 30), frame);
    EXPECT_NE(image.pixel(94, 30), frame);
    // Just inside the top-left corner is left white, because the rounded end cuts the corner off.
    EXPECT_NE(image.pixel(7, 17), frame);
    // The bottom band ends at row 43 (16 + 28 - 1).
    EXPECT_EQ(image.pixel(50, 43), frame);
    EXPECT_NE(image.pixel(50, 44), frame);
}

TEST(Bibliotheque, HighlightFrameOfAControlOnAContainer)
{
    QWidget window;
    window.resize(300, 200);
    QWidget container(&window);
    container.setGeometry(100, 50, 150, 100);
    QWidget field(&container);
    field.setGeometry(10, 10, 40, 20);

    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The last argument moves the frame up by that many pixels, and the container's position is
    // added to the field's own.
    encadre_controle(painter, field, 5);
    painter.end();
    // x = 10 - 4 + 100, y = 10 - 5 - 4 + 50: a plain rectangle at (106, 51) of 48 x 28.
    EXPECT_EQ(image.pixel(106, 51), qRgb(0x7F, 0, 0));
    // The bottom-right corner (106 + 48 - 1, 51 + 28 - 1) is painted, so a plain control gets
    // square corners.
    EXPECT_EQ(image.pixel(153, 78), qRgb(0x7F, 0, 0));
    EXPECT_NE(image.pixel(110, 55), qRgb(0x7F, 0, 0));
    EXPECT_NE(image.pixel(105, 51), qRgb(0x7F, 0, 0));
}
