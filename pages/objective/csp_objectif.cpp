/*
 * Builds and runs the objective page. The constructor creates every control from fixed place
 * tables, and the accessors find them again by object name. The handlers write the user's choices
 * straight into the globales_specifiques objective, then recompute the read-only summary with
 * ResumeCaracteres. maj_memos keeps the last valid state in the memo_ fields; Annuler, and closing
 * with an invalid objective, restore it through annule_saisie. Changes the page makes to itself
 * are bracketed by InternalChange, and the handlers test Changement_interne to skip summary
 * updates, enabling Annuler and unticking boxes.
 */
#include "pages/objective/csp_objectif.h"

#include "controls/ShellPorts.h"
#include "controls/st_lien.h"
#include "controls/w_alerte.h"
#include "pages/globales_generiques.h"
#include "pages/objective/ObjectiveRules.h"
#include "pages/objective/PrescriptionTable.h"
#include "pages/objective/ResumeCaracteres.h"
#include "pages/objective/globales_specifiques.h"
#include "platform/CrLabel.h"
#include "platform/PageDefaultButton.h"
#include "platform/PixelFont.h"
#include "platform/RaisingCheckBox.h"
#include "platform/RaisingPopupMenu.h"
#include "support/bibliotheque_v2.h"
#include "support/ensemble_fichiers_drop.h"
#include "support/parametres_v2.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>

using globales_generiques::Changement_interne;
namespace objectif = globales_specifiques;

namespace {

// Page and self-training numbers handed to ShellPorts; k_taille is the font size passed to
// PixelFont::interface for most labels.
constexpr int k_page_objectif = 0;
constexpr int k_page_texte = 1;
constexpr int k_formation_page = 1;
constexpr int k_taille = 13;

// The settings section under which every control of this page is read and written.
const QString k_section = QStringLiteral("objectif");

struct Place
{
    const char* nom;
    int gauche;
    int haut;
    int largeur;
    int hauteur;
};

// Positions in page coordinates, also for the controls inside a group box.
const Place k_gb_utilisables{"gb_utilisables", 368, 120, 255, 205};
const Place k_gb_prescriptions{"gb_prescriptions", 26, 120, 330, 234};

// The summary's rows: a box without caption and its label.
struct LigneResume
{
    Place boite;
    Place libelle;
    const char* texte;
};
// Each row makes an unlabelled box and a label beside it; the object names must match the accessor
// strings below, or the accessor finds nothing.
const LigneResume k_lignes_resume[] = {
    {{"cb_chiffres", 378, 144, 18, 20}, {"st_chiffres", 400, 144, 209, 20}, "chiffres"},
    {{"cb_minuscules", 378, 166, 18, 20}, {"st_minuscules", 400, 166, 209, 20}, "minuscules"},
    {{"cb_majuscules", 378, 188, 18, 20}, {"st_majuscules", 400, 188, 209, 20}, "majuscules"},
    {{"cb_minuscules_accentuees", 378, 210, 18, 20},
     {"st_minuscules_accentuees", 400, 210, 209, 20},
     "minuscules accentuées"},
    {{"cb_majuscules_accentuees", 378, 232, 18, 20},
     {"st_majuscules_accentuees", 400, 232, 209, 20},
     "majuscules accentuées"},
    {{"cb_signes", 378, 254, 18, 20}, {"st_signes", 400, 255, 209, 38}, "previsu\rsignes"},
};
const Place k_st_asterisque{"st_asterisque", 378, 290, 243, 32};

// The prescription boxes, in their focus order; their captions are the popup rows' texts.
struct CasePrescription
{
    int index;
    int haut;
};
// Creation order, which is also the tab order; the heights put the boxes on screen in popup-row
// order: 8, 9, 2 to 7, 0, 1.
const CasePrescription k_cases_prescriptions[] = {
    {9, 150}, {8, 128}, {3, 194}, {4, 216}, {5, 239},
    {2, 172}, {6, 261}, {7, 283}, {0, 305}, {1, 327},
};
constexpr int k_cases_gauche = 36;
constexpr int k_cases_largeur = 311;
constexpr int k_cases_hauteur = 20;

const Place k_st_titre{"st_titre", 13, 8, 610, 30};
const Place k_popup_multiple{"popup_prescription_unique_multiple", 13, 64, 289, 20};
const Place k_lien_prescription{"lien_prescription", 32, 360, 201, 20};
const Place k_popup_sans_avec{"popup_sans_avec_controles", 13, 92, 568, 20};
const Place k_popup_unique{"popup_prescription_unique", 306, 64, 317, 20};
const Place k_st_creer{"st_creer", 13, 40, 347, 20};
const Place k_lien_creer_texte{"lien_creer_texte", 475, 40, 148, 20};
const Place k_bt_ok{"bt_ok", 550, 360, 70, 20};
const Place k_bt_enregistrer{"bt_enregistrer", 368, 332, 168, 20};
const Place k_bt_restaurer{"bt_restaurer", 368, 360, 168, 20};
const Place k_bt_annuler{"bt_annuler", 550, 332, 70, 20};

// Names a control, sets its font and places it; a control inside a group box is placed
// relative to the group box.
void installe(QWidget* controle, const Place& place, const QFont& police)
{
    // The object name must be set here, since every accessor finds its control by it.
    controle->setObjectName(QString::fromLatin1(place.nom));
    controle->setFont(police);
    QPoint origine(place.gauche, place.haut);
    // A group-box child is shifted by the group's own position, so the group must be placed before
    // its children. Example: a box given at (36,128) in a group at (26,120) ends at (10,8) inside
    // it.
    if (QWidget* parent = controle->parentWidget(); parent && parent->inherits("QGroupBox"))
        origine -= parent->pos();
    controle->setGeometry(QRect(origine, QSize(place.largeur, place.hauteur)));
}

CrLabel* libelle(QWidget* parent, const Place& place, const QString& texte, int taille, bool gras)
{
    auto* label = new CrLabel(texte, parent);
    installe(label, place, PixelFont::interface(taille, gras));
    return label;
}

QPushButton* bouton(QWidget* parent, const Place& place, const QString& texte, const QFont& police)
{
    auto* bt = new QPushButton(texte, parent);
    installe(bt, place, police);
    return bt;
}

} // namespace

