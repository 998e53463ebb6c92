#include "controls/st_bas.h"
#include "controls/st_centre.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

TEST(TextCanvas, WrapWidth)
{
    struct Case
    {
        int width;
        int marge;
        const char* font;
        bool bold;
        int expected;
    };
    const Case cases[] = {
        {440, 0, "System", true, 422},  // 422.4
        {440, 0, "System", false, 431}, // 431.2
        {440, 0, "system", true, 422},  // the name in any case
        {440, 0, "DejaVu Serif", true, 440}, {300, 10, "DejaVu Serif", false, 280},
        {300, 10, "System", true, 268},      {300, 10, "System", false, 274},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(st_centre::wrapWidth(c.width, c.marge, QString::fromLatin1(c.font), c.bold),
                  c.expected)
            << c.width << " " << c.marge << " " << c.font << " " << c.bold;
    }
}

TEST(TextCanvas, VerticalPlacement)
{
    struct Case
    {
        const char* centrage;
        int controlHeight;
        int textHeight;
        int marge;
        int baseline;
        int height;
    };
    const int ascent = 12;
    const Case cases[] = {
        {"center", 307, 100, 0, 115, 307}, // 12 + 207 / 2 rounded down
        {"center", 100, 100, 0, 12, 100},  // as tall as the control: from the top
        {"center", 100, 140, 9, 12, 100},  // taller, and the margin plays no part
        {"down", 100, 40, 0, 72, 100},
        {"down", 100, 100, 0, 12, 100}, // the fit test is strict
        {"down", 100, 95, 5, 12, 100},  // 95 + 5 does not fit: top edge, no margin
        {"down", 100, 90, 5, 17, 100},
        {"top", 30, 60, 4, 16, 68}, // any other value: the height follows the text
        {"", 200, 0, 0, 12, 0},
    };
    for (const Case& c : cases) {
        const st_centre::Placement placement = st_centre::place(
            QString::fromLatin1(c.centrage), c.controlHeight, c.textHeight, c.marge, ascent);
        EXPECT_EQ(placement.firstBaseline, c.baseline) << c.centrage << " " << c.textHeight;
        EXPECT_EQ(placement.height, c.height) << c.centrage << " " << c.textHeight;
    }
}

namespace {
// The rows of the picture that hold a pixel of another colour than the background: the text,
// whose edges are smoothed into the background.
QList<int> rowsWithInk(const QImage& image, QRgb background)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != background) {
                rows.append(y);
                break;
            }
        }
    }
    return rows;
}
} // namespace

TEST(TextCanvas, PaintsTheBackgroundAndPlacesTheLines)
{
    st_bas bottom;
    EXPECT_EQ(bottom.centrage_vertical, QStringLiteral("down"));
    bottom.resize(200, 100);
    bottom.BackColor = QColor(0xF2F2F2);
    bottom.TextColor = QColor(0x780000);
    bottom.Bold = true;

    // An empty text paints only the background.
    QImage image = bottom.grab().toImage();
    EXPECT_EQ(image.height(), 100);
    EXPECT_TRUE(rowsWithInk(image, 0xF2F2F2).isEmpty());

    // Two lines (a CR between them) kept against the bottom edge.
    bottom.Text = QStringLiteral("Haut\rBas");
    image = bottom.grab().toImage();
    const QList<int> textRows = rowsWithInk(image, 0xF2F2F2);
    ASSERT_FALSE(textRows.isEmpty());
    const int textHeight =
        bottom.textHeight(st_centre::wrapWidth(200, 0, QStringLiteral("System"), true));
    EXPECT_GE(textRows.first(), 100 - textHeight);
    EXPECT_GT(textHeight, 2 * 13);

    // The same text centred sits in the middle.
    st_centre centred;
    centred.resize(200, 100);
    centred.TextColor = QColor(0x780000);
    centred.Text = bottom.Text;
    const QList<int> centredRows = rowsWithInk(centred.grab().toImage(), 0xFFFFFF);
    ASSERT_FALSE(centredRows.isEmpty());
    EXPECT_NEAR((centredRows.first() + centredRows.last()) / 2.0, 50, 4);
}

TEST(TextCanvas, WrapsLongTextAndTopPlacementResizes)
{
    st_centre canvas;
    canvas.ensurePolished(); // the top placement is the owner's choice, made once it has opened
    canvas.resize(120, 10);
    canvas.centrage_vertical = QStringLiteral("haut");
    canvas.marge = 4;
    canvas.Text = QStringLiteral("un texte assez long pour tenir sur plusieurs lignes");
    const int wrap = st_centre::wrapWidth(120, 4, canvas.TextFont, canvas.Bold);
    const int oneLine = canvas.textHeight(10000);
    const int wrapped = canvas.textHeight(wrap);
    EXPECT_GE(wrapped, 3 * oneLine);

    canvas.grab();
    EXPECT_EQ(canvas.height(), wrapped + 8);
}

