#pragma once

#include "platform/InputHold.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <optional>

class QAction;
class QMenuBar;
class QWidget;

// While the program waits on the network, the user may quit and do nothing else: the main
// window's close box, the "Quitter" command and its shortcut reach the program, and the menus
// open with every other command greyed; any other input is dropped. The wait is short, and
// nothing may start inside it. Driven by the web window's attente.
class QuitDuringWaits : public QObject
{
    Q_OBJECT

public:
    QuitDuringWaits(QWidget& fenetre, QMenuBar& menus, QAction& quitter, QObject* parent = nullptr);

    // A wait begins (true) or ends (false).
    void attente(bool enCours);

private:
    bool passe(QObject* receiver, QEvent* event);
    bool dansLesMenus(const QObject* receiver) const;

    QPointer<QWidget> fenetre;
    QPointer<QMenuBar> menus;
    QPointer<QAction> quitter;
    std::optional<InputHold> retenue;
    QList<QPointer<QAction>> grisees;
};
