/*
 * Builds and runs the page that transcribes the typed text into Braille for a medicine box. The
 * constructor lays out each control under an object name, and each accessor finds its control
 * again by that name, so the names in creeControles and in the accessors must match. Pressing
 * Créer checks the input and codes it by the objective type in globales_specifiques. affiche then
 * renders the engine's shared matrix list in the display row chosen in the popup.
 * maj_selon_polices makes sure a Braille font is ready before a font row is shown, and goes back
 * to the remembered row otherwise. Presses on the abbreviation button are filtered to open a menu
 * that inserts an abbreviation into the input.
 */
#include "pages/text/csp_creer_un.h"

#include "controls/ShellPorts.h"
#include "controls/st_lien.h"
#include "controls/w_alerte.h"
#include "engine/braille.h"
#include "pages/globales_generiques.h"
#include "pages/objective/globales_specifiques.h"
#include "pages/text/AbbreviationTable.h"
#include "pages/text/AlikeTranscription.h"
#include "pages/text/CodingPrescription.h"
#include "pages/text/InputCheck.h"
#include "pages/text/ObjectiveSummary.h"
#include "pages/text/ResultDisplay.h"
#include "pages/text/ResultTextArea.h"
#include "pages/text/w_polices.h"
#include "platform/CodePoints.h"
#include "platform/CrLabel.h"
#include "platform/FileAccess.h"
#include "platform/PixelFont.h"
#include "platform/RaisingPopupMenu.h"
#include "platform/RuntimePopupMenu.h"
#include "support/bibliotheque_v2.h"
#include "support/parametres_v2.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <climits>

namespace {

const QColor kDarkRed(0x78, 0x00, 0x00);
// The settings section for this page's popup and input area; a saved key is this section, "_" and
// the control's object name, as the import test in import_export_parametres builds it.
const QString kSection = QStringLiteral("unique");
// The program's own sub-folder of a fonts folder, where it installs its Braille fonts.
const QString kSousDossier = QStringLiteral("Punctavo Medica");

// The display rows that show the result in a Braille font.
bool affichePolice(int row)
{
    // Rows 1 and 2 show a Braille font; row 0, the dot matrices, does not.
    return row == ResultDisplay::k_previsualisation || row == ResultDisplay::k_embossage;
}

template <typename Control> Control* place(QWidget* page, const char* name, const QRect& rect)
{
    // Each control is a child of the page and carries its name, so the page's accessors can find
    // it later through controle<>().
    auto* control = new Control(page);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(rect);
    return control;
}

void setTextColor(QWidget* control, const QColor& color)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    control->setPalette(palette);
}

CrLabel* label(QWidget* page, const char* name, const QRect& rect, const QString& text,
               const QFont& font, const QColor& color, Qt::Alignment alignment)
{
    auto* control = place<CrLabel>(page, name, rect);
    control->setFont(font);
    control->setText(text);
    control->setWordWrap(true);
    control->setAlignment(alignment | Qt::AlignTop);
    control->setTextInteractionFlags(Qt::NoTextInteraction);
    setTextColor(control, color);
    return control;
}

void link(QWidget* page, const char* name, const QRect& rect, const QString& text)
{
    // Nothing is returned: connecteControles reaches the link again by its name.
    auto* control = new st_lien(text, page);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(rect);
    control->setAlignment(Qt::AlignRight | Qt::AlignTop);
    control->setWordWrap(true);
}

QPushButton* button(QWidget* page, const char* name, const QRect& rect, const QString& caption)
{
    auto* control = place<QPushButton>(page, name, rect);
    control->setFont(PixelFont::interface(13, true));
    control->setText(caption);
    // No button on the page becomes the default one, so a Return press is not taken as a click.
    control->setAutoDefault(false);
    control->setDefault(false);
    return control;
}

