/*
 * Exercises the tab strip CustomTabPanelTabs through fixtures that place it in a window, render
 * it, drive the mouse and record what it raises in a StripLog. StripTest writes plain pictures of
 * known sizes, so every length checked here follows from them: a tab with an empty caption is 150
 * long and overlaps the next by 10, and tabs must end before the more-tabs button, which starts 17
 * pixels before the strip's end. StripWithoutPictures repeats the calls with no pictures and reads
 * the traces. StripRendering uses the program's own pictures and samples pixels. Helpers in the
 * anonymous namespace turn the strip into lists of tab positions and widths and find close boxes;
 * a TestClock is created wherever a removal may slide tabs, so frame ticks and sleeps can be read
 * back.
 */
#include "tabstrip/CustomTabPanelTabs.h"
#include "TabStripFixtures.h"
#include "TestClock.h"
#include "ThreadCpuTime.h"
#include "support/bibliotheque_v2.h"
#include "tabstrip/CustomTab.h"
#include "tabstrip/CustomTabGlobals.h"
#include "tabstrip/TabPictures.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {
// Collects each tab's x in index order, so that a whole layout can be compared with one expected
// list.
QList<int> positions(const CustomTabPanelTabs& strip)
{
    QList<int> result;
    for (int i = 0; i < strip.tabCount(); ++i) {
        result << strip.tabAt(i)->x();
    }
    return result;
}

// Collects each tab's width in index order, the companion of positions() in layout checks.
QList<int> widths(const CustomTabPanelTabs& strip)
{
    QList<int> result;
    for (int i = 0; i < strip.tabCount(); ++i) {
        result << strip.tabAt(i)->width();
    }
    return result;
}

// Appends count tabs with empty captions, so under StripTest's pictures each one has the natural
// length of 150; closeBox applies to every tab added.
void appendEmptyTabs(CustomTabPanelTabs& strip, int count, bool closeBox = false)
{
    for (int i = 0; i < count; ++i) {
        strip.appendTab(QString(), closeBox);
    }
}

// Reduces a pixel to its qGray brightness (0 to 255), so rendering tests compare how light or dark
// an area is rather than exact colours.
int grey(QRgb pixel)
{
    return qGray(pixel);
}

// Drops every "paint" entry, so that tests checking which events were raised and in what order do
// not depend on how many redraws happened.
QStringList withoutPaints(QStringList entries)
{
    entries.removeAll(QStringLiteral("paint"));
    return entries;
}

// The centre of a tab's close box, in the strip's coordinates.
QPoint closeBoxCentre(const CustomTabPanelTabs& strip, int index)
{
    // The close box's position is relative to its tab, so the tab's offset is added; halves round
    // down, which puts the centre of a 12-pixel box 6 pixels in.
    const CustomTab* tab = strip.tabAt(index);
    const LittleMiscButton* box = tab->closeButton();
    return {tab->x() + box->x() + box->width() / 2, tab->y() + box->y() + box->height() / 2};
}
} // namespace

// Strips drawn from plain pictures: a tab with an empty caption is 150 long (ends of 133 and
// 10) and overlaps its neighbours by 10; the strip is 27 thick (a 23-pixel tab on a 4-pixel
// band), its close boxes 12 x 12, its more-tabs button 12 x 12.
class StripTest : public TabStripTest
{
protected:
    // The base set-up runs first; the pictures are then written with the sizes the expected
    // numbers in these tests are worked from.
    void SetUp() override
    {
        TabStripTest::SetUp();
        PictureSizes sizes;
        sizes.leftWidth = 133;
        sizes.rightWidth = 10;
        sizes.thickness = 23;
        writePlainPictures(folders, sizes);
    }

    // The folders the plain pictures are written into, kept for the whole test.
    TestFolders folders;
};

TEST_F(StripTest, OpenIsRaisedOnceWhenTheStripIsFirstShown)
{
    QWidget window;
    auto* strip = new CustomTabPanelTabs(&window);
    StripLog log(*strip);
    window.show();
    window.hide();
    window.show();
    // Showing twice, with a hide between, must still raise Open only the first time.
    EXPECT_EQ(log.entries.count(QStringLiteral("Open")), 1);
    // 27 is the 23-pixel tab plus the 4-pixel band.
    EXPECT_EQ(strip->height(), 27);
}

TEST_F(StripTest, TabsOverlapByTheWidthOfTheRightEdge)
{
    StripWindow window(636);
    appendEmptyTabs(window.strip(), 3);
    // Each tab starts 150 - 10 = 140 after the one before it: 0, 140, 280.
    EXPECT_EQ(positions(window.strip()), QList<int>({0, 140, 280}));
    EXPECT_EQ(widths(window.strip()), QList<int>({150, 150, 150}));
    // The next tab begins where the last one ends, less the overlap.
    window.strip().appendTab(QString());
    // 280 + 150 - 10 = 420; the row then ends at 570, still short of the button at 636 - 17 = 619.
    EXPECT_EQ(window.strip().tabAt(3)->x(), 420);
    for (int i = 0; i < 4; ++i) {
        // Each tab knows its own index, and it matches its place in the strip.
        EXPECT_EQ(window.strip().tabAt(i)->index(), i);
    }
}

