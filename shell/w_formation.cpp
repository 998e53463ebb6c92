/*
 * Builds the floating self-training window, whose single instance is reached through
 * w_formation(). It holds a popup of commands, a centred message, two arrows, an "En savoir plus"
 * link and the launch box. attacher ties it to the main window. brancher_ports hands ShellPorts
 * lambdas that read its visibility, store the step's text, documentation name and arrow state, and
 * ask for refreshes. montrer places it once, ticks the menu item, sends "=" to the main window and
 * refreshes the popup and message; the arrows send "+" and "-", and cacher undoes the showing.
 * Closing through the title bar only hides it, unless the application is closing.
 */
#include "shell/w_formation.h"

#include "controls/ShellPorts.h"
#include "controls/fleche_droite.h"
#include "controls/fleche_gauche.h"
#include "controls/st_centre.h"
#include "controls/st_lien.h"
#include "platform/PixelFont.h"
#include "platform/RaisingCheckBox.h"
#include "platform/RaisingPopupMenu.h"
#include "platform/SingleInstances.h"
#include "shell/app.h"
#include "shell/cp_accueil.h"
#include "shell/w_main.h"
#include "support/bibliotheque_v2.h"

#include <QAction>
#include <QBrush>
#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QStandardItemModel>

namespace {
constexpr int k_largeur = 300;
constexpr int k_hauteur = 430;
const QColor k_fond(0xF2, 0xF2, 0xF2);
const QColor k_rouge(0x78, 0x00, 0x00);
const QColor k_gris_desactive(0xBF, 0xBF, 0xBF);

// Rows are identified by their text in popup_formation_Change, so these texts must stay distinct
// from every page label.
const QString k_separateur = QStringLiteral("-");
const QString k_documentation = QStringLiteral("Consulter la documentation");
const QString k_quitter = QStringLiteral("Quitter le mode d'autoformation");

void colorer(QWidget* controle, QPalette::ColorRole role, const QColor& couleur)
{
    QPalette couleurs = controle->palette();
    couleurs.setColor(role, couleur);
    controle->setPalette(couleurs);
}

// Returns the pointer it gets, so it can sit inside the constructor's initializer list.
template <typename T> T* nommer(T* controle, const char* nom, const QRect& place)
{
    controle->setObjectName(QString::fromLatin1(nom));
    controle->setGeometry(place);
    return controle;
}
} // namespace

// A tool window with no parent at first; attacher later gives it the main window as parent.
w_formation::w_formation()
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      st_lien_savoir_plus(nommer(new st_lien(QStringLiteral("En savoir plus"), this),
                                 "st_lien_savoir_plus", QRect(12, 340, 280, 20))),
      bt_plus(nommer(new fleche_droite(this), "bt_plus", QRect(162, 363, 50, 30))),
      st_message(nommer(new st_centre(this), "st_message", QRect(14, 58, 272, 280))),
      bt_moins(nommer(new fleche_gauche(this), "bt_moins", QRect(94, 363, 50, 30))),
      st_question(nommer(new QLabel(QStringLiteral("Que souhaitez-vous faire ?"), this),
                         "st_question", QRect(16, 9, 270, 17))),
      popup_formation(
          nommer(new RaisingPopupMenu(this), "popup_formation", QRect(14, 33, 278, 20))),
      bt_lancement(cp_accueil::case_lancement(this, QRect(15, 398, 209, 19)))
{
    setObjectName(QStringLiteral("w_formation"));
    setFixedSize(k_largeur, k_hauteur);
    colorer(this, QPalette::Window, k_fond);
    setAutoFillBackground(true);

    st_lien_savoir_plus->setTextColor(Qt::black);
    st_lien_savoir_plus->setAlignment(Qt::AlignCenter);
    // Both arrows start disabled until maj_autres sets them from fleches.
    bt_plus->setEnabled(false);
    bt_moins->setEnabled(false);
    st_message->marge = 0;
    st_question->setFont(PixelFont::interface(13, true));
    st_question->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    colorer(st_question, QPalette::WindowText, k_rouge);
    popup_formation->setFont(PixelFont::interface(13));
    // Every row shows at once: the list is as long as the rows.
    popup_formation->setMaxVisibleItems(20);

    connect(st_lien_savoir_plus, &st_lien::Action, this, &w_formation::st_lien_savoir_plus_Action);
    connect(bt_plus, &fleche_droite::Action, this, &w_formation::bt_plus_Action);
    // The arrows' own Open signal reapplies this window's colours through fleche_Open.
    connect(bt_plus, &fleche_droite::Open, this, [this] { fleche_Open(bt_plus); });
    connect(st_message, &st_centre::Open, this, &w_formation::st_message_Open);
    connect(bt_moins, &fleche_droite::Action, this, &w_formation::bt_moins_Action);
    connect(bt_moins, &fleche_droite::Open, this, [this] { fleche_Open(bt_moins); });
    connect(popup_formation, &RaisingPopupMenu::changed, this,
            &w_formation::popup_formation_Change);
    connect(bt_lancement, &RaisingCheckBox::action, this,
            [this] { emit bt_lancement_Action(bt_lancement->value()); });
    // The colours are the arrows' own from the start: a hidden window is never polished.
    fleche_Open(bt_plus);
    fleche_Open(bt_moins);
    st_message_Open();

    // The popup rows are filled once, here; maj_popup only moves the selection.
    popup_formation_Open();
    setWindowTitle(QStringLiteral("Autoformation Punctavo Medica"));
}

