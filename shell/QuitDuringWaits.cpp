/*
 * Lets the user quit, and nothing else, while a network wait holds input. attente(true) installs
 * an InputHold with passe as its filter and greys every enabled leaf menu command except the quit
 * one, recording each in grisees. attente(false) drops the hold and re-enables exactly the
 * recorded commands. passe lets through the main window's close, the menus' own events and the
 * quit shortcut, which it triggers itself.
 */
#include "shell/QuitDuringWaits.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <utility>

QuitDuringWaits::QuitDuringWaits(QWidget& fenetre, QMenuBar& menus, QAction& quitter,
                                 QObject* parent)
    : QObject(parent), fenetre(&fenetre), menus(&menus), quitter(&quitter)
{}

void QuitDuringWaits::attente(bool enCours)
{
    if (!enCours) {
        retenue.reset();
        // std::exchange empties grisees before the loop, so the next wait starts with an empty
        // list; the QPointer test skips any action deleted during the wait.
        for (const QPointer<QAction>& action : std::exchange(grisees, {})) {
            if (action) {
                action->setEnabled(true);
            }
        }
        return;
    }
    // A second start while a hold exists does nothing, so waits do not nest: one attente(false)
    // ends them all. Without the menu bar, no hold is installed at all.
    if (retenue || !menus) {
        return;
    }
    retenue.emplace([this](QObject* receiver, QEvent* event) { return passe(receiver, event); });
    // findChildren searches recursively, so commands of submenus are reached too.
    const QList<QAction*> actions = menus->findChildren<QAction*>();
    for (QAction* action : actions) {
        // Only commands enabled now are greyed and recorded, so one already greyed stays greyed
        // after the wait. Submenu entries stay enabled so menus still open.
        if (action != quitter && action->isEnabled() && !action->isSeparator() && !action->menu()) {
            action->setEnabled(false);
            grisees.append(action);
        }
    }
}

bool QuitDuringWaits::passe(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::Close) {
        // The main window's close box quits; the other windows stay as they are.
        return receiver == fenetre;
    }
    if (event->type() == QEvent::KeyPress && quitter) {
        // With another window in front (the wait window), the shortcut does not reach the
        // command by itself.
        const QKeySequence touches(static_cast<QKeyEvent*>(event)->keyCombination());
        const QList<QKeySequence> raccourcis = quitter->shortcuts();
        for (const QKeySequence& raccourci : raccourcis) {
            if (raccourci.matches(touches) == QKeySequence::ExactMatch) {
                quitter->trigger();
                // The key is consumed after triggering, so the command does not also run from the
                // normal shortcut path.
                return false;
            }
        }
    }
    return dansLesMenus(receiver);
}

bool QuitDuringWaits::dansLesMenus(const QObject* receiver) const
{
    // Walks up the parent chain, so any object under the menu bar (a menu, a popup) passes.
    for (const QObject* objet = receiver; objet; objet = objet->parent()) {
        if (objet == menus) {
            return true;
        }
    }
    return false;
}