TEST_F(StripTest, TabsShrinkToShareAShortStripAndGrowBackWhenOneGoes)
{
    TestClock clock;
    // Tabs reach up to the more-tabs button, 17 pixels before the strip's end.
    StripWindow window(435 + 17);
    CustomTabPanelTabs& strip = window.strip();
    appendEmptyTabs(strip, 3);
    // All three fitted at the last painting; the next layout finds 5 pixels too few
    // (435 - 430 - 10) and takes 2 from each tab, rounded.
    strip.setCloseBox(0, false);
    // With every tab 2 shorter the step becomes 148 - 10 = 138.
    EXPECT_EQ(widths(strip), QList<int>({148, 148, 148}));
    // 0, 138 and 138 + 138 = 276: the overlap of 10 is kept after shrinking.
    EXPECT_EQ(positions(strip), QList<int>({0, 138, 276}));
    // One pixel to spare is no reason to change.
    strip.setCloseBox(0, false);
    // The row now ends at 276 + 148 = 424, leaving 435 - 424 - 10 = 1 pixel, too little to regrow.
    EXPECT_EQ(widths(strip), QList<int>({148, 148, 148}));

    // Two tabs at full length end at 290, well inside 435, so they return to 150.
    strip.removeTab(2);
    EXPECT_EQ(widths(strip), QList<int>({150, 150}));
    EXPECT_EQ(positions(strip), QList<int>({0, 140}));
}

TEST_F(StripTest, RenamingATabMovesTheTabsAfterIt)
{
    StripWindow window(636);
    CustomTabPanelTabs& strip = window.strip();
    appendEmptyTabs(strip, 3);
    // The caption's width is measured with the same call and arguments the expected lengths are
    // worked from; only tab 0 grows, and each later tab moves right by the same amount.
    const int longer = bibliotheque_v2::string_width(QStringLiteral("Version"),
                                                     QStringLiteral("System"), 13, true, false);
    strip.setCaption(0, QStringLiteral("Version"));
    EXPECT_EQ(strip.caption(0), QStringLiteral("Version"));
    EXPECT_EQ(widths(strip), QList<int>({150 + longer, 150, 150}));
    EXPECT_EQ(positions(strip), QList<int>({0, 140 + longer, 280 + longer}));

    // An empty caption again gives back the natural layout.
    strip.setCaption(0, QString());
    EXPECT_EQ(positions(strip), QList<int>({0, 140, 280}));
}

TEST_F(StripTest, ATabThatDoesNotFitStaysHiddenUntilTheStripGrows)
{
    StripWindow window(400);
    CustomTabPanelTabs& strip = window.strip();
    appendEmptyTabs(strip, 4);
    strip.setValue(0);
    // The strip reaches 400 - 17 = 383; a third tab would end at 280 + 150 = 430, past it, so only
    // two are shown.
    window.render();
    // The first two are at their full length already: the third and fourth stay hidden.
    EXPECT_EQ(widths(strip), QList<int>({150, 150, 150, 150}));
    EXPECT_TRUE(strip.tabAt(1)->visible());
    EXPECT_FALSE(strip.tabAt(2)->visible());
    EXPECT_FALSE(strip.tabAt(3)->visible());

    // At 636 the fourth tab ends at 570, before the button at 619, so all four show.
    strip.resize(636, strip.height());
    window.render();
    EXPECT_TRUE(strip.tabAt(2)->visible());
    EXPECT_TRUE(strip.tabAt(3)->visible());
}

TEST_F(StripTest, TheSelectedTabIsNeverTheHiddenOne)
{
    // Each case gives the tab selected before rendering, the indices expected to show, and where
    // the selected tab is then drawn.
    struct Case
    {
        int selected;
        QList<int> shown;
        int frontAt;
    };
    // Four tabs of 150 in a strip of 400, whose tabs reach 383: two fit, at 0 and 140.
    const Case cases[] = {
        {0, {0, 1}, 0},
        {1, {0, 1}, 140},
        // Out of view in its own place: it takes the place of the last tab that fits.
        {2, {0, 2}, 140},
        {3, {0, 3}, 140},
    };
    for (const Case& c : cases) {
        StripWindow window(400);
        CustomTabPanelTabs& strip = window.strip();
        appendEmptyTabs(strip, 4);
        // The selection is made before the first rendering, so it decides which tabs that
        // rendering shows.
        strip.setValue(c.selected);
        window.render();
        QList<int> shown;
        for (int i = 0; i < strip.tabCount(); ++i) {
            if (strip.tabAt(i)->visible()) {
                shown << i;
            }
        }
        EXPECT_EQ(shown, c.shown) << c.selected;
        // A selected tab 2 or 3 is drawn at 140, the place of tab 1.
        EXPECT_EQ(strip.tabAt(c.selected)->x(), c.frontAt) << c.selected;

        // Where it shows, it takes the clicks; a click on the first tab puts the others back.
        StripLog log(strip);
        // frontAt + 75 is the middle of a 150-pixel tab at its shown place, so the press must
        // reach the selected tab and not whatever lies under it in the natural layout.
        click(strip, {c.frontAt + 75, 5});
        EXPECT_EQ(strip.value(), c.selected);
        // x = 20 lies on tab 0 alone, which every case shows; selecting it brings back the natural
        // layout with tab 2 hidden again.
        click(strip, {20, 5});
        window.render();
        EXPECT_EQ(positions(strip), QList<int>({0, 140, 280, 420}));
        EXPECT_TRUE(strip.tabAt(1)->visible());
        EXPECT_FALSE(strip.tabAt(2)->visible());
    }
}

TEST_F(StripTest, ATabLongerThanTheStripIsShortenedToItsRoomItsCaptionElided)
{
    const QString caption = QString::fromUtf8("Voir ou redéfinir l'objectif de la transcription");
    StripWindow window(300);
    CustomTabPanelTabs& strip = window.strip();
    strip.appendTab(caption, true);
    window.render();
    // The caption is long enough that its natural length far exceeds the 300-pixel strip.
    const CustomTab& tab = *strip.tabAt(0);
    EXPECT_TRUE(tab.visible());
    // 300 - 17 = 283 is where the more-tabs button's area starts.
    EXPECT_LE(tab.width(), 300 - 17);
    // U+2026 is the horizontal ellipsis that marks a shortened caption.
    EXPECT_TRUE(tab.shownCaption().endsWith(QChar(0x2026)))
        << testing::PrintToString(tab.shownCaption());

    // Given room again, it grows back and shows its caption whole.
    strip.resize(1000, strip.height());
    // At 1000 the whole caption fits, so no ellipsis remains.
    window.render();
    EXPECT_EQ(tab.shownCaption(), caption);
    EXPECT_TRUE(tab.visible());
}