// A multi-line area, black on white, whose selection shows only while it has the focus.
template <typename Area> Area* textArea(QWidget* page, const char* name, const QRect& rect)
{
    auto* area = place<Area>(page, name, rect);
    area->setFont(PixelFont::interface(13));
    QPalette palette = area->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    area->setPalette(palette);
    // Lines wrap at the area's width, and the horizontal bar stays off because no line is ever
    // wider than the area.
    area->setLineWrapMode(QTextEdit::WidgetWidth);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFrameShape(QFrame::StyledPanel);
    return area;
}

} // namespace

csp_creer_un::csp_creer_un(QWidget* parent) : classe_page(parent)
{
    setObjectName(QStringLiteral("csp_creer_un"));
    setGeometry(0, 0, 640, 400);
    setFixedSize(640, 400);
    setFocusPolicy(Qt::NoFocus);
    // The two _Open calls restyle labels that creeControles has just made; the signals are
    // connected last of all.
    creeControles();
    st_sortie_Open();
    st_objectif_Open();
    connecteControles();
}

void csp_creer_un::creeControles()
{
    const QFont bold13 = PixelFont::interface(13, true);
    label(this, "st_titre", {13, 7, 614, 28},
          QStringLiteral("Créer un texte braille pour boîte de médicament"),
          PixelFont::interface(24, true), kDarkRed, Qt::AlignLeft);
    button(this, "bt_creer", {550, 360, 70, 20}, QStringLiteral("Créer"));

    auto* entree = textArea<RaisingTextArea>(this, "ch_entree", {166, 94, 366, 76});
    // A tab typed in the input stays in the text, since tabs are coded; in the output, Tab moves
    // the focus instead.
    entree->setTabChangesFocus(false);

    auto* sortie = textArea<ResultTextArea>(this, "ch_sortie", {20, 211, 614, 138});
    // Read-only but selectable, so the result can be copied or dragged out and not edited.
    sortie->setReadOnly(true);
    sortie->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    sortie->setTabChangesFocus(true);

    auto* affichage = place<RaisingPopupMenu>(this, "popup_affichage", {74, 179, 267, 20});
    affichage->setFont(bold13);
    affichage->addRow(QStringLiteral("matrices de points"));
    affichage->addRow(QStringLiteral("police braille de prévisualisation"));
    affichage->addRow(QStringLiteral("police braille d'embossage"));
    // The page starts on the dot matrices, the one row that needs no font.
    affichage->setListIndex(ResultDisplay::k_matrices);

    label(this, "st_resultat", {13, 181, 60, 20}, QStringLiteral("Résultat"), bold13, Qt::black,
          Qt::AlignLeft);
    QFont italic13 = PixelFont::interface(13);
    italic13.setItalic(true);
    label(this, "st_sortie", {20, 353, 515, 40}, QStringLiteral("Previsu"), italic13, Qt::black,
          Qt::AlignLeft);
    // Both font buttons stay hidden until maj_selon_polices finds the font of a Braille row ready.
    button(this, "bt_export", {353, 180, 140, 20}, QStringLiteral("Exporter la police"))->hide();
    button(this, "bt_voir", {507, 181, 113, 20}, QStringLiteral("Voir la police"))->hide();

    // A button with a menu arrow whose own menu never opens: the page's handler takes the
    // press and shows the abbreviation menu instead.
    auto* abreviations =
        button(this, "bt_abreviations", {49, 116, 111, 22}, QStringLiteral("Abréviations"));
    abreviations->setMenu(new QMenu(abreviations));
    abreviations->setFocusPolicy(Qt::StrongFocus);
    // The page's eventFilter receives the button's presses and keys before the button does.
    abreviations->installEventFilter(this);

    label(this, "st_entree", {44, 94, 116, 17}, QStringLiteral("Texte à coder"), bold13, Qt::black,
          Qt::AlignRight);
    link(this, "lien_objectif", {434, 40, 193, 20},
         QStringLiteral("Voir ou redéfinir cet objectif"));
    // maj_objectif puts the objective's summary in place of this text.
    label(this, "st_objectif", {13, 34, 409, 58}, QStringLiteral("previsu\rdeux\rtrois"), bold13,
          kDarkRed, Qt::AlignLeft);
    link(this, "lien_caracteres", {425, 62, 202, 20},
         QStringLiteral("Voir les caractères utilisables"));

    // Tab moves from the Créer button through the input, output, popup and the two font buttons to
    // the abbreviation button.
    setTabOrder(bt_creer(), ch_entree());
    setTabOrder(ch_entree(), ch_sortie());
    setTabOrder(ch_sortie(), popup_affichage());
    setTabOrder(popup_affichage(), bt_export());
    setTabOrder(bt_export(), bt_voir());
    setTabOrder(bt_voir(), bt_abreviations());
}

