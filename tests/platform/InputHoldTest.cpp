/*
 * Checks that an InputHold, while it lives, lets through to the program only the user input its
 * passage function accepts. What the program does itself, such as calling click() or close(),
 * still takes effect. Once the hold is destroyed, user input passes again.
 */
#include "platform/InputHold.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

namespace {
// A window with two buttons; each counts its presses.
struct Window
{
    Window()
    {
        // The buttons are made without a parent; adding them to the layout on the window makes the
        // window their parent.
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(held);
        layout->addWidget(free);
        QObject::connect(held, &QPushButton::clicked, [this] { ++heldPresses; });
        QObject::connect(free, &QPushButton::clicked, [this] { ++freePresses; });
        window.show();
        QApplication::setActiveWindow(&window);
    }

    // A close request as the window system sends it; whether the window took it.
    bool closeRequest()
    {
        QCloseEvent close;
        // Marked spontaneous and sent through the application's notify, the close looks like one
        // from the window system, so a hold gets to judge it.
        QSpontaneKeyEvent::setSpontaneous(&close);
        QApplication::instance()->notify(&window, &close);
        return close.isAccepted();
    }

    QWidget window;
    QPushButton* held = new QPushButton(QStringLiteral("retenu"));
    QPushButton* free = new QPushButton(QStringLiteral("libre"));
    int heldPresses = 0;
    int freePresses = 0;
};
} // namespace

TEST(InputHold, OnlyWhatItsPassageLetsThroughReachesTheProgramWhileItLives)
{
    Window w;
    QList<QEvent::Type> judged;
    {
        const InputHold hold([&](QObject* receiver, QEvent* event) {
            judged << event->type();
            // Only events for the free button pass. Clicks and keys for the held button are
            // refused, and so is the close request.
            return receiver == w.free;
        });
        QTest::mouseClick(w.held, Qt::LeftButton);
        w.held->setFocus();
        QTest::keyClick(w.held, Qt::Key_Space);
        QTest::mouseClick(w.free, Qt::LeftButton);
        EXPECT_EQ(w.heldPresses, 0);
        EXPECT_EQ(w.freePresses, 1);
        EXPECT_FALSE(w.closeRequest());
        EXPECT_TRUE(judged.contains(QEvent::Close));

        // What the program does itself goes on.
        w.held->click();
        EXPECT_EQ(w.heldPresses, 1);
        w.window.close();
        EXPECT_FALSE(w.window.isVisible());
    }
    // With the hold gone, a user click and a close request reach the window again.
    w.window.show();
    QTest::mouseClick(w.held, Qt::LeftButton);
    EXPECT_EQ(w.heldPresses, 2);
    EXPECT_TRUE(w.closeRequest());
}
