#pragma once

#include <QString>

// The summary of the objective shown above the input: the coding prescription and how many
// other prescriptions must accept the text, or how many must give the same Braille.
class ObjectiveSummary
{
public:
    // type 0: one prescription, named by libelle; 1: libelle and nb - 1 other prescriptions;
    // 2: nb prescriptions coded alike (libelle unused). "" for any other type.
    static QString texte(int type, const QString& libelle, int nb);
    // The summary of the objective in globales_specifiques, the coding prescription named by
    // its caption on the objective page.
    static QString courant();
};