// Bound after the layout, so that building the controls runs none of the page's handlers.
void csp_creer_un::connecteControles()
{
    connect(bt_creer(), &QPushButton::clicked, this, &csp_creer_un::bt_creer_Action);
    connect(ch_entree(), &RaisingTextArea::textChange, this, &csp_creer_un::ch_entree_TextChange);
    connect(popup_affichage(), &RaisingPopupMenu::changed, this,
            &csp_creer_un::popup_affichage_Change);
    connect(bt_export(), &QPushButton::clicked, this, &csp_creer_un::bt_export_Action);
    connect(bt_voir(), &QPushButton::clicked, this, &csp_creer_un::bt_voir_Action);
    connect(lien_objectif(), &st_lien::Action, this, &csp_creer_un::lien_objectif_Action);
    connect(lien_caracteres(), &st_lien::Action, this, &csp_creer_un::lien_caracteres_Action);
}

CrLabel* csp_creer_un::st_titre() const
{
    // Every accessor finds its control by the object name given in creeControles, and the type
    // asked for must match the type that was created there.
    return controle<CrLabel>("st_titre");
}

QPushButton* csp_creer_un::bt_creer() const
{
    return controle<QPushButton>("bt_creer");
}

RaisingTextArea* csp_creer_un::ch_entree() const
{
    return controle<RaisingTextArea>("ch_entree");
}

ResultTextArea* csp_creer_un::ch_sortie() const
{
    return controle<ResultTextArea>("ch_sortie");
}

RaisingPopupMenu* csp_creer_un::popup_affichage() const
{
    return controle<RaisingPopupMenu>("popup_affichage");
}

CrLabel* csp_creer_un::st_resultat() const
{
    return controle<CrLabel>("st_resultat");
}

CrLabel* csp_creer_un::st_sortie() const
{
    return controle<CrLabel>("st_sortie");
}

QPushButton* csp_creer_un::bt_export() const
{
    return controle<QPushButton>("bt_export");
}

QPushButton* csp_creer_un::bt_voir() const
{
    return controle<QPushButton>("bt_voir");
}

QPushButton* csp_creer_un::bt_abreviations() const
{
    return controle<QPushButton>("bt_abreviations");
}

CrLabel* csp_creer_un::st_entree() const
{
    return controle<CrLabel>("st_entree");
}

st_lien* csp_creer_un::lien_objectif() const
{
    return controle<st_lien>("lien_objectif");
}

CrLabel* csp_creer_un::st_objectif() const
{
    return controle<CrLabel>("st_objectif");
}

st_lien* csp_creer_un::lien_caracteres() const
{
    return controle<st_lien>("lien_caracteres");
}

// --- Opening, showing, settings -----------------------------------------------------------------

void csp_creer_un::st_sortie_Open()
{
    QFont font = st_sortie()->font();
    // The advice label is 11 pixels high and dark red.
    font.setPixelSize(11);
    st_sortie()->setFont(font);
    setTextColor(st_sortie(), kDarkRed);
}

void csp_creer_un::st_objectif_Open()
{
    QFont font = st_objectif()->font();
    // The objective label becomes one pixel larger than the 13-pixel bold it was made with.
    font.setPixelSize(font.pixelSize() + 1);
    st_objectif()->setFont(font);
}

