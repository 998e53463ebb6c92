#pragma once

#include "pages/classe_page.h"

#include <QPointer>

class CrLabel;
class QCheckBox;
class QCloseEvent;
class QGroupBox;
class QPushButton;
class RaisingCheckBox;
class RaisingPopupMenu;
class st_lien;

// The objective page (page code 0): the user states for which Braille prescriptions a text is
// to be coded, and sees which kinds of characters may then be used. The page keeps the
// program-wide objective (globales_specifiques) in step with its controls, validates the
// objective when it is left, commits a valid one and reverts to the committed one, and saves
// and restores it with the settings.
//
// What the shell wires: the tab container creates the single page, calls ouvrir() once, and
// calls import_export_parametres, maj_depuis and teste_valide_saisie; the page reaches the
// main window's page switch and the self-training window through ShellPorts.
class csp_objectif : public classe_page
{
    Q_OBJECT

public:
    explicit csp_objectif(QWidget* parent = nullptr);

    // The controls, looked up by name.
    QGroupBox* gb_utilisables() const;
    QCheckBox* cb_chiffres() const;
    CrLabel* st_chiffres() const;
    QCheckBox* cb_minuscules() const;
    CrLabel* st_minuscules() const;
    QCheckBox* cb_majuscules() const;
    CrLabel* st_majuscules() const;
    QCheckBox* cb_minuscules_accentuees() const;
    CrLabel* st_minuscules_accentuees() const;
    QCheckBox* cb_majuscules_accentuees() const;
    CrLabel* st_majuscules_accentuees() const;
    QCheckBox* cb_signes() const;
    CrLabel* st_signes() const;
    CrLabel* st_asterisque() const;
    QGroupBox* gb_prescriptions() const;
    RaisingCheckBox* cb_france_louis() const;
    RaisingCheckBox* cb_france_antoine() const;
    RaisingCheckBox* cb_ecma_anglais() const;
    RaisingCheckBox* cb_ecma_espagnol() const;
    RaisingCheckBox* cb_ecma_francais() const;
    RaisingCheckBox* cb_ecma_allemand() const;
    RaisingCheckBox* cb_ecma_italien() const;
    RaisingCheckBox* cb_ecma_neerlandais() const;
    RaisingCheckBox* cb_ebu_avec() const;
    RaisingCheckBox* cb_ebu_sans() const;
    CrLabel* st_titre() const;
    RaisingPopupMenu* popup_prescription_unique_multiple() const;
    st_lien* lien_prescription() const;
    RaisingPopupMenu* popup_sans_avec_controles() const;
    RaisingPopupMenu* popup_prescription_unique() const;
    CrLabel* st_creer() const;
    st_lien* lien_creer_texte() const;
    QPushButton* bt_ok() const;
    QPushButton* bt_enregistrer() const;
    QPushButton* bt_restaurer() const;
    QPushButton* bt_annuler() const;

    // The box of a prescription index (0-9); none outside.
    RaisingCheckBox* case_prescription(int index) const;

    // Moves the objective between the boxes and popups and the parameter dictionary: nature
    // "init" or "memo", direction "export" or "import". An import rebuilds the objective
    // globals and the summary but validates nothing, except that the objective of the
    // preferences read at launch becomes the committed one when it is valid.
    virtual void import_export_parametres(const QString& nature, const QString& sens);
    // True when the objective is valid. fermeture false: a valid objective is committed, an
    // invalid one reported; fermeture true: an invalid one is reverted silently.
    virtual bool teste_valide_saisie(bool fermeture);
    // Why the objective as the globals hold it cannot be used; "" when it can.
    QString message_invalide() const;
    // Called after settings were read ("init", "pref" or "memo"). After a state or objective
    // file ("memo") whose objective is invalid, the page has the main window show it and
    // explains the fault as its validation does.
    virtual void maj_depuis(const QString& source);
    // Shows or hides the ten prescription boxes and their group, without moving them.
    void gb_prescriptions_visible(bool visible);

protected:
    void init_formation_page(QString& texte_formation, QString& nom_documentation) override;
    void init_formation_controles() override;
    void Open() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void creeControles();
    void ordreTabulation();

    void st_asterisque_Open();
    void popup_prescription_unique_multiple_Change();
    void lien_prescription_Action();
    void popup_sans_avec_controles_Change();
    void popup_prescription_unique_Open();
    void popup_prescription_unique_Change();
    void lien_creer_texte_Action();
    void bt_ok_Action();
    void bt_enregistrer_Action();
    void bt_restaurer_Action();
    void bt_annuler_Action();

    void affecte_caracteres_utilisables();
    void action_checkbox(int prescription, bool coche);
    void re_init();
    void maj_memos();
    void annule_saisie();
    void disable_checkbox_prescription_unique();
    int index_de_case(const RaisingCheckBox* cases) const;

    template <typename T> T* controle(const char* nom) const;

    QPointer<RaisingCheckBox> memo_cb_disabled;
    int memo_Recap_prescriptions_oui = 0;
    int memo_popup_prescription_unique_multiple = 0;
    int memo_popup_prescription_unique = 0;
    int memo_popup_sans_avec_controles = 0;
    // The preferences read at launch have been imported.
    bool preferencesLues = false;
};
