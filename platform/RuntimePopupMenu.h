#pragma once

#include <QMenu>
#include <QPoint>
#include <QString>
#include <functional>

class QAction;

// A popup menu built at run time: items with a caption and a text tag, and separators, shown
// at a screen point; exec() answers the tag of the item chosen. Built afresh for each showing.
class RuntimePopupMenu
{
public:
    RuntimePopupMenu();

    // The item's action may be changed further (a check mark, for one).
    QAction* addItem(const QString& caption, const QString& tag, bool enabled = true);
    void addSeparator();

    // Shows the menu with its top-left corner at the screen point and waits for the choice.
    // Answers the chosen item's tag, or a null string when the menu is dismissed; an item
    // whose tag is empty answers an empty string that is not null.
    QString exec(QPoint globalPos);
    // The caption of the item chosen by the last exec(), a null string for none.
    QString chosenCaption() const { return lastCaption; }

    QMenu& menu() { return popup; }

    // Tests choose without a real popup: the chooser gets the menu and the point and answers
    // the action the user would pick (nullptr for none). A disabled item or a separator
    // cannot be chosen, as in a real menu. An empty chooser shows the menu again.
    using Chooser = std::function<QAction*(QMenu& menu, QPoint globalPos)>;
    static void setChooserForTests(Chooser chooser);

private:
    QMenu popup;
    QString lastCaption;
};
