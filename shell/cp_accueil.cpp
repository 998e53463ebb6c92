/*
 * Builds the welcome page and switches it between three modes: 0 offers the choice between
 * self-training and expert work, 1 and 2 confirm the choice made. The constructor places every
 * control at a fixed position and wires each control's signal to its handler. selectionne(mode) is
 * the single place that sets the title, the body, which buttons show and which carries the default
 * mark, and it records the mode in stade. bt_ok_Action reads stade to decide what "OK" does, and
 * Activate reapplies stade while the page is open. Open puts the page back in mode 0, and the
 * start-up box is stored by import_export_parametres and relayed to its copy through
 * bt_lancement_Action.
 */
#include "shell/cp_accueil.h"

#include "controls/st_centre.h"
#include "controls/st_lien.h"
#include "controls/w_alerte.h"
#include "platform/CrLabel.h"
#include "platform/PageDefaultButton.h"
#include "platform/PixelFont.h"
#include "platform/RaisingCheckBox.h"
#include "shell/VersionCheck.h"
#include "shell/w_formation.h"
#include "shell/w_main.h"
#include "support/bibliotheque_v2.h"
#include "support/parametres_v2.h"

#include <QPushButton>

namespace {
const QColor k_fond(0xF1, 0xF1, 0xF1);
const QColor k_rouge_titre(0x78, 0x00, 0x00);

// Builds one bold push button at a fixed place on the page, with the object name that identifies
// it.
QPushButton* bouton(QWidget* page, const char* nom, const QString& texte, const QRect& place)
{
    auto* bt = new QPushButton(texte, page);
    bt->setObjectName(QString::fromLatin1(nom));
    bt->setGeometry(place);
    bt->setFont(PixelFont::interface(13, true));
    // Without this, a button that takes focus would become the default for Return, so "OK" could
    // lose that role to another button.
    bt->setAutoDefault(false);
    return bt;
}

// The update sentence and its link are offered from version 2 on: before, there was nothing
// to update from.
bool mise_a_jour_possible()
{
    return VersionCheck::versionLogiciel().toDouble() > 1;
}
} // namespace

// Static, so the page and another window can each build an identical box at a place they choose.
RaisingCheckBox* cp_accueil::case_lancement(QWidget* parent, const QRect& place)
{
    auto* box = new RaisingCheckBox(QStringLiteral("ne pas afficher au démarrage"), parent);
    box->setObjectName(QStringLiteral("bt_lancement"));
    box->setFont(PixelFont::interface(13));
    // The box raises its action only when its value really changes, so the page and its copy can
    // set each other without looping.
    box->setSetRule(RaisingCheckBox::SetRule::RaiseOnChange);
    box->setGeometry(place);
    return box;
}