csp_objectif::csp_objectif(QWidget* parent) : classe_page(parent)
{
    setObjectName(QStringLiteral("csp_objectif"));
    setGeometry(0, 0, 640, 400);
    setFixedSize(640, 400);
    setFocusPolicy(Qt::NoFocus);
    // The controls must exist before ordreTabulation and the two Open helpers run, because those
    // find them by name.
    creeControles();
    ordreTabulation();
    // The controls open before the page.
    popup_prescription_unique_Open();
    st_asterisque_Open();
}

void csp_objectif::creeControles()
{
    const QFont grasStandard = PixelFont::interface(k_taille, true);
    const QFont standard = PixelFont::interface(PixelFont::standardSize);

    // The read-only summary of the usable characters.
    auto* utilisables = new QGroupBox(QStringLiteral("Caractères utilisables"), this);
    installe(utilisables, k_gb_utilisables, grasStandard);
    for (const LigneResume& ligne : k_lignes_resume) {
        auto* boite = new QCheckBox(utilisables);
        installe(boite, ligne.boite, standard);
        // The summary boxes are disabled for the user; affecte_caracteres_utilisables ticks them.
        boite->setEnabled(false);
        libelle(utilisables, ligne.libelle, QString::fromUtf8(ligne.texte), k_taille, true);
    }
    // The signs list runs over two lines from the top of its box's row.
    st_signes()->setWordWrap(true);
    st_signes()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* asterisque = libelle(utilisables, k_st_asterisque,
                               QStringLiteral("* previsu st_asterisque"), k_taille, false);
    asterisque->setWordWrap(true);
    asterisque->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The prescriptions of an objective with several of them.
    auto* prescriptions = new QGroupBox(this);
    installe(prescriptions, k_gb_prescriptions, standard);
    for (const CasePrescription& c : k_cases_prescriptions) {
        const auto& rang = PrescriptionTable::rang(PrescriptionTable::rangDeIndex(c.index));
        auto* boite = new RaisingCheckBox(QString::fromUtf8(rang.libelle), prescriptions);
        installe(boite,
                 Place{rang.nomCase, k_cases_gauche, c.haut, k_cases_largeur, k_cases_hauteur},
                 grasStandard);
        // The prescription index is captured with each box, so the handler needs no search for its
        // sender.
        connect(boite, &RaisingCheckBox::action, this,
                [this, boite, index = c.index] { action_checkbox(index, boite->value()); });
    }

    auto* titre =
        libelle(this, k_st_titre, QStringLiteral("Voir ou redéfinir l'objectif"), 24, true);
    QPalette rouge = titre->palette();
    rouge.setColor(QPalette::WindowText, QColor(0x78, 0x00, 0x00));
    titre->setPalette(rouge);

    auto* multiple = new RaisingPopupMenu(this);
    installe(multiple, k_popup_multiple, grasStandard);
    // Row 0 means one prescription and row 1 means several;
    // popup_prescription_unique_multiple_Change works from the row number.
    multiple->addRow(QStringLiteral("répondant à une seule prescription :"));
    multiple->addRow(QStringLiteral("répondant à plusieurs prescriptions :"));
    connect(multiple, &RaisingPopupMenu::changed, this,
            &csp_objectif::popup_prescription_unique_multiple_Change);

    auto* lienPrescription = new st_lien(QStringLiteral("À propos des prescriptions…"), this);
    installe(lienPrescription, k_lien_prescription, grasStandard);
    lienPrescription->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(lienPrescription, &st_lien::Action, this, &csp_objectif::lien_prescription_Action);

    auto* sansAvec = new RaisingPopupMenu(this);
    installe(sansAvec, k_popup_sans_avec, grasStandard);
    sansAvec->addRow(QStringLiteral("indépendamment des autres prescriptions"));
    sansAvec->addRow(QStringLiteral(
        "avec une information acceptable par une ou plusieurs autres prescriptions :"));
    connect(sansAvec, &RaisingPopupMenu::changed, this,
            &csp_objectif::popup_sans_avec_controles_Change);

    auto* unique = new RaisingPopupMenu(this);
    installe(unique, k_popup_unique, grasStandard);
    // This popup's rows are added later by popup_prescription_unique_Open, each tagged with its
    // prescription index.
    connect(unique, &RaisingPopupMenu::changed, this,
            &csp_objectif::popup_prescription_unique_Change);

    libelle(this, k_st_creer, QStringLiteral("créer un texte braille pour boîte de médicament :"),
            k_taille, true);

    auto* lienCreer = new st_lien(QStringLiteral("Créer un texte braille"), this);
    installe(lienCreer, k_lien_creer_texte, grasStandard);
    lienCreer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(lienCreer, &st_lien::Action, this, &csp_objectif::lien_creer_texte_Action);

    auto* ok = bouton(this, k_bt_ok, QStringLiteral("OK"), grasStandard);
    new PageDefaultButton(this, ok);
    connect(ok, &QPushButton::clicked, this, &csp_objectif::bt_ok_Action);
    connect(bouton(this, k_bt_enregistrer, QStringLiteral("Enregistrer l'objectif"), grasStandard),
            &QPushButton::clicked, this, &csp_objectif::bt_enregistrer_Action);
    connect(bouton(this, k_bt_restaurer, QStringLiteral("Restaurer un objectif"), grasStandard),
            &QPushButton::clicked, this, &csp_objectif::bt_restaurer_Action);
    auto* annuler = bouton(this, k_bt_annuler, QStringLiteral("Annuler"), standard);
    // Annuler starts disabled; a user change enables it, and maj_memos disables it again.
    annuler->setEnabled(false);
    connect(annuler, &QPushButton::clicked, this, &csp_objectif::bt_annuler_Action);
}

