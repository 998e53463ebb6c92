/*
 * Resets the objective globals, then sets type, coding prescription and ticked boxes; the
 * summary's derivation runs last, after every box is set.
 */
#include "TestObjective.h"

#include "pages/objective/ResumeCaracteres.h"
#include "pages/objective/globales_specifiques.h"

void setObjective(int type, int unique, const QList<int>& chosen)
{
    namespace gs = globales_specifiques;
    gs::initialise();
    gs::Objectif_type = type;
    gs::Prescription_unique = unique;
    for (const int k : chosen) {
        gs::Prescriptions_oui_non[k] = true;
    }
    // A negative coding prescription, as type 2 uses, ticks no box.
    if ((type == 0 || type == 1) && unique >= 0) {
        gs::Prescriptions_oui_non[unique] = true;
    }
    ResumeCaracteres::appliqueAuxGlobales();
}
