#pragma once

#include "pages/classe_page.h"

#include <QList>
#include <QString>
#include <QStringList>

class CrLabel;
class QPushButton;
class RaisingPopupMenu;
class RaisingTextArea;
class ResultTextArea;
class st_lien;

// The text creation page (page code 1, the second tab): the user types, pastes or drops the
// text to code, may insert the EBU abbreviations of units and routes, and presses "Créer". The
// page checks every character against the committed objective and explains the first fault,
// has the engine transcribe the text with the coding prescription, and shows the cells as dot
// matrices or as text in one of the two Braille fonts, with advice for page-layout software.
// Above the input it summarises the objective, with two links back to the objective page.
//
// The engine's result (braille::tableau_matrices) is the page's only result state: every
// display is drawn again from it, so changing the display never transcribes again.
//
// What the shell calls: import_export_parametres (settings walk, after the objective page),
// montrer (each time the tab is shown), maj_objectif (when a valid objective is handed over).
// The links go through ShellPorts::showPage; the engine's questions through the alert dialog,
// as connected at start-up.
class csp_creer_un : public classe_page
{
    Q_OBJECT

public:
    explicit csp_creer_un(QWidget* parent = nullptr);

    // The page's controls, looked up by name.
    CrLabel* st_titre() const;
    QPushButton* bt_creer() const;
    RaisingTextArea* ch_entree() const;
    ResultTextArea* ch_sortie() const;
    RaisingPopupMenu* popup_affichage() const;
    CrLabel* st_resultat() const;
    CrLabel* st_sortie() const;
    QPushButton* bt_export() const;
    QPushButton* bt_voir() const;
    QPushButton* bt_abreviations() const;
    CrLabel* st_entree() const;
    st_lien* lien_objectif() const;
    CrLabel* st_objectif() const;
    st_lien* lien_caracteres() const;

    // Control handlers.
    void bt_creer_Action();
    void ch_entree_TextChange();
    void popup_affichage_Change();
    void st_sortie_Open();
    // Opens the abbreviation menu beside the button; true: the button's own menu stays shut.
    bool bt_abreviations_MouseDown(int x, int y);
    void lien_objectif_Action();
    void st_objectif_Open();
    void lien_caracteres_Action();

    // Moves the display row and the input between the page and the parameter dictionary
    // (section "unique", for both natures), then takes over the objective.
    void import_export_parametres(const QString& nature, const QString& sens);
    // Each time the tab is shown: checks the current display's font silently and redraws.
    void montrer();
    // Forgets the result: the engine's cells, the result area and the advice.
    void raz_sorties();
    // Takes over the objective when it differs from the one taken last: clears the result and
    // writes the summary.
    void maj_objectif();
    // Check and code for an objective of one prescription, checked against others or not.
    void code_un_verifie_ou_non_plusieurs();
    // The input check: true when every character may be coded; otherwise the faulty character
    // is selected, the fault explained in the alert dialog and the result emptied.
    bool verifie_entree();
    // Check and code for an objective of several prescriptions coded alike: the result shows
    // only when every chosen prescription writes the text with the same cells; otherwise the
    // first character they write apart is selected and explained, as a fault of the check.
    void code_plusieurs();

    // Saves the font of the current Braille display into a folder the user chooses.
    void bt_export_Action();
    // Opens the folder in which the program installed the font of the current Braille display.
    void bt_voir_Action();

    // The Braille font of the two Braille displays, set when such a display is accepted.
    QString police_braille;

protected:
    void init_formation_page(QString& texte_formation, QString& nom_documentation) override;
    void init_formation_controles() override;
    void Open() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <typename T> T* controle(const char* nom) const
    {
        return findChild<T*>(QString::fromLatin1(nom), Qt::FindDirectChildrenOnly);
    }

    void creeControles();
    void connecteControles();
    // Shows the engine's cells in the current display.
    void affiche();
    QString police_necessaire(int row) const;
    // Checks the font of the selected display and brings the page in line with the answer:
    // silently while the program changes its own controls, else with the font window's offer
    // to install it. A failed check goes back to the last display whose font passed.
    void maj_selon_polices();
    // Hides the two font buttons and redraws the self-training walk, which points at them.
    void cache_boutons_police();
    void menu_abreviations(int x, int y);
    // What follows the engine's answer to a transcription of the input.
    void termine_codage(qint32 resultat, const QString& trace);
    // Selects the character at a 1-based position of the input and explains the fault.
    void signale_defaut(qint32 position, const QString& message);
    void inserer_abreviation(const QString& abreviation, const QString& tags);

    int memo_popup_affichage = 0;
    QStringList abreviations_items;
    QStringList abreviations_tags;
    QList<int> abreviations_types;
    int memo_prescription_unique = 0;
    int memo_Recap_prescriptions_oui = 0;
    int memo_objectif_type = 0;

    bool creationEnCours = false;
};
