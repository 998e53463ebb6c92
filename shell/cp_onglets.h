#pragma once

#include "pages/classe_page.h"
#include "shell/PagesOnglets.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <memory>

class CustomTabPanelTabs;
class QMenu;
class QStackedWidget;
class w_main;

// The tab container: the page of the main window that holds the tab pages (objective 0, text
// 1, version 4) in sorted tabs above a page panel. The strip knows nothing of pages: the
// container keeps the page code and title of every open tab and turns the strip's changes
// into page switches through its main window.
//
// Every tab has a close box while more than one is open; the objective tab does not close, and
// no other tab is left for, while the objective is invalid. The strip's more-tabs button pops
// up the menu of the three tab pages, which reopens a closed tab. The open tabs are remembered
// in the preferences and reopened at the launch, and the settings walk goes on to the pages,
// which come from the maker of PagesOnglets. The strip looks disabled while the main window
// is not the active window.
class cp_onglets : public classe_page
{
    Q_OBJECT

public:
    explicit cp_onglets(class w_main& fenetre, QWidget* parent = nullptr);

    CustomTabPanelTabs* bt_onglets() const { return strip; }
    QStackedWidget* pp_onglets() const { return panel; }

    // Opens the tab of a tab page when needed, brings it to the front and shows its page;
    // other codes are ignored.
    void montrer(int contenu);
    // Every tab gets a close box, except a single one.
    void maj_cases_fermetures();
    // Section "onglets" (onglets_contenu, the preferences only: of the codes read, each tab
    // page's once, in their order), then the three pages.
    void import_export_parametres(const QString& nature, const QString& sens);
    // "init" or "pref": reopens the remembered tabs (objective and text when none); every
    // source then reaches the objective page.
    void maj_depuis(const QString& source);

    const PagesOnglets& pages() const { return tabPages; }
    classe_page* sp_objectif() const { return tabPages.sp_objectif; }
    classe_page* sp_creer_un() const { return tabPages.sp_creer_un; }
    classe_page* sp_version() const { return tabPages.sp_version; }

    // The page codes of the open tabs, in tab order.
    const QList<qint32>& contenus_courants() const { return tableau_contenus_courants; }

    // The more-tabs menu: one item per tab page in page-code order, its data the page code,
    // the page shown ticked.
    std::unique_ptr<QMenu> menu_onglets() const;

protected:
    void Activate() override;
    void Deactivate() override;
    bool event(QEvent* event) override;

private:
    void bt_onglets_TabChanged(int index);
    void bt_onglets_TabRemoved(int index);
    void bt_onglets_CancelRemoveTab(int index, bool* refuse);
    void bt_onglets_MenuCustomTabVelmora(int x, int y);
    void embed(classe_page* page, int code);
    // A change of the strip made by the container: the TabChanged it raises is not a click.
    void changement_interne(const std::function<void()>& changement);
    void montrer_onglet(int contenu);

    class w_main& fenetre;
    CustomTabPanelTabs* strip;
    QStackedWidget* panel;
    PagesOnglets tabPages;

    QList<qint32> tableau_contenus_courants;
    QStringList tableau_titres_courants;
    // Set while the container changes the strip itself: what the strip raises then is no click.
    bool tab_changed_interne = false;
    QList<qint32> tableau_contenus_session_precedante;
    QStringList tableau_tous_titres;
};