void csp_objectif::ordreTabulation()
{
    // The summary's boxes are disabled and the labels take no focus: the chain runs through
    // the prescription boxes in their own focus order, then the popups and the buttons.
    QList<QWidget*> chaine;
    for (const CasePrescription& c : k_cases_prescriptions)
        chaine << case_prescription(c.index);
    chaine << popup_prescription_unique_multiple() << popup_sans_avec_controles()
           << popup_prescription_unique() << bt_ok() << bt_enregistrer() << bt_restaurer()
           << bt_annuler();
    // Each setTabOrder puts a widget after the one before it, chaining the whole list.
    for (qsizetype i = 1; i < chaine.size(); ++i)
        QWidget::setTabOrder(chaine[i - 1], chaine[i]);
}

template <typename T> T* csp_objectif::controle(const char* nom) const
{
    // findChild searches every descendant on each call and returns null when no child has the
    // name.
    return findChild<T*>(QString::fromLatin1(nom));
}

// clang-format off
QGroupBox* csp_objectif::gb_utilisables() const { return controle<QGroupBox>("gb_utilisables"); }
// Each accessor repeats the name search, so a control must keep the object name installe gave it.
QCheckBox* csp_objectif::cb_chiffres() const { return controle<QCheckBox>("cb_chiffres"); }
CrLabel* csp_objectif::st_chiffres() const { return controle<CrLabel>("st_chiffres"); }
QCheckBox* csp_objectif::cb_minuscules() const { return controle<QCheckBox>("cb_minuscules"); }
CrLabel* csp_objectif::st_minuscules() const { return controle<CrLabel>("st_minuscules"); }
QCheckBox* csp_objectif::cb_majuscules() const { return controle<QCheckBox>("cb_majuscules"); }
CrLabel* csp_objectif::st_majuscules() const { return controle<CrLabel>("st_majuscules"); }
QCheckBox* csp_objectif::cb_minuscules_accentuees() const { return controle<QCheckBox>("cb_minuscules_accentuees"); }
CrLabel* csp_objectif::st_minuscules_accentuees() const { return controle<CrLabel>("st_minuscules_accentuees"); }
QCheckBox* csp_objectif::cb_majuscules_accentuees() const { return controle<QCheckBox>("cb_majuscules_accentuees"); }
CrLabel* csp_objectif::st_majuscules_accentuees() const { return controle<CrLabel>("st_majuscules_accentuees"); }
QCheckBox* csp_objectif::cb_signes() const { return controle<QCheckBox>("cb_signes"); }
CrLabel* csp_objectif::st_signes() const { return controle<CrLabel>("st_signes"); }
CrLabel* csp_objectif::st_asterisque() const { return controle<CrLabel>("st_asterisque"); }
QGroupBox* csp_objectif::gb_prescriptions() const { return controle<QGroupBox>("gb_prescriptions"); }
RaisingCheckBox* csp_objectif::cb_france_louis() const { return controle<RaisingCheckBox>("cb_france_louis"); }
RaisingCheckBox* csp_objectif::cb_france_antoine() const { return controle<RaisingCheckBox>("cb_france_antoine"); }
RaisingCheckBox* csp_objectif::cb_ecma_anglais() const { return controle<RaisingCheckBox>("cb_ecma_anglais"); }
RaisingCheckBox* csp_objectif::cb_ecma_espagnol() const { return controle<RaisingCheckBox>("cb_ecma_espagnol"); }
RaisingCheckBox* csp_objectif::cb_ecma_francais() const { return controle<RaisingCheckBox>("cb_ecma_francais"); }
RaisingCheckBox* csp_objectif::cb_ecma_allemand() const { return controle<RaisingCheckBox>("cb_ecma_allemand"); }
RaisingCheckBox* csp_objectif::cb_ecma_italien() const { return controle<RaisingCheckBox>("cb_ecma_italien"); }
RaisingCheckBox* csp_objectif::cb_ecma_neerlandais() const { return controle<RaisingCheckBox>("cb_ecma_neerlandais"); }
RaisingCheckBox* csp_objectif::cb_ebu_avec() const { return controle<RaisingCheckBox>("cb_ebu_avec"); }
RaisingCheckBox* csp_objectif::cb_ebu_sans() const { return controle<RaisingCheckBox>("cb_ebu_sans"); }
CrLabel* csp_objectif::st_titre() const { return controle<CrLabel>("st_titre"); }
RaisingPopupMenu* csp_objectif::popup_prescription_unique_multiple() const { return controle<RaisingPopupMenu>("popup_prescription_unique_multiple"); }
st_lien* csp_objectif::lien_prescription() const { return controle<st_lien>("lien_prescription"); }
RaisingPopupMenu* csp_objectif::popup_sans_avec_controles() const { return controle<RaisingPopupMenu>("popup_sans_avec_controles"); }
RaisingPopupMenu* csp_objectif::popup_prescription_unique() const { return controle<RaisingPopupMenu>("popup_prescription_unique"); }
CrLabel* csp_objectif::st_creer() const { return controle<CrLabel>("st_creer"); }
st_lien* csp_objectif::lien_creer_texte() const { return controle<st_lien>("lien_creer_texte"); }
QPushButton* csp_objectif::bt_ok() const { return controle<QPushButton>("bt_ok"); }
QPushButton* csp_objectif::bt_enregistrer() const { return controle<QPushButton>("bt_enregistrer"); }
QPushButton* csp_objectif::bt_restaurer() const { return controle<QPushButton>("bt_restaurer"); }
QPushButton* csp_objectif::bt_annuler() const { return controle<QPushButton>("bt_annuler"); }
// clang-format on

