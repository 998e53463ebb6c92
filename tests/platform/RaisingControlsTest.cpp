#include "platform/CheckMarkAction.h"
#include "platform/RaisingCheckBox.h"
#include "platform/RaisingPopupMenu.h"
#include "platform/RaisingTextArea.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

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
    EXPECT_EQ(popup.listIndex(), -1);
    EXPECT_EQ(popup.text(), QString());
    EXPECT_EQ(changes.count(), 0);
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
    const Case cases[] = {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, -1, -1}, {0, 7, -1}, {-1, -1, -1}};
    for (const Case& c : cases) {
        RaisingPopupMenu popup;
        popup.addRow(QStringLiteral("un"));
        popup.addRow(QStringLiteral("deux"));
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
    area.setSelection(3, 2);
    EXPECT_EQ(area.selStart(), 3);
    EXPECT_EQ(area.selLength(), 2);
    EXPECT_EQ(area.textCursor().selectedText(), QStringLiteral("cd"));
    area.setSelection(4, 50);
    EXPECT_EQ(area.selLength(), 1);
}

TEST(CheckMarkAction, ChoosingLeavesTheMarkToTheProgram)
{
    CheckMarkAction action(QStringLiteral("Aide"));
    std::vector<bool> markSeenByHandler;
    QObject::connect(&action, &CheckMarkAction::chosen,
                     [&] { markSeenByHandler.push_back(action.isChecked()); });
    action.trigger();
    EXPECT_FALSE(action.isChecked());
    action.setChecked(true);
    action.trigger();
    EXPECT_TRUE(action.isChecked());
    EXPECT_EQ(markSeenByHandler, (std::vector<bool>{false, true}));
}
