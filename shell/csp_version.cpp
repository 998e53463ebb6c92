/*
 * Builds the Version page as a fixed 640×400 panel. Its labels, two read-only fields, two links
 * and a check box are placed by absolute coordinates, and their contents come from the
 * VersionCheck member. The constructor writes the running version. acquiert_version_web asks the
 * server only when verification says so, then fills the available version and the title. montrer
 * runs that query before copying the status message and deciding whether the download link shows.
 * import_export_parametres moves the box and the last version seen between the preferences and
 * verification, and the two formation methods supply the self-training texts.
 */
#include "shell/csp_version.h"

#include "controls/st_lien.h"
#include "controls/textfield_resultat.h"
#include "platform/CrLabel.h"
#include "platform/PixelFont.h"
#include "platform/RaisingCheckBox.h"
#include "shell/app.h"
#include "support/WebBase.h"
#include "support/bibliotheque_v2.h"
#include "support/parametres_v2.h"
#include "support/w_web.h"

namespace {
// Every wait on the network: the connection test and the download share it.
constexpr int k_delai_secondes = 5;
// Point size of the bold title font; every other control uses PixelFont::standardSize.
constexpr int k_taille_titre = 24;
const QColor k_rouge_titre(0x78, 0x00, 0x00);
const QColor k_gris_lien(0x26, 0x26, 0x26);
const QColor k_fond_champ(0xE5, 0xE5, 0xE5);

// Names the control, which lets it be found by name, and gives it its font and its place in page
// pixels. Nothing here resizes or moves it later.
void placer(QWidget* controle, const char* nom, int gauche, int haut, int largeur, int hauteur,
            const QFont& police)
{
    controle->setObjectName(QString::fromLatin1(nom));
    controle->setGeometry(gauche, haut, largeur, hauteur);
    controle->setFont(police);
}

// Works on a copy of the palette and changes only one role, so every other colour stays as the
// control had it.
void colorer(QWidget* controle, QPalette::ColorRole role, const QColor& couleur)
{
    QPalette couleurs = controle->palette();
    couleurs.setColor(role, couleur);
    controle->setPalette(couleurs);
}

// Vertical centring is always added to the horizontal alignment given; callers may override it
// afterwards, as the message label does.
CrLabel* libelle(QWidget* page, const QString& texte, Qt::Alignment alignement)
{
    auto* label = new CrLabel(texte, page);
    label->setAlignment(alignement | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    colorer(label, QPalette::WindowText, Qt::black);
    return label;
}

// Read-only, so the user can select and copy the number but not change it.
textfield_resultat* champ(QWidget* page)
{
    auto* field = new textfield_resultat(page);
    field->setReadOnly(true);
    field->setFrame(true);
    // Reached by a click, never by the Tab key.
    field->setFocusPolicy(Qt::ClickFocus);
    colorer(field, QPalette::Base, k_fond_champ);
    colorer(field, QPalette::Text, Qt::black);
    return field;
}

// Link labels are right-aligned, so their text ends at the right edge of their box.
st_lien* lien(QWidget* page, const QString& texte)
{
    auto* label = new st_lien(texte, page);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setTextColor(k_gris_lien);
    return label;
}
} // namespace

// The helpers give every control this page as parent, so Qt deletes them with it. The initializers
// follow the members' declaration order, which is the order C++ builds them in.
csp_version::csp_version(QWidget* parent)
    : classe_page(parent),
      titre(libelle(this, QStringLiteral("Versions du logiciel"), Qt::AlignLeft)),
      libelleExecutee(
          libelle(this, QStringLiteral("Version du logiciel en exécution"), Qt::AlignRight)),
      champExecutee(champ(this)),
      libelleDisponible(
          libelle(this, QStringLiteral("Dernière version disponible"), Qt::AlignRight)),
      champDisponible(champ(this)), message(libelle(this, QString(), Qt::AlignLeft)),
      historique(lien(this, QStringLiteral("Historique des versions"))),
      telecharger(lien(this, QStringLiteral("Télécharger la dernière version"))),
      prevenirUneFois(new RaisingCheckBox(
          QStringLiteral("ne prévenir qu'une seule fois à chaque nouvelle version"), this))
{
    setObjectName(QStringLiteral("csp_version"));
    // The fixed size matches the absolute coordinates given to placer below.
    setFixedSize(640, 400);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);

    // Arial in the layout: the interface font has its metrics.
    const QFont gras = PixelFont::interface(PixelFont::standardSize, true);
    const QFont normal = PixelFont::interface(PixelFont::standardSize);

    placer(titre, "st_titre", 13, 8, 610, 30, PixelFont::interface(k_taille_titre, true));
    colorer(titre, QPalette::WindowText, k_rouge_titre);
    placer(libelleExecutee, "st_version_executee", 12, 60, 243, 20, gras);
    placer(champExecutee, "ch_version_executee", 259, 60, 57, 22, gras);
    placer(libelleDisponible, "st_version_dispo", 24, 163, 204, 20, gras);
    placer(champDisponible, "ch_version_disponible", 232, 163, 57, 22, gras);
    // Stays "?" until a server answer yields a number, so it remains "?" when the test fails or
    // the answer holds none.
    champDisponible->setText(QStringLiteral("?"));
    placer(message, "st_message_disponible", 57, 188, 360, 169, normal);
    message->setWordWrap(true);
    // Top alignment replaces the centring added by libelle, so a long wrapped message starts at
    // the top of its 169-pixel box.
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placer(historique, "lien_historique", 453, 60, 170, 20, gras);
    placer(telecharger, "lien_telecharger", 407, 163, 216, 20, gras);
    placer(prevenirUneFois, "cb_prevenir_une_fois", 20, 364, 377, 20, normal);