void csp_creer_un::init_formation_page(QString& texte_formation, QString&)
{
    texte_formation = QStringLiteral(
        "Cet écran permet de transcrire un texte en braille en répondant à un objectif.\rLe "
        "texte Braille obtenu devra être affiché par une police disposant des caractères Braille "
        "Unicode (d'ordre 2800 à 283F).");
}

void csp_creer_un::init_formation_controles()
{
    // Each control gets its help text; the second text is left empty for all of them.
    ajout_controle_formation(
        lien_objectif(),
        QStringLiteral("Ce lien amène à l'onglet permettant de voir et de redéfinir l'objectif."),
        QString());
    ajout_controle_formation(
        lien_caracteres(),
        QStringLiteral("Ce lien amène à l'onglet permettant de voir les caractères utilisables "
                       "en tant qu'information à coder avec l'objectif choisi."),
        QString());
    ajout_controle_formation(
        ch_entree(),
        QStringLiteral("Saisissez, copiez ou glissez ici le texte à transcrire en braille. Les "
                       "tabulations et les changements de ligne seront reproduits à "
                       "l'identique."),
        QString());
    ajout_controle_formation(
        bt_abreviations(),
        QStringLiteral("Ce menu permet de choisir et de saisir quelques abréviations.\r\rCes "
                       "abréviations sont proposées par les prescriptions EBU, mais elles "
                       "peuvent être utilisées en toutes circonstances car elles uniformisent "
                       "les messages en diminuant souvent le nombre de matrices braille "
                       "nécessaires à leur expression."),
        QString());
    ajout_controle_formation(
        popup_affichage(),
        QStringLiteral("Ce menu permet de choisir l'affichage du résultat :\r- soit sous forme "
                       "de matrices de points, pour vérification ou contrôle ;\r- soit sous "
                       "forme braille avec des petits points non embossés, pour vérification "
                       "ou contrôle ;\r- soit sous forme Braille sans points non embossés, pour "
                       "embossage.\r\rCes deux dernières possibilités exigent l'installation "
                       "d'une police Braille qui sera proposée lorsque nécessaire."),
        QString());
    ajout_controle_formation(
        bt_export(),
        QStringLiteral(
            "Ce bouton permet d'exporter la police braille courante en tant que fichier."),
        QString());
    ajout_controle_formation(
        bt_voir(),
        QStringLiteral("Ce bouton ouvre le dossier où est situé le fichier de la police braille "
                       "courante.\r\rIl n'est visible que lorsque la police a été installée "
                       "par le logiciel."),
        QString());
    ajout_controle_formation(
        ch_sortie(),
        QStringLiteral("Ce champ affiche le résultat.\r\rContrôlez ou comparez par matrices de "
                       "points, ou copiez ou glissez le texte braille dans un champ texte de "
                       "votre mise en page."),
        QString());
    ajout_controle_formation(
        st_sortie(), QStringLiteral("Ce champ donne quelques conseils pour utiliser le résultat."),
        QString());
    ajout_controle_formation(
        bt_creer(),
        QStringLiteral("Ce bouton lance la vérification de l'information à coder puis :\r- soit "
                       "réalise sa transcription en braille selon la prescription courante "
                       ";\r- soit génère un message de défaut et sélectionne le premier "
                       "caractère de l'information à coder qui n'est pas prévu par la "
                       "prescription courante."),
        QString());
}

void csp_creer_un::Open()
{
    // The advice is cleared, and the three abbreviation lists are rebuilt in step: items, tags and
    // types share an index, which menu_abreviations relies on.
    st_sortie()->setText(QString());
    abreviations_items.clear();
    abreviations_tags.clear();
    abreviations_types.clear();
    for (const AbbreviationTable::Row& row : AbbreviationTable::rows()) {
        abreviations_items.append(row.item);
        abreviations_tags.append(row.tags);
        abreviations_types.append(row.type);
    }
}

void csp_creer_un::montrer()
{
    // Under the bracket, the font check asks no question and affiche raises no alert, since both
    // test Changement_interne.
    globales_generiques::InternalChange bracket;
    maj_selon_polices();
}

