#pragma once

#include <QMainWindow>

class QAction;
class QTimer;
class classe_page;
class cp_accueil;
class cp_apropos;
class cp_formation_memo;
class cp_onglets;
class menu_operateur;

// The program's main window: 640 x 430 pixels of content, not resizable, titled with the
// product's name, with the program's menu bar. It owns every page and shows one at a time:
// the tab container (page codes 0 objective, 1 text, 4 version) or a whole-window page (5
// welcome, 6 About, 7 state page). Every page switch goes through montrer.
//
// Made hidden with the About page up as the splash (contenu_courant 6); the application shows
// it and runs the launch. Closing it asks the application to quit.
class w_main : public QMainWindow
{
    Q_OBJECT

public:
    w_main();

    // The page switch: does nothing for the page shown; refuses to leave an invalid objective
    // (the objective page says why); hands a validated one to the text page; remembers the
    // tab page left; then the self-training window's refresh mode_formation (0, 1 or 2).
    // Codes outside 0, 1, 4, 5, 6, 7 are ignored.
    void montrer(int contenu, int mode_formation);
    // The page of a page code, or null (traced) for a code without page or a page not made.
    classe_page* page(int contenu) const;
    // "+", "-", "=" move the walk of the page shown; "" resets every page's walk.
    void maj_formation(const QString& commande);
    // Every page's tooltips follow the contextual-help item.
    void maj_aide_contextuelle();
    // Section "main" (main_contenu, the preferences only), then the welcome page and the tab
    // container.
    void import_export_parametres(const QString& nature, const QString& sens);
    // Where the settings just came from ("init", "pref" or "memo"), for the tab container.
    void maj_depuis(const QString& source);
    // Opens a state or objective file (its outcome told to the user); false for anything
    // else, a missing file included.
    bool drop_clic_fichier(const QString& fichier);
    // From the launch on, files of the program's three kinds may be dropped on the window.
    void accepter_depots();

    // Where the window opens on a screen whose available area is `zone`: centred, then moved
    // left by half the self-training window's width and 15 pixels to leave it room, but not
    // beyond the screen's left edge.
    static QPoint placement(const QRect& zone, int largeur_formation);

    QTimer* timer_lancement() const { return timer; }
    menu_operateur* barre_menus() const { return menus; }
    // A menu item of the window's menu bar by its name, or null.
    QAction* menu_item(const QString& nom) const;

    cp_accueil* p_accueil;
    cp_onglets* p_onglets;
    bool minimisee = false;
    int contenu_courant = 6;
    int contenu_onglet_precedent = 0;
    cp_apropos* p_apropos;
    cp_formation_memo* p_formation_memo;
    int contenu_a_lancer = 5;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void placer();
    void timer_lancement_Action();
    QWidget* pageAffichee(int contenu) const;

    QTimer* timer;
    menu_operateur* menus;
};

// The single main window, made hidden on the first call.
class w_main& w_main();