RaisingCheckBox* csp_objectif::case_prescription(int index) const
{
    const QString nom = PrescriptionTable::nomCase(index);
    // An index outside the table gives no name, and therefore no box.
    return nom.isEmpty() ? nullptr : findChild<RaisingCheckBox*>(nom);
}

int csp_objectif::index_de_case(const RaisingCheckBox* boite) const
{
    // A linear search over the ten indices; -1 when the box is none of them.
    for (int k = 0; k < objectif::k_nb_prescriptions; ++k) {
        if (case_prescription(k) == boite)
            return k;
    }
    return -1;
}

// --- Opening and closing ---

void csp_objectif::st_asterisque_Open()
{
    QFont police = st_asterisque()->font();
    // Shrinks the foot-note font by two pixels from the size it was created with.
    police.setPixelSize(police.pixelSize() - 2);
    st_asterisque()->setFont(police);
}

void csp_objectif::popup_prescription_unique_Open()
{
    RaisingPopupMenu* menu = popup_prescription_unique();
    for (int r = 0; r < PrescriptionTable::k_nb_rangs; ++r) {
        menu->addRow(QString::fromUtf8(PrescriptionTable::rang(r).libelle));
        // The tag, not the row number, carries the prescription index, because the rows run 8, 9,
        // 2 to 7, 0, 1.
        menu->setRowTag(menu->rowCount() - 1, PrescriptionTable::rang(r).index);
    }
}