void csp_creer_un::import_export_parametres(const QString& nature, const QString& sens)
{
    Q_UNUSED(nature) // the same two values move for the preferences and for a state file
    globales_generiques::InternalChange bracket;
    // A file without the display's row, an objective file, leaves the user's display as it
    // is (a popup would otherwise go back to its first row).
    const ParameterDictionary* table = parametres_v2::dictionnaire_parametres();
    // Only an import can skip the popup: when the dictionary has no key for the popup, as with an
    // objective file, the user's display row stays as it is. An export always writes the row.
    const bool sansAffichage =
        sens.compare(QStringLiteral("import"), Qt::CaseInsensitive) == 0 && table &&
        !table->hasKey(kSection + QStringLiteral("_") + popup_affichage()->objectName());
    if (!sansAffichage) {
        parametres_v2::parametre_popup(popup_affichage(), sens, kSection);
    }
    parametres_v2::parametre_textarea(ch_entree(), sens, kSection, QString());
    // An import may bring another objective, so the summary and output are checked against it.
    maj_objectif();
}

void csp_creer_un::ch_entree_TextChange()
{
    // Any edit clears the result, so the output never shows the coding of an older text.
    raz_sorties();
}

void csp_creer_un::lien_objectif_Action()
{
    ShellPorts::showPage(0, 1);
}

void csp_creer_un::lien_caracteres_Action()
{
    ShellPorts::showPage(0, 1);
}

// --- The objective
// --------------------------------------------------------------------------------

void csp_creer_un::maj_objectif()
{
    namespace gs = globales_specifiques;
    // An unchanged objective leaves the output and the summary as they are; a new one clears the
    // output, which was coded under the old objective.
    if (memo_objectif_type == gs::Objectif_type &&
        memo_prescription_unique == gs::Prescription_unique &&
        memo_Recap_prescriptions_oui == gs::Recap_prescriptions_oui) {
        return;
    }
    memo_objectif_type = gs::Objectif_type;
    memo_prescription_unique = gs::Prescription_unique;
    memo_Recap_prescriptions_oui = gs::Recap_prescriptions_oui;
    raz_sorties();
    st_objectif()->setText(ObjectiveSummary::courant());
}

// --- Check and coding
// -----------------------------------------------------------------------------

void csp_creer_un::bt_creer_Action()
{
    // A press that arrives while the page is coding (a question of the engine is open) is
    // ignored: the coding under way owns the input and the result.
    if (creationEnCours) {
        return;
    }
    // The rollback puts creationEnCours back to false on every way out, the early returns
    // included.
    const QScopedValueRollback<bool> enCours(creationEnCours, true);
    // An empty input codes nothing and leaves the output as it is.
    if (ch_entree()->text().isEmpty()) {
        return;
    }
    ch_sortie()->setText(QString());
    // Types 0 and 1 code with the single prescription and type 2 with several; any other type
    // codes nothing.
    switch (globales_specifiques::Objectif_type) {
    case 0:
    case 1:
        code_un_verifie_ou_non_plusieurs();
        break;
    case 2:
        code_plusieurs();
        break;
    default:
        break;
    }
}

bool csp_creer_un::verifie_entree()
{
    const InputCheck::Result result = InputCheck::verifie(ch_entree()->text());
    switch (result.outcome) {
    case InputCheck::Outcome::Passed:
        return true;
    // The engine is busy: the press is dropped with no message.
    case InputCheck::Outcome::EngineBusy:
        return false;
    case InputCheck::Outcome::Fault:
        signale_defaut(result.position, result.message);
        return false;
    }
    // Reached only by a value outside the listed outcomes.
    return false;
}

void csp_creer_un::code_un_verifie_ou_non_plusieurs()
{
    if (!verifie_entree()) {
        return;
    }
    // The engine's result goes to termine_codage, which shows the cells on 0 and handles every
    // other result there.
    termine_codage(
        braille::creer_braille(ch_entree()->text(), globales_specifiques::Prescription_unique),
        QStringLiteral("Erreur en code_un_verifie_ou_non_plusieurs"));
}

