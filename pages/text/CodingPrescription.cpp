/*
 * Reads the committed objective's globals. choisies() lists the indices whose
 * Prescriptions_oui_non flag is set, in ascending order. choisie() returns Prescription_unique for
 * types 0 and 1, and for type 2 picks 8, else 9, else the lowest chosen.
 */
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
    const QList<qint32> chosen = choisies();
    if (chosen.contains(8)) {
        return 8;
    }
    if (chosen.contains(9)) {
        return 9;
    }
    return chosen.isEmpty() ? -1 : chosen.constFirst();
}

QList<qint32> CodingPrescription::choisies()
{
    namespace gs = globales_specifiques;
    QList<qint32> chosen;
    for (qint32 k = 0; k < static_cast<qint32>(gs::Prescriptions_oui_non.size()); ++k) {
        if (gs::Prescriptions_oui_non[k]) {
            chosen.append(k);
        }
    }
    return chosen;
}