cp_accueil::cp_accueil(QWidget* parent)
    : classe_page(parent),
      bt_formation(bouton(this, "bt_formation", QStringLiteral("Mode d'autoformation"),
                          QRect(335, 390, 170, 20))),
      st_message(new st_centre(this)), st_titre(new CrLabel(this)),
      bt_lancement(case_lancement(this, QRect(10, 390, 210, 19))),
      bt_expert(bouton(this, "bt_expert", QStringLiteral("Mode expert"), QRect(517, 390, 103, 20))),
      bt_ok(bouton(this, "bt_ok", QStringLiteral("OK"), QRect(517, 358, 103, 20))),
      lien_maj(new st_lien(QStringLiteral("Mise à jour"), this))
{
    setObjectName(QStringLiteral("cp_accueil"));
    resize(640, 430);

    st_message->setObjectName(QStringLiteral("st_message"));
    st_message->setGeometry(102, 79, 440, 307);
    st_message->marge = 0;

    st_titre->setObjectName(QStringLiteral("st_titre"));
    st_titre->setGeometry(15, 15, 610, 60);
    st_titre->setFont(PixelFont::interface(24, true));
    st_titre->setWordWrap(true);
    st_titre->setAlignment(Qt::AlignCenter);
    st_titre->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette couleurs = st_titre->palette();
    couleurs.setColor(QPalette::WindowText, k_rouge_titre);
    st_titre->setPalette(couleurs);
    // With the fill on, the title paints its palette's background behind the text.
    st_titre->setAutoFillBackground(true);

    bt_expert->setToolTip(QStringLiteral("Cliquez sur ce bouton pour aller à l'étape suivante"));
    // "OK" belongs only to modes 1 and 2, and selectionne shows it there.
    bt_ok->hide();
    // Return presses "OK" while it is shown; it carries the default mark only then.
    new PageDefaultButton(this, bt_ok);
    // The page starts in mode 0 with "OK" hidden, so the mark starts off, and selectionne(mode)
    // gives it back outside mode 0.
    bt_ok->setDefault(false);

    lien_maj->setObjectName(QStringLiteral("lien_maj"));
    lien_maj->setGeometry(225, 390, 104, 20);
    lien_maj->setAlignment(Qt::AlignCenter);
    lien_maj->setTextColor(Qt::black);

    // Creation order is tab order.
    setTabOrder(bt_formation, bt_lancement);
    setTabOrder(bt_lancement, bt_expert);
    setTabOrder(bt_expert, bt_ok);
    setTabOrder(bt_ok, lien_maj);

    connect(bt_formation, &QPushButton::clicked, this, &cp_accueil::bt_formation_Action);
    connect(st_message, &st_centre::Open, this, &cp_accueil::st_message_Open);
    connect(bt_lancement, &RaisingCheckBox::action, this,
            [this] { emit bt_lancement_Action(bt_lancement->value()); });
    connect(bt_expert, &QPushButton::clicked, this, &cp_accueil::bt_expert_Action);
    connect(bt_ok, &QPushButton::clicked, this, &cp_accueil::bt_ok_Action);
    connect(lien_maj, &st_lien::Action, this, &cp_accueil::lien_maj_Action);
    // The page is shown after its window: its colours are set before any paint.
    st_message_Open();
}

// Sets only the message's style and leaves its text to selectionne, and it runs again each time
// the message raises Open.
void cp_accueil::st_message_Open()
{
    st_message->Bold = true;
    st_message->BackColor = k_fond;
    st_message->TextColor = Qt::black;
    st_message->update();
}

// "OK" is built at y 358 and is moved here to y 390, the spot bt_expert holds, which is free
// because bt_expert is hidden whenever "OK" shows.
void cp_accueil::Open()
{
    bt_ok->move(517, 390);
    selectionne_init();
}

// The page's self-training text is the same sentence that "OK" shows in mode 1, and the page names
// no documentation.
void cp_accueil::init_formation_page(QString& texte_formation, QString& nom_documentation)
{
    texte_formation = message_formation_accueil();
    nom_documentation.clear();
}

QString cp_accueil::message_formation_accueil()
{
    return QStringLiteral("Choisissez ce que vous voulez faire dans le menu de la fenêtre "
                          "«\u00A0Autoformation\u00A0» ou fermez la pour travailler en mode "
                          "«\u00A0expert\u00A0»\u00A0!");
}

// "\r" breaks the title onto two lines, and any mode other than 1 or 2 gets the general welcome.
QString cp_accueil::titre(int mode)
{
    switch (mode) {
    case 1:
        return QStringLiteral("Bienvenue dans\rle mode d'autoformation de Punctavo Medica");
    case 2:
        return QStringLiteral("Bienvenue dans\rle mode expert de Punctavo Medica");
    default:
        return QStringLiteral("Bienvenue dans\rPunctavo Medica");
    }
}

