#pragma once

#include "controls/textfield_saisie.h"

// The entry of a positive decimal number: digits with at most one separator ("," or "."),
// and no more digits before and after it than its two limits allow. After every change, a
// text that is not a number brings a message and a number with too many digits one beep, and
// the field goes back to its last accepted text and selection. Users hear only of accepted
// changes, through TextChange.
class textfield_reel_positif : public textfield_saisie
{
    Q_OBJECT

public:
    explicit textfield_reel_positif(QWidget* parent = nullptr);

    int nb_maxi_chiffres_entiers = 12; // digits before the separator
    int nb_maxi_chiffes_decimaux = 12; // digits after it

    // The number the text holds ("," read as "."); 0 when none.
    double valeur() const;

protected:
    void textChangeEvent() override;

private:
    void revenir();

    // The last accepted text and the selection that went with it.
    QString ancienne_valeur;
    int memo_selstart = 0;
    int memo_sellength = 0;
};
