#pragma once

#include "pages/classe_page.h"

#include <QRect>

class CrLabel;
class QPushButton;
class RaisingCheckBox;
class st_centre;
class st_lien;

// The welcome page (page code 5), over the whole main window. It presents the program's two
// ways of working and has three modes: 0 the choice between them (buttons "Mode
// d'autoformation" and "Mode expert", the link to the version history), 1 self-training
// chosen and 2 expert chosen (each with its "OK"). The box "ne pas afficher au démarrage",
// which the preferences keep and the launch reads to skip the page, is mirrored in the
// self-training window. Each time the main window becomes the active window again, the
// current mode's texts and controls are applied anew.
class cp_accueil : public classe_page
{
    Q_OBJECT

public:
    explicit cp_accueil(QWidget* parent = nullptr);

    // Section "accueil", the preferences only: the box under accueil_bt_lancement.
    void import_export_parametres(const QString& nature, const QString& sens);

    void selectionne_init();
    void selectionne_formation();
    void selectionne_expert();
    // The mode shown: 0 choice, 1 self-training, 2 expert.
    int mode() const { return stade; }

    // The title and body of a mode.
    static QString titre(int mode);
    static QString corps(int mode);
    // The message of "OK" in self-training mode, also the page's self-training text.
    static QString message_formation_accueil();

    QPushButton* bt_formation;
    st_centre* st_message;
    CrLabel* st_titre;
    RaisingCheckBox* bt_lancement;
    QPushButton* bt_expert;
    QPushButton* bt_ok;
    st_lien* lien_maj;

    // A box "ne pas afficher au démarrage" at that place: the page's own and the
    // self-training window's copy, which raise their action only on a real change.
    static RaisingCheckBox* case_lancement(QWidget* parent, const QRect& place);

    void bt_formation_Action();
    void bt_expert_Action();
    void bt_ok_Action();
    void lien_maj_Action();

signals:
    // bt_lancement's action, for the self-training window's copy to follow.
    void bt_lancement_Action(bool valeur);

protected:
    void init_formation_page(QString& texte_formation, QString& nom_documentation) override;
    void Open() override;
    void Activate() override;

private:
    void selectionne(int mode);
    void st_message_Open();

    int stade = 0;
};
