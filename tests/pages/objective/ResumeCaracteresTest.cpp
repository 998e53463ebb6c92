/*
 * Drives ResumeCaracteres::calcule, which summarises the characters an objective lets the text
 * use, across single, checked-against and several-prescription objectives. It then checks that
 * appliqueAuxGlobales writes the count, mask and family flags into the shared
 * globales_specifiques. Each objective is built from a type, a coding prescription and a ten-bit
 * mask decoded by ObjectiveRules::casesDuMasque. Results are compared as a five-letter word of
 * boxes, plus the sign list, the asterisk mention and the three family flags.
 */
#include "pages/objective/ResumeCaracteres.h"

#include <gtest/gtest.h>

namespace {

using Mention = ResumeCaracteres::Mention;

// The mask is expanded to ten boxes; unique is the coding prescription, and one case passes -1 for
// an objective that has none yet.
ResumeCaracteres::Objectif objectif(int type, int unique, int masque)
{
    ResumeCaracteres::Objectif o;
    o.type = type;
    o.prescriptionUnique = unique;
    o.cases = ObjectiveRules::casesDuMasque(masque);
    return o;
}

// The five letter and digit boxes as a word: chiffres, minuscules, majuscules, majuscules
// accentuées, minuscules accentuées; "o" ticked, "-" not.
std::string boites(const ResumeCaracteres::Resultat& r)
{
    std::string s;
    for (bool b :
         {r.chiffres, r.minuscules, r.majuscules, r.majusculesAccentuees, r.minusculesAccentuees})
        s += b ? 'o' : '-';
    return s;
}

const QString kMajAcc = QStringLiteral("majuscules accentuées");
const QString kMinAcc = QStringLiteral("minuscules accentuées");
const QString kPermille = QStringLiteral("‰");
// This phrase is held as the last entry of the sign list, so it shows in the joined sign text like
// any sign.
const QString kAutres = QStringLiteral("et de nombreux autres");

// The full sign list is expected wherever no chosen family narrows the signs.
QStringList tousLesSignes()
{
    return {".", "-", "/", "%", kPermille, "(", ")", kAutres};
}

} // namespace

