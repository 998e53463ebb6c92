/*
 * Scans a text one code point at a time and stops at the first character the committed objective
 * refuses, giving its 1-based position and a French message. The character's class (accented
 * capital, accented lowercase, ligature, or its own code) picks the test. ASCII lowercase letters
 * pass untested. Capitals, digits and percent signs are judged by the objective's flags and chosen
 * prescriptions, ligatures by running the engine, and anything else by the cells each prescription
 * gives it. Objective::current() snapshots the globals once per call, and the texte_non_* builders
 * reassemble the same text pieces the scan uses.
 */
#include "pages/text/InputCheck.h"

#include "engine/braille.h"
#include "pages/objective/ObjectiveRules.h"
#include "pages/objective/globales_specifiques.h"
#include "pages/text/CodingPrescription.h"
#include "platform/CodePoints.h"
#include "support/bibliotheque_v2.h"

#include <QList>
#include <QStringList>
#include <algorithm>

namespace {

// The objective as the check reads it.
struct Objective
{
    // The tests branch on types 0, 1 and 2. Type 0 consults only unique, and only type 2 requires
    // identical cells across the chosen prescriptions.
    int type = 0;
    qint32 unique = -1;
    QList<qint32> chosen; // ascending
    bool ebu = false;
    bool ebuSans = false;
    bool ecma = false;

    static Objective current()
    {
        namespace gs = globales_specifiques;
        Objective objective;
        objective.type = gs::Objectif_type;
        objective.unique = gs::Prescription_unique;
        objective.chosen = CodingPrescription::choisies();
        objective.ebu = gs::Prescription_ebu;
        objective.ebuSans = gs::Prescription_ebu_sans;
        objective.ecma = gs::Prescription_ecma;
        return objective;
    }

    bool isChosen(qint32 prescription) const { return chosen.contains(prescription); }

    // Whether a prescription of a family (one of ObjectiveRules' family tests) is chosen.
    bool choosesFamily(bool (*family)(int)) const
    {
        // Each chosen index is passed to the family test as an int; the result is true at the
        // first match and false when nothing is chosen.
        return std::any_of(chosen.cbegin(), chosen.cend(), family);
    }

    // The cells of a character in every chosen prescription, "" where one has none.
    QStringList cellList(qint32 code) const
    {
        QStringList cells;
        cells.reserve(chosen.size());
        for (const qint32 prescription : chosen) {
            // There is one entry per chosen prescription, in chosen order, so an empty entry marks
            // a prescription without cells for the code.
            cells.append(braille::unicode_to_matrice(prescription, code));
        }
        return cells;
    }