void w_formation::attacher(class w_main& principale)
{
    // Every later use of fenetre is guarded, so the window works unattached but does nothing
    // toward a main window.
    fenetre = &principale;
    // A floating window of the main window: the window manager keeps it above its owner, the
    // owner stays active and its menu shortcuts work while this window has the focus.
    setParent(&principale, windowFlags());
}

void w_formation::brancher_ports()
{
    // The lambdas go through the global w_formation() rather than capturing this, so they always
    // reach the current instance.
    ShellPorts::setSelfTrainingVisible([] { return ::w_formation().isVisible(); });
    ShellPorts::setSelfTrainingRefresh([] { ::w_formation().maj_autres(); });
    ShellPorts::setSelfTrainingUpdate([](int raz) { ::w_formation().maj(raz); });
    // Only stores the texts; they appear on the next maj_autres.
    ShellPorts::setSelfTrainingStep([](const QString& texte, const QString& documentation) {
        ::w_formation().message = texte;
        ::w_formation().nom_fichier_documentation = documentation;
    });
    // Arrow state 0 to 3, read by maj_autres.
    ShellPorts::setSelfTrainingArrows([](int etat) { ::w_formation().fleches = etat; });
}

void w_formation::fleche_Open(fleche_droite* fleche)
{
    // Colours set straight into the arrow's fields; update() repaints it with them.
    fleche->BackColor = k_fond;
    fleche->EnabledColor = k_rouge;
    fleche->DisabledColor = k_gris_desactive;
    fleche->update();
}

void w_formation::st_message_Open()
{
    st_message->Bold = true;
    st_message->BackColor = k_fond;
    st_message->TextColor = Qt::black;
    st_message->update();
}

void w_formation::popup_formation_Open()
{
    // Starts at -1 because ajout_ligne_menu increments first. The rows come out as 0 objective
    // (tag 0), 1 text (1), 2 separator, 3 save (7), 4 separator, 5 version (4), 6 separator, 7
    // documentation, 8 separator, 9 quit. Rows without a page have tag -1.
    int ligne = -1;
    ajout_ligne_menu(ligne, QStringLiteral("Voir ou redéfinir l'objectif"), 0);
    ajout_ligne_menu(ligne, QStringLiteral("Créer un texte braille"), 1);
    ajout_separateur_menu(ligne);
    ajout_ligne_menu(ligne, QStringLiteral("Enregistrer l'état du logiciel"), 7);
    ajout_separateur_menu(ligne);
    ajout_ligne_menu(ligne, QStringLiteral("Vérifier la version de ce logiciel"), 4);
    ajout_separateur_menu(ligne);
    ajout_ligne_menu(ligne, k_documentation, -1);
    ajout_separateur_menu(ligne);
    ajout_ligne_menu(ligne, k_quitter, -1);
}

void w_formation::ajout_ligne_menu(int& ligne, const QString& texte, int tag)
{
    ++ligne;
    popup_formation->addRow(texte);
    // The tag index equals the new row's index only because rows are added here one by one, in
    // order.
    popup_formation->setRowTag(ligne, tag);
}