void csp_objectif::Open()
{
    for (RaisingPopupMenu* menu :
         {popup_sans_avec_controles(), popup_prescription_unique_multiple(),
          popup_prescription_unique()}) {
        // Popups that still have no selection get row 0.
        if (menu->listIndex() < 0)
            menu->setListIndex(0);
    }
}

void csp_objectif::closeEvent(QCloseEvent* event)
{
    // Closing with an invalid objective restores the last valid one; a valid objective is kept and
    // the memos are left alone.
    teste_valide_saisie(true);
    classe_page::closeEvent(event);
}

// --- Self-training ---

void csp_objectif::init_formation_page(QString& texte_formation, QString&)
{
    texte_formation =
        QStringLiteral("Cet écran permet de voir ou de modifier l'objectif avant de créer un texte "
                       "braille répondant à l'une ou à plusieurs des prescriptions s'appliquant à "
                       "l'industrie pharmaceutique.\r\rFermez l'onglet après réglage si vous devez "
                       "toujours respecter le même objectif !");
}

void csp_objectif::init_formation_controles()
{
    // No step of this page has a documentation page.
    const QString aucune;
    // The registration order is the walk order: this link, the three popups, the two groups, the
    // buttons, then the prescriptions link.
    ajout_controle_formation(lien_creer_texte(),
                             QStringLiteral("Cliquez sur ce lien pour accepter l'objectif affiché "
                                            "puis aller à l'onglet de création de textes braille."),
                             aucune);
    ajout_controle_formation(popup_prescription_unique_multiple(),
                             QStringLiteral("Ce menu permet de choisir le nombre de prescriptions "
                                            "auxquelles le braille obtenu devra répondre."),
                             aucune);
    ajout_controle_formation(
        popup_prescription_unique(),
        QStringLiteral(
            "Ce menu permet de choisir la prescription selon laquelle le braille sera obtenu."),
        aucune);
    ajout_controle_formation(
        popup_sans_avec_controles(),
        QStringLiteral("Ce menu permet de choisir si l'information à coder sera vérifiée pour une "
                       "ou plusieurs autres prescriptions."),
        aucune);
    ajout_controle_formation(
        gb_prescriptions(),
        QStringLiteral(
            "Cochez les prescriptions avec lesquelles l'information à coder sera contrôlée (si le "
            "braille obtenu ne doit répondre qu'à une seule prescription), ou avec lesquelles le "
            "braille sera généré (si le braille obtenu doit répondre à plusieurs prescriptions)."),
        aucune);
    ajout_controle_formation(
        gb_utilisables(),
        QStringLiteral("Consultez dans cette zone les caractères utilisables dans l'information à "
                       "coder, en fonction de l'objectif choisi."),
        aucune);
    ajout_controle_formation(bt_annuler(),
                             QStringLiteral("Cliquez sur ce bouton pour annuler l'objectif affiché "
                                            "et revenir au dernier objectif valide."),
                             aucune);
    ajout_controle_formation(bt_ok(),
                             QStringLiteral("Cliquez sur ce bouton pour accepter l'objectif puis "
                                            "aller à l'onglet de création de textes braille."),
                             aucune);
    ajout_controle_formation(
        bt_enregistrer(),
        QStringLiteral("Cliquez sur ce bouton pour enregister l'objectif affiché dans un fichier "
                       "sur disque.\r\rUtilisez cette possibilité si vous devez fréquemment "
                       "choisir entre différents objectifs pré-affectés."),
        aucune);
    ajout_controle_formation(
        bt_restaurer(),
        QStringLiteral("Cliquez sur ce bouton pour restaurer un objectif préalablement enregistré "
                       "dans un fichier sur disque.\r\rUtilisez cette possibilité si vous devez "
                       "fréquemment choisir entre différents objectifs pré-affectés."),
        aucune);
    ajout_controle_formation(lien_prescription(),
                             QStringLiteral("Ce lien amène à une page explicitant les différentes "
                                            "prescriptions auxquelles ce logiciel répond."),
                             aucune);
}

