#pragma once

#include "pages/objective/globales_specifiques.h"

#include <QString>
#include <array>

// The rules of the objective that do not depend on the page's controls.
namespace ObjectiveRules {

using Cases = std::array<bool, globales_specifiques::k_nb_prescriptions>;

// The message that refuses an objective of that type with that many chosen prescriptions,
// "" when the objective is valid. Type 0 is always valid; types 1 and 2 need two prescriptions
// (for type 1 the coding prescription's own box counts).
QString messageInvalide(int objectifType, int nbPrescriptionsOui);

// The boxes of a mask of chosen prescriptions (bit k: prescription k), decoded from the highest
// index down as the revert ticks them. Bits above the tenth are ignored.
Cases casesDuMasque(int masque);

// The mask of the ticked boxes (0-1023).
int masqueDesCases(const Cases& cases);

// Families of prescription indices.
bool estEbu(int index);
bool estEcma(int index);
bool estFrance(int index);

} // namespace ObjectiveRules