void w_formation::ajout_separateur_menu(int& ligne)
{
    ajout_ligne_menu(ligne, k_separateur, -1);
    // Shown as a dividing line that the user cannot choose; the row keeps its text "-".
    popup_formation->setItemData(ligne, QStringLiteral("separator"), Qt::AccessibleDescriptionRole);
    // The style would write the text before the line.
    popup_formation->setItemData(ligne, QBrush(Qt::transparent), Qt::ForegroundRole);
    // The flags are changed only when the model is a QStandardItemModel. Otherwise the row stays
    // selectable, and popup_formation_Change puts the selection back.
    if (auto* modele = qobject_cast<QStandardItemModel*>(popup_formation->model())) {
        if (QStandardItem* item = modele->item(ligne)) {
            item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
        }
    }
}

// Prefers the left of the main window with a 10-pixel gap, then its right, then the screen's left
// edge above or below it. Example: main window at (500,100) 800×600, window 300×430, screen
// 1920×1080 at the origin. a_gauche = 500−10−300 = 190, which is greater than 0, so the result is
// (190,100), unchanged by the clamps.
QPoint w_formation::placement(const QRect& principale, const QSize& taille, const QRect& ecran)
{
    const int a_gauche = principale.left() - 10 - taille.width();
    const int a_droite = principale.left() + principale.width() + 10;
    int gauche = a_gauche;
    int haut = principale.top();
    // Strict comparison: a left position exactly on the screen's edge falls through to the right
    // side.
    if (ecran.left() < a_gauche) {
        gauche = a_gauche;
    } else if (a_droite + taille.width() <= ecran.left() + ecran.width()) {
        gauche = a_droite;
    } else {
        gauche = ecran.left() + 10;
        const int dessous = ecran.height() - principale.top() - principale.height();
        const int dessus = principale.top() - ecran.top();
        if (dessous < dessus) {
            // Upper space: starts just under the screen top, then moves to 32 pixels above the
            // main window when the window fits there.
            haut = ecran.top() + 26;
            if (haut + taille.height() + 10 < principale.top() - 22) {
                haut = principale.top() - taille.height() - 32;
            }
        } else {
            // Lower space: starts at the screen bottom, then moves to 26 pixels below the main
            // window when there is room.
            haut = ecran.top() + ecran.height() - taille.height() - 10;
            if (principale.top() + principale.height() + 10 < haut - 16) {
                haut = principale.top() + principale.height() + 26;
            }
        }
    }
    // Never off the screen, whatever the main window's place: the right and bottom edges
    // first, so that the left and top ones win on a screen too small for the window.
    gauche = std::max(std::min(gauche, ecran.right() + 1 - taille.width()), ecran.left());
    haut = std::max(std::min(haut, ecran.bottom() + 1 - taille.height()), ecran.top());
    return {gauche, haut};
}

void w_formation::placer()
{
    // Without a main window or its screen, the geometry stays as it is.
    if (!fenetre) {
        return;
    }
    const QScreen* ecran = fenetre->screen();
    if (!ecran) {
        return;
    }
    // availableGeometry leaves out the parts of the screen the system reserves, such as task bars.
    const QPoint coin = placement(fenetre->geometry(), size(), ecran->availableGeometry());
    setGeometry(QRect(coin, size()));
}

void w_formation::cocher_menu(bool coche)
{
    if (!fenetre) {
        return;
    }
    // The tick is changed only if the main window finds the item.
    if (QAction* item = fenetre->menu_item(QStringLiteral("menu_formation"))) {
        item->setChecked(coche);
    }
}

void w_formation::montrer()
{
    // Placed only at the first showing; later showings keep wherever the user moved it.
    if (!positionnee) {
        positionnee = true;
        placer();
    }
    cocher_menu(true);
    maj_w_main(QStringLiteral("="));
    maj_popup();
    maj_autres();
    show();
    raise();
}

void w_formation::cacher()
{
    // When the main window shows page code 5, the home page is switched to its expert choice
    // before hiding.
    if (fenetre && fenetre->contenu_courant == 5) {
        fenetre->p_accueil->selectionne_expert();
    }
    maj_w_main(QString());
    cocher_menu(false);
    hide();
    minimisee = false;
}