TEST_F(StripTest, TheMoreTabsButtonNeverCoversATabOrItsCloseBox)
{
    StripWindow window(636);
    CustomTabPanelTabs& strip = window.strip();
    appendEmptyTabs(strip, 3, true);
    // Shortens the strip in steps of 5 from 640 down to 180, so tabs are squeezed and then hidden
    // one by one.
    for (int length = 640; length >= 180; length -= 5) {
        strip.resize(length, strip.height());
        // Layout follows what fitted at the last painting, so a second rendering shows the settled
        // layout for this length.
        window.render();
        window.render();
        // Taken 13 x 13 over the 12-pixel button, so a close box merely touching it also fails the
        // intersection check.
        const QRect button(length - 17, 2, 13, 13);
        for (int i = 0; i < strip.tabCount(); ++i) {
            const CustomTab& tab = *strip.tabAt(i);
            // Hidden tabs have no place on screen and are not checked.
            if (!tab.visible()) {
                continue;
            }
            const QPoint box = closeBoxCentre(strip, i);
            EXPECT_FALSE(button.intersects(QRect(box - QPoint(6, 6), QSize(13, 13))))
                << "strip " << length << " tab " << i;
            // A tab's right edge may reach the button's left edge but not pass it.
            EXPECT_LE(tab.x() + tab.width(), button.left()) << "strip " << length << " tab " << i;
        }
    }
}

TEST_F(StripTest, ACloseBoxGoesOutWhenItsTabMovesAwayFromThePointer)
{
    TestClock clock;
    // Each entry pairs a description, printed on failure, with a change that moves tab 2 away from
    // a pointer that stays still.
    const std::pair<const char*, std::function<void(StripWindow&)>> changes[] = {
        {"an earlier tab removed by the program",
         [](StripWindow& window) { window.strip().removeTab(0); }},
        {"the strip shortened",
         [](StripWindow& window) {
             window.strip().resize(300, window.strip().height());
             window.render();
         }},
    };
    for (const auto& [change, apply] : changes) {
        StripWindow window(636);
        CustomTabPanelTabs& strip = window.strip();
        appendEmptyTabs(strip, 3, true);
        strip.setValue(0);
        const CustomTab& last = *strip.tabAt(2);
        // The pointer moves onto tab 2's close box without a button held, which lights the box.
        moveTo(strip, closeBoxCentre(strip, 2), false);
        // ASSERT stops this iteration if the box did not light, since the later check would then
        // prove nothing.
        ASSERT_TRUE(last.closeButton()->isHovered());
        apply(window);
        // Removing tab 0 slides tab 2 left by 140; at 300 long it no longer fits; in both the box
        // must go out without the pointer moving.
        EXPECT_FALSE(last.closeButton()->isHovered()) << change;
    }
}

TEST_F(StripTest, TheMenuOfHiddenTabsListsThemAndSelectsTheOneChosen)
{
    StripWindow window(400);
    CustomTabPanelTabs& strip = window.strip();
    // Each append selects the new tab, so "quatre" ends in front and is shown in tab 1's place.
    for (const char* name : {"un", "deux", "trois", "quatre"}) {
        strip.appendTab(QString::fromUtf8(name));
    }
    window.render();
    // The menu is only built and returned here, not shown; each action's data is a tab index and
    // the selected tab is checked.
    const std::unique_ptr<QMenu> menu = strip.missingTabsMenu();
    QStringList items;
    // Each item is written as caption, index and "*" or "-" for checked, so the whole menu is
    // compared in one list.
    for (const QAction* item : menu->actions()) {
        items << QStringLiteral("%1 %2 %3")
                     .arg(item->text())
                     .arg(item->data().toInt())
                     .arg(item->isChecked() ? QStringLiteral("*") : QStringLiteral("-"));
    }
    // The selected fourth tab shows in the second one's place: the menu starts there.
    EXPECT_EQ(items, QStringList({QStringLiteral("deux 1 -"), QStringLiteral("trois 2 -"),
                                  QStringLiteral("quatre 3 *")}));

    // Chosen from the menu that comes up: the tab becomes the selected one.
    QTimer::singleShot(0, [] {
        // The single shot runs from the event loop entered while the menu is up; it picks the
        // first item, "deux" with index 1, and Return chooses it.
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            popup->setActiveAction(popup->actions().first());
            QTest::keyClick(popup, Qt::Key_Return);
        }
    });
    // Returns once the menu is closed, after the choice has been applied.
    strip.doContextualMissingTabs();
    EXPECT_EQ(strip.value(), 1);
}

TEST_F(StripTest, BeforeItsFirstPaintingTheStripOnlyPlacesTabsAtTheirNaturalLength)
{
    // A strip with no parent, never shown and so never painted.
    CustomTabPanelTabs strip;
    strip.resize(200, 27);
    appendEmptyTabs(strip, 3);
    // Though 200 is far too short for three tabs, no tab is shrunk or hidden before a painting.
    EXPECT_EQ(widths(strip), QList<int>({150, 150, 150}));
    EXPECT_EQ(positions(strip), QList<int>({0, 140, 280}));
}

TEST_F(StripTest, EachAppendedTabIsSelectedAfterTheRedraw)
{
    StripWindow window(636);
    StripLog log(window.strip());
    appendEmptyTabs(window.strip(), 2);
    // On append the redraw comes first and the TabChanged for the new tab after it.
    EXPECT_EQ(log.entries, QStringList({"paint", "TabChanged 0", "paint", "TabChanged 1"}));
    EXPECT_EQ(window.strip().value(), 1);
}

