#pragma once

#include "pages/classe_page.h"

class CrLabel;
class QPushButton;
class st_centre;
class st_lien;

// The state page (page code 7), over the whole main window: it explains saving the whole
// working state to a file and restoring it, offers both as buttons (the settings module does
// the work) and links back to the tab page left last. The self-training window's topic
// "Enregistrer l'état du logiciel" leads here, and so do the File menu's save and restore
// items while the self-training mode is on.
class cp_formation_memo : public classe_page
{
    Q_OBJECT

public:
    explicit cp_formation_memo(QWidget* parent = nullptr);

    // The explanation the page shows.
    static QString explication();

    CrLabel* st_titre;
    st_centre* st_message;
    QPushButton* bt_enregistrer;
    QPushButton* bt_restaurer;
    st_lien* lien_revenir;

    void bt_enregistrer_Action();
    void bt_restaurer_Action();
    void lien_revenir_Action();

protected:
    void init_formation_page(QString& texte_formation, QString& nom_documentation) override;

private:
    void st_message_Open();
};
