/*
 * Builds the state page: a red title, an explanation and two buttons that hand saving and
 * restoring to the settings module, plus a link back to the last tab page. The constructor places
 * the controls, wires them and fills the message at once. st_message_Open sets the message's style
 * and text together, so the text is restored whenever the message raises Open. The page gives the
 * self-training window its own instruction through init_formation_page.
 */
#include "shell/cp_formation_memo.h"

#include "controls/st_centre.h"
#include "controls/st_lien.h"
#include "platform/CrLabel.h"
#include "platform/PixelFont.h"
#include "shell/w_main.h"
#include "support/parametres_v2.h"

#include <QPushButton>

namespace {
const QColor k_fond(0xF1, 0xF1, 0xF1);
const QColor k_rouge_titre(0x99, 0x00, 0x00);

// Both buttons share x 310 and width 310 and differ only in height on the page: 363 for saving and
// 390 for restoring, so they stack in the right half.
QPushButton* bouton(QWidget* page, const char* nom, const QString& texte, int haut)
{
    auto* bt = new QPushButton(texte, page);
    bt->setObjectName(QString::fromLatin1(nom));
    bt->setGeometry(310, haut, 310, 20);
    bt->setFont(PixelFont::interface(PixelFont::standardSize, true));
    // Keeps focus from making either button the default for Return.
    bt->setAutoDefault(false);
    return bt;
}
} // namespace

cp_formation_memo::cp_formation_memo(QWidget* parent)
    : classe_page(parent),
      st_titre(new CrLabel(QStringLiteral("Enregistrer l'état du logiciel"), this)),
      st_message(new st_centre(this)),
      bt_enregistrer(bouton(this, "bt_enregistrer",
                            QStringLiteral("Enregistrer l'état du logiciel sous…"), 363)),
      bt_restaurer(bouton(this, "bt_restaurer",
                          QStringLiteral("Restaurer un état enregistré du logiciel…"), 390)),
      lien_revenir(new st_lien(QStringLiteral("Revenir vers l'onglet précédent"), this))
{
    setObjectName(QStringLiteral("cp_formation_memo"));
    resize(640, 430);

    st_titre->setObjectName(QStringLiteral("st_titre"));
    // The title is a single row, 29 pixels high, across the page's width.
    st_titre->setGeometry(18, 14, 610, 29);
    st_titre->setFont(PixelFont::interface(PixelFont::standardSize, true));
    st_titre->setAlignment(Qt::AlignCenter);
    st_titre->setWordWrap(true);
    st_titre->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette couleurs = st_titre->palette();
    couleurs.setColor(QPalette::WindowText, k_rouge_titre);
    st_titre->setPalette(couleurs);

    st_message->setObjectName(QStringLiteral("st_message"));
    st_message->setGeometry(22, 52, 598, 307);
    st_message->marge = 0;

    lien_revenir->setObjectName(QStringLiteral("lien_revenir"));
    lien_revenir->setGeometry(18, 390, 282, 20);
    // Right alignment puts the link's text against the buttons, which begin at x 310, just after
    // the link ends at 18 + 282 = 300.
    lien_revenir->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lien_revenir->setTextColor(Qt::black);

    setTabOrder(bt_enregistrer, bt_restaurer);
    setTabOrder(bt_restaurer, lien_revenir);

    connect(st_message, &st_centre::Open, this, &cp_formation_memo::st_message_Open);
    connect(bt_enregistrer, &QPushButton::clicked, this, &cp_formation_memo::bt_enregistrer_Action);
    connect(bt_restaurer, &QPushButton::clicked, this, &cp_formation_memo::bt_restaurer_Action);
    connect(lien_revenir, &st_lien::Action, this, &cp_formation_memo::lien_revenir_Action);
    // The page is shown after its window: the text is there before any paint.
    st_message_Open();
}

QString cp_formation_memo::explication()
{
    return QStringLiteral(
        "Cette fonction vous permet d'enregistrer dans un fichier l'état du logiciel, c'est à "
        "dire ses réglages courants. Il sera ensuite possible d'ouvrir ce fichier pour revenir "
        "exactement à ces réglages.\r\rPar ce moyen, vous pourrez mémoriser la façon dont vous "
        "avez obtenu un résultat, pour contrôle ultérieur, communication à un tiers ou travail "
        "comparable.\r\rNota 1 : en mode expert, vous accéderez à cette fonction par les menus "
        "«\u00A0Fichier\u00A0:\u00A0Enregistrer l'état du logiciel sous…\u00A0» et "
        "«\u00A0Fichier\u00A0:\u00A0Restaurer un état enregistré du logiciel…\u00A0».\r\rNota "
        "2 : lorsque vous quittez le logiciel, les réglages courants sont automatiquement "
        "enregistrés pour être restaurés à son prochain lancement.");
}

void cp_formation_memo::st_message_Open()
{
    st_message->BackColor = k_fond;
    st_message->TextColor = Qt::black;
    st_message->Bold = true;
    // The text is set together with the style, so each time the message raises Open its content is
    // restored as well.
    st_message->Text = explication();
    st_message->update();
}

void cp_formation_memo::bt_enregistrer_Action()
{
    // Saving goes straight to the settings module, and this page keeps no state of its own.
    parametres_v2::exporte_fichier_memo(QStringLiteral("tout"));
}

void cp_formation_memo::bt_restaurer_Action()
{
    parametres_v2::choisit_importe_fichier_memo(nullptr);
}

void cp_formation_memo::lien_revenir_Action()
{
    // The return happens only when the page sits in the main window, and it leads to the tab page
    // recorded there.
    if (auto* fenetre = qobject_cast<class w_main*>(window())) {
        fenetre->montrer(fenetre->contenu_onglet_precedent, 1);
    }
}

// The self-training window shows this instruction while the page is up, with no documentation
// name.
void cp_formation_memo::init_formation_page(QString& texte_formation, QString& nom_documentation)
{
    texte_formation =
        QStringLiteral("Cliquez un bouton ou choisissez un autre sujet dans le menu ci-dessus");
    nom_documentation.clear();
}