    connect(historique, &st_lien::Action, this, &csp_version::lien_historique_Action);
    connect(telecharger, &st_lien::Action, this, &csp_version::lien_telecharger_Action);
    // The running version is written once, at construction; it does not change during the run.
    ch_version_executee_Open();
}

void csp_version::ch_version_executee_Open()
{
    // The same string that main gives Qt as the application version.
    champExecutee->setText(VersionCheck::versionLogiciel());
}

void csp_version::lien_historique_Action()
{
    bibliotheque_v2::lance_documentation_html(QStringLiteral("historique.html"));
}

void csp_version::lien_telecharger_Action()
{
    // The page address is the web server's base address plus a fixed path, with the same 5-second
    // wait as the version query.
    w_web().furete(WebBase::adresse() + QStringLiteral("telecharger/telecharger_punctavo.html"),
                   k_delai_secondes);
}

void csp_version::acquiert_version_web()
{
    // Once verification no longer asks for a query, the fields and the title stay as the earlier
    // call left them.
    if (!verification.aDemander()) {
        return;
    }
    // While the launch runs the query neither shows a wait window nor speaks.
    const app* application = App();
    // A null App() counts as a launch still running, so nothing is shown.
    const bool afficher = application && application->lancement_termine;
    class w_web& web = w_web();
    if (web.web_disponible(afficher, false, k_delai_secondes)) {
        // The connection is recorded before the answer is read, whether or not the answer turns
        // out usable.
        verification.connexionTrouvee();
        const QString reponse =
            web.get(VersionCheck::adresseRequete(WebBase::adresse()), afficher, k_delai_secondes);
        // The box's value goes along with the answer. An empty optional leaves the
        // available-version field as it was.
        if (const std::optional<QString> numero =
                verification.prendreReponse(reponse, prevenirUneFois->value())) {
            champDisponible->setText(*numero);
        }
    } else {
        // The test leaves its wait window up for a download that will not come.
        web.hide();
    }
    // Set in both branches, so a failed connection test also updates the title.
    titre->setText(verification.titre());
}

void csp_version::montrer()
{
    acquiert_version_web();
    // The status is read after the query, so the message and the link reflect this call's answer.
    const VersionCheck::Statut statut = verification.statut();
    message->setText(statut.message);
    telecharger->setVisible(statut.lienTelecharger);
}

void csp_version::import_export_parametres(const QString& nature, const QString& sens)
{
    // Any nature but "init" is ignored; the word test is done by bibliotheque_v2::isWord.
    if (!bibliotheque_v2::isWord(nature, "init")) {
        return;
    }
    // Any exception is only logged. The steps before it stay done: the box may already be set
    // while the version is not.
    try {
        parametres_v2::parametre_checkbox(prevenirUneFois, sens, QStringLiteral("version"));
        // Goes through a local: parametre_double receives it with the direction sens, and whatever
        // it holds afterwards is written back to verification. On export, that writes back
        // verification's own value.
        double derniere = verification.derniere_version_disponible_observee();
        parametres_v2::parametre_double(derniere, sens, QStringLiteral("version"),
                                        QStringLiteral("derniere_version_disponible_observee"));
        verification.setDerniereVersionObservee(derniere);
    } catch (...) {
        bibliotheque_v2::msgdebug(
            QStringLiteral("Exception en csp_version.import_export_parametres"));
    }
}

void csp_version::init_formation_page(QString& texte_formation, QString& nom_documentation)
{
    texte_formation = QStringLiteral(
        "Cet écran vérifie la version du logiciel en cours d'exécution, la dernière version "
        "disponible et permet la mise à jour.");
    // Cleared, so this page names no documentation file.
    nom_documentation.clear();
}

void csp_version::init_formation_controles()
{
    // Each control is registered with its help text and an empty second string.
    ajout_controle_formation(
        champExecutee,
        QStringLiteral("Ce champ indique le numéro de version du logiciel en cours d'exécution."),
        QString());
    ajout_controle_formation(champDisponible,
                             QStringLiteral("Ce champ indique le numéro de la plus récente "
                                            "version disponible de ce logiciel."),
                             QString());
    ajout_controle_formation(
        message,
        QStringLiteral("Ce message indique si ce logiciel se trouve dans sa version la plus "
                       "récente, si une version plus récente est disponible ou pourquoi la "
                       "vérification n'a pas pu aboutir."),
        QString());
    ajout_controle_formation(historique,
                             QStringLiteral("Ce lien mène à un historique précisant les apports "
                                            "des nouvelles versions."),
                             QString());
    ajout_controle_formation(
        telecharger,
        QStringLiteral("Ce lien mène à la page de téléchargement de la dernière version."),
        QString());
    ajout_controle_formation(
        prevenirUneFois,
        QStringLiteral("Ce bouton vous permet d'être informé d'une nouvelle version à chaque "
                       "lancement de ce logiciel ou une seule fois, à sa mise à disposition."),
        QString());
}