TEST_F(StripTest, ALinkedPanelGetsAPageForEachTabAndShowsTheSelectedOne)
{
    TestClock clock;
    StripWindow window(636);
    CustomTabPanelTabs& strip = window.strip();
    QStackedWidget panel;
    // Linking the panel makes the strip add a page to it for each tab appended.
    strip.attachPanel(&panel);
    strip.attachPanel(nullptr); // ignored: the link stays
    StripLog log(strip);
    appendEmptyTabs(strip, 3);
    // Only the first tab's entries are compared: the page is added between the redraw and the
    // selection.
    EXPECT_EQ(log.entries.mid(0, 3), QStringList({"paint", "PanelPageAdded 0", "TabChanged 0"}));
    EXPECT_EQ(panel.count(), 3);
    // The last tab appended is selected, and the panel shows its page.
    EXPECT_EQ(panel.currentIndex(), 2);

    strip.setValue(0);
    EXPECT_EQ(panel.currentIndex(), 0);
    // Tab 2 was selected before tab 0, so it comes back to the front, renumbered 1 after the
    // removal.
    strip.removeTab(0);
    // The selected tab went: the one selected before it comes to the front, renumbered.
    EXPECT_EQ(panel.count(), 2);
    EXPECT_EQ(strip.value(), 1);
    EXPECT_EQ(panel.currentIndex(), 1);

    // Once detached, appending a tab no longer adds a page.
    strip.detachPanel();
    strip.appendTab(QString());
    EXPECT_EQ(panel.count(), 2);
}

TEST_F(StripTest, AssigningTheSelectionWrapsAtBothEnds)
{
    struct Case
    {
        // assigned is the value passed to setValue, selected the value read back, log the entries
        // raised.
        int assigned;
        int selected;
        QStringList log;
    };
    const Case cases[] = {
        {0, 0, {"TabChanged 0", "paint"}},
        {3, 0, {"TabChanged 0", "paint"}},
        {-1, 2, {"TabChanged 2", "paint"}},
        {1, 1, {}}, // already in front: nothing at all, not even a redraw
    };
    for (const Case& c : cases) {
        StripWindow window(636);
        CustomTabPanelTabs& strip = window.strip();
        appendEmptyTabs(strip, 3);
        // Tab 1 is put in front before the log starts, so only the assignment under test is
        // recorded.
        strip.setValue(1);
        StripLog log(strip);
        strip.setValue(c.assigned);
        // With three tabs, 3 wraps to 0 and -1 to 2; here TabChanged comes before the redraw, the
        // reverse of appending.
        EXPECT_EQ(strip.value(), c.selected) << c.assigned;
        EXPECT_EQ(log.entries, c.log) << c.assigned;
    }
}

TEST_F(StripTest, SelectionEdgeCasesWithOneTabNoTabAndADisabledTab)
{
    StripWindow window(636);
    CustomTabPanelTabs& strip = window.strip();
    StripLog log(strip);

    // Without tabs only a redraw, and -1 (the current value) not even that.
    strip.setValue(-1);
    EXPECT_TRUE(log.entries.isEmpty());
    // With no tabs, 0 wraps onto nothing: the value stays -1 and only a redraw follows.
    strip.setValue(0);
    EXPECT_EQ(log.entries, QStringList({"paint"}));
    EXPECT_EQ(strip.value(), -1);

    // Past the end of a single tab wraps onto it and says so again.
    strip.appendTab(QString());
    log.entries.clear();
    // The single tab is already selected from its append, yet 1 wraps onto it and TabChanged is
    // raised again.
    strip.setValue(1);
    EXPECT_EQ(log.entries, QStringList({"TabChanged 0", "paint"}));

    // A disabled tab is not selected: no change, no event, one redraw.
    appendEmptyTabs(strip, 2);
    // Tab 1 is put in front before tab 2 is disabled, so the failed selection below has a value to
    // keep.
    strip.setValue(1);
    strip.setEnabled(2, false);
    EXPECT_FALSE(strip.enabled(2));
    log.entries.clear();
    strip.setValue(2);
    EXPECT_EQ(strip.value(), 1);
    EXPECT_EQ(log.entries, QStringList({"paint"}));
}

TEST_F(StripTest, IndicesOutOfRangeReadAsNothingAndChangeNothing)
{
    StripWindow window(636);
    CustomTabPanelTabs& strip = window.strip();
    strip.appendTab(QStringLiteral("Un"), true);
    strip.appendTab(QStringLiteral("Deux"));
    // -1 lies below the first tab, 2 is the tab count and 5 lies well past it.
    for (const int index : {-1, 2, 5}) {
        EXPECT_EQ(strip.caption(index), QString());
        EXPECT_FALSE(strip.closeBox(index));
        EXPECT_EQ(strip.icon(index), nullptr);
        EXPECT_FALSE(strip.enabled(index));
        EXPECT_EQ(strip.tabAt(index), nullptr);
        StripLog log(strip);
        strip.setCaption(index, QStringLiteral("x"));
        strip.setCloseBox(index, true);
        strip.setIcon(index, std::make_shared<Picture>(4, 4));
        strip.setEnabled(index, false);
        // Out-of-range setters raise nothing, not even a redraw.
        EXPECT_TRUE(log.entries.isEmpty());
    }
    // The real tabs keep what they had: caption, close box and enabled state.
    EXPECT_EQ(strip.caption(0), QStringLiteral("Un"));
    EXPECT_TRUE(strip.closeBox(0));
    EXPECT_FALSE(strip.closeBox(1));
    EXPECT_TRUE(strip.enabled(1));
}

