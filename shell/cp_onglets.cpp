/*
 * Builds the tabbed container of the main window: a tab strip over a stack of five panel pages, of
 * which only codes 0, 1 and 4 can be tabs. tableau_contenus_courants lists the open tabs' codes in
 * ascending order, and tableau_titres_courants and the strip's tabs match it position by position.
 * Changes the code makes itself run through changement_interne, so that bt_onglets_TabChanged
 * reacts only to the user. The open tabs are saved at export, and at start-up maj_depuis reopens
 * them through montrer. Each container operation runs inside attraper.
 */
#include "shell/cp_onglets.h"

#include "controls/ShellPorts.h"
#include "platform/ToolWindowActivation.h"
#include "shell/w_main.h"
#include "support/bibliotheque_v2.h"
#include "support/parametres_v2.h"
#include "tabstrip/CustomTabPanelTabs.h"

#include <QEvent>
#include <QMenu>
#include <QStackedWidget>
#include <exception>

namespace {
// The stack holds one page per code from 0 to 4, and codes 2 and 3 have neither title nor tab.
constexpr int k_nb_pages_panneau = 5;

bool estOnglet(int code)
{
    return code == 0 || code == 1 || code == 4;
}

// The hooks in tabPages may be empty, and an empty one is skipped.
void appeler(const std::function<void()>& action)
{
    if (action) {
        action();
    }
}

// Runs one of the container's operations; an error ends it with a trace, and the program
// goes on.
void attraper(const char* trace, const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const std::exception&) {
        bibliotheque_v2::msgdebug(QString::fromUtf8(trace));
    }
}

// The tab pages' codes of a remembered list, each once, in the order stored; anything else
// is passed over, so that a damaged list opens at most the three tabs.
QList<qint32> codesOnglets(const QList<qint32>& lus)
{
    QList<qint32> codes;
    for (const qint32 code : lus) {
        if (estOnglet(code) && !codes.contains(code)) {
            codes.append(code);
            if (codes.size() == 3) {
                break;
            }
        }
    }
    return codes;
}

// Forwards the settings call to one page's hook, if that hook is set.
void transmettre(const std::function<void(const QString&, const QString&)>& niveau,
                 const QString& nature, const QString& sens)
{
    if (niveau) {
        niveau(nature, sens);
    }
}
} // namespace

cp_onglets::cp_onglets(class w_main& fenetre, QWidget* parent)
    : classe_page(parent), fenetre(fenetre), strip(new CustomTabPanelTabs(this)),
      panel(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("cp_onglets"));
    resize(640, 430);
    strip->setObjectName(QStringLiteral("bt_onglets"));
    strip->setGeometry(2, 2, 636, 27);
    strip->setFocusPolicy(Qt::NoFocus);
    panel->setObjectName(QStringLiteral("pp_onglets"));
    panel->setGeometry(0, 30, 640, 400);
    connect(strip, &CustomTabPanelTabs::TabChanged, this, &cp_onglets::bt_onglets_TabChanged);
    connect(strip, &CustomTabPanelTabs::TabRemoved, this, &cp_onglets::bt_onglets_TabRemoved);
    connect(strip, &CustomTabPanelTabs::CancelRemoveTab, this,
            &cp_onglets::bt_onglets_CancelRemoveTab, Qt::DirectConnection);
    connect(strip, &CustomTabPanelTabs::MenuCustomTabVelmora, this,
            &cp_onglets::bt_onglets_MenuCustomTabVelmora);

    const QStringList titres = {QStringLiteral("Voir ou redéfinir l'objectif"),
                                QStringLiteral("Créer un texte en braille"), QString(), QString(),
                                QStringLiteral("Version")};
    for (int code = 0; code < k_nb_pages_panneau; ++code) {
        auto* pagePanneau = new QWidget(panel);
        pagePanneau->setObjectName(QStringLiteral("pp_onglets_%1").arg(code));
        panel->insertWidget(code, pagePanneau);
        // Titles are indexed by code, so the menu and montrer_onglet can read a tab's title
        // directly from its code.
        tableau_tous_titres.append(estOnglet(code) ? titres.at(code) : QString());
    }
    // The factory builds the tab pages inside the panel and returns them together with their
    // hooks.
    tabPages = fabrique_pages_onglets()(panel);
    embed(tabPages.sp_objectif, 0);
    embed(tabPages.sp_creer_un, 1);
    embed(tabPages.sp_version, 4);
}

