/*
 * Computes the usable-character summary from an objective value, without touching any widget.
 * calcule counts the ticked boxes and turns a multi-prescription objective with one ticked box
 * into a single-prescription one. It then sets the family flags, and one of three helpers chooses
 * the character boxes and the foot-note mention. Last, calcule builds the asterisk marks and the
 * signs list. objectifCourant reads the objective from globales_specifiques, and
 * appliqueAuxGlobales writes the derived count, mask and family flags back there.
 */
#include "pages/objective/ResumeCaracteres.h"

#include "engine/braille.h"

namespace {

using globales_specifiques::k_nb_prescriptions;

const QString k_libelle_majuscules_accentuees = QStringLiteral("majuscules accentuées");
const QString k_libelle_minuscules_accentuees = QStringLiteral("minuscules accentuées");
const QString k_marque = QStringLiteral("*");
const QString k_prefixe_signes = QStringLiteral("signes , : ; ");
const QString k_signes_vide = QStringLiteral("signes");
const QString k_autres_signes = QStringLiteral("et de nombreux autres");

// The index must lie within 0 to k_nb_prescriptions - 1.
bool coche(const ResumeCaracteres::Objectif& objectif, int index)
{
    return objectif.cases[static_cast<std::size_t>(index)];
}

bool uneCocheParmi(const ResumeCaracteres::Objectif& objectif, std::initializer_list<int> indices)
{
    for (int index : indices) {
        if (coche(objectif, index))
            return true;
    }
    return false;
}

} // namespace

QString ResumeCaracteres::texteMention(Mention mention)
{
    switch (mention) {
    case k_mention_pour_autant_un:
        return QStringLiteral(
            "* pour autant que le caractère figure dans l'alphabet de la langue choisie");
    case k_mention_pour_autant_plusieurs:
        return QStringLiteral(
            "* pour autant que le caractère figure dans tous les alphabets des langues choisies");
    case k_mention_sauf_hasard:
        return QStringLiteral("* sauf circonstances particulières");
    case k_mention_sans:
        break;
    }
    return QString();
}

ResumeCaracteres::Resultat ResumeCaracteres::calcule(const Objectif& objectif)
{
    Resultat r;

    // Recount: all ten boxes, also those hidden for a single prescription.
    int derniereCoche = -1;
    // Example: boxes 0 and 3 ticked give a count of 2, a mask of 1+8=9 and derniereCoche 3.
    for (int k = 0; k < k_nb_prescriptions; ++k) {
        if (coche(objectif, k)) {
            ++r.nbPrescriptionsOui;
            r.recapPrescriptionsOui += 1 << k;
            derniereCoche = k;
        }
    }

    // Effective type and prescription: several prescriptions with one chosen are that one.
    int typeEffectif = objectif.type;
    int prescription = objectif.prescriptionUnique;
    // Type 0 keeps its coding prescription whatever the boxes hold; the count and mask are still
    // recorded.
    if (objectif.type != 0) {
        if (r.nbPrescriptionsOui == 0) {
            // Nothing to describe: the families are cleared rather than left stale.
            r.vide = true;
            r.texteSignes = k_signes_vide;
            // This early return leaves every character flag false, the mention at k_mention_sans
            // and both accented texts unset.
            return r;
        }
        // Example: type 2 with only box 8 ticked is summarised as prescription 8 alone.
        if (r.nbPrescriptionsOui == 1) {
            typeEffectif = 0;
            prescription = derniereCoche;
        }
    }

    bool france = false;
    // For type 0 the families come from the single prescription; otherwise a family counts when
    // any of its boxes is ticked.
    if (typeEffectif == 0) {
        france = ObjectiveRules::estFrance(prescription);
        r.prescriptionEbu = ObjectiveRules::estEbu(prescription);
        r.prescriptionEbuSans = prescription == 1;
        r.prescriptionEcma = ObjectiveRules::estEcma(prescription);
        cochesTypeUnique(prescription, r);
    } else {
        france = uneCocheParmi(objectif, {8, 9});
        r.prescriptionEbu = uneCocheParmi(objectif, {0, 1});
        r.prescriptionEbuSans = coche(objectif, 1);
        r.prescriptionEcma = uneCocheParmi(objectif, {2, 3, 4, 5, 6, 7});
        if (typeEffectif == 1)
            cochesTypeUn(objectif, r);
        else
            cochesTypeDeux(objectif, france, r);
    }

    // Foot-note and marks.
    r.asterisqueVisible = r.mention != k_mention_sans;
    r.texteAsterisque = texteMention(r.mention);
    // The asterisk marks a label only when that label's box is ticked, except that
    // k_mention_sauf_hasard marks the lowercase label while its box is unticked.
    const bool marqueMaj = r.asterisqueVisible && r.majusculesAccentuees;
    const bool marqueMin =
        r.asterisqueVisible && (r.minusculesAccentuees || r.mention == k_mention_sauf_hasard);
    r.texteMajAccentuees = k_libelle_majuscules_accentuees + (marqueMaj ? k_marque : QString());
    r.texteMinAccentuees = k_libelle_minuscules_accentuees + (marqueMin ? k_marque : QString());

    // Every path that reaches here ticks the signs box; only the list varies.
    r.signes = true;
    r.listeSignes = signes(objectif, typeEffectif, france, r);
    r.texteSignes = k_prefixe_signes + r.listeSignes.join(QLatin1Char(' '));
    return r;
}

