/*
 * Checks the per-prescription character tables: for each of ten prescriptions, the cells a Unicode
 * character maps to, written with • between the cells of a multi-cell entry, and an empty string
 * where the character has no entry. Further tests call the EBU accented-letter lookups, the ECMA
 * language tables, the Louis and Antoine digit tables and ligature decomposition directly. This
 * checks each lookup on its own, apart from the general unicode_to_matrice.
 */
#include "EngineTestSupport.h"
#include "engine/braille.h"

#include <gtest/gtest.h>

using namespace braille;

namespace {

// One character's table entry in each of the prescriptions 0 to 9.
struct CharacterCells
{
    // This is char32_t so that characters outside the BMP, such as the emoji row, fit. It is cast
    // to qint32 at each call.
    char32_t code;
    // The entries are indexed by prescription 0 to 9, in the order named above the array. An empty
    // string expects no cells.
    const char* entries[10];
};

// EBU with and without accents, ECMA German, English, Spanish, French, Italian, Dutch, French
// state code with Antoine and with Louis Braille digits.
const CharacterCells k_cells_by_prescription[] = {
    {U'a', {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}},
    {U'z', {"1356", "1356", "1356", "1356", "1356", "1356", "1356", "1356", "1356", "1356"}},
    {U'A', {"1", "1", "", "", "", "", "", "", "1", "1"}},
    {U'Z', {"1356", "1356", "", "", "", "", "", "", "1356", "1356"}},
    {U',', {"2", "2", "2", "2", "2", "2", "2", "2", "2", "2"}},
    {U' ', {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
    {U'\u00A0', {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
    {U'\t', {"\t", "\t", "\t", "\t", "\t", "\t", "\t", "\t", "\t", "\t"}},
    {U'\r', {"\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r", "\r"}},
    {U'\n', {"", "", "", "", "", "", "", "", "", ""}},
    // Internal marks of a settled separator: never a typed character's cell.
    {U'\u0000', {"", "", "", "", "", "", "", "", "", ""}},
    {U'\u0001', {"", "", "", "", "", "", "", "", "", ""}},
    {U'0', {"245", "245", "245", "245", "245", "245", "245", "245", "3456", "245"}},
    {U'7', {"1245", "1245", "1245", "1245", "1245", "1245", "1245", "1245", "12456", "1245"}},
    {U'(', {"2356", "2356", "", "", "", "", "", "", "236", "236"}},
    {U')', {"2356", "2356", "", "", "", "", "", "", "356", "356"}},
    {U'-', {"36", "36", "", "", "", "", "", "36", "36", "36"}},
    {U'–', {"36", "36", "", "", "", "", "", "", "36•36", "36•36"}},
    {U'.', {"3", "3", "256", "256", "256", "256", "256", "256", "256", "256"}},
    {U'/', {"34", "34", "5•2", "456•34", "6•2", "34", "34", "34", "34", "34"}},
    {U':', {"25", "25", "25", "25", "25", "25", "25", "25", "25", "25"}},
    {U';', {"23", "23", "23", "23", "23", "23", "23", "23", "23", "23"}},
    {U'!', {"", "", "235", "235", "235", "235", "235", "235", "235", "235"}},
    {U'?', {"", "", "", "", "", "", "", "", "26", "26"}},
    {U'%',
     {"", "", "3456•245•356", "25•1234", "456•356", "3456•356•245", "3456•356•245", "3456•356•245",
      "5•346", "5•346"}},
    {U'‰',
     {"", "", "3456•245•356•356", "25•1456", "35•4", "3456•356•245•245", "16•356•3", "16•356•3",
      "5•346•346", "5•346•346"}},
    {U'\'', {"", "", "", "", "", "", "", "16•35", "3", "3"}},
    {U'"', {"", "", "", "", "", "", "", "", "2356", "2356"}},
    {U'’', {"", "", "", "", "", "", "", "", "2356", "2356"}},
    {U'«', {"", "", "", "", "", "", "", "", "2356", "2356"}},
    {U'+', {"", "", "", "", "", "", "", "", "235", ""}},
    {U'=', {"", "", "", "", "", "", "", "", "2356", ""}},
    {U'×', {"", "", "", "", "", "", "", "", "35", ""}},
    {U'÷', {"", "", "", "", "", "", "", "", "25", ""}},
    {U'¹', {"", "", "", "", "", "", "", "", "16", "1"}},
    {U'²', {"", "", "", "", "", "", "", "", "126", "12"}},
    {U'⁰', {"", "", "", "", "", "", "", "", "3456", "245"}},
    {U'₂', {"", "", "", "", "", "", "", "", "126", ""}},
    {U'½', {"1•34•12", "1•34•12", "", "", "", "", "", "", "16•34•126", "1•34•12"}},
    {U'⅔', {"12•34•14", "12•34•14", "", "", "", "", "", "", "126•34•146", "12•34•14"}},
    {U'é', {"4•15", "", "", "", "2346", "123456", "123456", "123456", "123456", "123456"}},
    {U'É', {"4•15", "", "", "", "", "", "", "", "123456", "123456"}},
    {U'à', {"4•1", "", "", "", "", "12356", "12356", "12356", "12356", "12356"}},
    {U'ç', {"4•14", "", "", "", "", "12346", "12346", "12346", "12346", "12346"}},
    {U'ù', {"4•136", "", "", "", "", "", "23456", "", "23456", "23456"}},
    {U'ü', {"4•136", "", "1256", "", "1256", "1256", "1256", "", "1256", "1256"}},
    {U'ö', {"4•135", "", "246", "", "", "", "246", "246", "", ""}},
    {U'ä', {"4•1", "", "345", "", "", "", "", "345", "", ""}},
    {U'ñ', {"4•1345", "", "", "", "12456", "", "", "", "", ""}},
    {U'ß', {"", "", "2346", "", "", "", "", "", "", ""}},
    {U'œ', {"", "", "", "", "", "246", "", "", "246", "246"}},
    {U'Œ', {"", "", "", "", "", "", "", "", "246", "246"}},
    {U'æ', {"", "", "", "", "35", "", "", "", "", ""}},
    {U'Æ', {"", "", "", "", "", "", "", "", "", ""}},
    {U'Ĳ', {"", "", "", "", "", "", "", "", "", ""}},
    {U'Ø', {"", "", "", "", "", "", "", "", "", ""}},
    {U'Ž', {"4•1356", "", "", "", "", "", "", "", "", ""}},
    {U'€', {"", "", "", "", "", "", "", "", "45•15", "45•15"}},
    {U'…', {"", "", "", "", "", "", "", "", "256•256•256", "256•256•256"}},
    {U'{', {"", "", "", "", "", "", "", "", "6•6•236", "6•6•236"}},
    {U'µ', {"", "", "", "", "", "", "", "", "45•134", "45•134"}},
    {U'≥', {"", "", "", "", "", "", "", "", "45•345", "45•345"}},
    {U'😀', {"", "", "", "", "", "", "", "", "", ""}},
};

} // namespace

// Every row is checked against every prescription. A failure prints the code in hex, then switches
// back to decimal for the prescription number, so both are readable.
TEST(CharacterTables, CellsOfEachCharacterInEachPrescription)
{
    for (const CharacterCells& row : k_cells_by_prescription) {
        for (int prescription = 0; prescription < 10; ++prescription) {
            EXPECT_EQ(unicode_to_matrice(prescription, static_cast<qint32>(row.code)),
                      text(row.entries[prescription]))
                << "U+" << std::hex << static_cast<unsigned>(row.code) << std::dec
                << " in prescription " << prescription;
        }
    }
}

TEST(CharacterTables, InvalidPrescriptionsKnowOnlyTheCommonCharacters)
{
    // -1, 10 and 12 lie outside 0 to 9. For these, only a to z, comma, space, no-break space, tab
    // and carriage return still map to something, and every other code below U+2200 must give an
    // empty result.
    for (const int prescription : {-1, 10, 12}) {
        for (char32_t code = 0; code < 0x2200; ++code) {
            const bool common = code == U',' || code == U'\t' || code == U'\r' || code == U' ' ||
                                code == U'\u00A0' || (code >= U'a' && code <= U'z');
            // Only emptiness is compared here; the actual cells of the common characters are
            // checked in the table test above.
            EXPECT_EQ(unicode_to_matrice(prescription, static_cast<qint32>(code)).isEmpty(),
                      !common)
                << "U+" << std::hex << static_cast<unsigned>(code);
        }
    }
}

TEST(CharacterTables, EbuAccentedLettersByGroup)
{
    // A capital and a small letter of each group, from both ends of the Latin blocks.
    struct Case
    {
        const char* capital;
        const char* small_letter;
        const char* entry;
    };
    // Both letters of a pair share one entry: dot 4 followed by the base letter's cell. For
    // example, Ź and ž give 4•1356, and 1356 is z's cell in the prescription table.
    const Case cases[] = {
        {"Ȃ", "à", "4•1"},    {"Č", "ç", "4•14"},    {"Đ", "ď", "4•145"},  {"Ȇ", "è", "4•15"},
        {"Ǵ", "ĝ", "4•1245"}, {"Ħ", "ĥ", "4•125"},   {"İ", "ı", "4•24"},   {"Ĵ", "ǰ", "4•245"},
        {"Ķ", "ǩ", "4•13"},   {"Ł", "ĺ", "4•123"},   {"Ň", "ŉ", "4•1345"}, {"Ȏ", "ò", "4•135"},
        {"Ȓ", "ŕ", "4•1235"}, {"Š", "ś", "4•234"},   {"Ŧ", "ţ", "4•2345"}, {"Ȗ", "ù", "4•136"},
        {"Ŵ", "ŵ", "4•2456"}, {"Ÿ", "ý", "4•13456"}, {"Ź", "ž", "4•1356"},
    };
    for (const Case& c : cases) {
        // Only the first UTF-16 unit is read, and every letter in these cases lies in the BMP.
        const qint32 capital = text(c.capital).at(0).unicode();
        const qint32 small_letter = text(c.small_letter).at(0).unicode();
        EXPECT_EQ(majuscule_accentuee_to_matrice_ebu(capital), text(c.entry)) << c.capital;
        EXPECT_EQ(minuscule_accentuee_to_matrice_ebu(small_letter), text(c.entry))
            << c.small_letter;
        // Each operation knows its own case only.
        EXPECT_EQ(minuscule_accentuee_to_matrice_ebu(capital), QString()) << c.capital;
        EXPECT_EQ(majuscule_accentuee_to_matrice_ebu(small_letter), QString()) << c.small_letter;
        // In prescription 0, unicode_to_matrice reaches the capital lookup. Prescription 1 gives
        // nothing for the accented small letter, which matches é's empty entry in column 1.
        EXPECT_EQ(unicode_to_matrice(0, capital), text(c.entry)) << c.capital;
        EXPECT_EQ(unicode_to_matrice(1, small_letter), QString()) << c.small_letter;
    }
    // These letters have no base-letter form in the groups, and plain A and a are among them, so
    // neither lookup gives them an entry.
    for (const char* plain : {"A", "a", "Ø", "ø", "Ð", "ð", "Þ", "þ", "ß", "Æ", "æ"}) {
        const qint32 code = text(plain).at(0).unicode();
        EXPECT_EQ(minuscule_accentuee_to_matrice_ebu(code), QString()) << plain;
        EXPECT_EQ(majuscule_accentuee_to_matrice_ebu(code), QString()) << plain;
    }
}

TEST(CharacterTables, EcmaLanguageTablesAnswerOnlyTheirOwnRows)
{
    // The language operations know nothing of the common table, digits or the comma.
    for (const auto language :
         {unicode_ecma_allemand_to_matrice, unicode_ecma_anglais_to_matrice,
          unicode_ecma_espagnol_to_matrice, unicode_ecma_francais_to_matrice,
          unicode_ecma_italien_to_matrice, unicode_ecma_neerlandais_to_matrice}) {
        // ! and . have ECMA cells in the prescription table, yet the language operations return
        // nothing for them, so those cells come from outside these operations.
        for (const char32_t code : {U'!', U'.', U'7', U',', U'a', U'?', U'(', U'É'}) {
            EXPECT_EQ(language(static_cast<qint32>(code)), QString());
        }
    }
    // Each language operation answers for the characters of its own language: ß for German, the
    // apostrophe for Dutch, ë for Spanish.
    EXPECT_EQ(unicode_ecma_allemand_to_matrice(u'ß'), text("2346"));
    EXPECT_EQ(unicode_ecma_neerlandais_to_matrice(u'\''), text("16•35"));
    EXPECT_EQ(unicode_ecma_espagnol_to_matrice(u'ë'), text("35"));
    // ù has no ECMA French entry (column 5 above is empty) but has an Italian one (column 6,
    // 23456).
    EXPECT_EQ(unicode_ecma_francais_to_matrice(u'ù'), QString());
    EXPECT_EQ(unicode_ecma_italien_to_matrice(u'ù'), text("23456"));
}

TEST(CharacterTables, DigitTables)
{
    struct Case
    {
        const char* character;
        const char* louis;       // prescription 9
        const char* louis_other; // any other prescription
        const char* antoine;
    };
    // Antoine digits add dot 6 to the Louis cell of 1 to 9, so 1 gives 16 and 9 gives 246, while 0
    // takes 3456. ⁹ is known to the Louis table only in prescription 9, and ₉ and + only to the
    // Antoine table. A letter is in neither.
    const Case cases[] = {
        {"1", "1", "1", "16"},
        {"9", "24", "24", "246"},
        {"0", "245", "245", "3456"},
        {"¼", "1•34•145", "1•34•145", "16•34•1456"},
        {"¾", "14•34•145", "14•34•145", "146•34•1456"},
        {"⅓", "1•34•14", "1•34•14", "16•34•146"},
        {"⁹", "24", "", "246"},
        {"₉", "", "", "246"},
        {"+", "", "", "235"},
        {"a", "", "", ""},
    };
    for (const Case& c : cases) {
        const qint32 code = text(c.character).at(0).unicode();
        EXPECT_EQ(unicode_louis_to_matrice(9, code), text(c.louis)) << c.character;
        EXPECT_EQ(unicode_louis_to_matrice(0, code), text(c.louis_other)) << c.character;
        EXPECT_EQ(unicode_antoine_to_matrice(code), text(c.antoine)) << c.character;
    }
    // The French table sends its numeric characters to no digit table outside 8 and 9.
    EXPECT_EQ(unicode_france_to_matrice(7, u'5'), QString());
    // The French table's other characters answer in any prescription, so prescription 7 still
    // gives ! its cell.
    EXPECT_EQ(unicode_france_to_matrice(7, u'!'), text("235"));
}

TEST(CharacterTables, Ligatures)
{
    struct Case
    {
        const char* ligature;
        const char* letters;
    };
    // A ligature expands to its letters in order, keeping case and accents, so Ǣ gives ĀĒ and ǅ
    // gives Dž. Characters with no decomposition, including A, ß and ø, give an empty string.
    const Case cases[] = {{"Æ", "AE"}, {"œ", "oe"}, {"Ĳ", "IJ"}, {"Ǆ", "DŽ"},  {"ǅ", "Dž"},
                          {"ǈ", "Lj"}, {"Ǣ", "ĀĒ"}, {"ǽ", "áé"}, {"ﬃ", "ffi"}, {"ﬆ", "st"},
                          {"A", ""},   {"ß", ""},   {"ø", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(decompose_ligature(text(c.ligature).at(0).unicode()), text(c.letters))
            << c.ligature;
    }
}