// Moves a page into the panel page for its code and opens it, and a missing page is skipped.
void cp_onglets::embed(classe_page* page, int code)
{
    if (!page) {
        return;
    }
    page->setParent(panel->widget(code));
    page->move(0, 0);
    page->show();
    page->ouvrir();
}

void cp_onglets::changement_interne(const std::function<void()>& changement)
{
    // The flag covers this one change and whatever it raises: a change that raises nothing
    // cannot leave it set for the user's next click.
    tab_changed_interne = true;
    changement();
    tab_changed_interne = false;
}

void cp_onglets::montrer(int contenu)
{
    attraper("Exception dans cp_onglets.montrer", [this, contenu] { montrer_onglet(contenu); });
}

// Worked case: with tabs {0, 4} open, showing 1 starts n at 2, steps back past 4 and stops at 0,
// so 1 is inserted at position 1, giving {0, 1, 4}. The strip gets a new tab at the end, and every
// caption is rewritten, so all the tabs follow the sorted list.
void cp_onglets::montrer_onglet(int contenu)
{
    if (!estOnglet(contenu)) {
        return;
    }
    qsizetype n = tableau_contenus_courants.indexOf(contenu);
    if (n < 0) {
        n = tableau_contenus_courants.size();
        while (n > 0 && tableau_contenus_courants.at(n - 1) >= contenu) {
            --n;
        }
        tableau_contenus_courants.insert(n, contenu);
        tableau_titres_courants.insert(n, tableau_tous_titres.at(contenu));
        changement_interne([this] { strip->appendTab(QString()); });
        for (int i = 0; i < tableau_titres_courants.size(); ++i) {
            strip->setCaption(i, tableau_titres_courants.at(i));
        }
        maj_cases_fermetures();
    }
    // The strip is moved only when needed, and as an internal change, so selecting the tab does
    // not call back into the window.
    if (n != strip->value()) {
        changement_interne([this, n] { strip->setValue(static_cast<int>(n)); });
    }
    if (contenu == 1) {
        appeler(tabPages.montrer_creer_un);
    } else if (contenu == 4) {
        appeler(tabPages.montrer_version);
    }
    // The stack is indexed by code, not by tab position.
    panel->setCurrentIndex(contenu);
}

// A single tab loses its close box, and two or more tabs all get one.
void cp_onglets::maj_cases_fermetures()
{
    const int nombre = strip->tabCount();
    if (nombre == 1) {
        strip->setCloseBox(0, false);
        return;
    }
    for (int i = 0; i < nombre; ++i) {
        strip->setCloseBox(i, true);
    }
}

// The main window may refuse the page. In that case contenu_courant stays put, and the strip
// returns to the tab of the page still shown.
void cp_onglets::bt_onglets_TabChanged(int index)
{
    if (tab_changed_interne) {
        return;
    }
    if (index >= 0 && index < tableau_contenus_courants.size()) {
        const int code = tableau_contenus_courants.at(index);
        fenetre.montrer(code, 1);
        if (fenetre.contenu_courant == code) {
            ShellPorts::updateSelfTraining(1);
        } else {
            const qsizetype precedent = tableau_contenus_courants.indexOf(fenetre.contenu_courant);
            if (precedent >= 0) {
                strip->setValue(static_cast<int>(precedent));
            }
        }
    }
    setFocus();
}

// Tab 0 may close only if its input passes the check called with false, and the other tabs always
// close once there are at least two.
void cp_onglets::bt_onglets_CancelRemoveTab(int index, bool* refuse)
{
    if (!refuse) {
        return;
    }
    // The last tab has no close box; it is never closed.
    if (strip->tabCount() <= 1) {
        *refuse = true;
        return;
    }
    if (tableau_contenus_courants.value(index, -1) == 0 && tabPages.teste_valide_saisie) {
        *refuse = !tabPages.teste_valide_saisie(false);
    }
}

