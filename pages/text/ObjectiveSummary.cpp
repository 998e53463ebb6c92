/*
 * Builds the French summary of the objective shown on the coding page: texte picks a sentence by
 * objective type, and courant feeds it the type, the caption of the single prescription and the
 * count of accepting prescriptions held in globales_specifiques.
 */
#include "pages/text/ObjectiveSummary.h"

#include "pages/objective/PrescriptionTable.h"
#include "pages/objective/globales_specifiques.h"
#include "support/bibliotheque_v2.h"

QString ObjectiveSummary::texte(int type, const QString& libelle, int nb)
{
    const QString selon = QStringLiteral("selon la prescription : ") + bibliotheque_v2::eol(1);
    switch (type) {
    case 0:
        return selon + libelle;
    case 1:
        // nb counts the coding prescription itself, so nb 2 gives "une autre prescription" and nb
        // 3 gives "2 autres prescriptions".
        return selon + libelle + QStringLiteral(", ") + bibliotheque_v2::eol(1) +
               QStringLiteral("avec une information acceptable par ") +
               (nb == 2 ? QStringLiteral("une autre prescription")
                        : QString::number(nb - 1) + QStringLiteral(" autres prescriptions"));
    case 2:
        return QStringLiteral("répondant à ") + QString::number(nb) +
               QStringLiteral(" prescriptions");
    default:
        return QString();
    }
}

QString ObjectiveSummary::courant()
{
    namespace gs = globales_specifiques;
    return texte(gs::Objectif_type, PrescriptionTable::libelle(gs::Prescription_unique),
                 gs::Nb_prescriptions_oui);
}
