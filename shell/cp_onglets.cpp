#include "shell/cp_onglets.h"

#include "controls/ShellPorts.h"
#include "shell/w_main.h"
#include "support/bibliotheque_v2.h"
#include "support/parametres_v2.h"
#include "tabstrip/CustomTabPanelTabs.h"

#include <QStackedWidget>

namespace {
constexpr int k_nb_pages_panneau = 5;

bool estOnglet(int code)
{
    return code == 0 || code == 1 || code == 4;
}

void appeler(const std::function<void()>& action)
{
    if (action) {
        action();
    }
}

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

    const QStringList titres = {QStringLiteral("Voir ou redéfinir l'objectif"),
                                QStringLiteral("Créer un texte en braille"), QString(), QString(),
                                QStringLiteral("Version")};
    for (int code = 0; code < k_nb_pages_panneau; ++code) {
        auto* pagePanneau = new QWidget(panel);
        pagePanneau->setObjectName(QStringLiteral("pp_onglets_%1").arg(code));
        panel->insertWidget(code, pagePanneau);
        tableau_tous_titres.append(estOnglet(code) ? titres.at(code) : QString());
    }
    tabPages = fabrique_pages_onglets()(panel);
    embed(tabPages.sp_objectif, 0);
    embed(tabPages.sp_creer_un, 1);
    embed(tabPages.sp_version, 4);
}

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

void cp_onglets::montrer(int contenu)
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
        tab_changed_interne = true;
        strip->appendTab(QString());
        tab_changed_interne = false;
        for (int i = 0; i < tableau_titres_courants.size(); ++i) {
            strip->setCaption(i, tableau_titres_courants.at(i));
        }
        maj_cases_fermetures();
    }
    if (n != strip->value()) {
        tab_changed_interne = true;
        strip->setValue(static_cast<int>(n));
        tab_changed_interne = false;
    }
    if (contenu == 1) {
        appeler(tabPages.montrer_creer_un);
    } else if (contenu == 4) {
        appeler(tabPages.montrer_version);
    }
    panel->setCurrentIndex(contenu);
}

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

void cp_onglets::bt_onglets_TabChanged(int index)
{
    if (tab_changed_interne) {
        tab_changed_interne = false;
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

void cp_onglets::import_export_parametres(const QString& nature, const QString& sens)
{
    if (bibliotheque_v2::isWord(nature, "init")) {
        if (bibliotheque_v2::isWord(sens, "import")) {
            parametres_v2::parametre_tableau_integer(tableau_contenus_session_precedante, sens,
                                                     QStringLiteral("onglets"),
                                                     QStringLiteral("contenu"));
        } else if (bibliotheque_v2::isWord(sens, "export")) {
            parametres_v2::parametre_tableau_integer(tableau_contenus_courants, sens,
                                                     QStringLiteral("onglets"),
                                                     QStringLiteral("contenu"));
        }
    }
    transmettre(tabPages.import_export_objectif, nature, sens);
    transmettre(tabPages.import_export_creer_un, nature, sens);
    transmettre(tabPages.import_export_version, nature, sens);
}

void cp_onglets::maj_depuis(const QString& source)
{
    if (bibliotheque_v2::isWord(source, "init") || bibliotheque_v2::isWord(source, "pref")) {
        if (tableau_contenus_session_precedante.isEmpty()) {
            montrer(0);
            montrer(1);
        } else {
            for (const qint32 code : std::as_const(tableau_contenus_session_precedante)) {
                montrer(code);
            }
        }
    }
    if (tabPages.maj_depuis_objectif) {
        tabPages.maj_depuis_objectif(source);
    }
}