    // Who must accept a character, as the fault texts name it.
    QString scope() const
    {
        // Type 0 gets the singular wording; every other type gets the plural one.
        return type == 0 ? QStringLiteral("la prescription souhaitée. ")
                         : QStringLiteral("toutes les prescriptions souhaitées. ");
    }
};

bool anyEmpty(const QStringList& cells)
{
    return std::any_of(cells.cbegin(), cells.cend(), [](const QString& c) { return c.isEmpty(); });
}

// An empty list (no prescription chosen) has nothing to compare and counts as alike.
bool allSame(const QStringList& cells)
{
    return std::all_of(cells.cbegin(), cells.cend(),
                       [&](const QString& c) { return c == cells.constFirst(); });
}

// Parts of the fault texts.
const QString kCapitalEcma =
    QStringLiteral("Les prescriptions «\u00A0ECMA/IADD/BANA\u00A0» n'acceptent pas les majuscules "
                   "et conseillent de les transformer en minuscules. Transformez en minuscule le ");
const QString kCapitalStateAndEbu =
    QStringLiteral("Pour obtenir un braille identique répondant à une prescription Etat français "
                   "et à une prescription EBU, transformez en minuscule le ");
const QString kPercentEbu = QStringLiteral(
    "Les prescriptions EBU n'acceptent ni le caractère «\u00A0%\u00A0» ni le caractère "
    "«\u00A0‰\u00A0» et conseillent de les transformer en abréviations. Transformez en "
    "abréviation le « ");
const QString kAccentEbuSans = QStringLiteral(
    "La prescription «\u00A0EBU - European Blind Union, sans accent\u00A0» n'accepte pas les "
    "caractères accentués. Retirez l'accent du ");
const QString kCharacter = QStringLiteral("Le caractère «\u00A0");
const QString kAccented = QStringLiteral("Le caractère accentué «\u00A0");
const QString kLigature = QStringLiteral("La ligature «\u00A0");
const QString kNotAccepted = QStringLiteral("\u00A0» n'est pas accepté par ");
const QString kLigatureNotAccepted = QStringLiteral("\u00A0» n'est pas acceptée par ");
const QString kNotSame = QStringLiteral("\u00A0» n'est pas représenté de la même manière par les "
                                        "différentes prescriptions souhaitées. ");
const QString kLigatureNotSame =
    QStringLiteral("\u00A0» n'est pas représentée de la même manière par les différentes "
                   "prescriptions souhaitées. ");
const QString kToAbbreviation = QStringLiteral("Transformez en abréviation le ");
const QString kToLetters = QStringLiteral("Décomposez en lettres distinctes le ");
const QString kToUnaccented = QStringLiteral("Transformez en caractère non accentué le ");
const QString kRemove = QStringLiteral("Supprimez le ");

QString antoineDigits(bool louisChosenToo)
{
    return QStringLiteral("La prescription «\u00A0État français CBFU, chiffres Antoine\u00A0» "
                          "exprime les chiffres d'une manière spécifique. Pour obtenir le même "
                          "braille selon différentes prescriptions, ") +
           (louisChosenToo ? QStringLiteral("ne visez que") : QStringLiteral("préférez")) +
           QStringLiteral(" la prescription «\u00A0État français CBFU, chiffres Louis "
                          "Braille\u00A0» ou supprimez le ");
}

// "%" and "‰", which the EBU prescriptions refuse.
bool isPercent(qint32 value)
{
    return value == '%' || value == 0x2030;
}

// The verdict on one character.
struct Verdict
{
    InputCheck::Outcome outcome = InputCheck::Outcome::Passed;
    QString text; // the fault text
};

Verdict pass()
{
    return {};
}

Verdict fault(QString text)
{
    return {InputCheck::Outcome::Fault, std::move(text)};
}

Verdict busy()
{
    return {InputCheck::Outcome::EngineBusy, QString()};
}

Verdict checkCapital(const Objective& o)
{
    // ECMA is tested first, so when both faults apply the ECMA text is the one shown.
    if (o.ecma) {
        return fault(kCapitalEcma);
    }
    // This applies only to type 2 with an EBU prescription and a France-family prescription chosen
    // together.
    if (o.type == 2 && o.choosesFamily(ObjectiveRules::estFrance) && o.ebu) {
        return fault(kCapitalStateAndEbu);
    }
    return pass();
}

Verdict checkDigit(const Objective& o)
{
    // Digits fault only in type 2 with prescription 8 chosen; the wording changes when 9 is chosen
    // too.
    if (o.isChosen(8) && o.type == 2) {
        return fault(antoineDigits(o.isChosen(9)));
    }
    return pass();
}

Verdict checkPercent(const Objective& o, const QString& c, qint32 code)
{
    // The EBU flag refuses percent signs whatever the type. Otherwise only type 2 compares cells,
    // and types 0 and 1 pass them without any cell lookup.
    if (o.ebu) {
        return fault(kPercentEbu);
    }
    if (o.type == 2 && !allSame(o.cellList(code))) {
        return fault(kCharacter + c + kNotSame + kToAbbreviation);
    }
    return pass();
}

// The engine decides on ligatures: it expands them into letters for the EBU prescriptions and
// otherwise accepts them only where the prescription's table holds the ligature itself.
Verdict checkLigature(const Objective& o, const QString& c)
{
    const QString notAccepted = kLigature + c + kLigatureNotAccepted + o.scope() + kToLetters;
    // Types 0 and 1 only ask each prescription (the unique one, or every chosen one) whether it
    // accepts the ligature. Type 2 transcribes the ligature with each chosen prescription and
    // compares the results.
    if (o.type == 0 || o.type == 1) {
        const QList<qint32> prescriptions = o.type == 0 ? QList<qint32>{o.unique} : o.chosen;
        for (const qint32 prescription : prescriptions) {
            const qint32 result = braille::verifie_initialise(c, prescription);
            // Busy is tested before refusal, so a busy engine stops the scan without a fault. Any
            // result of 0 or below that is not k_busy counts as acceptance.
            if (result == braille::k_busy) {
                return busy();
            }
            if (result > 0) {
                return fault(notAccepted);
            }
        }
        return pass();
    }
    QStringList transcriptions;
    for (const qint32 prescription : o.chosen) {
        const qint32 result = braille::creer_braille(c, prescription);
        if (result == braille::k_busy) {
            return busy();
        }
        if (result > 0) {
            return fault(notAccepted);
        }
        // Joining with a separator keeps cell boundaries in the comparison: ["ab","c"] and
        // ["a","bc"] give different strings.
        transcriptions.append(braille::tableau_matrices().join(QStringLiteral("•")));
    }
    if (!allSame(transcriptions)) {
        return fault(kLigature + c + kLigatureNotSame + kToLetters);
    }
    return pass();
}

// Accented letters, and every other character: the prescriptions must have cells for it and,
// for the same Braille, the same cells.
Verdict checkCells(const Objective& o, const QString& c, qint32 code, const QString& opening,
                   const QString& instruction)
{
    // Type 0 looks only at the unique prescription and never compares cells.
    if (o.type == 0) {
        if (braille::unicode_to_matrice(o.unique, code).isEmpty()) {
            return fault(opening + c + kNotAccepted + o.scope() + instruction);
        }
        return pass();
    }
    const QStringList cells = o.cellList(code);
    // Types 1 and 2 need cells from every chosen prescription. With none chosen, the list is empty
    // and the character passes.
    if (anyEmpty(cells)) {
        return fault(opening + c + kNotAccepted + o.scope() + instruction);
    }
    if (o.type == 2 && !allSame(cells)) {
        return fault(opening + c + kNotSame + instruction);
    }
    return pass();
}

Verdict checkCharacter(const Objective& o, const QString& c, qint32 code)
{
    // The ranges are tested on the class value, so a character classed as accented or as a
    // ligature never reaches the ASCII letter, digit or percent tests.
    const qint32 value = InputCheck::classe(code);
    if (value >= 'a' && value <= 'z') {
        return pass();
    }
    if (value >= 'A' && value <= 'Z') {
        return checkCapital(o);
    }
    if (value >= '0' && value <= '9') {
        return checkDigit(o);
    }
    if (isPercent(value)) {
        return checkPercent(o, c, code);
    }
    if (value == InputCheck::k_ligature) {
        return checkLigature(o, c);
    }
    // For accented capitals, the ebuSans accent fault takes precedence over the ECMA capital
    // fault, and both come before the cell test.
    if (value == InputCheck::k_majuscule_accentuee) {
        if (o.ebuSans) {
            return fault(kAccentEbuSans);
        }
        if (o.ecma) {
            return fault(kCapitalEcma);
        }
        return checkCells(o, c, code, kAccented, kToUnaccented);
    }
    if (value == InputCheck::k_minuscule_accentuee) {
        if (o.ebuSans) {
            return fault(kAccentEbuSans);
        }
        return checkCells(o, c, code, kAccented, kToUnaccented);
    }
    return checkCells(o, c, code, kCharacter, kRemove);
}

} // namespace