void csp_creer_un::code_plusieurs()
{
    if (!verifie_entree()) {
        return;
    }
    const qint32 prescription = CodingPrescription::choisie();
    // A negative value means that no prescription has been chosen.
    if (prescription < 0) {
        // No prescription chosen: nothing to transcribe, and nothing older may stand for it.
        braille::tableau_matrices().clear();
        // With the list emptied, affiche clears the output and hides the advice.
        termine_codage(0, QString());
        return;
    }
    const AlikeTranscription::Result result = AlikeTranscription::transcrit(
        ch_entree()->text(), prescription, CodingPrescription::choisies());
    switch (result.outcome) {
    case AlikeTranscription::Outcome::Coded:
        // The cells are already in the engine's shared list, which affiche reads.
        affiche();
        return;
    case AlikeTranscription::Outcome::EngineRefused:
        termine_codage(result.engine, QStringLiteral("Erreur en code_plusieurs"));
        return;
    case AlikeTranscription::Outcome::CodedApart:
        signale_defaut(result.position, result.message);
        return;
    }
}

void csp_creer_un::termine_codage(qint32 resultat, const QString& trace)
{
    // 0 shows the result; k_busy, tested before the sign, leaves everything as it is; a positive
    // value is the position of a refused character; any other value traces and clears the output.
    if (resultat == 0) {
        affiche();
        return;
    }
    if (resultat == braille::k_busy) {
        return;
    }
    bibliotheque_v2::msgdebug(trace);
    if (resultat > 0) {
        // The check passed a character that the coding prescription has no cell for: the user
        // is told which, in the check's own words.
        const QString caractere = CodePoints::at(ch_entree()->text(), resultat);
        signale_defaut(resultat,
                       InputCheck::message(InputCheck::texte_non_accepte(caractere), resultat));
        return;
    }
    raz_sorties();
}

void csp_creer_un::signale_defaut(qint32 position, const QString& message)
{
    raz_sorties();
    // The position counts from 1, so position 1 selects the first character of the input.
    ch_entree()->setSelection(position - 1, 1);
    ch_entree()->setFocus();
    w_alerte().message(message, QString(), 0);
}

// --- Result
// ---------------------------------------------------------------------------------------

void csp_creer_un::raz_sorties()
{
    // The engine's list is emptied too, so a later affiche cannot show cells of a text that is no
    // longer there.
    braille::tableau_matrices().clear();
    ch_sortie()->setText(QString());
    st_sortie()->setText(QString());
}

void csp_creer_un::affiche()
{
    // The engine's shared list, filled by the last coding and emptied by raz_sorties.
    const QStringList& matrices = braille::tableau_matrices();
    if (matrices.isEmpty()) {
        ch_sortie()->setText(QString());
        st_sortie()->setText(QString());
        // With no cells, the advice is hidden as well as emptied.
        st_sortie()->hide();
        return;
    }
    const int row = popup_affichage()->listIndex();
    if (row == ResultDisplay::k_matrices) {
        ch_sortie()->setStyledText(
            ResultDisplay::coupures_matrices(ResultDisplay::texte_matrices(matrices)),
            PixelFont::makeOrInterface(ResultDisplay::police_matrices(),
                                       ResultDisplay::taille_matrices));
        // The matrices are left unselected, with the caret at their start.
        ch_sortie()->setSelection(0, 0);
        st_sortie()->setText(ResultDisplay::conseil_matrices());
        st_sortie()->show();
        return;
    }
    // Any row but the three known ones shows nothing.
    if (!affichePolice(row)) {
        return;
    }
    // The text holds only characters of the Braille font: no other face is merged in, so that
    // none sets the height of its lines (the break marks take the font's own blank).
    QFont police = PixelFont::make(police_braille, ResultDisplay::taille_braille);
    police.setStyleStrategy(QFont::NoFontMerging);
    ch_sortie()->setStyledText(
        ResultDisplay::coupures_braille(ResultDisplay::texte_braille(matrices)), police);
    // The Braille text is selected from its start with the largest int length and takes the focus,
    // ready to be copied or dragged.
    ch_sortie()->setSelection(0, INT_MAX);
    ch_sortie()->setFocus();
    st_sortie()->show();
    // Only outside an internal change does the advice name the font and an alert repeat it, with
    // the row passed along as text.
    if (globales_generiques::Changement_interne == 0) {
        const QString police = police_necessaire(row);
        st_sortie()->setText(ResultDisplay::conseil_police(police));
        w_alerte().message(ResultDisplay::alerte_police(police), QString::number(row), 0);
    }
}

