#include "platform/ButtonOnlyDialog.h"

#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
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
    EXPECT_FALSE(dialog.first->autoDefault());
    EXPECT_FALSE(dialog.second->autoDefault());

    dialog.second->setFocus();
    QTest::keyClick(dialog.second, Qt::Key_Return);
    QTest::keyClick(&dialog, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(dialog.returns, 2);
    EXPECT_EQ(secondClicks, 0);
    EXPECT_TRUE(dialog.isVisible());
}
