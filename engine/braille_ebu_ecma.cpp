// Emission for EBU and ECMA: the cells of every character, with the number sign before a
// number and, where a letter a to j (whose cells are the digits') follows a number, the letter
// sign before it (EBU) or a blank cell where the number ends (ECMA).

#include "engine/CellList.h"
#include "engine/braille_internal.h"

namespace braille {

namespace {

// Characters that a number is made of, and the letters whose cells are those of the digits.
constexpr std::u16string_view k_number_characters = u"0123456789¼½¾⅓⅔";
constexpr std::u16string_view k_digit_letters = u"abcdefghijABCDEFGHIJ";
// Characters that end a word, each word starting in letters mode.
constexpr std::u16string_view k_word_ends = u"\t\r \u00A0";

} // namespace

namespace detail {

CellList emit_ebu_ecma(qint32 prescription)
{
    const bool ebu = prescription == 0 || prescription == 1;
    const QList<qint32>& unicode = t_unicode();
    const QList<qint32>& modification = t_modification();
    const QStringList& sortie = t_sortie();
    CellList cells(sortie.size() + sortie.size() / 4);

    Jeu jeu = Jeu::K_JEU_BASE;
    // ECMA: where the number last written ends, that is where a blank cell goes if a letter a
    // to j comes while digits are still read; -1 while the number is still going on.
    qsizetype number_end = -1;
    for (qsizetype i = 0; i < unicode.size(); ++i) {
        const qint32 code = unicode.at(i);
        cells.setCharacter(modification.at(i));
        if (is_in(k_word_ends, code)) {
            cells.appendEntry(sortie.at(i));
            jeu = Jeu::K_JEU_BASE;
            number_end = -1;
            continue;
        }
        if (is_in(k_number_characters, code)) {
            if (jeu == Jeu::K_JEU_BASE) {
                cells.append(literal(k_number_sign));
                jeu = Jeu::K_JEU_NUMERIQUE;
            }
            number_end = -1;
        } else if (is_in(k_digit_letters, code)) {
            if (jeu == Jeu::K_JEU_NUMERIQUE) {
                if (ebu) {
                    cells.append(literal(k_letter_sign));
                } else {
                    cells.insert(number_end < 0 ? cells.size() : number_end, literal(k_blank_cell));
                }
                jeu = Jeu::K_JEU_BASE;
                number_end = -1;
            }
        } else if (jeu == Jeu::K_JEU_NUMERIQUE && number_end < 0) {
            number_end = cells.size();
        }
        cells.appendEntry(sortie.at(i));
    }
    return cells;
}

} // namespace detail

} // namespace braille