// Index 0 ticks every kind and needs no note; index 1 drops the accented letters; index 3 keeps
// only digits and lowercase; the French indices tick every kind with the one-language note.
void ResumeCaracteres::cochesTypeUnique(int prescription, Resultat& r)
{
    r.chiffres = true;
    r.minuscules = true;
    if (prescription == 0) {
        r.majuscules = r.majusculesAccentuees = r.minusculesAccentuees = true;
        r.mention = k_mention_sans;
    } else if (prescription == 1) {
        r.majuscules = true;
        r.mention = k_mention_sans;
    } else if (prescription == 3) {
        r.mention = k_mention_sans;
    } else if (ObjectiveRules::estFrance(prescription)) {
        r.majuscules = r.majusculesAccentuees = r.minusculesAccentuees = true;
        r.mention = k_mention_pour_autant_un;
    } else {
        // The other ECMA languages, and no prescription at all.
        r.minusculesAccentuees = true;
        r.mention = k_mention_pour_autant_un;
    }
}

void ResumeCaracteres::cochesTypeUn(const Objectif& objectif, Resultat& r)
{
    r.chiffres = true;
    r.minuscules = true;
    // ECMA turns capitals off; box 1 or ECMA turns accented capitals off; box 1 or box 3 turns
    // accented lowercase off. The note appears while either accented kind stays ticked.
    r.majuscules = !r.prescriptionEcma;
    r.majusculesAccentuees = !(coche(objectif, 1) || r.prescriptionEcma);
    r.minusculesAccentuees = !(coche(objectif, 1) || coche(objectif, 3));
    r.mention = r.majusculesAccentuees || r.minusculesAccentuees ? k_mention_pour_autant_plusieurs
                                                                 : k_mention_sans;
}

void ResumeCaracteres::cochesTypeDeux(const Objectif& objectif, bool france, Resultat& r)
{
    // Antoine digits are written apart from every other prescription's.
    r.chiffres = !coche(objectif, 8);
    r.minuscules = true;
    // Capitals are refused by ECMA, and give no common Braille for EBU with a French state code.
    r.majuscules = !r.prescriptionEcma && !(r.prescriptionEbu && france);
    // The lowercase branch runs second, so a mention it sets replaces the one set for capitals;
    // with only French boxes ticked, the final note is k_mention_pour_autant_un. With EBU ticked,
    // neither branch sets a mention.
    if (r.prescriptionEbu || r.prescriptionEcma) {
        r.majusculesAccentuees = false;
    } else {
        r.majusculesAccentuees = true;
        r.mention = k_mention_pour_autant_plusieurs;
    }
    if (r.prescriptionEbu || coche(objectif, 3)) {
        r.minusculesAccentuees = false;
    } else if (r.prescriptionEcma) {
        r.minusculesAccentuees = false;
        r.mention = k_mention_sauf_hasard;
    } else {
        r.minusculesAccentuees = true;
        r.mention = k_mention_pour_autant_un;
    }
}

QStringList ResumeCaracteres::signes(const Objectif& objectif, int typeEffectif, bool france,
                                     const Resultat& r)
{
    // Example, type 2 with boxes 3 and 8: "." stays only if both encode it alike; "-", "/", "%",
    // "‰", the brackets and the closing words are all dropped, because ECMA and box 3 are present.
    const bool plusieurs = typeEffectif == 2;
    const bool ebu = r.prescriptionEbu;
    const bool ecma = r.prescriptionEcma;
    QStringList liste;
    if (!plusieurs || memesCellules(objectif, U'.'))
        liste << QStringLiteral(".");
    if (!ecma)
        liste << QStringLiteral("-");
    if (!plusieurs || !uneCocheParmi(objectif, {2, 3, 4}))
        liste << QStringLiteral("/");
    if (!ebu && !(plusieurs && ecma && uneCocheParmi(objectif, {8, 9, 2, 3, 4})))
        liste << QStringLiteral("%");
    if (!ebu && !(plusieurs && ecma && uneCocheParmi(objectif, {8, 9, 2, 3, 4, 5})))
        liste << QStringLiteral("‰");
    if (!ecma && !(plusieurs && ebu && france))
        liste << QStringLiteral("(") << QStringLiteral(")");
    if (!ebu && !ecma)
        liste << k_autres_signes;
    return liste;
}

bool ResumeCaracteres::memesCellules(const Objectif& objectif, char32_t caractere)
{
    // Compares the character's cells under each ticked prescription; a prescription without cells,
    // or cells that differ from the first ones, gives false, and no ticked box at all gives true.
    QString premieres;
    bool premiere = true;
    for (int k = 0; k < k_nb_prescriptions; ++k) {
        if (!coche(objectif, k))
            continue;
        const QString cellules = braille::unicode_to_matrice(k, static_cast<qint32>(caractere));
        if (cellules.isEmpty())
            return false;
        if (premiere) {
            premieres = cellules;
            premiere = false;
        } else if (cellules != premieres) {
            return false;
        }
    }
    return true;
}

ResumeCaracteres::Objectif ResumeCaracteres::objectifCourant()
{
    Objectif objectif;
    objectif.type = globales_specifiques::Objectif_type;
    objectif.prescriptionUnique = globales_specifiques::Prescription_unique;
    objectif.cases = globales_specifiques::Prescriptions_oui_non;
    return objectif;
}

ResumeCaracteres::Resultat ResumeCaracteres::appliqueAuxGlobales()
{
    // Reads and writes the same globals in one step, so the derived globals match the objective
    // just summarised.
    const Resultat r = calcule(objectifCourant());
    globales_specifiques::Nb_prescriptions_oui = r.nbPrescriptionsOui;
    globales_specifiques::Recap_prescriptions_oui = r.recapPrescriptionsOui;
    globales_specifiques::Prescription_ebu = r.prescriptionEbu;
    globales_specifiques::Prescription_ebu_sans = r.prescriptionEbuSans;
    globales_specifiques::Prescription_ecma = r.prescriptionEcma;
    return r;
}