qint32 InputCheck::classe(qint32 code)
{
    // The order settles overlaps: a code found in the EBU capital table is classed as an accented
    // capital even if a later table holds it too.
    if (!braille::majuscule_accentuee_to_matrice_ebu(code).isEmpty()) {
        return k_majuscule_accentuee;
    }
    if (!braille::minuscule_accentuee_to_matrice_ebu(code).isEmpty()) {
        return k_minuscule_accentuee;
    }
    if (!braille::decompose_ligature(code).isEmpty()) {
        return k_ligature;
    }
    return code;
}

InputCheck::Result InputCheck::verifie(const QString& texte)
{
    const Objective objective = Objective::current();
    qint32 position = 0;
    // unit advances by each character's width in UTF-16 units while position counts characters. In
    // "😀😀B", B sits at unit 4 but is reported at position 3.
    for (qsizetype unit = 0; unit < texte.size();) {
        ++position;
        const qsizetype width = CodePoints::widthAt(texte, unit);
        const QString character = texte.mid(unit, width);
        unit += width;
        const Verdict verdict = checkCharacter(objective, character, CodePoints::code(character));
        switch (verdict.outcome) {
        case Outcome::Passed:
            break;
        // EngineBusy carries no position and no message, since nothing was decided.
        case Outcome::EngineBusy:
            return {Outcome::EngineBusy, 0, QString()};
        case Outcome::Fault:
            return {Outcome::Fault, position, message(verdict.text, position)};
        }
    }
    return {};
}

QString InputCheck::message(const QString& texte_defaut, qint32 position)
{
    return texte_defaut + bibliotheque_v2::format_rang(position, QStringLiteral("fr")) +
           QStringLiteral(" caractère !");
}

QString InputCheck::texte_non_accepte(const QString& caractere)
{
    // Class and scope are computed as the scan computes them, so the text matches the one
    // verifie() builds for that class. Percent signs fall to the plain character wording here.
    const Objective objective = Objective::current();
    const qint32 value = classe(CodePoints::code(caractere));
    if (value == k_ligature) {
        return kLigature + caractere + kLigatureNotAccepted + objective.scope() + kToLetters;
    }
    if (value == k_majuscule_accentuee || value == k_minuscule_accentuee) {
        return kAccented + caractere + kNotAccepted + objective.scope() + kToUnaccented;
    }
    return kCharacter + caractere + kNotAccepted + objective.scope() + kRemove;
}

QString InputCheck::texte_non_identique(const QString& caractere)
{
    const qint32 code = CodePoints::code(caractere);
    const qint32 value = classe(code);
    if (value == k_ligature) {
        return kLigature + caractere + kLigatureNotSame + kToLetters;
    }
    if (value == k_majuscule_accentuee || value == k_minuscule_accentuee) {
        return kAccented + caractere + kNotSame + kToUnaccented;
    }
    // Percent signs get the abbreviation instruction, as in checkPercent's type-2 fault.
    if (isPercent(value)) {
        return kCharacter + caractere + kNotSame + kToAbbreviation;
    }
    return kCharacter + caractere + kNotSame + kRemove;
}