// After a removal, the strip's selected tab decides which page the window shows.
void cp_onglets::bt_onglets_TabRemoved(int index)
{
    if (index < 0 || index >= tableau_contenus_courants.size()) {
        return;
    }
    tableau_contenus_courants.removeAt(index);
    tableau_titres_courants.removeAt(index);
    maj_cases_fermetures();
    const int devant = strip->value();
    if (devant >= 0 && devant < tableau_contenus_courants.size()) {
        fenetre.montrer(tableau_contenus_courants.at(devant), 1);
    }
}

// Every possible tab is listed with its code in the item's data, whether open or not, so the menu
// can also reopen a closed tab.
std::unique_ptr<QMenu> cp_onglets::menu_onglets() const
{
    auto menu = std::make_unique<QMenu>();
    menu->setObjectName(QStringLiteral("menu_onglets"));
    for (int code = 0; code < tableau_tous_titres.size(); ++code) {
        if (!estOnglet(code)) {
            continue;
        }
        QAction* item = menu->addAction(tableau_tous_titres.at(code));
        item->setData(code);
        // Only the page shown is checkable: the others show no empty box.
        item->setCheckable(code == fenetre.contenu_courant);
        item->setChecked(code == fenetre.contenu_courant);
    }
    return menu;
}

// A dismissed menu does nothing, and choosing the page already shown does not ask the window
// again.
void cp_onglets::bt_onglets_MenuCustomTabVelmora(int x, int y)
{
    const std::unique_ptr<QMenu> menu = menu_onglets();
    const QAction* choisi = menu->exec(QPoint(x, y));
    if (!choisi) {
        return;
    }
    const int code = choisi->data().toInt();
    if (code != fenetre.contenu_courant) {
        fenetre.montrer(code, 1);
    }
}

// The strip is usable only while the window is active.
void cp_onglets::Activate()
{
    strip->setEnabled(true);
}

void cp_onglets::Deactivate()
{
    strip->setEnabled(false);
}

bool cp_onglets::event(QEvent* event)
{
    // A hidden container hears nothing of the window's activation: it catches up when it shows.
    if (event->type() == QEvent::Show) {
        strip->setEnabled(ToolWindowActivation::isActive(this));
    }
    return classe_page::event(event);
}

// An import reads into a copy of the previous list and keeps only valid codes from it. An export
// writes the open tabs in their current order. For any nature, the call then reaches the three
// pages.
void cp_onglets::import_export_parametres(const QString& nature, const QString& sens)
{
    attraper("Exception en cp_onglets.import_export_parametres", [&] {
        if (bibliotheque_v2::isWord(nature, "init")) {
            if (bibliotheque_v2::isWord(sens, "import")) {
                QList<qint32> lus = tableau_contenus_session_precedante;
                parametres_v2::parametre_tableau_integer(lus, sens, QStringLiteral("onglets"),
                                                         QStringLiteral("contenu"));
                tableau_contenus_session_precedante = codesOnglets(lus);
            } else if (bibliotheque_v2::isWord(sens, "export")) {
                parametres_v2::parametre_tableau_integer(tableau_contenus_courants, sens,
                                                         QStringLiteral("onglets"),
                                                         QStringLiteral("contenu"));
            }
        }
        transmettre(tabPages.import_export_objectif, nature, sens);
        transmettre(tabPages.import_export_creer_un, nature, sens);
        transmettre(tabPages.import_export_version, nature, sens);
    });
}

// On "init" or "pref", the remembered tabs reopen in stored order, so the last code shown is the
// one left selected. For example, {4, 0, 1} ends on tab 1. With nothing remembered, tabs 0 and 1
// open. The objective page's update then receives every source.
void cp_onglets::maj_depuis(const QString& source)
{
    attraper("Exception dans cp_onglets.maj", [&] {
        if (bibliotheque_v2::isWord(source, "init") || bibliotheque_v2::isWord(source, "pref")) {
            if (tableau_contenus_session_precedante.isEmpty()) {
                montrer(0);
                montrer(1);
            } else {
                for (const qint32 code : std::as_const(tableau_contenus_session_precedante)) {
                    montrer(code);
                }
            }
            // The objective the program starts with counts as validated: the text page names
            // it from the start, however it is reached first.
            appeler(tabPages.maj_objectif);
        }
        if (tabPages.maj_depuis_objectif) {
            tabPages.maj_depuis_objectif(source);
        }
    });
}
