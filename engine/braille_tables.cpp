// The character tables of every prescription and the dispatcher that chooses among them.

#include "engine/braille_internal.h"

#include <array>
#include <span>

namespace braille {

using detail::literal;

namespace {

// One row of a table: every character of `characters` takes the table entry `cells`.
struct CellRow
{
    std::u16string_view characters;
    std::u16string_view cells;
};

// Rows are tried in order and the first row whose characters contain the code wins; an empty
// QString means no row matched, which every caller reads as "no cell".
QString look_up(std::span<const CellRow> rows, qint32 code)
{
    for (const CellRow& row : rows) {
        if (detail::is_in(row.characters, code)) {
            return literal(row.cells);
        }
    }
    return {};
}

// The letters a to z, in every prescription.
constexpr std::array<std::u16string_view, 26> k_letters = {
    u"1",   u"12",   u"14",  u"145",  u"15",   u"124",  u"1245",  u"125",   u"24",
    u"245", u"13",   u"123", u"134",  u"1345", u"135",  u"1234",  u"12345", u"1235",
    u"234", u"2345", u"136", u"1236", u"2456", u"1346", u"13456", u"1356"};

// --- EBU ---

constexpr CellRow k_ebu[] = {
    {u"()", u"2356"}, {u"-\u2013", u"36"}, {u".", u"3"},
    {u"/", u"34"},    {u":", u"25"},       {u";", u"23"},
};

// Digits and the fractions that the EBU and ECMA tables hand to the Louis Braille table.
constexpr std::u16string_view k_digits = u"0123456789";
// Unlike k_digits, this set also routes the five vulgar fractions to the Louis Braille table,
// which holds a cell for each of them.
constexpr std::u16string_view k_digits_and_fractions = u"0123456789¼½¾⅓⅔";

// An accented letter is "4" and the cell of its plain letter; capitals and small letters
// share it, as EBU writes no capital sign.
struct AccentGroup
{
    // The cells written for both sets, with "•" between one cell and the next.
    std::u16string_view entry;
    std::u16string_view capitals;
    std::u16string_view small_letters;
};

// Each accented form appears in one group only, so the order of the groups does not change which
// entry a letter gets.
constexpr AccentGroup k_ebu_accents[] = {
    {u"4•1", u"ÀÁÂÃÄÅĀĂĄǍǞǠǺȀȂ", u"àáâãäåāăąǎǟǡǻȁȃ"},
    {u"4•14", u"ÇĆĈĊČ", u"çćĉċč"},
    {u"4•145", u"ĎĐ", u"ďđ"},
    {u"4•15", u"ÈÉÊËĒĔĖĘĚȄȆ", u"èéêëēĕėęěȅȇ"},
    {u"4•1245", u"ĜĞĠĢǤǦǴ", u"ĝğġģǥǧǵ"},
    {u"4•125", u"ĤĦ", u"ĥħ"},
    {u"4•24", u"ÌÍÎÏĨĪĬĮİǏȈȊ", u"ìíîïĩīĭįıǐȉȋ"},
    {u"4•245", u"Ĵ", u"ĵǰ"},
    {u"4•13", u"ĶǨ", u"ķǩ"},
    {u"4•123", u"ĹĻĽĿŁ", u"ĺļľŀł"},
    {u"4•1345", u"ÑŃŅŇ", u"ñńņňŉ"},
    {u"4•135", u"ÒÓÔÕÖŌŎŐǑǪǬȌȎ", u"òóôõöōŏőǒǫǭȍȏ"},
    {u"4•1235", u"ŔŖŘȐȒ", u"ŕŗřȑȓ"},
    {u"4•234", u"ŚŜŞŠ", u"śŝşš"},
    {u"4•2345", u"ŢŤŦ", u"ţťŧ"},
    {u"4•136", u"ÙÚÛÜŨŪŬŮŰŲǓǕǗǙǛȔȖ", u"ùúûüũūŭůűųǔǖǘǚǜȕȗ"},
    {u"4•2456", u"Ŵ", u"ŵ"},
    {u"4•13456", u"ÝŶŸ", u"ýÿŷ"},
    {u"4•1356", u"ŹŻŽ", u"źżž"},
};

// --- ECMA ---

constexpr CellRow k_ecma_common[] = {
    {u"!", u"235"},
    {u".", u"256"},
    {u":", u"25"},
    {u";", u"23"},
};

// The order of the enumerators is the column order of EcmaRow::cells and follows the
// prescriptions: 2 is German and 7 is Dutch, as unicode_ecma_to_matrice computes it as
// prescription - 2.
enum EcmaLanguage
{
    German,
    English,
    Spanish,
    French,
    Italian,
    Dutch,
    EcmaLanguageCount
};

// One character in the six languages (prescriptions 2 to 7); "" where a language has none.
struct EcmaRow
{
    char16_t code;
    std::array<std::u16string_view, EcmaLanguageCount> cells;
};

// Rows are matched on one UTF-16 unit, so only characters of the Basic Multilingual Plane can be
// listed; a character with no row here gets an empty result in every language.
constexpr EcmaRow k_ecma_languages[] = {
    {u'%',
     {u"3456•245•356", u"25•1234", u"456•356", u"3456•356•245", u"3456•356•245", u"3456•356•245"}},
    {u'\'', {u"", u"", u"", u"", u"", u"16•35"}},
    {u'-', {u"", u"", u"", u"", u"", u"36"}},
    {u'/', {u"5•2", u"456•34", u"6•2", u"34", u"34", u"34"}},
    {u'ß', {u"2346", u"", u"", u"", u"", u""}},
    {u'à', {u"", u"", u"", u"12356", u"12356", u"12356"}},
    {u'á', {u"", u"", u"12356", u"", u"", u""}},
    {u'â', {u"", u"", u"", u"16", u"16", u""}},
    {u'ä', {u"345", u"", u"", u"", u"", u"345"}},
    {u'æ', {u"", u"", u"35", u"", u"", u""}},
    {u'ç', {u"", u"", u"", u"12346", u"12346", u"12346"}},
    {u'è', {u"", u"", u"", u"2346", u"2346", u"2346"}},
    {u'é', {u"", u"", u"2346", u"123456", u"123456", u"123456"}},
    {u'ê', {u"", u"", u"", u"126", u"126", u"126"}},
    {u'ë', {u"", u"", u"35", u"1246", u"1246", u"1246"}},
    {u'ì', {u"", u"", u"", u"", u"34", u""}},
    {u'í', {u"", u"", u"34", u"", u"", u""}},
    {u'î', {u"", u"", u"", u"146", u"146", u""}},
    {u'ï', {u"", u"", u"", u"12456", u"12456", u"12456"}},
    {u'ñ', {u"", u"", u"12456", u"", u"", u""}},
    {u'ò', {u"", u"", u"", u"", u"346", u""}},
    {u'ó', {u"", u"", u"346", u"", u"", u""}},
    {u'ô', {u"", u"", u"", u"1456", u"1456", u"1456"}},
    {u'ö', {u"246", u"", u"", u"", u"246", u"246"}},
    {u'ù', {u"", u"", u"", u"", u"23456", u""}},
    {u'ú', {u"", u"", u"23456", u"", u"", u""}},
    {u'û', {u"", u"", u"", u"156", u"156", u"156"}},
    {u'ü', {u"1256", u"", u"1256", u"1256", u"1256", u""}},
    {u'œ', {u"", u"", u"", u"246", u"", u""}},
    {u'‰',
     {u"3456•245•356•356", u"25•1456", u"35•4", u"3456•356•245•245", u"16•356•3", u"16•356•3"}},
};

// Returns the cell of the language's column for the first row whose code matches; the caller must
// pass a real language, as EcmaLanguageCount would index past the array.
QString ecma_language(EcmaLanguage language, qint32 code)
{
    for (const EcmaRow& row : k_ecma_languages) {
        if (row.code == code) {
            return literal(row.cells[language]);
        }
    }
    return {};
}

// --- Digits ---

// Louis Braille digits are the letters a to j; fractions are numerator, "34", denominator.
constexpr CellRow k_louis[] = {
    {u"1", u"1"},         {u"2", u"12"},      {u"3", u"14"},       {u"4", u"145"},
    {u"5", u"15"},        {u"6", u"124"},     {u"7", u"1245"},     {u"8", u"125"},
    {u"9", u"24"},        {u"0", u"245"},     {u"¼", u"1•34•145"}, {u"½", u"1•34•12"},
    {u"¾", u"14•34•145"}, {u"⅓", u"1•34•14"}, {u"⅔", u"12•34•14"},
};

// Superscript digits take their digit's cell with Louis Braille digits in the French state
// code only.
constexpr CellRow k_louis_superscripts[] = {
    {u"⁰", u"245"}, {u"¹", u"1"},   {u"²", u"12"},   {u"³", u"14"},  {u"⁴", u"145"},
    {u"⁵", u"15"},  {u"⁶", u"124"}, {u"⁷", u"1245"}, {u"⁸", u"125"}, {u"⁹", u"24"},
};

// Antoine digits are the Louis Braille cells with dot 6 added (0 is "3456"); a digit, its
// superscript and its subscript share one cell.
constexpr CellRow k_antoine[] = {
    {u"+", u"235"},         {u"0⁰₀", u"3456"},    {u"1¹₁", u"16"},       {u"2²₂", u"126"},
    {u"3³₃", u"146"},       {u"4⁴₄", u"1456"},    {u"5⁵₅", u"156"},      {u"6⁶₆", u"1246"},
    {u"7⁷₇", u"12456"},     {u"8⁸₈", u"1256"},    {u"9⁹₉", u"246"},      {u"=", u"2356"},
    {u"×", u"35"},          {u"÷", u"25"},        {u"¼", u"16•34•1456"}, {u"½", u"16•34•126"},
    {u"¾", u"146•34•1456"}, {u"⅓", u"16•34•146"}, {u"⅔", u"126•34•146"},
};

// --- French state code ---

// The characters that the French state code sends to its digit table.
constexpr std::u16string_view k_france_numeric = u"0123456789+=¹²³⁰⁴⁵⁶⁷⁸⁹₀₁₂₃₄₅₆₇₈₉¼½¾⅓⅔×÷";

// Rows that pair a capital with its small letter, such as "Àà", let a capital that fold_case
// leaves unchanged still find its cell.
constexpr CellRow k_france[] = {
    {u"!", u"235"},     {u"\"«»‘’“”", u"2356"}, {u"#", u"5•3456"},      {u"$", u"45•234"},
    {u"%", u"5•346"},   {u"&", u"5•123456"},    {u"'", u"3"},           {u"(", u"236"},
    {u")", u"356"},     {u"*", u"5•35"},        {u"-", u"36"},          {u"\u2013", u"36•36"},
    {u".", u"256"},     {u"/", u"34"},          {u":", u"25"},          {u";", u"23"},
    {u"<", u"5•126"},   {u">", u"5•345"},       {u"?", u"26"},          {u"@", u"345"},
    {u"[", u"45•236"},  {u"\\", u"5•34"},       {u"]", u"356•12"},      {u"_", u"5•36"},
    {u"{", u"6•6•236"}, {u"}", u"356•3•3"},     {u"~", u"5•26"},        {u"¢", u"45•14"},
    {u"£", u"45•123"},  {u"¥", u"45•13456"},    {u"§", u"5•1234"},      {u"©", u"5•14"},
    {u"®", u"5•1235"},  {u"°", u"5•135"},       {u"µ", u"45•134"},      {u"Àà", u"12356"},
    {u"Ââ", u"16"},     {u"Çç", u"12346"},      {u"Èè", u"2346"},       {u"Éé", u"123456"},
    {u"Êê", u"126"},    {u"Ëë", u"1246"},       {u"Îî", u"146"},        {u"Ïï", u"12456"},
    {u"Ôô", u"1456"},   {u"Ùù", u"23456"},      {u"Ûû", u"156"},        {u"Üü", u"1256"},
    {u"Œœ", u"246"},    {u"π", u"45•1234"},     {u"…", u"256•256•256"}, {u"‰", u"5•346•346"},
    {u"€", u"45•15"},   {u"™", u"5•2345"},      {u"≤", u"45•126"},      {u"≥", u"45•345"},
};

enum class Family
{
    Ebu,
    Ecma,
    France,
    None
};

// Any prescription other than 0 to 9, negatives included, is Family::None, which
// unicode_to_matrice answers with no cell beyond the shared characters.
Family family_of(qint32 prescription)
{
    if (prescription == 0 || prescription == 1) {
        return Family::Ebu;
    }
    if (prescription >= 2 && prescription <= 7) {
        return Family::Ecma;
    }
    if (prescription == 8 || prescription == 9) {
        return Family::France;
    }
    return Family::None;
}

// EBU and the French state code write a capital with the cells of its small letter (the
// French emission adds the capital sign); ECMA has no cell for capitals.
qint32 fold_case(Family family, qint32 code)
{
    // Only ASCII capitals count here; under EBU an accented capital stays as it is and is found,
    // if at all, through majuscule_accentuee_to_matrice_ebu.
    const bool plain_capital = code >= 'A' && code <= 'Z';
    switch (family) {
    case Family::Ebu:
        // In ASCII the small letter is 32 above its capital, for example 'A' (65) becomes 'a'
        // (97).
        return plain_capital ? code + 32 : code;
    case Family::France:
        if (plain_capital || code == 0x00C6) { // Æ
            // Æ (U+00C6) + 32 gives æ (U+00E6), the one non-ASCII capital that sits 32 below its
            // small form.
            return code + 32;
        }
        if (code == 0x0132 || code == 0x0152) { // Ĳ, Œ
            // Ĳ (U+0132) and Œ (U+0152) have their small forms directly after them, U+0133 and
            // U+0153.
            return code + 1;
        }
        return code;
    case Family::Ecma:
    case Family::None:
        break;
    }
    // ECMA and Family::None leave every code, capitals included, unchanged.
    return code;
}

// One static string is built on first use and the same object is returned by reference on every
// call; a tab yields a tab character rather than dot numbers.
const QString& tab_entry()
{
    static const QString entry(QChar(u'\t'));
    return entry;
}

const QString& return_entry()
{
    static const QString entry(QChar(u'\r'));
    return entry;
}

} // namespace

namespace detail {

QString separator_cell(qint32 separator_code)
{
    // The decimal separator takes cell "2" and any other separator code takes "3".
    return literal(separator_code == k_decimal_separator ? u"2" : u"3");
}

} // namespace detail

QString unicode_to_matrice(qint32 prescription, qint32 code)
{
    // The character is folded before any table is read, so under EBU and the French state code "A"
    // and "a" give the same cell; the comma, tab, return, blanks and a to z are then decided here,
    // the same way for every family, and only what is left goes to the family's own table. A
    // prescription outside 0 to 9 falls to Family::None, so only those shared characters get an
    // entry and anything else is empty.
    const Family family = family_of(prescription);
    const qint32 folded = fold_case(family, code);
    if (folded == ',') {
        return literal(u"2");
    }
    if (folded == '\t') {
        return tab_entry();
    }
    if (folded == '\r') {
        return return_entry();
    }
    if (detail::is_in(detail::k_blanks, folded)) {
        return literal(detail::k_blank_cell);
    }
    if (folded >= 'a' && folded <= 'z') {
        return literal(k_letters[folded - 'a']);
    }
    switch (family) {
    case Family::France:
        return unicode_france_to_matrice(prescription, folded);
    case Family::Ecma:
        return unicode_ecma_to_matrice(prescription, folded);
    case Family::Ebu:
        return unicode_ebu_to_matrice(prescription, folded);
    case Family::None:
        break;
    }
    return {};
}

QString unicode_ebu_to_matrice(qint32 prescription, qint32 code)
{
    // The EBU punctuation is checked before digits and accents, so "-" and the en dash both give
    // "36" whatever follows.
    if (const QString entry = look_up(k_ebu, code); !entry.isEmpty()) {
        return entry;
    }
    if (detail::is_in(k_digits_and_fractions, code)) {
        return unicode_louis_to_matrice(prescription, code);
    }
    // Accented letters have cells only under prescription 0; under 1 they return empty. Small
    // letters are tried before capitals, though no character is in both sets.
    if (prescription == 0) {
        if (const QString entry = minuscule_accentuee_to_matrice_ebu(code); !entry.isEmpty()) {
            return entry;
        }
        return majuscule_accentuee_to_matrice_ebu(code);
    }
    return {};
}

QString minuscule_accentuee_to_matrice_ebu(qint32 code)
{
    for (const AccentGroup& group : k_ebu_accents) {
        if (detail::is_in(group.small_letters, code)) {
            return literal(group.entry);
        }
    }
    return {};
}

QString majuscule_accentuee_to_matrice_ebu(qint32 code)
{
    for (const AccentGroup& group : k_ebu_accents) {
        if (detail::is_in(group.capitals, code)) {
            return literal(group.entry);
        }
    }
    return {};
}

QString unicode_ecma_to_matrice(qint32 prescription, qint32 code)
{
    // ECMA passes only the ten digits to the Louis Braille table, so a fraction is looked up in
    // the language table and gets no cell there.
    if (const QString entry = look_up(k_ecma_common, code); !entry.isEmpty()) {
        return entry;
    }
    if (detail::is_in(k_digits, code)) {
        return unicode_louis_to_matrice(prescription, code);
    }
    // This guard keeps the cast below within the six languages when this function is called
    // directly with another prescription.
    if (prescription < 2 || prescription > 7) {
        return {};
    }
    // For example prescription 4 becomes Spanish, and '/' gives "6•2".
    return ecma_language(static_cast<EcmaLanguage>(prescription - 2), code);
}

QString unicode_ecma_allemand_to_matrice(qint32 code)
{
    return ecma_language(German, code);
}

QString unicode_ecma_anglais_to_matrice(qint32 code)
{
    return ecma_language(English, code);
}

QString unicode_ecma_espagnol_to_matrice(qint32 code)
{
    return ecma_language(Spanish, code);
}

QString unicode_ecma_francais_to_matrice(qint32 code)
{
    return ecma_language(French, code);
}

QString unicode_ecma_italien_to_matrice(qint32 code)
{
    return ecma_language(Italian, code);
}

QString unicode_ecma_neerlandais_to_matrice(qint32 code)
{
    return ecma_language(Dutch, code);
}

QString unicode_louis_to_matrice(qint32 prescription, qint32 code)
{
    // EBU and ECMA callers pass their own prescription, never 9, so superscripts are read only for
    // the French state code with Louis Braille digits.
    if (const QString entry = look_up(k_louis, code); !entry.isEmpty()) {
        return entry;
    }
    if (prescription == 9) {
        return look_up(k_louis_superscripts, code);
    }
    return {};
}

QString unicode_antoine_to_matrice(qint32 code)
{
    return look_up(k_antoine, code);
}

QString unicode_france_to_matrice(qint32 prescription, qint32 code)
{
    // The whole numeric set is handed to the digit table chosen by the prescription and never
    // reaches k_france, even when that digit table has no row for the character.
    if (detail::is_in(k_france_numeric, code)) {
        if (prescription == 8) {
            return unicode_antoine_to_matrice(code);
        }
        if (prescription == 9) {
            // Under 9 only the characters of k_louis and k_louis_superscripts get a cell, so +, =,
            // ×, ÷ and the subscripts in k_france_numeric return empty.
            return unicode_louis_to_matrice(9, code);
        }
        // Reached only when this function is called with a prescription other than 8 or 9.
        return {};
    }
    return look_up(k_france, code);
}

// Returns the letters that stand for a ligature, or an empty string for any other code; for
// example ﬃ gives "ffi", which decompose_ligatures spreads over three entries.
QString decompose_ligature(qint32 code)
{
    static constexpr struct
    {
        char16_t ligature;
        std::u16string_view letters;
    } k_ligatures[] = {
        {u'Æ', u"AE"}, {u'æ', u"ae"},  {u'Ĳ', u"IJ"},  {u'ĳ', u"ij"}, {u'Œ', u"OE"}, {u'œ', u"oe"},
        {u'Ǆ', u"DŽ"}, {u'ǅ', u"Dž"},  {u'ǆ', u"dž"},  {u'Ǉ', u"LJ"}, {u'ǈ', u"Lj"}, {u'ǉ', u"lj"},
        {u'Ǌ', u"NJ"}, {u'ǋ', u"Nj"},  {u'ǌ', u"nj"},  {u'Ǣ', u"ĀĒ"}, {u'ǣ', u"āē"}, {u'Ǳ', u"DZ"},
        {u'ǲ', u"Dz"}, {u'ǳ', u"dz"},  {u'Ǽ', u"ÁÉ"},  {u'ǽ', u"áé"}, {u'ﬀ', u"ff"}, {u'ﬁ', u"fi"},
        {u'ﬂ', u"fl"}, {u'ﬃ', u"ffi"}, {u'ﬄ', u"ffl"}, {u'ﬅ', u"ft"}, {u'ﬆ', u"st"},
    };
    for (const auto& row : k_ligatures) {
        if (row.ligature == code) {
            return literal(row.letters);
        }
    }
    return {};
}

} // namespace braille