TEST(TextCanvas, OpeningSettingsWinOverEarlierOnesAndOpenComesOnceAfterThem)
{
    struct Case
    {
        const char* kind;
        std::function<st_centre*()> make;
        const char* centrage; // the placement once opened
    };
    const Case cases[] = {
        {"st_centre", [] { return new st_centre; }, "center"},
        {"st_bas", [] { return new st_bas; }, "down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        std::unique_ptr<st_centre> canvas(c.make());
        // What the owner set before the opening is overridden.
        canvas->TextSize = 20;
        canvas->centrage_vertical = QStringLiteral("haut");
        QSignalSpy opened(canvas.get(), &st_centre::Open);
        int sizeSeen = 0;
        QString centrageSeen;
        QObject::connect(canvas.get(), &st_centre::Open, [&] {
            sizeSeen = canvas->TextSize;
            centrageSeen = canvas->centrage_vertical;
        });
        canvas->ensurePolished();
        EXPECT_EQ(opened.count(), 1);
        EXPECT_EQ(sizeSeen, 13);
        EXPECT_EQ(centrageSeen, QString::fromLatin1(c.centrage));
        EXPECT_EQ(canvas->TextSize, 13);

        // What it sets afterwards stays, through the first show.
        canvas->TextSize = 20;
        canvas->centrage_vertical = QStringLiteral("haut");
        canvas->show();
        canvas->grab();
        EXPECT_EQ(opened.count(), 1);
        EXPECT_EQ(canvas->TextSize, 20);
        EXPECT_EQ(canvas->centrage_vertical, QStringLiteral("haut"));
    }
}

namespace {
// The bands of rows that hold ink, one per line of text: first and last row.
QList<QPair<int, int>> inkBands(const QImage& image, QRgb background)
{
    QList<QPair<int, int>> bands;
    for (const int row : rowsWithInk(image, background)) {
        if (!bands.isEmpty() && bands.last().second == row - 1) {
            bands.last().second = row;
        } else {
            bands.append({row, row});
        }
    }
    return bands;
}

// The first column with ink between two rows.
int firstInkColumn(const QImage& image, QRgb background, QPair<int, int> band)
{
    for (int x = 0; x < image.width(); ++x) {
        for (int y = band.first; y <= band.second; ++y) {
            if ((image.pixel(x, y) & 0xFFFFFF) != background) {
                return x;
            }
        }
    }
    return -1;
}

// Whether the canvas took the key or left it to its window.
bool keyTaken(st_centre& canvas, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&canvas, &press);
    return press.isAccepted();
}
} // namespace

TEST(TextCanvas, ASelectableTextIsSelectedWithTheMouseOrTheKeysAndCopied)
{
    // As wide as the alert's message, where an address this long goes on over two lines.
    const QString address =
        QStringLiteral("http://127.0.0.1:9/utiliser/punctavo/prescriptions.html?lg=fr#ebu");
    st_centre canvas;
    canvas.resize(372, 226);
    canvas.BackColor = QColor(0xF2F2F2);
    canvas.Bold = true;
    canvas.Text = QString::fromUtf8("La page\u00A0:\r\r  ") + address +
                  QString::fromUtf8("\r\rne peut pas être ouverte automatiquement.");
    canvas.show();
    const QImage image = canvas.grab().toImage();
    const QList<QPair<int, int>> lines = inkBands(image, 0xF2F2F2);
    ASSERT_GE(lines.size(), 4);
    const auto middle = [](QPair<int, int> band) { return (band.first + band.second) / 2; };
    // A point inside the address's first line, after the two blanks before it.
    const QPoint onAddress(firstInkColumn(image, 0xF2F2F2, lines.at(1)) + 20, middle(lines.at(1)));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    // By default the canvas takes neither the mouse nor the keys.
    EXPECT_EQ(canvas.focusPolicy(), Qt::NoFocus);
    QTest::mouseDClick(&canvas, Qt::LeftButton, {}, onAddress);
    EXPECT_FALSE(keyTaken(canvas, Qt::Key_A, Qt::ControlModifier));
    EXPECT_FALSE(keyTaken(canvas, Qt::Key_C, Qt::ControlModifier));
    EXPECT_EQ(canvas.selectedText(), QString());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    canvas.setTextSelectable(true);
    // A double click takes the address whole, up to the blanks around it; Ctrl+C copies it.
    QTest::mouseDClick(&canvas, Qt::LeftButton, {}, onAddress);
    EXPECT_EQ(canvas.selectedText(), address);
    EXPECT_TRUE(keyTaken(canvas, Qt::Key_C, Qt::ControlModifier));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), address);
    // The selection shows.
    EXPECT_NE(canvas.grab().toImage(), image);

    // A drag from the first line's start to the address line's start: the line ends come as LF.
    QTest::mousePress(&canvas, Qt::LeftButton, {}, QPoint(0, middle(lines.at(0))));
    QTest::mouseMove(&canvas, QPoint(0, middle(lines.at(1))));
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, QPoint(0, middle(lines.at(1))));
    EXPECT_EQ(canvas.selectedText(), QString::fromUtf8("La page\u00A0:\n\n"));

    EXPECT_TRUE(keyTaken(canvas, Qt::Key_A, Qt::ControlModifier));
    EXPECT_EQ(canvas.selectedText(), QString(canvas.Text).replace(QLatin1Char('\r'), '\n'));
    // Other keys, Return among them, are the window's.
    EXPECT_FALSE(keyTaken(canvas, Qt::Key_Return));

    // Another text drops the selection.
    canvas.Text = QStringLiteral("Autre");
    EXPECT_EQ(canvas.selectedText(), QString());
}