void csp_creer_un::popup_affichage_Change()
{
    maj_selon_polices();
}

QString csp_creer_un::police_necessaire(int row) const
{
    return ResultDisplay::police_necessaire(row);
}

void csp_creer_un::maj_selon_polices()
{
    // The matrix row needs no font: it is remembered, the font buttons are hidden, and the result
    // is shown.
    const int row = popup_affichage()->listIndex();
    if (!affichePolice(row)) {
        memo_popup_affichage = ResultDisplay::k_matrices;
        cache_boutons_police();
        affiche();
        return;
    }
    const QStringList polices = {police_necessaire(row)};
    // While the program restores settings or shows the page, nothing may be asked.
    const bool prete =
        globales_generiques::Changement_interne != 0
            ? w_polices().verifie_polices_au_lancement(polices)
            : w_polices().verifie_exporte_installe_polices(polices, kSousDossier, QString());
    if (prete) {
        // A ready font makes this row the remembered one; Voir la police shows only when a folder
        // of the installed font is found.
        memo_popup_affichage = row;
        police_braille = polices.constFirst();
        bt_export()->show();
        bt_voir()->setVisible(
            !w_polices()
                 .path_dossier_polices(police_necessaire(row), kSousDossier, QString())
                 .isEmpty());
        affiche();
        return;
    }
    // When the remembered row is a font row, its buttons stay, since they serve that row's font.
    if (memo_popup_affichage == ResultDisplay::k_matrices) {
        cache_boutons_police();
    }
    // Selecting the remembered row runs this check again, for that row.
    if (memo_popup_affichage != row) {
        // For example, with matrices remembered, a refused font for row 1 sets the popup back to
        // row 0, and the handler then shows the matrices.
        popup_affichage()->setListIndex(memo_popup_affichage);
    }
}

void csp_creer_un::cache_boutons_police()
{
    bt_export()->hide();
    bt_voir()->hide();
    // Hiding buttons changes what the self-training help lists, so it is refreshed while it is
    // shown.
    if (ShellPorts::selfTrainingVisible()) {
        maj_formation(QStringLiteral("="));
        ShellPorts::refreshSelfTraining();
    }
}

void csp_creer_un::bt_export_Action()
{
    const int row = popup_affichage()->listIndex();
    // Export works only on a font row; the buttons are hidden on the others anyway.
    if (!affichePolice(row)) {
        return;
    }
    w_polices().exporte_polices({police_necessaire(row)});
}

void csp_creer_un::bt_voir_Action()
{
    const int row = popup_affichage()->listIndex();
    if (!affichePolice(row)) {
        return;
    }
    const QString dossier =
        w_polices().path_dossier_polices(police_necessaire(row), kSousDossier, QString());
    // The folder may have gone since the check: then nothing happens, and nothing is said.
    if (dossier.isEmpty() || !QFileInfo(dossier).isAbsolute() || !QFileInfo::exists(dossier) ||
        !FileAccess::canRead(dossier)) {
        return;
    }
    w_polices().montre_dossier(dossier);
}

// --- Abbreviations
// --------------------------------------------------------------------------------