TEST_F(StripTest, RemovingAsksTheOwnerFirstAndRaisesNoTabChanged)
{
    struct Case
    {
        // removed is the index passed to removeTab, refused what the owner answers, tabsLeft the
        // count expected after.
        int removed;
        bool refused;
        QStringList log; // "paint x7" stands for the seven frames of the slide
        int tabsLeft;
    };
    const Case cases[] = {
        // Tab 2 of three is in front, tab 0 was selected before it.
        {2, false, {"CancelRemoveTab 2", "paint", "TabRemoved 2 value 0"}, 2},
        // The tabs after tab 0 slide in seven frames; tab 2 stays in front, renumbered 1.
        {0, false, {"CancelRemoveTab 0", "paint x7", "TabRemoved 0 value 1"}, 2},
        {1, true, {"CancelRemoveTab 1"}, 3},
        {7, false, {"CancelRemoveTab 7"}, 3},
    };
    TestClock clock;
    for (const Case& c : cases) {
        StripWindow window(636);
        CustomTabPanelTabs& strip = window.strip();
        appendEmptyTabs(strip, 3);
        // Tab 0 is selected just before tab 2, so it is the one that comes back when tab 2 goes.
        strip.setValue(0);
        strip.setValue(2);
        StripLog log(strip);
        // The owner is asked through CancelRemoveTab; this answer is given for every index, and
        // true keeps the tab.
        log.refuse = [&c](int) { return c.refused; };
        strip.removeTab(c.removed);

        // Seven paints are folded into one marker at position 1, right after CancelRemoveTab, to
        // match the cases; any other count is left as it is.
        QStringList entries = log.entries;
        const qsizetype frames = entries.count(QStringLiteral("paint"));
        if (frames == 7) {
            entries.removeAll(QStringLiteral("paint"));
            entries.insert(1, QStringLiteral("paint x7"));
        }
        EXPECT_EQ(entries, c.log) << c.removed;
        // Index 7 is asked about but removes nothing, like a refusal.
        EXPECT_EQ(strip.tabCount(), c.tabsLeft);
    }
}

TEST_F(StripTest, AfterARemovalTheFollowingTabsSlideInSevenFramesOneTickApart)
{
    TestClock clock;
    // The strip is sized as in the shrinking test, so the three tabs start at 148 long.
    StripWindow window(435 + 17);
    CustomTabPanelTabs& strip = window.strip();
    appendEmptyTabs(strip, 3);
    strip.setCloseBox(0, false); // shrinks the tabs to 148: at 0, 138 and 276
    StripLog log(strip);
    strip.removeTab(0);

    // 138 / 7 gives steps of 19: the slide stops 5 pixels short, the layout settles the rest.
    ASSERT_EQ(log.paintTicks.size(), 7);
    for (int frame = 0; frame < 7; ++frame) {
        // Each frame comes one tick of the TestClock after the one before it.
        EXPECT_EQ(log.paintTicks[frame], log.paintTicks[0] + frame);
        // After frame f both remaining tabs have moved 19 × (f + 1) left; after the seventh, 138 -
        // 133 = 5 and 276 - 133 = 143.
        EXPECT_EQ(log.paintPositions[frame],
                  QList<int>({138 - 19 * (frame + 1), 276 - 19 * (frame + 1)}));
    }
    // The layout that follows closes the last 5 pixels and, with two tabs, restores the full 150
    // length.
    EXPECT_EQ(positions(strip), QList<int>({0, 140}));
    EXPECT_EQ(widths(strip), QList<int>({150, 150}));
    // The TabRemoved entry is the last one, raised after the slide.
    EXPECT_EQ(log.entries.last(), QStringLiteral("TabRemoved 0 value 1"));
}

TEST_F(StripTest, ClosingTheLastTabOfTheRowRedrawsOnceWithoutWaiting)
{
    TestClock clock;
    StripWindow window(636);
    appendEmptyTabs(window.strip(), 3);
    StripLog log(window.strip());
    // Tab 2 is the last of the row, so no tab follows it to slide.
    window.strip().removeTab(2);
    EXPECT_EQ(log.paintTicks.size(), 1);
    // With no slide the clock is never asked to sleep.
    EXPECT_EQ(clock.sleptMilliseconds(), 0);
}

TEST_F(StripTest, AClickOnAnotherTabSelectsItOnceAClickOnTheFrontTabNothing)
{
    StripWindow window(636);
    CustomTabPanelTabs& strip = window.strip();
    appendEmptyTabs(strip, 3);
    StripLog log(strip);
    // x = 20 lies on tab 0 alone while tab 2, the last appended, is in front.
    click(strip, {20, 10});
    EXPECT_EQ(strip.value(), 0);
    EXPECT_EQ(log.entries.count(QStringLiteral("TabChanged 0")), 1);

    log.entries.clear();
    // Pressing the tab already in front raises no TabChanged.
    click(strip, {20, 10});
    EXPECT_FALSE(log.entries.join(' ').contains(QStringLiteral("TabChanged")));
}

TEST_F(StripTest, APressReleasedOffTheTabSelectsNothing)
{
    StripWindow window(636);
    CustomTabPanelTabs& strip = window.strip();
    appendEmptyTabs(strip, 3);
    StripLog log(strip);
    press(strip, {20, 10});
    // y = 26 is in the band below the 23-pixel tab, so the release lands off the tab.
    moveTo(strip, {20, 26}, true);
    release(strip, {20, 26});
    // Tab 2, the last appended, stays in front.
    EXPECT_EQ(strip.value(), 2);
    EXPECT_FALSE(log.entries.join(' ').contains(QStringLiteral("TabChanged")));
}

