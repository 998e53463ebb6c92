/*
 * Tests textfield_resultat, a read-only field whose whole text is copied or dragged, whatever the
 * caret or selection. DragRecorder swaps in a drag runner through a static test hook, so drags are
 * recorded instead of run, together with the application cursor at that moment. ShownField builds
 * a shown, active window holding the field and a second line edit that takes the focus first, so a
 * click's focus change can be observed. The tests check the context menu, the order of focus and
 * drag on a plain click, and how a user mouse-down handler can take over.
 */
#include "controls/textfield_resultat.h"
#include "platform/MouseCursor.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {
// Records the drags the field starts instead of running them, for the test's lifetime.
class DragRecorder
{
public:
    DragRecorder()
    {
        // The lambda captures this, so the destructor must clear the hook before the recorder's
        // lists go away.
        textfield_resultat::setDragRunnerForTests([this](QDrag& drag) {
            texts.append(drag.mimeData()->text());
            cursors.append(MouseCursor::application());
        });
    }
    ~DragRecorder() { textfield_resultat::setDragRunnerForTests({}); }

    QStringList texts;
    QList<CursorKind> cursors;
};

// A shown, active window holding one field, so that the field can take the focus.
struct ShownField
{
    ShownField()
    {
        // Both widgets are children of window, which deletes them when the struct goes.
        field = new textfield_resultat(&window);
        field->setGeometry(10, 10, 120, 22);
        field->setReadOnly(true);
        field->setText(QStringLiteral("2.11"));
        other = new QLineEdit(&window);
        other->setGeometry(10, 40, 120, 22);
        window.show();
        window.activateWindow();
        // Keyboard focus is given only inside an active window, so the test waits for activation
        // before any focus check.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // The other edit takes the focus first, so the click test can see the field gain it.
        other->setFocus();
    }

    QWidget window;
    textfield_resultat* field;
    QLineEdit* other;
};
} // namespace

TEST(ResultField, ContextMenuCopiesTheWholeText)
{
    textfield_resultat empty;
    // A field with no text offers no menu at all: the result is nullptr.
    EXPECT_EQ(empty.createContextMenu(), nullptr);

    textfield_resultat field;
    field.setReadOnly(true);
    field.setText(QStringLiteral("2.11"));
    field.setCursorPosition(1);
    // A different clipboard text beforehand proves that the copy below really wrote "2.11".
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    const std::unique_ptr<QMenu> menu(field.createContextMenu());
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    QAction* copy = menu->actions().first();
    EXPECT_EQ(copy->text(), QStringLiteral("&Copier"));
    EXPECT_EQ(copy->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    // The caret was set at 1, yet building the menu leaves the whole text selected for the copy.
    EXPECT_EQ(field.selectedText(), QStringLiteral("2.11"));
    copy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("2.11"));
}

TEST(ResultField, PlainClickTakesTheFocusThenDragsTheWholeText)
{
    DragRecorder drags;
    ShownField shown;
    QStringList events;
    QObject::connect(shown.field, &textfield_resultat::GotFocus, [&] { events.append("focus"); });
    // This replaces the recorder's hook for this test only; the recorder's destructor still clears
    // it at the end.
    textfield_resultat::setDragRunnerForTests([&](QDrag& drag) {
        events.append(QStringLiteral("drag ") + drag.mimeData()->text());
        EXPECT_EQ(MouseCursor::application(), CursorKind::PointingHand);
    });

    // (5, 10) lies inside the 120 x 22 field, near its left edge.
    QTest::mouseClick(shown.field, Qt::LeftButton, {}, QPoint(5, 10));
    // Focus comes first, then a single drag carrying the whole text.
    EXPECT_EQ(events, (QStringList{QStringLiteral("focus"), QStringLiteral("drag 2.11")}));
    EXPECT_TRUE(shown.field->hasFocus());
    EXPECT_FALSE(shown.field->hasSelectedText());
    // The pointing hand is shown only while the drag runs; afterwards the standard cursor is back.
    EXPECT_EQ(MouseCursor::application(), CursorKind::Standard);
}

TEST(ResultField, MouseDownTable)
{
    struct Case
    {
        const char* name;
        Qt::MouseButton button;
        bool userHandles;
        bool focus;
        bool drag;
    };
    const Case cases[] = {
        {"plain click", Qt::LeftButton, false, true, true},
        {"contextual click", Qt::RightButton, false, true, false},
        {"handled by the user", Qt::LeftButton, true, false, false},
        {"contextual, handled by the user", Qt::RightButton, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DragRecorder drags;
        ShownField shown;
        QPoint seen(-1, -1);
        // The handler receives the press position in field coordinates; returning true takes the
        // press away from the field, so there is neither focus nor drag.
        shown.field->setMouseDownHandler([&](int x, int y) {
            seen = QPoint(x, y);
            return c.userHandles;
        });
        QTest::mousePress(shown.field, c.button, {}, QPoint(7, 9));
        QTest::mouseRelease(shown.field, c.button, {}, QPoint(7, 9));
        EXPECT_EQ(seen, QPoint(7, 9));
        EXPECT_EQ(shown.field->hasFocus(), c.focus);
        // Only an unhandled left button drags; a right button takes the focus but never drags.
        EXPECT_EQ(drags.texts.size(), c.drag ? 1 : 0);
    }
}
