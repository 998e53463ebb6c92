/*
 * Checks the st_lien link label and the fleche_droite and fleche_gauche arrow buttons by sending
 * them hand-built mouse, enter and leave events and reading back signals, text colours, fonts,
 * cursors, painted pixels and the time slept on a TestClock. The helpers deliver each event
 * synchronously through QCoreApplication::sendEvent, so every effect can be asserted straight
 * after the call. The cases run one widget at a time, each freshly built, so no state passes from
 * one case to the next.
 */
#include "TestClock.h"
#include "controls/fleche_droite.h"
#include "controls/fleche_gauche.h"
#include "controls/st_lien.h"
#include "platform/MouseCursor.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
void sendMouse(QWidget& widget, QEvent::Type type, QPoint at)
{
    // On a release, the button that changed is still the left one, but no button is held any more,
    // so the held-buttons state is empty.
    QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

void sendEnter(QWidget& widget)
{
    // Local, window and global positions; (1, 1) lies inside any widget of at least 2×2 pixels.
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(widget.mapToGlobal(QPoint(1, 1))));
    QCoreApplication::sendEvent(&widget, &event);
}

void sendLeave(QWidget& widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &event);
}
} // namespace

TEST(LinkLabel, ReleaseTable)
{
    struct Case
    {
        QPoint release;
        bool action;
    };
    // A 60×20 label covers columns 0–59 and rows 0–19, yet a release at (60, 20) still fires
    // Action; only 61 or −1 misses.
    const int w = 60;
    const int h = 20;
    const Case cases[] = {
        {{5, 5}, true},      {{w, h}, true},      {{0, 0}, true}, // the edges count
        {{w + 1, 5}, false}, {{5, h + 1}, false},                 // released beside the label
        {{-1, 5}, false},    {{5, -1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.release.x() << "," << c.release.y());
        st_lien link(QStringLiteral("Version"));
        link.resize(w, h);
        link.setTextColor(Qt::black);
        QSignalSpy actions(&link, &st_lien::Action);
        QColor colourInAction;
        // Records the colour at the moment Action is emitted, to show it is restored before the
        // signal rather than after.
        QObject::connect(&link, &st_lien::Action, [&] { colourInAction = link.textColor(); });

        // The press is always inside the label; only the release point varies.
        sendMouse(link, QEvent::MouseButtonPress, QPoint(3, 3));
        EXPECT_EQ(link.textColor(), QColor(0x78, 0x00, 0x00));
        sendMouse(link, QEvent::MouseButtonRelease, c.release);
        // The normal colour comes back on every release, whether or not Action follows.
        EXPECT_EQ(link.textColor(), QColor(0x26, 0x26, 0x26));
        EXPECT_EQ(actions.count(), c.action ? 1 : 0);
        if (c.action) {
            EXPECT_EQ(colourInAction, QColor(0x26, 0x26, 0x26)); // restored before Action
        }
        EXPECT_EQ(link.cursor().shape(), Qt::ArrowCursor);
    }
}

TEST(LinkLabel, LooksAndCursor)
{
    st_lien link(QStringLiteral("<b>texte</b>"));
    // Markup is shown literally, not rendered.
    EXPECT_EQ(link.textFormat(), Qt::PlainText);
    // The look its owner gave it before opening is overridden when it opens.
    QFont plain = link.font();
    plain.setPixelSize(20);
    plain.setBold(false);
    plain.setUnderline(false);
    link.setFont(plain);
    QSignalSpy opened(&link, &st_lien::Open);
    QFont seenInOpen;
    QObject::connect(&link, &st_lien::Open, [&] { seenInOpen = link.font(); });
    // Polishing emits Open once, and the 13-pixel bold underlined font replaces the 20-pixel plain
    // one, already in place inside the Open handler.
    link.ensurePolished();
    EXPECT_EQ(opened.count(), 1);
    for (const QFont& font : {link.font(), seenInOpen}) {
        EXPECT_EQ(font.pixelSize(), 13);
        EXPECT_TRUE(font.bold());
        EXPECT_TRUE(font.underline());
    }
    // What the owner sets afterwards stays.
    link.setFont(plain);
    // Showing after the first polish does not emit Open again, so the owner's later font stays.
    link.show();
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(link.font().pixelSize(), 20);
    EXPECT_FALSE(link.font().underline());

    sendEnter(link);
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
    sendLeave(link);
    EXPECT_EQ(link.cursor().shape(), Qt::ArrowCursor);

    // A disabled link keeps the arrow cursor even when entered.
    link.setEnabled(false);
    sendEnter(link);
    EXPECT_EQ(link.cursor().shape(), Qt::ArrowCursor);
}

TEST(ArrowButton, Contours)
{
    struct Case
    {
        const char* direction;
        int width;
        int height;
        QPolygon expected;
    };
    // For 50×30, the shaft runs from y 8 to 22 and the head tip sits at y 15; the right head spans
    // x 30–50, the left one x 0–20. "LEFT" matching "left" shows the direction is compared without
    // regard to case.
    const Case cases[] = {
        {"right", 50, 30,
         QPolygon({{0, 8}, {30, 8}, {30, 0}, {50, 15}, {30, 30}, {30, 22}, {0, 22}})},
        {"left", 50, 30,
         QPolygon({{0, 15}, {20, 0}, {20, 8}, {50, 8}, {50, 22}, {20, 22}, {20, 30}})},
        {"LEFT", 50, 30,
         QPolygon({{0, 15}, {20, 0}, {20, 8}, {50, 8}, {50, 22}, {20, 22}, {20, 30}})},
        {"up", 50, 30, // any other direction points right
         QPolygon({{0, 8}, {30, 8}, {30, 0}, {50, 15}, {30, 30}, {30, 22}, {0, 22}})},
        // At 31 pixels high the two arrows are not mirrors: the right head starts at 29.
        {"right", 50, 31,
         QPolygon({{0, 8}, {29, 8}, {29, 0}, {50, 15}, {29, 30}, {29, 22}, {0, 22}})},
        {"left", 50, 31,
         QPolygon({{0, 15}, {20, 0}, {20, 8}, {50, 8}, {50, 22}, {20, 22}, {20, 30}})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fleche_droite::contour(QString::fromLatin1(c.direction), c.width, c.height),
                  c.expected)
            << c.direction << " " << c.width << "x" << c.height;
    }
}

TEST(ArrowButton, PaintsItsDirectionInTheColourOfItsState)
{
    struct Case
    {
        bool left;
        bool enabled;
        QPoint inside; // a point of the figure
        QPoint outside;
    };
    // In a 50×30 left arrow, (19, 3) falls inside the head, whose edge from (0, 15) to (20, 0) is
    // at y ≈ 0.75 for x 19; for the right arrow the same point lies above the shaft.
    const Case cases[] = {
        {false, true, {45, 15}, {19, 3}},
        {false, false, {45, 15}, {19, 3}},
        {true, true, {19, 3}, {45, 3}},
        {true, false, {19, 3}, {45, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "left " << c.left << ", enabled " << c.enabled);
        // fleche_gauche is held as a fleche_droite, so one test body covers both classes.
        std::unique_ptr<fleche_droite> arrow(c.left ? new fleche_gauche : new fleche_droite);
        arrow->resize(50, 30);
        arrow->BackColor = QColor(0xF2F2F2);
        arrow->EnabledColor = QColor(0x780000);
        arrow->DisabledColor = QColor(0xBFBFBF);
        arrow->setEnabled(c.enabled);
        const QImage image = arrow->grab().toImage();
        const QRgb figure = c.enabled ? 0x780000 : 0xBFBFBF;
        EXPECT_EQ(image.pixel(c.inside) & 0xFFFFFF, figure);
        EXPECT_EQ(image.pixel(c.outside) & 0xFFFFFF, 0xF2F2F2u);
        EXPECT_EQ(arrow->cursor().shape(), c.enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

TEST(ArrowButton, PressActsAndPausesOnlyWhenEnabled)
{
    // One clock serves both runs, so each run measures only its own difference.
    TestClock clock;
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        fleche_gauche arrow;
        arrow.resize(50, 30);
        arrow.setEnabled(enabled);
        int actions = 0;
        Qt::CursorShape cursorInAction = Qt::ArrowCursor;
        QObject::connect(&arrow, &fleche_droite::Action, [&] {
            ++actions;
            cursorInAction = arrow.cursor().shape();
        });
        const qint64 sleptBefore = clock.sleptMilliseconds();
        // The corner lies outside the figure and counts all the same.
        sendMouse(arrow, QEvent::MouseButtonPress, QPoint(48, 1));
        EXPECT_EQ(actions, enabled ? 1 : 0);
        // An enabled press pauses 100 ms; a disabled one neither acts nor pauses.
        EXPECT_EQ(clock.sleptMilliseconds() - sleptBefore, enabled ? 100 : 0);
        if (enabled) {
            // The cursor is blank while Action runs and is back to the pointing hand after it.
            EXPECT_EQ(cursorInAction, Qt::BlankCursor);
            EXPECT_EQ(arrow.cursor().shape(), Qt::PointingHandCursor);
        }
    }
}
