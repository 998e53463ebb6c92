/*
 * Defines the two program-wide counters, both starting at zero.
 */
#include "pages/globales_generiques.h"

namespace globales_generiques {

int Changement_interne = 0;
int Stade_debug = 0;

} // namespace globales_generiques