void w_formation::maj(int raz)
{
    // A hidden window or raz 0 changes nothing; raz 1 also resynchronises the popup, and any other
    // value refreshes only the main window and the texts.
    if (!isVisible() || raz == 0) {
        return;
    }
    if (raz == 1) {
        maj_popup();
    }
    maj_w_main(QStringLiteral("="));
    maj_autres();
}

void w_formation::maj_w_main(const QString& commande)
{
    if (fenetre) {
        fenetre->maj_formation(commande);
    }
}

void w_formation::maj_autres()
{
    // In state 1 only the right arrow works, so the message invites the user to use the arrows and
    // the link is hidden.
    if (fleches == 1) {
        st_message->Text = message + bibliotheque_v2::eol(2) +
                           QStringLiteral("Naviguez avec les flèches ci-dessous !");
        st_lien_savoir_plus->setVisible(false);
    } else {
        st_message->Text = message;
        st_lien_savoir_plus->setVisible(!nom_fichier_documentation.isEmpty());
    }
    // Values outside 0 to 3 leave both arrows as they were.
    switch (fleches) {
    case 0:
        bt_moins->setEnabled(false);
        bt_plus->setEnabled(false);
        break;
    case 1:
        bt_moins->setEnabled(false);
        bt_plus->setEnabled(true);
        break;
    case 2:
        bt_moins->setEnabled(true);
        bt_plus->setEnabled(true);
        break;
    case 3:
        bt_moins->setEnabled(true);
        bt_plus->setEnabled(false);
        break;
    default:
        break;
    }
    bt_moins->update();
    bt_plus->update();
    st_message->update();
}

void w_formation::maj_popup()
{
    // With no main window, -1 matches the first row tagged -1, the separator at row 2. A page code
    // without a row, such as 5, leaves ligne at -1 and clears the selection.
    const int courant = fenetre ? fenetre->contenu_courant : -1;
    int ligne = -1;
    for (int i = 0; i < popup_formation->rowCount(); ++i) {
        if (popup_formation->rowTag(i).toInt() == courant) {
            ligne = i;
            break;
        }
    }
    if (ligne != popup_formation->listIndex()) {
        // Marks the change signal caused by setListIndex as not being a user choice;
        // popup_formation_Change clears the flag.
        popup_changed_interne = true;
        popup_formation->setListIndex(ligne);
        popup_formation->update();
    }
}

void w_formation::popup_formation_Change()
{
    try {
        if (!popup_changed_interne) {
            const QString texte = popup_formation->text();
            // Choosing a separator puts the selection back on the current page's row.
            if (texte == k_separateur) {
                maj_popup();
            } else if (texte == k_documentation) {
                bibliotheque_v2::lance_documentation_html(QStringLiteral("index.html"));
                maj_popup();
            } else if (texte == k_quitter) {
                cacher();
            } else if (popup_formation->listIndex() >= 0 && fenetre) {
                // Page rows open their page through the main window, using the row's tag as the
                // page code.
                fenetre->montrer(popup_formation->rowTag(popup_formation->listIndex()).toInt(), 2);
            }
        }
    } catch (...) {
        bibliotheque_v2::msgdebug(QStringLiteral("Erreur en w_formation.popup_formation.Change"));
    }
    // Cleared in every case, after an exception too, so the next change is read as a user choice.
    popup_changed_interne = false;
}

void w_formation::bt_plus_Action()
{
    maj_w_main(QStringLiteral("+"));
    maj_autres();
}

void w_formation::bt_moins_Action()
{
    maj_w_main(QStringLiteral("-"));
    maj_autres();
}

void w_formation::st_lien_savoir_plus_Action()
{
    bibliotheque_v2::lance_documentation_html(nom_fichier_documentation);
}

void w_formation::closeEvent(QCloseEvent* event)
{
    const app* application = App();
    // Once the application has asked to close, the window closes for real. Otherwise it is hidden
    // and the event ignored, so the instance survives.
    if (application && application->fermeture_demandee()) {
        event->accept();
        return;
    }
    cacher();
    event->ignore();
}

class w_formation& w_formation()
{
    // The QPointer becomes null when the window is destroyed, so SingleInstances::get never sees a
    // dangling pointer.
    static QPointer<class w_formation> instance;
    return SingleInstances::get(instance);
}
