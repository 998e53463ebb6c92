/*
 * Exercises the platform's "raising" controls through their setters and through simulated Qt
 * events, counting their signals with QSignalSpy. The check box raises action either on each set
 * or only on a real change, depending on its set rule. The popup menu keeps tagged rows, with -1
 * meaning no row selected. The text area stores CR line ends, counts a selection in characters and
 * keeps no-break spaces through the clipboard and dragging. The check-mark action leaves its mark
 * for the program to set.
 */
#include "platform/CheckMarkAction.h"
#include "platform/RaisingCheckBox.h"
#include "platform/RaisingPopupMenu.h"
#include "platform/RaisingTextArea.h"

#include "platform/LineEnds.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <climits>
#include <gtest/gtest.h>
#include <memory>

// Under the default rule each setValue raises action once: false on a fresh box gives one, and
// true twice gives two more, three in all.
TEST(RaisingCheckBox, EverySetRaisesActionOnceEvenWithoutChange)
{
    RaisingCheckBox box;
    QSignalSpy actions(&box, &RaisingCheckBox::action);
    box.setValue(false);
    EXPECT_EQ(actions.count(), 1);
    box.setValue(true);
    box.setValue(true);
    EXPECT_EQ(actions.count(), 3);
    EXPECT_TRUE(box.value());
}

TEST(RaisingCheckBox, MirrorRuleRaisesOnlyRealChanges)
{
    RaisingCheckBox box;
    // RaiseOnChange: setting false on a box that is already unchecked raises nothing.
    box.setSetRule(RaisingCheckBox::SetRule::RaiseOnChange);
    QSignalSpy actions(&box, &RaisingCheckBox::action);
    box.setValue(false);
    EXPECT_EQ(actions.count(), 0);
    box.setValue(true);
    EXPECT_EQ(actions.count(), 1);
}

TEST(RaisingCheckBox, UserClickRaisesOnce)
{
    RaisingCheckBox box(QStringLiteral("case"));
    box.resize(100, 20);
    box.show();
    QSignalSpy actions(&box, &RaisingCheckBox::action);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_EQ(actions.count(), 1);
    EXPECT_TRUE(box.value());
}

TEST(RaisingPopupMenu, AddingRowsKeepsNoSelectionAndRaisesNothing)
{
    RaisingPopupMenu popup;
    QSignalSpy changes(&popup, &RaisingPopupMenu::changed);
    popup.addRow(QStringLiteral("un"), 10);
    popup.addRow(QStringLiteral("deux"), 20);
    // Adding rows selects none of them, so listIndex stays -1 and text is empty.
    EXPECT_EQ(popup.listIndex(), -1);
    EXPECT_EQ(popup.text(), QString());
    EXPECT_EQ(changes.count(), 0);
    // rowTag gives back the tag passed to addRow for that row.
    EXPECT_EQ(popup.rowTag(1).toInt(), 20);
}

TEST(RaisingPopupMenu, SettersRaiseOnceWithTheNewRow)
{
    struct Case
    {
        int before;
        int set;
        int expected;
    };
    // Each case is {before, set, expected}. Setting the row that is already selected still raises
    // once. An index beyond the two rows, such as 7, ends at -1 and still raises once.
    const Case cases[] = {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, -1, -1}, {0, 7, -1}, {-1, -1, -1}};
    for (const Case& c : cases) {
        RaisingPopupMenu popup;
        popup.addRow(QStringLiteral("un"));
        popup.addRow(QStringLiteral("deux"));
        // The first set happens before the spy exists, so only the second one is counted.
        popup.setListIndex(c.before);
        QSignalSpy changes(&popup, &RaisingPopupMenu::changed);
        popup.setListIndex(c.set);
        ASSERT_EQ(changes.count(), 1) << c.before << " -> " << c.set;
        EXPECT_EQ(changes.at(0).at(0).toInt(), c.expected);
        EXPECT_EQ(popup.listIndex(), c.expected);
    }
}

TEST(RaisingPopupMenu, RowAddedAfterSelectionKeepsIt)
{
    RaisingPopupMenu popup;
    popup.addRow(QStringLiteral("un"));
    popup.setListIndex(0);
    popup.addRow(QStringLiteral("deux"));
    EXPECT_EQ(popup.listIndex(), 0);
    EXPECT_EQ(popup.text(), QStringLiteral("un"));
}

TEST(RaisingPopupMenu, RemovingAllRowsRaisesOnlyWhenARowWasSelected)
{
    RaisingPopupMenu popup;
    popup.addRow(QStringLiteral("un"));
    QSignalSpy changes(&popup, &RaisingPopupMenu::changed);
    // With no row selected, clearing raises nothing. With row 0 selected, clearing raises
    // changed(-1), the second signal after the one raised by setListIndex(0).
    popup.removeAllRows();
    EXPECT_EQ(changes.count(), 0);
    popup.addRow(QStringLiteral("un"));
    popup.setListIndex(0);
    popup.removeAllRows();
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(1).at(0).toInt(), -1);
}

