#pragma once

#include <array>

// The objective: for which Braille prescriptions a text is to be coded. Only the objective page
// writes it; the text page reads it to check, code and summarise a text.
//
// Prescription indices: 0 EBU with accents, 1 EBU without accents (the EBU family), 2 to 7
// ECMA/IADD/BANA German, English, Spanish, French, Italian, Dutch (the ECMA family), 8 and 9 the
// French state code with Antoine or Louis Braille digits; -1 none. Bit k of a mask stands for
// index k.
namespace globales_specifiques {

inline constexpr int k_nb_prescriptions = 10;

// 0: one prescription, coded independently of the others; 1: one coding prescription whose text
// the other ticked prescriptions must also accept; 2: several prescriptions coded alike.
extern int Objectif_type;

// The coding prescription (0-9), -1 while none was ever chosen. Kept while the type is 2.
extern int Prescription_unique;

// Element k: the box of prescription k is ticked. Counts also while the boxes are hidden (type 0).
extern std::array<bool, k_nb_prescriptions> Prescriptions_oui_non;

// Derived by the objective page's summary after every change and at the end of every restore.
extern int Nb_prescriptions_oui;
extern int Recap_prescriptions_oui; // 0-1023
extern bool Prescription_ebu;
extern bool Prescription_ebu_sans;
extern bool Prescription_ecma;

// Sets every value to its start-up value (no prescription chosen, type 0).
void initialise();

} // namespace globales_specifiques
