/*
 * Implements the page base's self-training walk, highlight frame and contextual-help tooltips over
 * three parallel lists: texts, controls and documentation names. ouvrir fills them with entry 0
 * for the introduction, then one entry per registered control, so an index means the same step in
 * all three. maj_formation moves the shared stade through these lists and reports the arrows and
 * the step text to ShellPorts. paintEvent asks cadre_formation for the frame around the current
 * step's control and draws it over the page's own Paint. Nothing can be shown before ouvrir has
 * filled the lists.
 */
#include "pages/classe_page.h"

#include "controls/ShellPorts.h"
#include "platform/CrToolTip.h"
#include "support/bibliotheque_v2.h"

#include <QEvent>
#include <QPainter>

namespace {

// Margin in pixels around the framed control: cadre_formation grows the control's rectangle by
// this on every side, and paintEvent shifts the drawing origin back in by the same amount.
constexpr int epaisseur_cadre = 4;

// Arrow states of the self-training window.
constexpr int fleches_aucune = 0;
// Values handed to ShellPorts::showSelfTrainingArrows for the introduction, a middle step and the
// last step.
constexpr int fleches_introduction = 1;
constexpr int fleches_milieu = 2;
constexpr int fleches_derniere = 3;

} // namespace

classe_page::classe_page(QWidget* parent) : QWidget(parent) {}

void classe_page::ouvrir()
{
    if (estOuverte) {
        return;
    }
    // Set before anything is recorded, so a repeated call returns at once and the lists never get
    // a second introduction entry.
    estOuverte = true;

    // The page copies its window's background colour and fills its own background with it.
    const QWidget* fenetre = window();
    QPalette fond = palette();
    fond.setColor(QPalette::Window, fenetre->palette().color(QPalette::Window));
    setPalette(fond);
    setAutoFillBackground(true);

    QString texte_formation;
    QString documentation;
    init_formation_page(texte_formation, documentation);
    // Entry 0 is the introduction; its control slot is null, so controle(0) yields none and no
    // frame is ever drawn on step 0.
    controles_formation.append(nullptr);
    messages_formation.append(texte_formation);
    nom_documentation.append(documentation);

    // The controls are registered only after the introduction, so their steps start at 1; the
    // tooltips are then set from the complete lists, before the page's own Open runs.
    init_formation_controles();
    maj_aide_contextuelle();
    Open();
}

void classe_page::ajout_controle_formation(QWidget* controle, const QString& texte_formation,
                                           const QString& nom_documentation_controle)
{
    if (controles_formation.isEmpty()) {
        // Before the introduction is recorded the control would take its place.
        bibliotheque_v2::msgdebug(QStringLiteral("Erreur classe_page.ajout_controle_formation"));
        return;
    }
    controles_formation.append(controle);
    messages_formation.append(texte_formation);
    nom_documentation.append(nom_documentation_controle);
}

void classe_page::maj_formation(const QString& commande)
{
    // n is -1 before ouvrir and 0 for a page with only its introduction; in both cases there is
    // nothing to walk and the arrows are hidden.
    const int n = derniere_etape();
    if (n < 1) {
        ShellPorts::showSelfTrainingArrows(fleches_aucune);
    } else {
        // An empty command resets to the introduction and turns the frame off; any other command
        // turns it on.
        if (commande.isEmpty()) {
            stade = 0;
            affichage = false;
        } else {
            affichage = true;
        }
        if (commande == QLatin1String("+")) {
            if (stade < n) {
                ++stade;
            }
        } else if (commande == QLatin1String("-")) {
            if (stade > 0) {
                --stade;
            }
        }
        // Skips hidden or destroyed controls; each pass moves stade toward 0 or n, and reaching n
        // while hidden jumps to 0, so the loop ends. Example with n=3 and step 2 hidden: "+" from
        // 1 goes to 2, then to 3; "-" from 3 goes to 2, then to 1.
        while (stade > 0 && !visible(stade)) {
            if (stade == n) {
                stade = 0;
            } else if (commande == QLatin1String("-")) {
                --stade;
            } else {
                ++stade;
            }
        }
        ShellPorts::showSelfTrainingArrows(stade == 0   ? fleches_introduction
                                           : stade == n ? fleches_derniere
                                                        : fleches_milieu);
    }
    if (stade < 0 || stade >= messages_formation.size()) {
        // Not opened yet: there is no step to show.
        bibliotheque_v2::msgdebug(QStringLiteral("Erreur classe_page.maj_formation"));
        return;
    }
    ShellPorts::showSelfTrainingStep(messages_formation.at(stade), nom_documentation.at(stade));
    // repaint paints at once, so the frame follows the new step without waiting for the event
    // loop.
    repaint();
}