TEST(UsableCharacters, SummaryOfEveryKindOfObjective)
{
    struct Case
    {
        const char* what;
        int type;
        int unique;
        int masque;
        std::string boites;
        Mention mention;
        bool marqueMaj;
        bool marqueMin;
        QStringList signes;
        int ebuEbuSansEcma; // the three family flags as bits 4, 2, 1
    };
    const QStringList ebu{".", "-", "/", "(", ")"};
    const QStringList ecma{".", "/", "%", kPermille};
    // Each mask is a sum of one power of two per ticked box: 768 = 512 + 256 ticks boxes 9 and 8,
    // 96 = 64 + 32 ticks 6 and 5, and 261 = 256 + 4 + 1 ticks 8, 2 and 0.
    const Case cases[] = {
        {"single EBU with accents", 0, 0, 0, "ooooo", Mention::k_mention_sans, false, false, ebu,
         4},
        {"single EBU without accents", 0, 1, 0, "ooo--", Mention::k_mention_sans, false, false, ebu,
         6},
        {"single ECMA English", 0, 3, 0, "oo---", Mention::k_mention_sans, false, false, ecma, 1},
        {"single ECMA German", 0, 2, 0, "oo--o", Mention::k_mention_pour_autant_un, false, true,
         ecma, 1},
        {"single Antoine, hidden boxes 2 and 3 ignored", 0, 8, 12, "ooooo",
         Mention::k_mention_pour_autant_un, true, true, tousLesSignes(), 0},
        {"single, no coding prescription yet", 0, -1, 0, "oo--o", Mention::k_mention_pour_autant_un,
         false, true, tousLesSignes(), 0},
        {"several with box 8 alone is single 8", 2, 8, 256, "ooooo",
         Mention::k_mention_pour_autant_un, true, true, tousLesSignes(), 0},
        {"several, Antoine and Louis Braille", 2, 8, 768, "-oooo",
         Mention::k_mention_pour_autant_un, true, true, tousLesSignes(), 0},
        {"checked against, Antoine and Louis Braille", 1, 8, 768, "ooooo",
         Mention::k_mention_pour_autant_plusieurs, true, true, tousLesSignes(), 0},
        {"several, ECMA French and Italian", 2, 8, 96, "oo---", Mention::k_mention_sauf_hasard,
         false, true, QStringList{".", "/", "%"}, 1},
        {"several, ECMA Italian and Dutch", 2, 8, 192, "oo---", Mention::k_mention_sauf_hasard,
         false, true, ecma, 1},
        {"several, ECMA German and English", 2, 8, 12, "oo---", Mention::k_mention_sans, false,
         false, QStringList{"."}, 1},
        {"several, EBU, ECMA German and Antoine", 2, 8, 261, "-o---", Mention::k_mention_sans,
         false, false, QStringList{}, 5},
        // Capitals unticked: EBU and the French state code write them differently.
        {"several, EBU with accents and Antoine", 2, 8, 257, "-o---", Mention::k_mention_sans,
         false, false, QStringList{"-", "/"}, 4},
        {"several, both EBU", 2, 8, 3, "ooo--", Mention::k_mention_sans, false, false, ebu, 6},
        {"several, EBU and ECMA Italian: the full stop differs", 2, 8, 65, "oo---",
         Mention::k_mention_sans, false, false, QStringList{"/"}, 5},
        {"checked against, both EBU", 1, 0, 3, "ooo--", Mention::k_mention_sans, false, false, ebu,
         6},
        {"checked against, ECMA German and Antoine", 1, 8, 260, "oo--o",
         Mention::k_mention_pour_autant_plusieurs, false, true, ecma, 1},
        {"checked against, EBU with accents and Antoine", 1, 8, 257, "ooooo",
         Mention::k_mention_pour_autant_plusieurs, true, true, ebu, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = ResumeCaracteres::calcule(objectif(c.type, c.unique, c.masque));
        EXPECT_FALSE(r.vide);
        // The recap and count follow the raw mask for every type, even a single objective whose
        // boxes do not shape the summary (mask 12 still gives recap 12 and count 2).
        EXPECT_EQ(r.recapPrescriptionsOui, c.masque);
        EXPECT_EQ(r.nbPrescriptionsOui, __builtin_popcount(static_cast<unsigned>(c.masque)));
        EXPECT_EQ(boites(r), c.boites);
        EXPECT_TRUE(r.signes);
        EXPECT_EQ(r.mention, c.mention);
        // The asterisk note shows exactly when some mention applies, and its text is the one
        // texteMention gives for that mention.
        EXPECT_EQ(r.asterisqueVisible, c.mention != Mention::k_mention_sans);
        EXPECT_EQ(r.texteAsterisque, ResumeCaracteres::texteMention(c.mention));
        EXPECT_EQ(r.texteMajAccentuees, kMajAcc + (c.marqueMaj ? "*" : ""));
        EXPECT_EQ(r.texteMinAccentuees, kMinAcc + (c.marqueMin ? "*" : ""));
        EXPECT_EQ(r.listeSignes, c.signes);
        // Comma, colon and semicolon are always offered ahead of the case's list, so an empty list
        // still gives "signes , : ; ".
        EXPECT_EQ(r.texteSignes, QStringLiteral("signes , : ; ") + c.signes.join(' '));
        // Decodes the packed flags, for example 6 = 4 + 2 for both EBU families and 5 = 4 + 1 for
        // EBU with ECMA.
        EXPECT_EQ(r.prescriptionEbu, (c.ebuEbuSansEcma & 4) != 0);
        EXPECT_EQ(r.prescriptionEbuSans, (c.ebuEbuSansEcma & 2) != 0);
        EXPECT_EQ(r.prescriptionEcma, (c.ebuEbuSansEcma & 1) != 0);
    }
}

// With several or checked-against prescriptions and no box ticked, the summary is flagged empty
// and every box, sign and family is cleared.
TEST(UsableCharacters, SeveralWithNoneChosenShowsTheEmptyForm)
{
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        const auto r = ResumeCaracteres::calcule(objectif(type, 0, 0));
        EXPECT_TRUE(r.vide);
        EXPECT_EQ(boites(r), "-----");
        EXPECT_FALSE(r.signes);
        EXPECT_EQ(r.texteSignes, "signes");
        EXPECT_FALSE(r.asterisqueVisible);
        // The accented labels keep whatever an earlier summary wrote.
        EXPECT_FALSE(r.texteMajAccentuees.has_value());
        EXPECT_FALSE(r.texteMinAccentuees.has_value());
        EXPECT_EQ(r.nbPrescriptionsOui, 0);
        EXPECT_EQ(r.recapPrescriptionsOui, 0);
        EXPECT_FALSE(r.prescriptionEbu || r.prescriptionEbuSans || r.prescriptionEcma);
    }
}

// Writes the shared globals, so it starts and ends with initialise to leave the defaults for any
// other test.
TEST(UsableCharacters, WritesTheDerivedGlobals)
{
    globales_specifiques::initialise();
    globales_specifiques::Objectif_type = 2;
    // Mask 3 ticks boxes 0 and 1, which should give a count of 2, a recap of 3 and both EBU
    // families.
    globales_specifiques::Prescriptions_oui_non = ObjectiveRules::casesDuMasque(3);
    ResumeCaracteres::appliqueAuxGlobales();
    EXPECT_EQ(globales_specifiques::Nb_prescriptions_oui, 2);
    EXPECT_EQ(globales_specifiques::Recap_prescriptions_oui, 3);
    EXPECT_TRUE(globales_specifiques::Prescription_ebu);
    EXPECT_TRUE(globales_specifiques::Prescription_ebu_sans);

    // Unticking every box clears the families instead of leaving the EBU ones behind.
    globales_specifiques::Prescriptions_oui_non.fill(false);
    ResumeCaracteres::appliqueAuxGlobales();
    EXPECT_EQ(globales_specifiques::Nb_prescriptions_oui, 0);
    EXPECT_FALSE(globales_specifiques::Prescription_ebu);
    EXPECT_FALSE(globales_specifiques::Prescription_ebu_sans);
    // Restores the defaults for the tests that run after this one.
    globales_specifiques::initialise();
}
