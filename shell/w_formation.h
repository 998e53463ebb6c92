#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class QCloseEvent;
class QLabel;
class RaisingCheckBox;
class RaisingPopupMenu;
class fleche_droite;
class fleche_gauche;
class st_centre;
class st_lien;
class w_main;

// The self-training window, a floating window of 300 x 430 beside the main window. The
// self-training mode is on while it is visible, and also while it is hidden only because the
// main window is minimised (minimisee). Its topic popup switches the main window's pages,
// opens the documentation or leaves the mode; its arrows walk the explained controls of the
// page shown, whose walk writes the current step into message, nom_fichier_documentation and
// fleches (0 no registered control, 1 introduction, 2 middle step, 3 last step); maj_autres
// redraws the window from them. Its close box only leaves the mode.
//
// The window works for the main window that attached itself (attacher); without one its
// commands do nothing.
class w_formation : public QWidget
{
    Q_OBJECT

public:
    w_formation();

    // The main window whose pages the window walks and switches; the window floats over it.
    void attacher(class w_main& fenetre);
    // Connects the self-training ports of the pages and controls to the single window.
    static void brancher_ports();

    // Enters the mode: placed beside the main window the first time, menu item ticked, the
    // page shown re-validates its step and shows its frame, topic row selected, then shown.
    void montrer();
    // Leaves the mode: the welcome page turns to its expert presentation when shown, every
    // page goes back to its introduction without frame, menu item unticked, window hidden.
    void cacher();
    // Refresh after a page change: 0 nothing, 1 also re-selects the topic row, 2 not; nothing
    // while the window is hidden.
    void maj(int raz);
    // A walk command for the main window: "+", "-", "=" for the page shown, "" every page.
    void maj_w_main(const QString& commande);
    // Redraws the text, the documentation link and the arrows from the step fields.
    void maj_autres();

    // Where the window goes beside a main window at `principale`, for a window of `taille`, on
    // a screen whose available area is `ecran`: to the left of the main window when there is
    // room, else to its right, both 10 pixels apart and at its top; else at the screen's left
    // edge above or below it; and always within the screen.
    static QPoint placement(const QRect& principale, const QSize& taille, const QRect& ecran);

    bool minimisee = false;
    // The next change notification of the topic popup comes from the program: ignored.
    bool popup_changed_interne = false;
    QString message;
    QString nom_fichier_documentation;
    int fleches = 0;

    st_lien* st_lien_savoir_plus;
    fleche_droite* bt_plus;
    st_centre* st_message;
    fleche_gauche* bt_moins;
    QLabel* st_question;
    RaisingPopupMenu* popup_formation;
    // The copy of the welcome page's box; each box copies its value into the other.
    RaisingCheckBox* bt_lancement;

signals:
    // bt_lancement's action, for the welcome page's box to follow.
    void bt_lancement_Action(bool valeur);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void st_lien_savoir_plus_Action();
    void bt_plus_Action();
    void bt_moins_Action();
    void st_message_Open();
    void fleche_Open(fleche_droite* fleche);
    void popup_formation_Change();
    void popup_formation_Open();
    // Selects the row of the page shown, none when it has no row.
    void maj_popup();
    void ajout_ligne_menu(int& ligne, const QString& texte, int tag);
    void ajout_separateur_menu(int& ligne);
    void cocher_menu(bool coche);
    void placer();

    QPointer<class w_main> fenetre;
    bool positionnee = false;
};

// The single self-training window, made hidden on the first call.
class w_formation& w_formation();
