#pragma once

#include <QString>

// The ten prescriptions as the objective page offers them: each has a check box and a row of
// the coding-prescription popup menu, which share one caption. The popup rows stand in the order
// 8, 9, 2 to 7, 0, 1; the chosen prescription is always read from the row's index tag.
namespace PrescriptionTable {

struct Prescription
{
    int index;           // prescription index, the popup row's tag
    const char* nomCase; // object name of the prescription's check box
    const char* libelle; // caption of the box and text of the popup row (UTF-8)
};

inline constexpr int k_nb_rangs = 10;

// The popup rows, in row order.
const Prescription& rang(int rangPopup);

// Caption of a prescription index; empty outside 0-9.
QString libelle(int index);

// Object name of the check box of a prescription index; empty outside 0-9.
QString nomCase(int index);

// Row of the coding-prescription popup that carries the index; -1 outside 0-9.
int rangDeIndex(int index);

} // namespace PrescriptionTable