// --- Handlers ---

void csp_objectif::popup_prescription_unique_multiple_Change()
{
    // Row 0 takes type 0 or 1 from the independence popup, and row 1 means type 2; any other row
    // leaves the type unchanged but still updates the layout.
    const int rang = popup_prescription_unique_multiple()->listIndex();
    if (rang == 0)
        objectif::Objectif_type = popup_sans_avec_controles()->listIndex() == 0 ? 0 : 1;
    else if (rang == 1)
        objectif::Objectif_type = 2;

    QGroupBox* groupe = gb_prescriptions();
    // Type 0 hides the boxes; type 1 shows them level with the summary group; type 2 hides both
    // single-prescription popups and raises the group to the independence popup's row.
    switch (objectif::Objectif_type) {
    case 0:
        popup_prescription_unique()->show();
        popup_sans_avec_controles()->show();
        gb_prescriptions_visible(false);
        break;
    case 1:
        popup_prescription_unique()->show();
        popup_sans_avec_controles()->show();
        gb_prescriptions_visible(true);
        groupe->move(groupe->x(), gb_utilisables()->y());
        break;
    default:
        popup_prescription_unique()->hide();
        popup_sans_avec_controles()->hide();
        // Type 2 has no coding prescription to force, so the forced box is enabled again; it stays
        // ticked in the objective.
        if (memo_cb_disabled) {
            memo_cb_disabled->setEnabled(true);
            memo_cb_disabled = nullptr;
        }
        gb_prescriptions_visible(true);
        // The independence popup is hidden now, but its y is still read to place the group.
        groupe->move(groupe->x(), popup_sans_avec_controles()->y());
        break;
    }

    // Inside an InternalChange bracket only the layout follows; the summary, Annuler and the
    // forced box are left to the caller.
    if (Changement_interne == 0) {
        if (objectif::Objectif_type != 2)
            disable_checkbox_prescription_unique();
        affecte_caracteres_utilisables();
        bt_annuler()->setEnabled(true);
        ShellPorts::updateSelfTraining(k_formation_page);
    }
}

void csp_objectif::popup_sans_avec_controles_Change()
{
    const int rang = popup_sans_avec_controles()->listIndex();
    if (rang == 0) {
        objectif::Objectif_type = 0;
        gb_prescriptions_visible(false);
    } else if (rang == 1) {
        objectif::Objectif_type = 1;
        gb_prescriptions_visible(true);
        // The group is moved only while this popup is shown; under type 2 it keeps its higher
        // place.
        if (!popup_sans_avec_controles()->isHidden())
            gb_prescriptions()->move(gb_prescriptions()->x(), gb_utilisables()->y());
    }
    if (Changement_interne == 0) {
        affecte_caracteres_utilisables();
        bt_annuler()->setEnabled(true);
        ShellPorts::updateSelfTraining(k_formation_page);
    }
}

void csp_objectif::popup_prescription_unique_Change()
{
    RaisingPopupMenu* menu = popup_prescription_unique();
    const int rang = menu->listIndex();
    if (rang < 0)
        return; // the rows were removed: the coding prescription stays as it was
    // The tag, not the row, gives the index: row 0 carries prescription 8.
    objectif::Prescription_unique = menu->rowTag(rang).toInt();
    // This runs even inside InternalChange, so a restored or imported coding prescription still
    // forces its box.
    if (objectif::Objectif_type != 2)
        disable_checkbox_prescription_unique();
    if (Changement_interne == 0) {
        affecte_caracteres_utilisables();
        bt_annuler()->setEnabled(true);
    }
}

void csp_objectif::lien_prescription_Action()
{
    bibliotheque_v2::lance_documentation_html(QStringLiteral("prescriptions.html"));
}

void csp_objectif::lien_creer_texte_Action()
{
    ShellPorts::showPage(k_page_texte, k_formation_page);
}

void csp_objectif::bt_ok_Action()
{
    ShellPorts::showPage(k_page_texte, k_formation_page);
}

void csp_objectif::bt_annuler_Action()
{
    // Nothing changes if the user declines the confirmation.
    if (!w_alerte().proposition_ok_annuler(QStringLiteral("Revenir au dernier objectif validé ?"),
                                           QString(), true, 0))
        return;
    // annule_saisie restores the controls inside InternalChange, so the summary is recomputed here
    // afterwards.
    annule_saisie();
    affecte_caracteres_utilisables();
}

