/*
 * Checks that a PageDefaultButton makes a page's OK button answer Return and Enter, except when
 * the focus is in a text area. It also checks that the button is marked and drawn as the default
 * one. Each case builds a fresh Page, so one case's focus or button state cannot carry over into
 * the next.
 */
#include "platform/PageDefaultButton.h"
#include "platform/RaisingTextArea.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// A push button whose style options the test can read.
struct ProbedButton : QPushButton
{
    using QPushButton::initStyleOption;
    using QPushButton::QPushButton;
};

// A page as the program has them: a plain widget holding controls, not a dialog.
struct Page
{
    // Declared first, so it is built before the page and its controls, which all end up as its
    // children.
    QWidget window;
    QWidget* page = new QWidget(&window);
    QLineEdit* field = new QLineEdit(page);
    QCheckBox* box = new QCheckBox(QStringLiteral("case"), page);
    RaisingTextArea* area = new RaisingTextArea(page);
    QPushButton* other = new QPushButton(QStringLiteral("Annuler"), page);
    ProbedButton* ok = new ProbedButton(QStringLiteral("OK"), page);

    Page()
    {
        // The controls are placed apart so that none covers another.
        page->resize(400, 300);
        field->setGeometry(0, 0, 100, 20);
        box->setGeometry(0, 30, 100, 20);
        area->setGeometry(0, 60, 200, 100);
        other->setGeometry(0, 170, 80, 20);
        ok->setGeometry(100, 170, 80, 20);
        // Only the page and its OK button are passed in; the test keeps no pointer to the object.
        new PageDefaultButton(page, ok);
        window.show();
        // Key events reach the focus widget only once the window is active, which each test waits
        // for before sending keys.
        window.activateWindow();
    }
};
} // namespace

TEST(PageDefaultButton, ReturnAnywhereInThePagePressesItSaveInATextArea)
{
    enum class Focus
    {
        Field,
        Box,
        Area,
        ReadOnlyArea,
        OtherButton
    };
    struct Case
    {
        const char* name;
        Focus focus;
        Qt::Key key;
        bool enabled;
        bool visible;
        int presses;
    };
    const Case cases[] = {
        {"Return in a field", Focus::Field, Qt::Key_Return, true, true, 1},
        {"Enter in a field", Focus::Field, Qt::Key_Enter, true, true, 1},
        {"Return on a check box", Focus::Box, Qt::Key_Return, true, true, 1},
        {"Return on another button", Focus::OtherButton, Qt::Key_Return, true, true, 1},
        {"Return in a text area", Focus::Area, Qt::Key_Return, true, true, 0},
        {"Return in a read-only text area", Focus::ReadOnlyArea, Qt::Key_Return, true, true, 0},
        {"disabled button", Focus::Field, Qt::Key_Return, false, true, 0},
        {"hidden button", Focus::Field, Qt::Key_Return, true, false, 0},
        {"another key", Focus::Field, Qt::Key_Space, true, true, 0},
    };
    for (const Case& c : cases) {
        Page page;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page.window));
        page.ok->setEnabled(c.enabled);
        page.ok->setVisible(c.visible);
        page.area->setReadOnly(c.focus == Focus::ReadOnlyArea);
        // The array is indexed by the Focus values in their declared order. Both area cases use
        // the same text area, which is made read-only above for the second case.
        QWidget* const focused[] = {page.field, page.box, page.area, page.area, page.other};
        QWidget* target = focused[static_cast<int>(c.focus)];
        target->setFocus();
        QSignalSpy presses(page.ok, &QPushButton::clicked);
        // Return with the focus on Annuler must press OK, never Annuler itself.
        QSignalSpy others(page.other, &QPushButton::clicked);
        QTest::keyClick(target, c.key);
        EXPECT_EQ(presses.count(), c.presses) << c.name;
        EXPECT_EQ(others.count(), 0) << c.name;
    }
}

TEST(PageDefaultButton, TheButtonCarriesTheDefaultMark)
{
    Page page;
    EXPECT_TRUE(page.ok->isDefault());
    QStyleOptionButton option;
    page.ok->initStyleOption(&option);
    // The default feature in the style option is what makes styles draw the default mark; the
    // other button must not get it.
    EXPECT_TRUE(option.features & QStyleOptionButton::DefaultButton);
    EXPECT_FALSE(page.other->isDefault());
}
