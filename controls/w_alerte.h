#pragma once

#include "controls/w_secondaire.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QStringList>
#include <optional>

class AlertResponder;
enum class AlertOperation;
class QLabel;
class QPushButton;
class RaisingCheckBox;
class RaisingTextArea;
class st_bas;
class st_centre;
class textfield_reel_positif;

// The one dialog through which the program speaks to the user: messages, OK/cancel
// questions, questions with two or three answers, and a few entry and link variants. A call
// configures the window, shows it modally centred over the main window and returns once one
// of its controls has answered; Escape and the window manager's close end nothing. The
// message's text can be selected with the mouse (an address it gives, for instance) without
// taking the keys from the buttons, which keep the focus; Ctrl+C copies the selection, or the
// whole message when nothing is selected.
//
// Any message or question may carry a key (clef): the dialog then offers a "ne plus afficher"
// box, and a ticked box silences that key, compared without regard to letter case, until the
// program quits (nothing is saved). A silenced message or OK/cancel question is still shown
// while the self-training window is visible (ShellPorts).
//
// Tests answer it through an AlertResponder instead of showing it.
class w_alerte : public w_secondaire
{
    Q_OBJECT

public:
    w_alerte();

    // texte with "OK". Silenced: nb_bips beeps instead, nothing shown.
    void message(const QString& texte, const QString& clef, int nb_bips);
    // texte with "OK" (true, also Return) and "Annuler" (false). Silenced: nb_bips beeps and
    // reponse_defaut.
    bool proposition_ok_annuler(const QString& texte, const QString& clef, bool reponse_defaut,
                                int nb_bips);
    // texte with buttons bouton1, bouton2 and, when not empty, bouton3, right to left; returns
    // the caption chosen (bouton1 for Return). Silenced: "" at once, no beep, even during
    // self-training.
    QString proposition_multi_boutons(const QString& texte, const QString& bouton1,
                                      const QString& bouton2, const QString& bouton3,
                                      const QString& clef);

    // texte with one button and a link; returns bouton or lien (bouton for Return), "" when
    // the showing ended otherwise. A silenced key returns "" at once.
    QString proposition_bouton_lien(const QString& texte, const QString& bouton,
                                    const QString& lien, const QString& clef);
    // texte with two buttons and a link; returns the caption chosen (bouton1 for Return).
    QString proposition_2_boutons_lien(const QString& texte, const QString& bouton1,
                                       const QString& bouton2, const QString& lien);
    // texte above an editable text area holding chaine, with "OK" and "Annuler". True for
    // "OK" (or Return), chaine then holding the edited text; false leaves chaine unchanged.
    bool saisie_texte(const QString& texte, QString& chaine);
    // texte above a whole-number field starting with chaine, else with nombre when it is not
    // 0, with "OK" and "Annuler". True for "OK" (or Return), chaine and nombre then holding
    // the field's text and value; false leaves both unchanged.
    bool saisie_nombre(const QString& texte, double& nombre, QString& chaine);
    // texte alone, without any button, shown modeless; returns at once. The notice stays up
    // until the dialog is hidden or used again.
    void attente(const QString& texte);

    // The shared dialog while it is free. While one of its calls is in progress, a second
    // dialog kept for that purpose, so that a message raised from inside the call (the number
    // entry's complaint) never reconfigures the dialog in use.
    static w_alerte& availableInstance();
    // A call of this dialog is being configured, shown or answered.
    bool isBusy() const { return busyDepth > 0; }

protected:
    void returnPressed() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class AlertResponder;

    // Marks the dialog busy for the whole of one call.
    struct BusyScope
    {
        explicit BusyScope(w_alerte& dialog) : dialog(dialog) { ++dialog.busyDepth; }
        ~BusyScope() { --dialog.busyDepth; }
        w_alerte& dialog;
    };

    // Resets the row of answer controls and the window's width for a new showing.
    void initialise_boutons();
    // Captions, sizes, places and shows one answer control (or the box) in the answer row,
    // widening the window when the row does not fit.
    void ajoute_controle(QWidget* controle, const QString& libelle);
    // Records the answer and hides the dialog, which ends the showing.
    void validation(QWidget* controle);

    void cb_ne_plus_Action();
    // Sets the box without touching the silenced keys, then makes clef the box's key.
    void setBox(const QString& clef, bool ticked);
    bool isSilenced(const QString& clef) const;
    void setMessage(const QString& texte);
    // Moves the lower canvas into the message's place, height high, and the message canvas
    // out of sight; gives back the lower canvas's former top and height.
    QRect raiseLowerMessage(int height);
    void restoreMessages(const QRect& lowerBefore);
    // retour_operateur as the caption of the control that answered, "" for none.
    QString answeredCaption() const;
    using Answer = QPair<QWidget*, QString>;
    // For a keyed message or OK/cancel question: the state its "ne plus afficher" box shows
    // with, or none when the key is silenced, after giving the beeps in its place. While the
    // self-training window is shown a silenced key is shown anyway, its box ticked.
    std::optional<bool> boxStateOrSilenced(const QString& clef, int nb_bips);
    // Sets the answer row (the answers right to left, then the box when there is a key) and
    // the message, and shows the dialog until one of them answers.
    void showWith(int recordedCall, const QString& texte, const QList<Answer>& answers,
                  const QString& clef, bool boxTicked, const QString& boxCaption);
    // Records the call for the test responder, if one is installed; -1 otherwise.
    int recordCall(AlertOperation operation, const QString& texte, const QStringList& captions,
                   const QString& clef, int nb_bips);
    // Shows the dialog modally, or hands the showing to the test responder.
    void present(int recordedCall);
    // The responder's typing into the entry field of the showing, if it has one.
    void typeEntry(const QString& text);
    void widen(int pixels);
    // An entry in use is editable and takes the focus by Tab; otherwise it is read-only and
    // out of the focus chain, and gives up the focus to the first answer.
    template <class Entry> void setEntryEditable(Entry* entry, bool editable);

    void setLinkColor(QRgb rgb);

    QPushButton* bt_un;
    QPushButton* bt_deux;
    QPushButton* bt_trois;
    RaisingCheckBox* cb_ne_plus;
    QLabel* lien_un;
    QLabel* canvas_logo;
    RaisingTextArea* ch_texte;
    st_bas* st_message_bas;
    st_centre* st_message_centre;
    textfield_reel_positif* ch_nombre;

    QStringList clefs_consigne;
    QString clef_consigne_courante;
    int largeur_initiale_fenetre;
    QList<QWidget*> controles;
    QStringList libelles; // the captions of controles, as given
    int retour_operateur = 0;
    int busyDepth = 0;

    static AlertResponder* responder;
};

// The single alert dialog, made hidden on first use.
class w_alerte& w_alerte();