void csp_objectif::gb_prescriptions_visible(bool visible)
{
    // Relies on creeControles having made a box for every table row.
    for (int r = 0; r < PrescriptionTable::k_nb_rangs; ++r)
        case_prescription(PrescriptionTable::rang(r).index)->setVisible(visible);
    gb_prescriptions()->setVisible(visible);
}

// --- Objective state ---

void csp_objectif::action_checkbox(int prescription, bool coche)
{
    // The objective's box is written whatever the counter; only the summary and Annuler are
    // skipped while the counter is raised.
    objectif::Prescriptions_oui_non[static_cast<std::size_t>(prescription)] = coche;
    if (Changement_interne == 0) {
        affecte_caracteres_utilisables();
        bt_annuler()->setEnabled(true);
    }
}

void csp_objectif::disable_checkbox_prescription_unique()
{
    // Ticks and disables the coding prescription's box and remembers it. Example: changing from 8
    // to 3 enables box 8, unticks it and clears its objective entry, then ticks and disables box
    // 3. Prescription_unique -1 finds no box, and nothing changes.
    RaisingCheckBox* forcee = case_prescription(objectif::Prescription_unique);
    if (!forcee)
        return;
    if (memo_cb_disabled) {
        RaisingCheckBox* relachee = memo_cb_disabled;
        relachee->setEnabled(true);
        // Inside InternalChange the released box keeps its value, because restore and import set
        // the boxes before the coding prescription.
        if (Changement_interne == 0) {
            relachee->setValue(false);
            objectif::Prescriptions_oui_non[static_cast<std::size_t>(index_de_case(relachee))] =
                false;
        }
    }
    memo_cb_disabled = forcee;
    forcee->setEnabled(false);
    // The coding prescription's own box is left ticked; for type 1 it counts toward the two
    // prescriptions needed.
    forcee->setValue(true);
}

void csp_objectif::re_init()
{
    // Releases and unticks the forced box, so an import reads the file's boxes onto a page with no
    // forced box.
    if (!memo_cb_disabled)
        return;
    RaisingCheckBox* relachee = memo_cb_disabled;
    relachee->setEnabled(true);
    relachee->setValue(false);
    memo_cb_disabled = nullptr;
}

QString csp_objectif::message_invalide() const
{
    // Uses the count from the last appliqueAuxGlobales, so the summary must be recomputed after
    // each change for the verdict to match the boxes.
    return ObjectiveRules::messageInvalide(objectif::Objectif_type, objectif::Nb_prescriptions_oui);
}

bool csp_objectif::teste_valide_saisie(bool fermeture)
{
    const QString message = message_invalide();
    const bool valide = message.isEmpty();
    // With fermeture false, an invalid objective is reported and the memos stay, while a valid one
    // becomes the new restore point; with fermeture true, an invalid one is reverted without a
    // message.
    if (!fermeture) {
        if (valide)
            maj_memos();
        else
            w_alerte().message(message, QString(), 0);
    } else if (!valide) {
        annule_saisie();
    }
    return valide;
}

void csp_objectif::maj_memos()
{
    memo_popup_prescription_unique = popup_prescription_unique()->listIndex();
    memo_popup_prescription_unique_multiple = popup_prescription_unique_multiple()->listIndex();
    memo_popup_sans_avec_controles = popup_sans_avec_controles()->listIndex();
    // The boxes are remembered as the derived mask, not as the array.
    memo_Recap_prescriptions_oui = objectif::Recap_prescriptions_oui;
    bt_annuler()->setEnabled(false);
}

void csp_objectif::annule_saisie()
{
    // Every control change below counts as internal, so the handlers skip the summary and Annuler;
    // the caller recomputes the summary.
    const globales_generiques::InternalChange crochet;
    const auto cases = ObjectiveRules::casesDuMasque(memo_Recap_prescriptions_oui);
    // Boxes are restored from the highest index down and before the popups, so the coding
    // prescription, restored last, forces its box over the restored values.
    for (int k = objectif::k_nb_prescriptions - 1; k >= 0; --k)
        case_prescription(k)->setValue(cases[static_cast<std::size_t>(k)]);
    // The independence popup goes before the multiple popup, whose handler reads it to choose
    // between types 0 and 1.
    popup_sans_avec_controles()->setListIndex(memo_popup_sans_avec_controles);
    popup_prescription_unique_multiple()->setListIndex(memo_popup_prescription_unique_multiple);
    popup_prescription_unique()->setListIndex(memo_popup_prescription_unique);
}