TEST_F(StripTest, PressesAreHitTestedOnTheTabRectanglesEdgesIncluded)
{
    struct Case
    {
        QPoint point;
        int selected; // tab 0 is in front before the click
    };
    // Tab 2 spans 280 to 280 + 150 = 430 and 0 to 23; a press exactly on x = 430 or y = 23 still
    // selects it, one pixel beyond does not, and tab 0 stays in front.
    const Case cases[] = {
        {{430, 5}, 2},  // the last tab's right edge
        {{431, 5}, 0},  // beyond it
        {{300, 23}, 2}, // its bottom edge
        {{300, 24}, 0}, // the band below
    };
    for (const Case& c : cases) {
        StripWindow window(636);
        CustomTabPanelTabs& strip = window.strip();
        appendEmptyTabs(strip, 3);
        strip.setValue(0);
        click(strip, c.point);
        EXPECT_EQ(strip.value(), c.selected) << c.point.x() << "," << c.point.y();
    }
}

TEST_F(StripTest, OfTwoOverlappingTabsTheMoreRecentlySelectedTakesThePress)
{
    StripWindow window(636);
    CustomTabPanelTabs& strip = window.strip();
    appendEmptyTabs(strip, 3);
    // Selecting 0, 1 and 2 in turn makes tab 1 more recent than tab 0.
    strip.setValue(0);
    strip.setValue(1);
    strip.setValue(2);
    // x = 145 lies in the overlap from 140 to 150 shared by tabs 0 and 1.
    click(strip, {145, 5}); // tabs 0 and 1 overlap there; 1 was selected more recently
    EXPECT_EQ(strip.value(), 1);

    strip.setValue(0);
    // Now tab 0 is the more recent, so the same press goes to it.
    strip.setValue(2);
    click(strip, {145, 5});
    EXPECT_EQ(strip.value(), 0);
}

TEST_F(StripTest, AClickOnACloseBoxRemovesItsTabEvenWithoutAMoveFirst)
{
    TestClock clock;
    StripWindow window(636);
    CustomTabPanelTabs& strip = window.strip();
    appendEmptyTabs(strip, 3, true);
    StripLog log(strip);
    // The click arrives with no earlier pointer move over the box.
    click(strip, closeBoxCentre(strip, 1));
    EXPECT_EQ(strip.tabCount(), 2);
    // Tab 2 was in front and is renumbered 1 once tab 1 is gone.
    EXPECT_EQ(withoutPaints(log.entries),
              QStringList({"CancelRemoveTab 1", "TabRemoved 1 value 1"}));

    // Refused by the owner: the tab stays, and nothing is selected instead.
    log.entries.clear();
    // From here the owner refuses every removal.
    log.refuse = [](int) { return true; };
    click(strip, closeBoxCentre(strip, 0));
    EXPECT_EQ(strip.tabCount(), 2);
    // The refused close box does not select its tab either: tab 1 stays in front.
    EXPECT_EQ(strip.value(), 1);
    EXPECT_EQ(withoutPaints(log.entries), QStringList({"CancelRemoveTab 0"}));
}

TEST_F(StripTest, ACloseBoxPressReleasedOffTheBoxNeitherRemovesNorSelects)
{
    StripWindow window(636);
    CustomTabPanelTabs& strip = window.strip();
    appendEmptyTabs(strip, 3, true);
    StripLog log(strip);
    const QPoint box = closeBoxCentre(strip, 0);
    press(strip, box);
    // 20 pixels below the box centre lies past the box, so the release is off it.
    moveTo(strip, box + QPoint(0, 20), true);
    release(strip, box + QPoint(0, 20));
    EXPECT_EQ(strip.tabCount(), 3);
    EXPECT_EQ(strip.value(), 2);
    // No entry containing "Tab" at all: no CancelRemoveTab and no TabChanged.
    EXPECT_FALSE(log.entries.join(' ').contains(QStringLiteral("Tab")));
}

TEST_F(StripTest, NothingStaysLitOnceThePointerLeavesTheStrip)
{
    StripWindow window(636);
    CustomTabPanelTabs& strip = window.strip();
    appendEmptyTabs(strip, 2, true);
    const CustomTab& tab = *strip.tabAt(0);
    // Moving onto the close box without a button held lights it.
    moveTo(strip, closeBoxCentre(strip, 0), false);
    EXPECT_TRUE(tab.closeButton()->isHovered());

    StripLog log(strip);
    QEvent leave(QEvent::Leave);
    // A Leave event is sent to the strip directly, as when the pointer leaves it.
    QApplication::sendEvent(&strip, &leave);
    EXPECT_FALSE(tab.closeButton()->isHovered());
    // Turning the box off costs exactly one redraw.
    EXPECT_EQ(log.entries, QStringList({"paint"}));
}

TEST_F(StripTest, TheMoreTabsButtonAsksForTheMenuAtTheStripsRightEnd)
{
    StripWindow window(300);
    CustomTabPanelTabs& strip = window.strip();
    appendEmptyTabs(strip, 2); // the second tab (140 .. 290) lies under the button
    StripLog log(strip);
    // The centre of the 12-pixel button: 17 in from the right end plus 6, and 2 down plus 6.
    const QPoint button(300 - 17 + 6, 2 + 6);
    click(strip, button);
    // The menu is asked for at the strip's top-right corner, in screen coordinates.
    const QPoint screen = strip.mapToGlobal(QPoint(300, 2));
    // Only the menu request contains "Tab"; the press on the button selects no tab.
    EXPECT_EQ(log.entries.filter(QStringLiteral("Tab")),
              QStringList(
                  {QStringLiteral("MenuCustomTabVelmora %1 %2").arg(screen.x()).arg(screen.y())}));
}

TEST_F(StripTest, AnEmptyStripIgnoresPressesWhereTheButtonWas)
{
    StripWindow window(300);
    CustomTabPanelTabs& strip = window.strip();
    strip.appendTab(QString());
    // After clear the strip has no tab, and no button is pressed at its old place.
    strip.clear();
    StripLog log(strip);
    click(strip, {300 - 17 + 6, 2 + 6});
    EXPECT_TRUE(log.entries.filter(QStringLiteral("Menu")).isEmpty());
    EXPECT_EQ(strip.value(), -1);
}

