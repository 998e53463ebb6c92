/*
 * Builds the program's menu bar in one pass, in the constructor. Four helpers do the work,
 * creating and naming menus, plain actions, check-mark actions and separators. Every object gets
 * an object name so that item() can find it later with findChild. Plain and check-mark actions
 * have the bar as parent, which keeps them alive as long as the bar. Separators are made by their
 * menu.
 */
#include "shell/menu_operateur.h"

#include "platform/CheckMarkAction.h"

#include <QMenu>

menu_operateur::menu_operateur(QWidget* parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("menu_operateur"));

    // The "&" makes F the menu's keyboard mnemonic.
    QMenu* fichier = menu(QStringLiteral("menu_fichier"), QStringLiteral("&Fichier"));
    ajoute(fichier, QStringLiteral("menu_enregistrer_memo"),
           QStringLiteral("Enregistrer l'état du logiciel sous…"));
    ajoute(fichier, QStringLiteral("menu_ouvrir_memo"),
           QStringLiteral("Restaurer un état enregistré du logiciel…"));
    separation(fichier, QStringLiteral("menu_separation"));
    // QuitRole lets Qt move the item into the application menu on platforms that have one, such as
    // macOS.
    ajoute(fichier, QStringLiteral("menu_quitter"), QStringLiteral("&Quitter"),
           QKeySequence(Qt::CTRL | Qt::Key_Q))
        ->setMenuRole(QAction::QuitRole);

    QMenu* edition = menu(QStringLiteral("menu_edition"), QStringLiteral("Édition"));
    ajoute(edition, QStringLiteral("EditCut"), QStringLiteral("Couper"),
           QKeySequence(Qt::CTRL | Qt::Key_X));
    ajoute(edition, QStringLiteral("EditCopy"), QStringLiteral("&Copier"),
           QKeySequence(Qt::CTRL | Qt::Key_C));
    ajoute(edition, QStringLiteral("EditPaste"), QStringLiteral("Coller"),
           QKeySequence(Qt::CTRL | Qt::Key_V));
    ajoute(edition, QStringLiteral("EditClear"), QStringLiteral("Effacer"));
    // Separators are named too, so findChild can also return them.
    separation(edition, QStringLiteral("UntitledMenu0"));
    ajoute(edition, QStringLiteral("EditSelectAll"), QStringLiteral("Tout sélectionner"),
           QKeySequence(Qt::CTRL | Qt::Key_A));

    QMenu* braille = menu(QStringLiteral("menu_braille"), QStringLiteral("Braille"));
    ajoute(braille, QStringLiteral("menu_definir_objectif"),
           QStringLiteral("Voir ou redéfinir l'objectif"));
    ajoute(braille, QStringLiteral("menu_creer_texte"), QStringLiteral("Créer un texte braille"));

    QMenu* gestion = menu(QStringLiteral("menu_gestion"), QStringLiteral("Gestion"));
    ajoute(gestion, QStringLiteral("menu_version"),
           QStringLiteral("Vérifier la version de ce logiciel"));

    QMenu* aide = menu(QStringLiteral("menu_aide"), QStringLiteral("Aide"));
    // The two help toggles are CheckMarkActions; every other item is a plain QAction.
    ajouteCoche(aide, QStringLiteral("menu_formation"), QStringLiteral("Mode d'autoformation"));
    ajouteCoche(aide, QStringLiteral("menu_aide_contextuelle"),
                QStringLiteral("Aide contextuelle"));
    ajoute(aide, QStringLiteral("menu_documentation"),
           QStringLiteral("Consulter la documentation"));
    separation(aide, QStringLiteral("UntitledSeparator"));
    // AboutRole, like QuitRole above, lets Qt place the item in the application menu where the
    // platform expects it.
    ajoute(aide, QStringLiteral("menu_apropos"), QStringLiteral("À propos…"))
        ->setMenuRole(QAction::AboutRole);
}

QAction* menu_operateur::item(const QString& nom) const
{
    // findChild searches children at every depth and returns the first match, or null when no
    // object of that name exists.
    return findChild<QAction*>(nom);
}

QMenu* menu_operateur::menu(const QString& nom, const QString& libelle)
{
    QMenu* nouveau = addMenu(libelle);
    nouveau->setObjectName(nom);
    // The bar entry's action carries the menu's name as well as the menu itself.
    nouveau->menuAction()->setObjectName(nom);
    return nouveau;
}

QAction* menu_operateur::ajoute(QMenu* menu, const QString& nom, const QString& libelle,
                                const QKeySequence& raccourci)
{
    // Parented to the bar rather than to the menu. The default empty key sequence means no
    // shortcut.
    auto* action = new QAction(libelle, this);
    action->setObjectName(nom);
    action->setShortcut(raccourci);
    menu->addAction(action);
    return action;
}

QAction* menu_operateur::ajouteCoche(QMenu* menu, const QString& nom, const QString& libelle)
{
    auto* action = new CheckMarkAction(libelle, this);
    action->setObjectName(nom);
    menu->addAction(action);
    return action;
}

void menu_operateur::separation(QMenu* menu, const QString& nom)
{
    // The separator action is created and owned by the menu; only its name is set here.
    QAction* ligne = menu->addSeparator();
    ligne->setObjectName(nom);
}
