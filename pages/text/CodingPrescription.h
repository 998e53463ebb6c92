#pragma once

#include <QList>
#include <QtGlobal>

// The prescription with which a text is transcribed, read from the committed objective
// (globales_specifiques). The input check has made sure beforehand that every other
// prescription of the objective accepts the text; for the same Braille, the text is then also
// transcribed with each of the others, and must come out alike (AlikeTranscription).
class CodingPrescription
{
public:
    // One prescription, or one checked against others: the coding prescription itself.
    // Several prescriptions coded alike: 8 (French state code, Antoine digits) when chosen,
    // else 9 (Louis Braille digits) when chosen, else the lowest chosen. -1 when none is
    // chosen or the objective's type is none of these.
    static qint32 choisie();
    // The chosen prescriptions, ascending.
    static QList<qint32> choisies();
};