TEST_F(StripTest, ClearForgetsWhereTheOldTabsStood)
{
    StripWindow window(435);
    CustomTabPanelTabs& strip = window.strip();
    appendEmptyTabs(strip, 3);
    strip.clear();
    // clear leaves no tab and no selection, -1.
    EXPECT_EQ(strip.tabCount(), 0);
    EXPECT_EQ(strip.value(), -1);
    strip.appendTab(QString());
    // A new tab starts at 0 with its natural length, not in any old tab's place.
    EXPECT_EQ(positions(strip), QList<int>({0}));
    EXPECT_EQ(widths(strip), QList<int>({150}));
}

TEST_F(StripTest, ASouthFacingStripHangsFromItsBandWithTheButtonNearTheBottom)
{
    StripWindow window(300, 1);
    CustomTabPanelTabs& strip = window.strip();
    strip.appendTab(QString());
    // With facing 1 the tab hangs below the 4-pixel band, at y = 4.
    EXPECT_EQ(strip.tabAt(0)->y(), 4);
    const QImage image = window.render();
    // Row 1 lies in the band; past the tab, at x = 200, the band shows plainly.
    EXPECT_EQ(image.pixel(200, 1), plainBand);
    // Under the tab the band's row 1 shows the front piece instead.
    EXPECT_EQ(image.pixel(5, 1), plainFrontPiece);
    EXPECT_EQ(image.pixel(5, 26), plainBody);
    // The button: 12 pixels high, 2 above the bottom edge.
    EXPECT_EQ(image.pixel(300 - 17 + 6, 27 - 2 - 6), plainMoreTabs);
    // Row 26, just below the button, and row 12, just above it, are not the button.
    EXPECT_NE(image.pixel(300 - 17 + 6, 27 - 1), plainMoreTabs);
    EXPECT_NE(image.pixel(300 - 17 + 6, 27 - 2 - 13), plainMoreTabs);
}

TEST_F(StripTest, AFacingOutside0To3IsRefused)
{
    CustomTabPanelTabs strip;
    // 2 is accepted first so that the refused values below have a setting to keep.
    strip.setFacing(2);
    for (const int facing : {-1, 4, 7}) {
        strip.setFacing(facing);
        EXPECT_EQ(strip.Facing(), 2);
    }
    // One trace for each of the three refused values; the accepted 2 adds none.
    EXPECT_EQ(traces.size(), 3);
}

TEST_F(StripTest, ATabPressedThenRemovedOrClearedEndsThePressQuietly)
{
    TestClock clock;
    // The same press is ended once by removing its tab and once by clearing the strip.
    for (const bool cleared : {false, true}) {
        StripWindow window(636);
        CustomTabPanelTabs& strip = window.strip();
        appendEmptyTabs(strip, 3, true);
        StripLog log(strip);
        // x = 160 is past the overlap from 140 to 150, so the press lands on tab 1 alone.
        press(strip, {160, 5}); // on tab 1's body
        if (cleared) {
            strip.clear();
        } else {
            strip.removeTab(1);
        }
        // Releasing where the removed tab was must not select whatever now lies there.
        moveTo(strip, {161, 5}, true);
        release(strip, {161, 5});
        EXPECT_FALSE(log.entries.join(' ').contains(QStringLiteral("TabChanged")));

        // The same with a press on a close box.
        appendEmptyTabs(strip, 2, true);
        // This press is on a close box, and its tab is then removed by the program before the
        // release.
        press(strip, closeBoxCentre(strip, 0));
        strip.removeTab(0);
        release(strip, closeBoxCentre(strip, 0));
        // Counts: cleared, 0 + 2 - 1 = 1; removed, 3 - 1 + 2 - 1 = 3; the release removes nothing
        // more.
        EXPECT_EQ(strip.tabCount(), cleared ? 1 : 3);
    }
}

TEST_F(StripTest, AStripNeverShownTakesEveryCallWithoutFailing)
{
    // Never shown, so every call below runs before any painting.
    CustomTabPanelTabs strip;
    strip.resize(300, 27);
    StripLog log(strip);
    strip.appendTab(QStringLiteral("Un"), true);
    strip.appendTab(QStringLiteral("Deux"), true);
    strip.setCaption(0, QStringLiteral("Premier"));
    strip.setValue(0);
    QMouseEvent pressEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
    // Events are sent to the strip directly, since the unshown strip cannot be clicked through the
    // window.
    QApplication::sendEvent(&strip, &pressEvent);
    QMouseEvent releaseEvent(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5),
                             Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&strip, &releaseEvent);
    strip.removeTab(1);
    EXPECT_EQ(strip.tabCount(), 1);
    EXPECT_EQ(strip.caption(0), QStringLiteral("Premier"));
    // An unshown strip is never painted.
    EXPECT_FALSE(log.entries.contains(QStringLiteral("paint")));
}

// With no picture at all: every operation still runs, traced, and nothing is drawn from
// pictures that are not there.
class StripWithoutPictures : public TabStripTest
{
protected:
    // No pictures are written into these folders, so every picture the strip asks for is missing.
    TestFolders emptyResources;
};

