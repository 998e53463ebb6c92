/*
 * Builds a QMenu of actions tagged through a property and shows it, or passes it to the chooser
 * that tests install for every menu; exec() turns the action picked into its tag and keeps its
 * caption.
 */
#include "platform/RuntimePopupMenu.h"

#include <QAction>

namespace {
RuntimePopupMenu::Chooser& testChooser()
{
    static RuntimePopupMenu::Chooser chooser;
    return chooser;
}

// The tag each item holds, kept apart from any data a caller may give the action.
const char* const kTagProperty = "runtimePopupMenuTag";
} // namespace

RuntimePopupMenu::RuntimePopupMenu()
{
    popup.setObjectName(QStringLiteral("RuntimePopupMenu"));
}

QAction* RuntimePopupMenu::addItem(const QString& caption, const QString& tag, bool enabled)
{
    QAction* action = popup.addAction(caption);
    // A null tag is stored empty, so a chosen item never answers the null string that stands for a
    // dismissed menu.
    action->setProperty(kTagProperty, tag.isNull() ? QStringLiteral("") : tag);
    action->setEnabled(enabled);
    return action;
}

void RuntimePopupMenu::addSeparator()
{
    popup.addSeparator();
}

QString RuntimePopupMenu::exec(QPoint globalPos)
{
    lastCaption = QString();
    QAction* chosen = testChooser() ? testChooser()(popup, globalPos) : popup.exec(globalPos);
    // A chooser's answer from another menu, a separator or a disabled item counts as no choice.
    if (!chosen || !popup.actions().contains(chosen) || chosen->isSeparator() ||
        !chosen->isEnabled()) {
        return QString();
    }
    lastCaption = chosen->text();
    return chosen->property(kTagProperty).toString();
}

void RuntimePopupMenu::setChooserForTests(Chooser chooser)
{
    testChooser() = std::move(chooser);
}
