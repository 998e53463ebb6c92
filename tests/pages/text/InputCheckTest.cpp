/*
 * Tests the text page's input check, which finds the first character that the current objective's
 * prescriptions refuse or render differently, and the helpers that convert character positions. A
 * parameterised suite runs each CheckCase: the fixture's setObjective sets the objective,
 * InputCheck::verifie checks the text, and the test compares the outcome, position and message.
 * Separate tests cover how characters are classed, how CodePoints maps character positions onto
 * Qt's UTF-16 units, and the message prefix built for a refused character.
 */
#include "TextPageFixtures.h"

#include "engine/braille.h"
#include "pages/text/InputCheck.h"
#include "platform/CodePoints.h"

#include <gtest/gtest.h>

namespace {

// One worked example: the objective to set, the text to check, and the first fault expected in it.
struct CheckCase
{
    const char* name;
    int type;
    // Every type-2 case below sets this to -1 and relies on chosen instead.
    int unique;
    // For type 0 this list has no effect in the shown cases: hidden_boxes_ignored_in_type_0 passes
    // "ﬁ" with {2}, just as ligature_expanded_by_ebu does with an empty list.
    QList<int> chosen;
    const char* text;
    // Counts characters from 1, not UTF-16 units, so in "a😀b" the emoji is at 2.
    int position; // 0: the text passes
    // The full text, including the ordinal built from the position ("1er", "2e", "21e").
    const char* message;
};

// Lets gtest show a failing case by its name rather than as a dump of the struct's bytes.
void PrintTo(const CheckCase& c, std::ostream* out)
{
    *out << c.name;
}

// Combines the fixture that provides setObjective with the case parameter.
class InputCheckCases : public TextPageTest, public testing::WithParamInterface<CheckCase>
{};

TEST_P(InputCheckCases, FindsTheFirstFaultWithItsMessage)
{
    const CheckCase& c = GetParam();
    // verifie receives only the text, so the objective must be set first for the check to read it.
    setObjective(c.type, c.unique, c.chosen);
    const InputCheck::Result result = InputCheck::verifie(u8(c.text));
    if (c.position == 0) {
        // Streams the message so that an unexpected refusal shows its reason.
        EXPECT_EQ(result.outcome, InputCheck::Outcome::Passed) << result.message.toStdString();
        EXPECT_EQ(result.position, 0);
        EXPECT_TRUE(result.message.isEmpty());
        return;
    }
    EXPECT_EQ(result.outcome, InputCheck::Outcome::Fault);
    EXPECT_EQ(result.position, c.position);
    EXPECT_EQ(result.message, u8(c.message));
}

// The cases cover refusals under a single prescription, disagreements between several chosen
// prescriptions, and counting. In "Æb%" the ligature counts as one character, so % is the 3rd. The
// 21-character text checks the "21e" ordinal.
const CheckCase kCheckCases[] = {
    {"accent_refused_by_ebu_without_accents",
     0,
     1,
     {},
     "Hépar",
     2,
     "La prescription «\u00A0EBU - European Blind Union, sans accent\u00A0» n'accepte pas les "
     "caractères accentués. Retirez l'accent du 2e caractère !"},
    {"capital_refused_by_ecma",
     0,
     2,
     {},
     "Aspirine",
     1,
     "Les prescriptions «\u00A0ECMA/IADD/BANA\u00A0» n'acceptent pas les majuscules et "
     "conseillent de les transformer en minuscules. Transformez en minuscule le 1er caractère !"},
    {"percent_refused_by_ebu",
     0,
     0,
     {},
     "50 %",
     4,
     "Les prescriptions EBU n'acceptent ni le caractère «\u00A0%\u00A0» ni le caractère "
     "«\u00A0‰\u00A0» et conseillent de les transformer en abréviations. Transformez en "
     "abréviation le « 4e caractère !"},
    {"antoine_digits_with_louis_braille",
     2,
     -1,
     {8, 9},
     "5 mg",
     1,
     "La prescription «\u00A0État français CBFU, chiffres Antoine\u00A0» exprime les chiffres "
     "d'une manière spécifique. Pour obtenir le même braille selon différentes prescriptions, "
     "ne visez que la prescription «\u00A0État français CBFU, chiffres Louis Braille\u00A0» ou "
     "supprimez le 1er caractère !"},
    {"antoine_digits_with_ebu",
     2,
     -1,
     {0, 8},
     "5 mg",
     1,
     "La prescription «\u00A0État français CBFU, chiffres Antoine\u00A0» exprime les chiffres "
     "d'une manière spécifique. Pour obtenir le même braille selon différentes prescriptions, "
     "préférez la prescription «\u00A0État français CBFU, chiffres Louis Braille\u00A0» ou "
     "supprimez le 1er caractère !"},
    {"capital_state_code_and_ebu_alike",
     2,
     -1,
     {0, 8},
     "A",
     1,
     "Pour obtenir un braille identique répondant à une prescription Etat français et à une "
     "prescription EBU, transformez en minuscule le 1er caractère !"},
    {"capital_state_code_checked_by_ebu", 1, 8, {0}, "A", 0, ""},
    {"percent_alike_in_three_ecma", 2, -1, {5, 6, 7}, "%", 0, ""},
    {"percent_not_alike_ecma_and_state",
     2,
     -1,
     {5, 8},
     "%",
     1,
     "Le caractère «\u00A0%\u00A0» n'est pas représenté de la même manière par les différentes "
     "prescriptions souhaitées. Transformez en abréviation le 1er caractère !"},
    {"full_stop_not_alike_ebu_and_ecma",
     2,
     -1,
     {0, 2},
     ".",
     1,
     "Le caractère «\u00A0.\u00A0» n'est pas représenté de la même manière par les différentes "
     "prescriptions souhaitées. Supprimez le 1er caractère !"},
    {"comma_blank_and_line_end_alike", 2, -1, {0, 2}, "a, b\rc", 0, ""},
    {"first_of_two_sharp_s",
     1,
     8,
     {2},
     "ß ß",
     1,
     "Le caractère «\u00A0ß\u00A0» n'est pas accepté par toutes les prescriptions souhaitées. "
     "Supprimez le 1er caractère !"},
    {"accented_letter_without_cell",
     0,
     2,
     {},
     "é",
     1,
     "Le caractère accentué «\u00A0é\u00A0» n'est pas accepté par la prescription souhaitée. "
     "Transformez en caractère non accentué le 1er caractère !"},
    {"capital_ligature_in_state_code", 0, 8, {}, "Œdème", 0, ""},
    {"ligature_expanded_by_ebu", 0, 0, {}, "ﬁ", 0, ""},
    {"ligature_refused_by_ecma",
     0,
     2,
     {},
     "ﬁ",
     1,
     "La ligature «\u00A0ﬁ\u00A0» n'est pas acceptée par la prescription souhaitée. Décomposez "
     "en lettres distinctes le 1er caractère !"},
    {"hidden_boxes_ignored_in_type_0", 0, 0, {2}, "ﬁ", 0, ""},
    {"ligature_not_alike_ebu_and_state",
     2,
     -1,
     {0, 8},
     "œ",
     1,
     "La ligature «\u00A0œ\u00A0» n'est pas représentée de la même manière par les différentes "
     "prescriptions souhaitées. Décomposez en lettres distinctes le 1er caractère !"},
    {"ligature_counts_as_one_character",
     0,
     0,
     {},
     "Æb%",
     3,
     "Les prescriptions EBU n'acceptent ni le caractère «\u00A0%\u00A0» ni le caractère "
     "«\u00A0‰\u00A0» et conseillent de les transformer en abréviations. Transformez en "
     "abréviation le « 3e caractère !"},
    {"ordinal_21",
     0,
     2,
     {},
     "aaaaaaaaaaaaaaaaaaaaA",
     21,
     "Les prescriptions «\u00A0ECMA/IADD/BANA\u00A0» n'acceptent pas les majuscules et "
     "conseillent de les transformer en minuscules. Transformez en minuscule le 21e caractère !"},
    {"character_outside_the_bmp_counts_one",
     0,
     0,
     {},
     "a\U0001F600b",
     2,
     "Le caractère «\u00A0\U0001F600\u00A0» n'est pas accepté par la prescription souhaitée. "
     "Supprimez le 2e caractère !"},
    {"no_prescription_chosen_compares_nothing", 2, -1, {}, "x.%é", 0, ""},
};

// Each test is named after its case, so the names must stay unique and contain only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, InputCheckCases, testing::ValuesIn(kCheckCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Accented letters and ligatures map to named class constants; any other character maps to its own
// code. For example, ß gives 0xDF and Ø gives 0xD8, so neither is classed as accented or as a
// ligature.
TEST_F(TextPageTest, ClassesOfCharacters)
{
    const struct
    {
        const char* character;
        qint32 classValue;
    } cases[] = {
        {"É", InputCheck::k_majuscule_accentuee},
        {"é", InputCheck::k_minuscule_accentuee},
        {"Œ", InputCheck::k_ligature},
        {"ﬃ", InputCheck::k_ligature},
        {"A", 'A'},
        {"z", 'z'},
        {"ß", 0xDF},
        {"Ø", 0xD8},
    };
    for (const auto& c : cases) {
        // toUcs4().at(0) passes the whole first code point, including for ﬃ, which lies beyond
        // Latin-1.
        EXPECT_EQ(InputCheck::classe(u8(c.character).toUcs4().at(0)), c.classValue) << c.character;
    }
}

// Positions count characters; Qt's strings count UTF-16 units, two for an emoji.
TEST(CodePointsTest, PositionsInCharacters)
{
    // Four characters in six UTF-16 units, because each emoji takes two.
    const QString text = u8("a\U0001F600b\U0001F48A");
    // unitIndex counts characters from 0. Index 2 is 'b', which sits at unit 3 after 'a' and the
    // emoji's two units.
    EXPECT_EQ(CodePoints::unitIndex(text, 0), 0);
    EXPECT_EQ(CodePoints::unitIndex(text, 2), 3);
    // An index past the end gives the string's length.
    EXPECT_EQ(CodePoints::unitIndex(text, 9), text.size());
    // at counts from 1, like the check's positions. Positions 0 and 5 fall outside and give an
    // empty string.
    EXPECT_EQ(CodePoints::at(text, 2), u8("\U0001F600"));
    EXPECT_EQ(CodePoints::at(text, 3), u8("b"));
    EXPECT_EQ(CodePoints::at(text, 4), u8("\U0001F48A"));
    EXPECT_EQ(CodePoints::at(text, 5), QString());
    EXPECT_EQ(CodePoints::at(text, 0), QString());
    // code returns the whole code point of the surrogate pair.
    EXPECT_EQ(CodePoints::code(CodePoints::at(text, 4)), 0x1F48A);
}

// texte_non_accepte stops at "le " so that the caller can append the ordinal. Its wording changes
// between a single prescription and "toutes les prescriptions". Accented letters and ligatures get
// their own advice.
TEST_F(TextPageTest, CharacterRefusedByTheEngineIsNamedInTheChecksWords)
{
    setObjective(0, 2);
    EXPECT_EQ(InputCheck::texte_non_accepte(u8("ß")),
              u8("Le caractère «\u00A0ß\u00A0» n'est pas accepté par la prescription souhaitée. "
                 "Supprimez le "));
    // Type 1 with one chosen prescription already switches the wording to the plural form.
    setObjective(1, 8, {2});
    EXPECT_EQ(InputCheck::texte_non_accepte(u8("é")),
              u8("Le caractère accentué «\u00A0é\u00A0» n'est pas accepté par toutes les "
                 "prescriptions souhaitées. Transformez en caractère non accentué le "));
    EXPECT_EQ(InputCheck::texte_non_accepte(u8("ﬁ")),
              u8("La ligature «\u00A0ﬁ\u00A0» n'est pas acceptée par toutes les prescriptions "
                 "souhaitées. Décomposez en lettres distinctes le "));
}

} // namespace
