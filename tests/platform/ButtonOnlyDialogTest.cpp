/*
 * Checks ButtonOnlyDialog through a small subclass with two buttons that counts the dialog's
 * returnPressed calls. The tests show the dialog and drive it with simulated keys or close
 * requests. They check that Escape, reject() and the window manager's close leave it open, while
 * close() and closing all windows end it. They also check that Return reaches the dialog rather
 * than the focused button, including buttons added while it shows.
 */
#include "platform/ButtonOnlyDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest/qtestspontaneevent.h>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Two buttons in a vertical layout; returns counts every returnPressed the dialog delivers.
class TwoButtonDialog : public ButtonOnlyDialog
{
public:
    TwoButtonDialog()
    {
        auto* layout = new QVBoxLayout(this);
        first = new QPushButton(QStringLiteral("OK"), this);
        second = new QPushButton(QStringLiteral("Annuler"), this);
        layout->addWidget(first);
        layout->addWidget(second);
    }

    QPushButton* first;
    QPushButton* second;
    int returns = 0;

protected:
    void returnPressed() override { ++returns; }
};
} // namespace

TEST(ButtonOnlyDialog, EscapeAndRejectDoNotEndIt)
{
    TwoButtonDialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Neither Escape nor reject() hides the dialog.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.reject();
    EXPECT_TRUE(dialog.isVisible());
    dialog.hide();
}

TEST(ButtonOnlyDialog, ReturnGoesToTheDialogWhateverButtonHasTheFocus)
{
    TwoButtonDialog dialog;
    int secondClicks = 0;
    QObject::connect(dialog.second, &QPushButton::clicked, [&] { ++secondClicks; });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Neither button is auto-default, so focusing a button does not give it Return.
    EXPECT_FALSE(dialog.first->autoDefault());
    EXPECT_FALSE(dialog.second->autoDefault());

    dialog.second->setFocus();
    // Return on the focused second button and keypad Enter on the dialog both reach returnPressed,
    // making 2, and never click the button.
    QTest::keyClick(dialog.second, Qt::Key_Return);
    QTest::keyClick(&dialog, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(dialog.returns, 2);
    EXPECT_EQ(secondClicks, 0);
    EXPECT_TRUE(dialog.isVisible());
}

TEST(ButtonOnlyDialog, TheProgramsCloseEndsItTheUsersDoesNot)
{
    struct Case
    {
        const char* name;
        std::function<void(TwoButtonDialog&)> close;
        bool ends;
    };
    const Case cases[] = {
        {"close()", [](TwoButtonDialog& dialog) { dialog.close(); }, true},
        {"every window closed at quit", [](TwoButtonDialog&) { QApplication::closeAllWindows(); },
         true},
        // The window manager's close button arrives as a spontaneous close event.
        {"window manager's close",
         [](TwoButtonDialog& dialog) {
             // The spontaneous mark is what tells the window manager's close apart from close(),
             // and the dialog must leave that event unaccepted.
             QCloseEvent event;
             QSpontaneKeyEvent::setSpontaneous(&event);
             QCoreApplication::instance()->notify(&dialog, &event); // sendEvent clears the mark
             EXPECT_FALSE(event.isAccepted());
         },
         false},
        {"Escape", [](TwoButtonDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); },
         false},
        {"reject()", [](TwoButtonDialog& dialog) { dialog.reject(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoButtonDialog dialog;
        bool shownAfter = false;
        // This runs once exec has started its loop. It records whether the close left the dialog
        // visible, then hides it so exec returns Rejected in every case.
        QTimer::singleShot(0, &dialog, [&] {
            c.close(dialog);
            shownAfter = dialog.isVisible();
            dialog.hide(); // ends a modal showing the close left up
        });
        // If the first callback never ran, this hides the dialog after five seconds, so exec
        // cannot hang.
        QTimer::singleShot(5000, &dialog, [&] { dialog.hide(); });
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        EXPECT_EQ(shownAfter, !c.ends);
    }
}

TEST(ButtonOnlyDialog, ButtonsAddedWhileShownAreNotAutoDefaultAndTheChosenDefaultStays)
{
    TwoButtonDialog dialog;
    dialog.first->setDefault(true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Making the dialog the active window lets the focus calls below take effect.
    QApplication::setActiveWindow(&dialog);

    // One button straight in the dialog, one in a panel added while it shows.
    auto* late = new QPushButton(QStringLiteral("Plus tard"), &dialog);
    late->show();
    auto* panel = new QWidget(&dialog);
    panel->show();
    auto* nested = new QPushButton(QStringLiteral("Dedans"), panel);
    nested->show();
    int lateClicks = 0;
    QObject::connect(late, &QPushButton::clicked, [&] { ++lateClicks; });
    QObject::connect(nested, &QPushButton::clicked, [&] { ++lateClicks; });

    // For the second button and both late ones, focus must not take the default from first, and
    // Return must go to the dialog: 3 returns, no clicks.
    for (QPushButton* button : {dialog.second, late, nested}) {
        SCOPED_TRACE(button->text().toStdString());
        EXPECT_FALSE(button->autoDefault());
        button->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return button->hasFocus(); }));
        EXPECT_FALSE(button->isDefault());
        EXPECT_TRUE(dialog.first->isDefault());
        QTest::keyClick(button, Qt::Key_Return);
    }
    EXPECT_EQ(dialog.returns, 3);
    EXPECT_EQ(lateClicks, 0);
    dialog.hide();
}