TEST(RaisingTextArea, LineEndsAndNoBreakSpacesRoundTrip)
{
    // Line ends are single CRs and the no-break spaces are U+00A0. A lone CR and an empty text
    // must come back unchanged too.
    const QString texts[] = {
        QStringLiteral("un\rdeux"),
        QString::fromUtf8("12\u00A0mg\r\r500\u00A0ml"),
        QStringLiteral("\r"),
        QString(),
        QString::fromUtf8("« oui\u00A0»\r"),
    };
    RaisingTextArea area;
    for (const QString& text : texts) {
        area.setText(text);
        EXPECT_EQ(area.text(), text);
    }
}

TEST(RaisingTextArea, AcceptsEveryLineEndAndGivesCR)
{
    RaisingTextArea area;
    // LF, CR LF and CR each read back as one CR: "a\nb\r\nc\rd" gives "a\rb\rc\rd".
    area.setText(QStringLiteral("a\nb\r\nc\rd"));
    EXPECT_EQ(area.text(), QStringLiteral("a\rb\rc\rd"));
}

TEST(RaisingTextArea, SetRaisesOnceEvenForTheSameText)
{
    RaisingTextArea area;
    QSignalSpy changes(&area, &RaisingTextArea::textChange);
    area.setText(QStringLiteral("abc"));
    area.setText(QStringLiteral("abc"));
    EXPECT_EQ(changes.count(), 2);
}

