#include "InkLines.h"
#include "MouseGestures.h"
#include "controls/st_bas.h"
#include "controls/st_centre.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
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
// An address that the message's width wraps over three lines, and a folder with a blank.
const QString kAddress =
    QStringLiteral("http://127.0.0.1:9/utiliser/punctavo/prescriptions/recommandations-generales/"
                   "conditionnements-secondaires.html?lg=fr#ebu");
const QString kFolder = QStringLiteral("/home/utilisatrice/.local/share/fonts/Punctavo Medica");

// The two messages that give a line to copy, indented by two blanks.
QString pageMessage()
{
    return QString::fromUtf8("La page\u00A0:\r\r  ") + kAddress +
           QString::fromUtf8("\r\rne peut pas être ouverte automatiquement.");
}

QString folderMessage()
{
    return QString::fromUtf8("Le dossier\u00A0:\r\r  ") + kFolder +
           QString::fromUtf8("\r\rne peut pas être ouvert automatiquement.");
}

constexpr QRgb kBackground = 0xF2F2F2;

// A canvas dressed as the alert's message, shown with that text.
void showAsMessage(st_centre& canvas, const QString& text)
{
    canvas.resize(372, 226);
    canvas.BackColor = QColor(kBackground);
    canvas.Bold = true;
    canvas.Text = text;
    canvas.show();
}

QPoint middleOf(const QRect& line)
{
    return QPoint(line.left() + line.width() / 2, line.center().y());
}
} // namespace

TEST(TextCanvas, OneGestureSelectsAWordAnAddressOrAWholeLine)
{
    enum Gesture
    {
        DoubleClick,
        TripleClick,
        SlowThirdClick, // the third click comes after the double-click time: a click
    };
    enum Where
    {
        Start, // on the line's first character, past the indent
        Middle,
        End,
    };
    struct Case
    {
        const char* name;
        QString text;
        int line; // among the lines that show ink
        Where where;
        Gesture gesture;
        QString selected;
    };
    const Case cases[] = {
        {"address wrapped, first line", pageMessage(), 1, Start, DoubleClick, kAddress},
        {"address wrapped, last line", pageMessage(), 3, End, DoubleClick, kAddress},
        {"address, triple", pageMessage(), 2, Middle, TripleClick, kAddress},
        {"folder, double: up to the blank", folderMessage(), 1, End, DoubleClick,
         QStringLiteral("Medica")},
        {"folder, triple at its start", folderMessage(), 1, Start, TripleClick, kFolder},
        {"folder, triple at its end", folderMessage(), 1, End, TripleClick, kFolder},
        {"first line, triple at its start", folderMessage(), 0, Start, TripleClick,
         QString::fromUtf8("Le dossier\u00A0:")},
        {"folder, slow third click", folderMessage(), 1, End, SlowThirdClick, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        st_centre canvas;
        canvas.setTextSelectable(true);
        showAsMessage(canvas, c.text);
        const QList<QRect> lines = inkLines(canvas.grab().toImage(), kBackground);
        ASSERT_EQ(lines.size(), c.text == pageMessage() ? 5 : 3);
        const QRect line = lines.at(c.line);
        const QPoint at = c.where == Start ? QPoint(line.left() + 2, line.center().y())
                          : c.where == End ? QPoint(line.right() - 2, line.center().y())
                                           : middleOf(line);

        if (c.gesture == DoubleClick) {
            doubleClick(&canvas, at);
        } else {
            tripleClick(&canvas, at, c.gesture == SlowThirdClick);
        }
        EXPECT_EQ(canvas.selectedText(), c.selected);
    }
}

TEST(TextCanvas, ADragSelectsCharactersWithTheirLineEnds)
{
    st_centre canvas;
    canvas.setTextSelectable(true);
    showAsMessage(canvas, pageMessage());
    const QList<QRect> lines = inkLines(canvas.grab().toImage(), kBackground);
    ASSERT_GE(lines.size(), 2);

    // From the first line's start to the address line's start: the line ends come as LF.
    const QPoint from(0, lines.at(0).center().y());
    const QPoint to(0, lines.at(1).center().y());
    QTest::mousePress(&canvas, Qt::LeftButton, {}, from);
    QTest::mouseMove(&canvas, to);
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, to);
    EXPECT_EQ(canvas.selectedText(), QString::fromUtf8("La page\u00A0:\n\n"));
}

TEST(TextCanvas, ASelectableTextCopiesItsSelectionElseItsWholeTextAndNeverTakesTheFocus)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    st_centre canvas;
    showAsMessage(canvas, folderMessage());
    const QImage unselected = canvas.grab().toImage();
    const QPoint onFolder = middleOf(inkLines(unselected, kBackground).at(1));
    // The whole text as it is copied: LF line ends, the no-break space kept.
    const QString whole = QString::fromUtf8("Le dossier\u00A0:\n\n  ") + kFolder +
                          QString::fromUtf8("\n\nne peut pas être ouvert automatiquement.");

    // By default the canvas takes no mouse input and copies nothing.
    clipboard->setText(QStringLiteral("before"));
    doubleClick(&canvas, onFolder);
    canvas.selectAll();
    canvas.copy();
    EXPECT_EQ(canvas.selectedText(), QString());
    EXPECT_EQ(clipboard->text(), QStringLiteral("before"));

    canvas.setTextSelectable(true);
    // Selectable or not, the canvas never takes the keyboard focus.
    EXPECT_EQ(canvas.focusPolicy(), Qt::NoFocus);
    canvas.copy();
    EXPECT_EQ(clipboard->text(), whole);

    tripleClick(&canvas, onFolder);
    // The selection shows, and a copy takes it alone.
    EXPECT_NE(canvas.grab().toImage(), unselected);
    canvas.copy();
    EXPECT_EQ(clipboard->text(), kFolder);

    canvas.selectAll();
    EXPECT_EQ(canvas.selectedText(), whole);

    // Another text drops the selection.
    canvas.Text = QStringLiteral("Autre");
    EXPECT_EQ(canvas.selectedText(), QString());
    canvas.copy();
    EXPECT_EQ(clipboard->text(), QStringLiteral("Autre"));

    // Made unselectable again, it drops its selection and copies nothing.
    canvas.selectAll();
    canvas.setTextSelectable(false);
    EXPECT_EQ(canvas.selectedText(), QString());
    clipboard->setText(QStringLiteral("before"));
    canvas.copy();
    EXPECT_EQ(clipboard->text(), QStringLiteral("before"));
}