void csp_objectif::affecte_caracteres_utilisables()
{
    // This also rewrites the derived globals, including the count that message_invalide reads.
    const ResumeCaracteres::Resultat r = ResumeCaracteres::appliqueAuxGlobales();
    cb_chiffres()->setChecked(r.chiffres);
    cb_minuscules()->setChecked(r.minuscules);
    cb_majuscules()->setChecked(r.majuscules);
    cb_majuscules_accentuees()->setChecked(r.majusculesAccentuees);
    cb_minuscules_accentuees()->setChecked(r.minusculesAccentuees);
    cb_signes()->setChecked(r.signes);
    // For an empty objective the accented labels keep their last text, and the foot-note is
    // hidden.
    if (r.texteMajAccentuees)
        st_majuscules_accentuees()->setText(*r.texteMajAccentuees);
    if (r.texteMinAccentuees)
        st_minuscules_accentuees()->setText(*r.texteMinAccentuees);
    st_signes()->setText(r.texteSignes);
    if (r.asterisqueVisible)
        st_asterisque()->setText(r.texteAsterisque);
    st_asterisque()->setVisible(r.asterisqueVisible);
}

// --- Settings ---

void csp_objectif::import_export_parametres(const QString& nature, const QString& sens)
{
    // Any sens other than "import", compared without case, is treated here as an export.
    const bool importe = sens.compare(QStringLiteral("import"), Qt::CaseInsensitive) == 0;
    {
        const globales_generiques::InternalChange crochet;
        // The forced box is released first, so the previous coding prescription does not stay
        // disabled over the file's boxes.
        if (importe)
            re_init();
        // The order is boxes, independence popup, multiple popup, then coding prescription, the
        // same order in which annule_saisie restores.
        for (int k = 0; k < objectif::k_nb_prescriptions; ++k)
            parametres_v2::parametre_checkbox(case_prescription(k), sens, k_section);
        parametres_v2::parametre_popup(popup_sans_avec_controles(), sens, k_section);
        parametres_v2::parametre_popup(popup_prescription_unique_multiple(), sens, k_section);
        if (importe) {
            // The type follows both popups, whatever a damaged file left of them, and is
            // settled before the coding prescription is read: in an objective of several
            // prescriptions, that one forces no box.
            RaisingPopupMenu* multiple = popup_prescription_unique_multiple();
            multiple->setListIndex(multiple->listIndex());
        }
        parametres_v2::parametre_popup(popup_prescription_unique(), sens, k_section);
        // Recomputed inside the bracket, because the handlers skipped it while the counter was
        // raised.
        affecte_caracteres_utilisables();
    }
    // The objective of the preferences was valid when it was written: it is the one that
    // "Annuler" and a quit with an invalid objective come back to.
    if (importe && !preferencesLues &&
        nature.compare(QStringLiteral("init"), Qt::CaseInsensitive) == 0) {
        // Only the first "init" import sets the restore point; later imports leave it alone.
        preferencesLues = true;
        // An invalid objective from the preferences leaves the memos as they were.
        if (message_invalide().isEmpty())
            maj_memos();
    }
}

void csp_objectif::maj_depuis(const QString& source)
{
    // A state or objective file may hold an objective that cannot be used. It must not reach
    // the text page nor, at the quit, the preferences: the page comes to the front and says
    // why, as when the user leaves it.
    if (source.compare(QStringLiteral("memo"), Qt::CaseInsensitive) != 0) {
        return;
    }
    const QString message = message_invalide();
    if (message.isEmpty()) {
        return;
    }
    ShellPorts::showPage(k_page_objectif, k_formation_page);
    w_alerte().message(message, QString(), 0);
}

void csp_objectif::bt_enregistrer_Action()
{
    // An invalid objective is reported and nothing is written; a valid one first becomes the
    // restore point.
    if (!teste_valide_saisie(false))
        return;
    // The settings dictionary is emptied or created, so the file holds only this page's export.
    if (parametres_v2::dictionnaire_parametres())
        parametres_v2::dictionnaire_parametres()->clear();
    else
        parametres_v2::createDictionary();
    import_export_parametres(QStringLiteral("memo"), QStringLiteral("export"));
    parametres_v2::exporte_fichier_memo(QStringLiteral("objectif"));
}

void csp_objectif::bt_restaurer_Action()
{
    // The file choice and the import are left to parametres_v2, with the objective file type.
    parametres_v2::choisit_importe_fichier_memo(ensemble_fichiers_drop::type_objectif());
}
