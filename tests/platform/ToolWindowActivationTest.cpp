/*
 * Tests that a ToolWindowActivation attached to a window keeps that window reported active while
 * the focus moves between the window and its own Qt::Tool windows. It also checks that the
 * controls inside receive no deactivation news across such a move. A modal tool window, or a
 * window outside this one, does count as leaving. The steps move the focus one at a time and
 * compare ToolWindowActivation::isActive and the control's journal after each step.
 */
#include "platform/ToolWindowActivation.h"

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// A control that writes down the activation news its window hands on: "+" activated, "-"
// deactivated.
class Control : public QWidget
{
public:
    using QWidget::QWidget;
    QString journal;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate) {
            journal += QLatin1Char('+');
        } else if (event->type() == QEvent::WindowDeactivate) {
            journal += QLatin1Char('-');
        }
        // Passes every event on so normal widget handling still runs.
        return QWidget::event(event);
    }
};

// Gives the focus to a window as the window system does, and waits until Qt has taken it in.
bool activate(QWidget* window)
{
    window->activateWindow();
    // Gives up after 5000 ms and returns false, so the ASSERT on it stops the test instead of
    // checking stale state.
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 5000);
}

QWidget* shown(QWidget* window, const QRect& place)
{
    window->setGeometry(place);
    window->show();
    return window;
}
} // namespace

TEST(ToolWindowActivation, AWindowStaysActiveWhileItsOwnFloatingWindowHasTheFocus)
{
    QWidget owner;
    auto* control = new Control(&owner);
    control->resize(50, 20);
    new ToolWindowActivation(&owner);
    shown(&owner, {0, 0, 300, 200});
    QWidget* tool = shown(new QWidget(&owner, Qt::Tool), {310, 0, 100, 100});
    // Not shown until its own step comes, so it plays no part in earlier steps.
    QWidget* modalTool = new QWidget(&owner, Qt::Tool);
    modalTool->setWindowModality(Qt::WindowModal);
    QWidget other;
    shown(&other, {0, 300, 100, 100});
    QWidget* othersTool = shown(new QWidget(&other, Qt::Tool), {110, 300, 100, 100});
    // Showing the windows moved the focus about.
    ASSERT_TRUE(activate(&other));
    QCoreApplication::processEvents();
    // Clears the news from setup so the journal holds only what the steps cause.
    control->journal.clear();

    struct Step
    {
        const char* name;
        QWidget* focus;
        bool active;
        // Cumulative: going from "+" to "+-" means the move caused one deactivation.
        const char* journal; // everything the control was told so far
    } steps[] = {
        {"the window itself", &owner, true, "+"},
        {"its floating window", tool, true, "+"},
        {"back to the window", &owner, true, "+"},
        {"its floating window again", tool, true, "+"},
        {"from its floating window to another window", &other, false, "+-"},
        {"another window's floating window", othersTool, false, "+-"},
        {"its floating window from outside", tool, true, "+-+"},
        {"another window", &other, false, "+-+-"},
        {"the window", &owner, true, "+-+-+"},
        {"a modal floating window of its own", modalTool, false, "+-+-+-"},
    };
    for (const Step& step : steps) {
        if (step.focus == modalTool) {
            modalTool->show();
        }
        ASSERT_TRUE(activate(step.focus)) << step.name;
        // Lets queued activation events reach the control before it is checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(ToolWindowActivation::isActive(control), step.active) << step.name;
        EXPECT_EQ(control->journal, QString::fromLatin1(step.journal)) << step.name;
    }
}
