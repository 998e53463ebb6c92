#pragma once

#include "pages/objective/ObjectiveRules.h"

#include <QString>
#include <QStringList>
#include <optional>

// The usable-character summary of an objective: how many prescriptions are chosen, their mask,
// the families concerned, and what the objective page's group "Caractères utilisables" shows
// (the six read-only boxes, the two accented-letter labels, the signs list and the foot-note).
class ResumeCaracteres
{
public:
    // The foot-notes that qualify the accented letters.
    enum Mention
    {
        k_mention_sans = 0, // no foot-note
        k_mention_pour_autant_un = 1,
        k_mention_pour_autant_plusieurs = 2,
        k_mention_sauf_hasard = 3,
    };

    struct Objectif
    {
        int type = 0;                  // Objectif_type
        int prescriptionUnique = -1;   // Prescription_unique
        ObjectiveRules::Cases cases{}; // Prescriptions_oui_non
    };

    // What the summary derives and shows.
    struct Resultat
    {
        int nbPrescriptionsOui = 0;
        int recapPrescriptionsOui = 0;
        bool prescriptionEbu = false;
        bool prescriptionEbuSans = false;
        bool prescriptionEcma = false;

        // Several prescriptions asked for and none chosen: every box unticked, no foot-note,
        // and the accented labels keep their texts.
        bool vide = false;
        bool chiffres = false;
        bool minuscules = false;
        bool majuscules = false;
        bool majusculesAccentuees = false;
        bool minusculesAccentuees = false;
        bool signes = false;
        Mention mention = k_mention_sans;
        QStringList listeSignes;
        QString texteSignes;                       // st_signes
        std::optional<QString> texteMajAccentuees; // st_majuscules_accentuees; none: keep
        std::optional<QString> texteMinAccentuees; // st_minuscules_accentuees; none: keep
        bool asterisqueVisible = false;            // st_asterisque shown
        QString texteAsterisque;                   // its text while shown
    };

    static Resultat calcule(const Objectif& objectif);

    // The objective as the objective globals hold it.
    static Objectif objectifCourant();
    // Computes the summary of the objective globals and writes the derived ones back.
    static Resultat appliqueAuxGlobales();

    // The foot-note of a mention; "" for k_mention_sans.
    static QString texteMention(Mention mention);

private:
    static void cochesTypeUnique(int prescription, Resultat& r);
    static void cochesTypeUn(const Objectif& objectif, Resultat& r);
    static void cochesTypeDeux(const Objectif& objectif, bool france, Resultat& r);
    static QStringList signes(const Objectif& objectif, int typeEffectif, bool france,
                              const Resultat& r);
    static bool memesCellules(const Objectif& objectif, char32_t caractere);
};