bool csp_creer_un::eventFilter(QObject* watched, QEvent* event)
{
    // Only an enabled abbreviation button is handled. Its left presses and double-clicks, and a
    // Space or Select key that is not a repeat, are consumed by returning true, so the button's
    // own menu never opens; every other event goes to the base filter.
    if (watched == bt_abreviations() && bt_abreviations()->isEnabled()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                const QPoint at = mouse->position().toPoint();
                // The press position is passed but bt_abreviations_MouseDown does not use it.
                return bt_abreviations_MouseDown(at.x(), at.y());
            }
            break;
        }
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Space || key->key() == Qt::Key_Select) &&
                !key->isAutoRepeat()) {
                return bt_abreviations_MouseDown(0, 0);
            }
            break;
        }
        default:
            break;
        }
    }
    return classe_page::eventFilter(watched, event);
}

bool csp_creer_un::bt_abreviations_MouseDown(int, int)
{
    // Beside the button's right edge, level with its top, in screen coordinates.
    const QPoint coin = bt_abreviations()->mapToGlobal(QPoint(bt_abreviations()->width(), 0));
    menu_abreviations(coin.x(), coin.y());
    return true;
}

void csp_creer_un::menu_abreviations(int x, int y)
{
    // The menu is built anew on each press from the lists that Open filled, each item carrying its
    // tags.
    RuntimePopupMenu menu;
    menu.menu().setObjectName(QStringLiteral("menu_abreviations"));
    for (qsizetype i = 0; i < abreviations_items.size(); ++i) {
        menu.addItem(abreviations_items.at(i), abreviations_tags.at(i));
    }
    // The menu opens 4 pixels below the point beside the button; a null result means nothing was
    // chosen.
    const QString tags = menu.exec(QPoint(x, y + 4));
    if (tags.isNull()) {
        return;
    }
    const QString item = menu.chosenCaption();
    // The chosen caption is looked up without case, and the first match wins; a caption found
    // nowhere inserts nothing.
    qsizetype row = -1;
    for (qsizetype i = 0; i < abreviations_items.size(); ++i) {
        if (abreviations_items.at(i).compare(item, Qt::CaseInsensitive) == 0) {
            row = i;
            break;
        }
    }
    if (row < 0) {
        return;
    }
    const AbbreviationTable::Question question =
        AbbreviationTable::question(abreviations_items.at(row), tags, abreviations_types.at(row));
    // None does nothing, Information only shows its text, and Choice asks with three buttons and
    // inserts only when accepted maps the reply to a non-empty abbreviation.
    switch (question.kind) {
    case AbbreviationTable::Question::Kind::None:
        return;
    case AbbreviationTable::Question::Kind::Information:
        w_alerte().message(question.texte, QString(), 0);
        return;
    case AbbreviationTable::Question::Kind::Choice: {
        const QString reponse = w_alerte().proposition_multi_boutons(
            question.texte, question.bouton1, question.bouton2, question.bouton3, QString());
        const QString abreviation = AbbreviationTable::accepted(question, reponse);
        if (!abreviation.isEmpty()) {
            inserer_abreviation(abreviation, tags);
        }
        return;
    }
    }
}

void csp_creer_un::inserer_abreviation(const QString& abreviation, const QString& tags)
{
    RaisingTextArea* entree = ch_entree();
    // The input's selection, start and length, gives where the abbreviation goes and what it
    // replaces.
    const int s = entree->selStart();
    const int n = entree->selLength();
    // AbbreviationTable works out the text to type and the selection to leave afterwards from the
    // input, the selection and the tags.
    const AbbreviationTable::Insertion insertion =
        AbbreviationTable::insertion(entree->text(), s, n, abreviation, tags);
    // Typed in over the selection, so that the user can undo it like any typing.
    entree->setSelection(s, n);
    entree->textCursor().insertText(insertion.inseree);
    // The selection left after typing is the one AbbreviationTable computed, and the focus goes
    // back to the input.
    entree->setSelection(insertion.selStart, insertion.selLength);
    entree->setFocus();
}
