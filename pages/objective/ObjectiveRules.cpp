/*
 * Implements the objective's validity messages, the conversion between the ten-box array and its
 * bit mask, and the index ranges of the three prescription families.
 */
#include "pages/objective/ObjectiveRules.h"

namespace ObjectiveRules {
namespace {

const QString k_invalide_type_1 = QStringLiteral(
    "L'objectif saisi n'est pas valide !\r\rEn plus de la prescription qui servira à coder le "
    "texte, il faut définir les prescriptions pour lesquelles ce texte sera vérifié !");
const QString k_invalide_type_2 =
    QStringLiteral("L'objectif saisi n'est pas valide !\r\rVous devez définir au moins deux "
                   "prescriptions pour lesquelles le texte sera vérifié et codé !");

} // namespace

QString messageInvalide(int objectifType, int nbPrescriptionsOui)
{
    // Only types 1 and 2 are checked; any other type, and any count of two or more, gives an empty
    // string.
    if (objectifType == 1 && nbPrescriptionsOui < 2)
        return k_invalide_type_1;
    if (objectifType == 2 && nbPrescriptionsOui < 2)
        return k_invalide_type_2;
    return QString();
}

Cases casesDuMasque(int masque)
{
    Cases cases{};
    // Bits above k_nb_prescriptions are cleared first. Example with ten prescriptions and mask 5:
    // the weights run from 512 down to 1, only 4 and 1 fit, so boxes 2 and 0 are ticked.
    int reste = masque & ((1 << globales_specifiques::k_nb_prescriptions) - 1);
    int poids = 1 << (globales_specifiques::k_nb_prescriptions - 1);
    for (int k = globales_specifiques::k_nb_prescriptions - 1; k >= 0; --k) {
        cases[static_cast<std::size_t>(k)] = poids <= reste;
        if (poids <= reste)
            reste -= poids;
        poids /= 2;
    }
    return cases;
}

int masqueDesCases(const Cases& cases)
{
    int masque = 0;
    // The inverse of casesDuMasque: box k adds 2 to the power k, so boxes 0 and 3 give 9.
    for (int k = 0; k < globales_specifiques::k_nb_prescriptions; ++k) {
        if (cases[static_cast<std::size_t>(k)])
            masque += 1 << k;
    }
    return masque;
}

bool estEbu(int index)
{
    return index == 0 || index == 1;
}

bool estEcma(int index)
{
    return index >= 2 && index <= 7;
}

bool estFrance(int index)
{
    return index == 8 || index == 9;
}

} // namespace ObjectiveRules
