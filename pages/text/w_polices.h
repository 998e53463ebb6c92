#pragma once

#include "controls/w_secondaire.h"

#include <QString>
#include <QStringList>

class QPushButton;
class st_centre;

// The font window: everything the program does with its two Braille fonts on the computer.
// It tells whether fonts are installed, installs the missing ones into a fonts folder (the
// machine-wide one when it may be written, else the user's), or saves them into a folder the
// user chooses, and tells where the program installed them. The install question is put in
// this window itself; the other messages and the replace question go through the alert
// dialog. Desktop calls go through FontSystem.
//
// Folder paths end with "/". The window is made once, hidden, and only ever hidden again, so
// what it installed during the run is remembered until the program quits.
class w_polices : public w_secondaire
{
    Q_OBJECT

public:
    w_polices();

    QPushButton* bt_installer() const;
    QPushButton* bt_enregistrer() const;
    QPushButton* bt_annuler() const;
    st_centre* st_message() const;
    QWidget* canvas_logo() const;

    void bt_installer_Action();
    void bt_enregistrer_Action();
    void bt_annuler_Action();
    void st_message_Open();

    // True when every font of the list is installed or was installed by this window during
    // the run, or when the missing ones were installed now into sous_dossier_1 (and
    // sous_dossier_2 inside it) of a fonts folder, after the user agreed. False when no fonts
    // folder may be written, when the user cancels or saves the fonts elsewhere than in the
    // fonts folder itself, declines a replacement, or after an error (with its message).
    bool verifie_exporte_installe_polices(const QStringList& polices, const QString& sous_dossier_1,
                                          const QString& sous_dossier_2);
    // Writes the fonts into a folder the user chooses and shows that folder. True when every
    // font was written.
    bool exporte_polices(const QStringList& polices);
    // The folder of a fonts folder (machine-wide first, then the user's) plus the sub-folders
    // given, in which the font's file lies; "" when it lies in neither. With an empty font
    // name, that folder when it exists.
    QString path_dossier_polices(const QString& nom_police, const QString& sous_dossier_1,
                                 const QString& sous_dossier_2);
    // True when every font of the list is among the installed families; shows nothing.
    bool verifie_polices_au_lancement(const QStringList& polices);
    // Shows the folder in the desktop's file manager; where it cannot be shown, tells the user
    // which folder it is, so that the fonts in it can still be found.
    void montre_dossier(const QString& dossier);

    // The name of the button that ended the last question; emptied before each question.
    QString retour_operateur;

private:
    QString affiche_question(const QString& question);
    // Writes the font's bytes to the file, asking before replacing an existing one. On a
    // write error shows texte_erreur. True when the file was written.
    bool enregistre_fichier(const QString& nom_police, const QString& chemin,
                            const QString& texte_erreur);
    void validation(QWidget* controle);

    QStringList polices_installees_par_session;
};

// The single font window, made hidden on first use.
class w_polices& w_polices();