TEST(RaisingTextArea, TypingRaisesAndStyleAloneDoesNot)
{
    RaisingTextArea area;
    area.setText(QStringLiteral("ab"));
    QSignalSpy changes(&area, &RaisingTextArea::textChange);
    // Bolding the selection changes only formatting, so textChange stays silent. Typing at
    // position 2, the end, appends "c" and raises once.
    area.setSelection(0, 2);
    area.setFontWeight(QFont::Bold);
    EXPECT_EQ(changes.count(), 0);
    area.setSelection(2, 0);
    QTest::keyClicks(&area, QStringLiteral("c"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(area.text(), QStringLiteral("abc"));
}

TEST(RaisingTextArea, SelectionCountsALineEndAsOneCharacter)
{
    RaisingTextArea area;
    area.setText(QStringLiteral("ab\rcd"));
    // In "ab\rcd" the CR is one character, so position 3 follows it and (3,2) selects "cd". Then
    // (4,50) is clamped to the one character left.
    area.setSelection(3, 2);
    EXPECT_EQ(area.selStart(), 3);
    EXPECT_EQ(area.selLength(), 2);
    EXPECT_EQ(area.textCursor().selectedText(), QStringLiteral("cd"));
    area.setSelection(4, 50);
    EXPECT_EQ(area.selLength(), 1);
}

TEST(RaisingPopupMenu, TheWheelTurnsOnlyAFocusedPopup)
{
    // The pass without focus gives focus to a second focusable widget instead of the popup.
    for (const bool focused : {false, true}) {
        QWidget window;
        auto* other = new QWidget(&window);
        other->setFocusPolicy(Qt::StrongFocus);
        auto* popup = new RaisingPopupMenu(&window);
        popup->setGeometry(0, 0, 200, 20);
        popup->addRow(QStringLiteral("un"));
        popup->addRow(QStringLiteral("deux"));
        popup->setListIndex(0);
        window.show();
        window.activateWindow();
        // The window must be active for setFocus to move focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        (focused ? static_cast<QWidget*>(popup) : other)->setFocus();
        QSignalSpy changes(popup, &RaisingPopupMenu::changed);
        const QPointF at(10, 10);
        // An angle delta of -120 is one notch downward, which moves a focused popup from row 0 to
        // row 1.
        QWheelEvent turn(at, popup->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(popup, &turn);
        EXPECT_EQ(popup->listIndex(), focused ? 1 : 0) << "focused: " << focused;
        EXPECT_EQ(changes.count(), focused ? 1 : 0) << "focused: " << focused;
    }
}

TEST(RaisingTextArea, SelectionCountsCharactersAsTheEngineDoes)
{
    // An emoji is one character of two UTF-16 units; a line end is one character.
    const QString pill = QString::fromUtf8("\U0001F48A");
    struct Case
    {
        QString text;
        int start;
        int length;
        QString selected;
        int selStart;
        int selLength;
    };
    // Traced cases: in "a💊b", start 2 is after the emoji, so INT_MAX selects "b". A start of 5 in
    // "ab" clamps to 2 with nothing selected. A start of -3 clamps to 0. A negative length selects
    // nothing. INT_MAX for both the start and the length lands at the end.
    const Case cases[] = {
        {QStringLiteral("a") + pill + QStringLiteral("b"), 1, 1, pill, 1, 1},
        {QStringLiteral("a") + pill + QStringLiteral("b"), 2, INT_MAX, QStringLiteral("b"), 2, 1},
        {QStringLiteral("a") + pill + QStringLiteral("b"), 0, 2, QStringLiteral("a") + pill, 0, 2},
        {pill + QStringLiteral("\r") + pill, 1, 50, QStringLiteral("\r") + pill, 1, 2},
        {QStringLiteral("ab"), 5, 1, QString(), 2, 0},
        {QStringLiteral("ab"), -3, 1, QStringLiteral("a"), 0, 1},
        {QStringLiteral("ab"), 1, -2, QString(), 1, 0},
        {QStringLiteral("ab"), INT_MAX, INT_MAX, QString(), 2, 0},
    };
    RaisingTextArea area;
    for (const Case& c : cases) {
        area.setText(c.text);
        area.setSelection(c.start, c.length);
        // QTextCursor::selectedText marks a paragraph break as U+2029, so LineEnds::toSystem
        // converts the text before it is compared.
        EXPECT_EQ(LineEnds::toSystem(area.textCursor().selectedText()), c.selected)
            << c.text.toStdString() << " " << c.start << "+" << c.length;
        EXPECT_EQ(area.selStart(), c.selStart) << c.text.toStdString() << " " << c.start;
        EXPECT_EQ(area.selLength(), c.selLength) << c.text.toStdString() << " " << c.start;
    }

    // Typing over the selected emoji replaces all of it.
    area.setText(QStringLiteral("a") + pill + QStringLiteral("b"));
    area.setSelection(1, 1);
    // The emoji is two UTF-16 units; typing over the one-character selection removes both.
    QTest::keyClicks(&area, QStringLiteral("x"));
    EXPECT_EQ(area.text(), QStringLiteral("axb"));
}

namespace {
// Eight characters: "500", a no-break space, "mg", a CR and "x".
const QString kDose = QString::fromUtf8("500\u00A0mg\rx");

// Qt's transfer hooks, open to the test.
class TransferProbe : public RaisingTextArea
{
public:
    using RaisingTextArea::createMimeDataFromSelection;
};

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}
} // namespace

TEST(RaisingTextArea, NoBreakSpacesSurviveCopyCutAndPaste)
{
    struct Case
    {
        const char* name;
        // A pointer to a QTextEdit member lets copy and cut share one loop.
        void (QTextEdit::*transfer)();
        QString leftAfterTransfer;
    };
    const Case cases[] = {
        {"copy", &QTextEdit::copy, kDose},
        {"cut", &QTextEdit::cut, QString()},
    };
    for (const Case& c : cases) {
        RaisingTextArea area;
        area.setText(kDose);
        area.setSelection(0, 8);
        (area.*c.transfer)();
        // Out of the area, the text keeps its no-break space and has the desktop's line end.
        EXPECT_EQ(clipboardText(), QString::fromUtf8("500\u00A0mg\nx")) << c.name;
        EXPECT_EQ(area.text(), c.leftAfterTransfer) << c.name;
        // Clamping puts the cursor at the end, so the paste appends. After a cut the area is empty
        // and the paste alone restores kDose.
        area.setSelection(INT_MAX, 0);
        area.paste();
        EXPECT_EQ(area.text(), c.leftAfterTransfer + kDose) << c.name;
    }
}

TEST(RaisingTextArea, PastedLineEndsOfEveryKindBecomeOneLineEnd)
{
    RaisingTextArea area;
    // The clipboard mixes CR LF, CR and LF; each becomes one CR when pasted.
    QGuiApplication::clipboard()->setText(QStringLiteral("a\r\nb\rc\nd"));
    area.paste();
    EXPECT_EQ(area.text(), QStringLiteral("a\rb\rc\rd"));
}

TEST(RaisingTextArea, NoBreakSpacesSurviveADragInsideTheArea)
{
    TransferProbe area;
    area.resize(300, 100);
    area.setText(kDose);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    area.setSelection(0, 6);
    // The caller owns the QMimeData this creates. Selecting (0,6) takes "500", the no-break space
    // and "mg".
    const std::unique_ptr<QMimeData> dragged(area.createMimeDataFromSelection());
    EXPECT_EQ(dragged->text(), QString::fromUtf8("500\u00A0mg"));

    // Dropped at the end of the text, as a copy.
    QTextCursor end = area.textCursor();
    end.movePosition(QTextCursor::End);
    // Dropping at the centre of the end cursor's rectangle inserts at the end of the text.
    const QPoint at = area.cursorRect(end).center();
    // Enter, move and drop go to the viewport in the order a real drag sends them.
    QDragEnterEvent enter(at, Qt::CopyAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area.viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area.viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area.viewport(), &drop);
    EXPECT_EQ(area.text(), kDose + QString::fromUtf8("500\u00A0mg"));
}

TEST(CheckMarkAction, ChoosingLeavesTheMarkToTheProgram)
{
    CheckMarkAction action(QStringLiteral("Aide"));
    std::vector<bool> markSeenByHandler;
    QObject::connect(&action, &CheckMarkAction::chosen,
                     [&] { markSeenByHandler.push_back(action.isChecked()); });
    // Triggering does not toggle the mark. The handler sees false, and after the program sets the
    // mark to true, a trigger leaves it true.
    action.trigger();
    EXPECT_FALSE(action.isChecked());
    action.setChecked(true);
    action.trigger();
    EXPECT_TRUE(action.isChecked());
    EXPECT_EQ(markSeenByHandler, (std::vector<bool>{false, true}));
}