TEST_F(StripWithoutPictures, EveryOperationRunsAndTheMissingPicturesAreTraced)
{
    TestClock clock;
    StripWindow window(400);
    CustomTabPanelTabs& strip = window.strip();
    appendEmptyTabs(strip, 3, true);
    strip.setCaption(1, QStringLiteral("Version"));
    strip.setCloseBox(2, false);
    // The icon is a plain 20 x 20 picture made in memory.
    strip.setIcon(0, std::make_shared<Picture>(20, 20));
    click(strip, {5, 5});
    // A click on the more-tabs button of a 400-long strip.
    click(strip, {400 - 17 + 6, 8});
    strip.setValue(1);
    strip.removeTab(0);
    window.render();
    strip.clear();
    EXPECT_EQ(strip.tabCount(), 0);
    EXPECT_FALSE(traces.isEmpty());
    // The traces name the missing background picture.
    EXPECT_TRUE(traces.join('\n').contains(QStringLiteral("tabBackground.png")));
}

// The program's own pictures, compared by a few pixels at known places.
using StripRendering = TabStripTest;

TEST_F(StripRendering, AThreeTabStripShowsItsFrontTabCloseBoxesAndVeil)
{
    StripWindow window(636);
    CustomTabPanelTabs& strip = window.strip();
    strip.appendTab(QString::fromUtf8("Voir ou redéfinir l'objectif"), true);
    strip.appendTab(QString::fromUtf8("Créer un texte en braille"), true);
    strip.appendTab(QStringLiteral("Version"), true);
    strip.setValue(1);
    // Tab 1 is in front, so tab 0 lies behind it.
    const QImage image = window.render();
    const CustomTab& back = *strip.tabAt(0);
    const CustomTab& front = *strip.tabAt(1);

    // The accent under the front tab; the plain band under the others.
    const QRgb accent = qRgb(0x2F, 0x5B, 0x8C);
    // Row 25 is in the band under the 23-pixel tabs; below the front tab it has the accent.
    EXPECT_EQ(image.pixel(front.x() + front.width() / 2, 25), accent);
    EXPECT_NE(image.pixel(back.x() + 40, 25), accent);

    // Background tabs lie under the grey veil; the front tab is light.
    const int frontBody = grey(image.pixel(front.x() + 20, 3));
    const int backBody = grey(image.pixel(back.x() + 20, 3));
    // Row 3 of the front tab's body is nearly white.
    EXPECT_GT(frontBody, 240);
    // The back tab's body is darker by more than 40 grey levels.
    EXPECT_LT(backBody, frontBody - 40);

    // Close boxes are never veiled: the front and a background tab show the same one.
    const QPoint frontBox = closeBoxCentre(strip, 1);
    const QPoint backBox = closeBoxCentre(strip, 0);
    // A few points around each box centre: the front and the back boxes must match pixel for
    // pixel.
    for (const QPoint offset : {QPoint(0, 0), QPoint(-4, -4), QPoint(3, -4), QPoint(0, 5)}) {
        EXPECT_EQ(image.pixel(frontBox + offset), image.pixel(backBox + offset));
    }

    // A disabled strip is veiled white.
    strip.setEnabled(false);
    // setEnabled with no index applies to the whole strip.
    const QImage veiled = window.render();
    // The veil lightens the accent by more than 60 grey levels.
    EXPECT_GT(grey(veiled.pixel(front.x() + front.width() / 2, 25)), grey(accent) + 60);
    // The close box of a back tab is lightened too.
    EXPECT_GT(grey(veiled.pixel(backBox)), grey(image.pixel(backBox)));
    // ... and takes no press.
    StripLog log(strip);
    // A click on the back tab leaves tab 1 in front.
    click(strip, {back.x() + 20, 5});
    EXPECT_EQ(strip.value(), 1);
}

TEST_F(StripRendering, AHugeCaptionIsBuiltQuicklyAndNoLongerThanTheStrip)
{
    const QString caption =
        QString::fromUtf8("Paracétamol 500 mg ").repeated(105'264).left(2'000'000);
    ASSERT_EQ(caption.size(), 2'000'000);
    StripWindow window(636);
    CustomTabPanelTabs& strip = window.strip();
    // Measures this thread's processor time from here, so waiting does not count.
    const ThreadCpuTime work;
    strip.appendTab(caption, true);
    // Upper case changes the text, so the caption cannot be reused as it stands.
    strip.setCaption(0, caption.toUpper());
    window.render();
    // Only the start of the caption is measured: a fraction of a second of processor time,
    // where measuring its two million characters takes several seconds.
    EXPECT_LT(work.elapsedMilliseconds(), 2000);
    const CustomTab& tab = *strip.tabAt(0);
    EXPECT_LE(tab.width(), 636 - 17);
    EXPECT_TRUE(tab.shownCaption().endsWith(QChar(0x2026)));
    // The shown caption holds only what fits, far fewer than the two million characters.
    EXPECT_LT(tab.shownCaption().size(), 200);
}

TEST_F(StripRendering, AStripInAnInactiveWindowIsVeiled)
{
    StripWindow window(636);
    CustomTabPanelTabs& strip = window.strip();
    strip.appendTab(QStringLiteral("Version"));
    // The middle of the tab at row 25, where the accent lies under it.
    const QPoint accent(strip.tabAt(0)->width() / 2, 25);
    const int active = grey(window.render().pixel(accent));

    QWidget other;
    other.show();
    // Activating another window makes the strip's own window inactive.
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // In the inactive window the accent is lighter by more than 60 grey levels.
    EXPECT_GT(grey(window.render().pixel(accent)), active + 60);
}

TEST_F(StripRendering, TheMoreTabsButtonDoesNotStayPressedWhenTheMenuTookTheRelease)
{
    StripWindow window(636);
    CustomTabPanelTabs& strip = window.strip();
    strip.appendTab(QStringLiteral("Version"));
    const QRect button(636 - 17, 2, 13, 13);
    // The button area as drawn before any press.
    const QImage before = window.render().copy(button);
    // A menu shown from the event keeps the release for itself: only the press arrives.
    press(strip, button.center());
    // Only the press reaches the strip here, and the button must look as it did before it.
    EXPECT_EQ(window.render().copy(button), before);
}