// Modes 1 and 2 return their own text, while mode 0 and any unknown mode fall through to the
// description of both ways of working.
QString cp_accueil::corps(int mode)
{
    switch (mode) {
    case 1:
        return QStringLiteral(
            "Ce mode met à votre disposition une seconde fenêtre pour naviguer dans le "
            "logiciel et obtenir toutes explications sur chacune de ses fonctions.\r\rIl peut "
            "être être délaissé en fermant sa fenêtre et retrouvé par le menu "
            "«\u00A0Aide\u00A0:\u00A0Mode d'autoformation\u00A0».");
    case 2:
        return QStringLiteral(
            "Dans ce mode, vous naviguerez entre les différents écrans par les onglets, les "
            "menus ou les liens que vous trouverez dans les onglets.\r\rVous pouvez à tout "
            "moment revenir en mode d'autoformation en sélectionnant le menu "
            "«\u00A0Aide\u00A0:\u00A0Mode d'autoformation\u00A0».");
    default:
        break;
    }
    QString texte = QStringLiteral(
        "Ce logiciel propose deux modes de fonctionnement.\r\rUn mode d'autoformation, qui vous "
        "aidera à le découvrir et à l'utiliser au mieux. Ce mode est facile et pleinement "
        "opérationnel, nous le recommandons fortement pour vos premiers pas.\r\rUn mode "
        "expert, que vous préférerez probablement dans un second temps.\r\rVous pourrez "
        "choisir entre ces deux modes à tout moment.\r\r");
    // The current version is inserted into the sentence, so that it names the version being
    // installed.
    if (mise_a_jour_possible()) {
        texte += QStringLiteral("Avant ce choix, si vous réalisez une mise à jour depuis une "
                                "version antérieure à la version ") +
                 VersionCheck::versionLogiciel() +
                 QStringLiteral(", nous vous conseillons de cliquer le lien "
                                "«\u00A0Mise à jour\u00A0» pour prendre connaissance des "
                                "différences avec les versions antérieures.");
    }
    return texte;
}

void cp_accueil::selectionne_init()
{
    selectionne(0);
}

void cp_accueil::selectionne_formation()
{
    selectionne(1);
}

void cp_accueil::selectionne_expert()
{
    selectionne(2);
}

// Worked case for mode 1: the title becomes the self-training welcome, choix is false, so the
// link, bt_formation and bt_expert hide and "OK" shows as default. The body becomes corps(1), and
// stade is set to 1.
void cp_accueil::selectionne(int mode)
{
    st_titre->setText(titre(mode));
    const bool choix = mode == 0;
    // The update link needs both mode 0 and a version that allows updates.
    lien_maj->setVisible(choix && mise_a_jour_possible());
    bt_formation->setVisible(choix);
    bt_expert->setVisible(choix);
    bt_ok->setVisible(!choix);
    bt_ok->setDefault(!choix);
    st_message->Text = corps(mode);
    st_message->update();
    update();
    stade = mode;
}

// The self-training window is shown first, then the page confirms the choice.
void cp_accueil::bt_formation_Action()
{
    w_formation().montrer();
    selectionne_formation();
}

void cp_accueil::bt_expert_Action()
{
    selectionne_expert();
}

void cp_accueil::bt_ok_Action()
{
    // In mode 1, "OK" repeats the self-training instruction in an alert. In mode 2, it leads to
    // the tab page last left, but only when the page sits in the main window. In any other stade
    // it does nothing.
    if (stade == 1) {
        w_alerte().message(message_formation_accueil(), QString(), 0);
    } else if (stade == 2) {
        if (auto* fenetre = qobject_cast<class w_main*>(window())) {
            fenetre->montrer(fenetre->contenu_onglet_precedent, 1);
        }
    }
}

void cp_accueil::lien_maj_Action()
{
    bibliotheque_v2::lance_documentation_html(QStringLiteral("historique.html"));
}

// The mode is reapplied only while the page is open.
void cp_accueil::Activate()
{
    // Whatever was changed on the page meanwhile, the current mode shows again.
    if (ouverte()) {
        selectionne(stade);
    }
}

void cp_accueil::import_export_parametres(const QString& nature, const QString& sens)
{
    // Only the "init" nature touches the box, and sens decides whether it is read or written under
    // "accueil".
    if (bibliotheque_v2::isWord(nature, "init")) {
        parametres_v2::parametre_checkbox(bt_lancement, sens, QStringLiteral("accueil"));
    }
}
