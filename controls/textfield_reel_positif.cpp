#include "controls/textfield_reel_positif.h"

#include "controls/w_alerte.h"
#include "support/bibliotheque_v2.h"

textfield_reel_positif::textfield_reel_positif(QWidget* parent) : textfield_saisie(parent) {}

double textfield_reel_positif::valeur() const
{
    return bibliotheque_v2::string_to_double(text());
}

void textfield_reel_positif::textChangeEvent()
{
    int integerDigits = 0;
    int decimalDigits = 0;
    int separators = 0;
    bool foreign = false;
    for (const QChar character : text()) {
        if (character >= QLatin1Char('0') && character <= QLatin1Char('9')) {
            ++(separators == 0 ? integerDigits : decimalDigits);
        } else if (character == QLatin1Char(',') || character == QLatin1Char('.')) {
            ++separators;
        } else {
            foreign = true;
        }
    }
    if (foreign || separators > 1) {
        // The field may belong to the alert dialog itself (its number entry): the complaint
        // then goes through the second dialog.
        w_alerte::availableInstance().message(
            QStringLiteral("Ce champ n'accepte qu'un nombre\u00A0!"), QString(), 0);
        revenir();
        return;
    }
    if (integerDigits > nb_maxi_chiffres_entiers || decimalDigits > nb_maxi_chiffes_decimaux) {
        bibliotheque_v2::bip(1);
        revenir();
        return;
    }
    ancienne_valeur = text();
    memo_selstart = selStart();
    memo_sellength = selLength();
    textfield_saisie::textChangeEvent();
}

void textfield_reel_positif::revenir()
{
    // Setting the text back is a change that passes the check, which would save the selection
    // it leaves: the one saved with the last accepted change is put back and kept.
    const int start = memo_selstart;
    const int length = memo_sellength;
    setText(ancienne_valeur);
    setSelStart(start);
    setSelLength(length);
    memo_selstart = start;
    memo_sellength = length;
}
