#pragma once

#include <QString>
#include <QWidget>

class RaisingCheckBox;

// The self-training window, a floating window of 300 x 430 beside the main window. The
// self-training mode is on while it is visible, and also while it is hidden only because the
// main window is minimised (minimisee). The walk of the page shown writes the current step
// into message, nom_fichier_documentation and fleches (0 no registered control, 1
// introduction, 2 middle step, 3 last step); maj_autres redraws the window from them.
//
// This form carries what the main window and the launch need: its visibility, the minimised
// flag, the step fields, the refreshes and the copy of the welcome page's box "ne pas afficher
// au démarrage".
class w_formation : public QWidget
{
    Q_OBJECT

public:
    w_formation();

    // Refresh after a page change: 0 nothing, 1 also re-selects the topic row, 2 not; nothing
    // while the window is hidden.
    void maj(int raz);
    // Redraws the text, the documentation link and the arrows from the step fields.
    void maj_autres();

    bool minimisee = false;
    QString message;
    QString nom_fichier_documentation;
    int fleches = 0;

    // The copy of the welcome page's box; each box copies its value into the other.
    RaisingCheckBox* bt_lancement;

signals:
    // bt_lancement's action, for the welcome page's box to follow.
    void bt_lancement_Action(bool valeur);
};

// The single self-training window, made hidden on the first call.
class w_formation& w_formation();