void classe_page::maj_aide_contextuelle()
{
    if (messages_formation.isEmpty()) {
        return;
    }
    try {
        // The step texts double as tooltips; with help off, every tooltip is set to an empty
        // string.
        const bool aide = ShellPorts::contextualHelpOn();
        CrToolTip::set(this, aide ? messages_formation.at(0) : QString());
        // Controls destroyed since registration are skipped, because controle returns null for
        // them.
        for (int etape = 1; etape <= derniere_etape(); ++etape) {
            if (QWidget* c = controle(etape)) {
                CrToolTip::set(c, aide ? messages_formation.at(etape) : QString());
            }
        }
    } catch (...) {
        // The tooltips already set stay set.
        bibliotheque_v2::msgdebug(
            QStringLiteral("Exception dans classe_page : maj_aide_contextuelle"));
    }
}

QString classe_page::message_formation(int etape) const
{
    return etape >= 0 && etape < messages_formation.size() ? messages_formation.at(etape)
                                                           : QString();
}

QRect classe_page::cadre_formation() const
{
    // A frame exists only while affichage is on and the current step's control still exists inside
    // this page; mapTo needs that ancestry.
    QWidget* c = affichage ? controle(stade) : nullptr;
    if (!c || !isAncestorOf(c)) {
        return {};
    }
    // Example: a control at (20,30) in the page with size 100×20 gives a frame rectangle from
    // (16,26), 108×28.
    return QRect(c->mapTo(this, QPoint(0, 0)), c->size())
        .adjusted(-epaisseur_cadre, -epaisseur_cadre, epaisseur_cadre, epaisseur_cadre);
}

// The default hooks do nothing, so a page overrides only what it needs.
void classe_page::init_formation_page(QString&, QString&) {}

void classe_page::init_formation_controles() {}

void classe_page::Open() {}

void classe_page::Paint(QPainter&) {}

void classe_page::Activate() {}

void classe_page::Deactivate() {}

bool classe_page::event(QEvent* event)
{
    // The window hands these on to its shown controls, and so to a shown page.
    switch (event->type()) {
    case QEvent::WindowActivate:
        Activate();
        break;
    case QEvent::WindowDeactivate:
        Deactivate();
        break;
    default:
        break;
    }
    // The event still reaches QWidget, so Qt's normal handling is kept.
    return QWidget::event(event);
}

void classe_page::paintEvent(QPaintEvent*)
{
    QPainter graphique(this);
    // The page's own drawing comes first, so the frame lies on top of it.
    Paint(graphique);

    const QRect cadre = cadre_formation();
    if (cadre.isEmpty()) {
        return;
    }
    // The frame helper draws in the coordinates of the control's window; it is moved onto the
    // control's place within this page.
    const QWidget& c = *controle(stade);
    QPoint dessine = c.pos();
    const QWidget* conteneur = c.parentWidget();
    // Only a parent that is not a window adds its position; dessine is therefore the control's
    // position in that parent plus that parent's position.
    if (conteneur && !conteneur->isWindow()) {
        dessine += conteneur->pos();
    }
    // After this translation, the point dessine falls on the control's top-left corner in this
    // page, so the helper's frame lands where cadre_formation placed it.
    graphique.translate(cadre.topLeft() + QPoint(epaisseur_cadre, epaisseur_cadre) - dessine);
    bibliotheque_v2::encadre_controle(graphique, c, 0);
}

QWidget* classe_page::controle(int etape) const
{
    // Index 0 and indices outside the list give null; QPointer also makes a destroyed control read
    // as null.
    if (etape < 1 || etape >= controles_formation.size()) {
        return nullptr;
    }
    return controles_formation.at(etape).data();
}

bool classe_page::visible(int etape) const
{
    const QWidget* c = controle(etape);
    // isHidden tests only the control's own hidden flag, not whether its ancestors are shown.
    return c && !c->isHidden();
}
