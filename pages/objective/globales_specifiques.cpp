/*
 * Defines the objective globals with the same start-up values that initialise() restores, so the
 * objective reads as type 0 with no prescription chosen both at launch and after a reset.
 */
#include "pages/objective/globales_specifiques.h"

namespace globales_specifiques {

int Objectif_type = 0;
int Prescription_unique = -1;
std::array<bool, k_nb_prescriptions> Prescriptions_oui_non{};
int Nb_prescriptions_oui = 0;
int Recap_prescriptions_oui = 0;
bool Prescription_ebu = false;
bool Prescription_ebu_sans = false;
bool Prescription_ecma = false;

void initialise()
{
    Objectif_type = 0;
    Prescription_unique = -1;
    // Clears all ten ticks; the derived count, mask and family flags below are zeroed to match
    // rather than recomputed.
    Prescriptions_oui_non.fill(false);
    Nb_prescriptions_oui = 0;
    Recap_prescriptions_oui = 0;
    Prescription_ebu = false;
    Prescription_ebu_sans = false;
    Prescription_ecma = false;
}

} // namespace globales_specifiques
