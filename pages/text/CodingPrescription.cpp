#include "pages/text/CodingPrescription.h"

#include "pages/objective/globales_specifiques.h"

qint32 CodingPrescription::choisie()
{
    namespace gs = globales_specifiques;
    if (gs::Objectif_type == 0 || gs::Objectif_type == 1) {
        return gs::Prescription_unique;
    }
    if (gs::Objectif_type != 2) {
        return -1;
    }
    const auto chosen = [](qint32 k) {
        return k < static_cast<qint32>(gs::Prescriptions_oui_non.size()) &&
               gs::Prescriptions_oui_non[k];
    };
    if (chosen(8)) {
        return 8;
    }
    if (chosen(9)) {
        return 9;
    }
    for (qint32 k = 0; k < static_cast<qint32>(gs::Prescriptions_oui_non.size()); ++k) {
        if (chosen(k)) {
            return k;
        }
    }
    return -1;
}
