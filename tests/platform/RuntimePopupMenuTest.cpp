/*
 * Checks RuntimePopupMenu::exec without user interaction: each case installs a chooser through
 * setChooserForTests that picks a menu action by caption, and then checks the answered tag,
 * chosenCaption and the point handed on to the chooser. ChooserReset clears the installed chooser
 * when the test ends.
 */
#include "platform/RuntimePopupMenu.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {
// Picks the item with the given caption, as the user would click it.
RuntimePopupMenu::Chooser pick(const QString& caption, QPoint* shownAt = nullptr)
{
    // Records the point exec was given, then returns the first non-separator action whose text
    // matches, or null when none does.
    return [caption, shownAt](QMenu& menu, QPoint at) -> QAction* {
        if (shownAt) {
            *shownAt = at;
        }
        for (QAction* action : menu.actions()) {
            if (!action->isSeparator() && action->text() == caption) {
                return action;
            }
        }
        return nullptr;
    };
}

struct ChooserReset
{
    // Resetting in a destructor clears the chooser even when the test leaves early, so later tests
    // get the default behaviour.
    ~ChooserReset() { RuntimePopupMenu::setChooserForTests({}); }
};
} // namespace

TEST(RuntimePopupMenu, AnswersTheTagOfTheChosenItemOrNone)
{
    const ChooserReset reset;
    struct Case
    {
        QString choice;
        QString tag;
        bool none;
    };
    // "sans étiquette" has a null tag yet expects "" with none false, so a chosen item always
    // answers a non-null string. "indisponible" is disabled: the chooser still returns it, but
    // exec is expected to answer null.
    const Case cases[] = {
        {QStringLiteral("Voir ou redéfinir l'objectif"), QStringLiteral("0"), false},
        {QStringLiteral("Version"), QStringLiteral("4"), false},
        {QStringLiteral("sans étiquette"), QStringLiteral(""), false},
        {QStringLiteral("indisponible"), QString(), true},
        {QStringLiteral("absent"), QString(), true},
    };
    for (const Case& c : cases) {
        RuntimePopupMenu menu;
        menu.addItem(QStringLiteral("Voir ou redéfinir l'objectif"), QStringLiteral("0"));
        menu.addSeparator();
        menu.addItem(QStringLiteral("indisponible"), QStringLiteral("9"), false);
        menu.addItem(QStringLiteral("sans étiquette"), QString());
        menu.addItem(QStringLiteral("Version"), QStringLiteral("4"));
        QPoint shownAt;
        RuntimePopupMenu::setChooserForTests(pick(c.choice, &shownAt));
        const QString answer = menu.exec(QPoint(120, 45));
        EXPECT_EQ(answer, c.tag) << c.choice.toStdString();
        // QString() and "" compare equal, so only isNull tells "no choice" apart from an empty
        // tag.
        EXPECT_EQ(answer.isNull(), c.none) << c.choice.toStdString();
        EXPECT_EQ(menu.chosenCaption(), c.none ? QString() : c.choice);
        EXPECT_EQ(shownAt, QPoint(120, 45));
    }
}
