// Emission for the French state code, with Louis Braille digits (the cells of a to j) or
// Antoine digits (dot 6 added). One word loop serves both; the notations differ only by the
// character classes and the number sign below.
//
// Each word is scanned first to tell whether it is literary (a letter that reads as a digit
// comes before any digit), numeric (a digit comes first) or ambiguous (a digit comes after
// other characters), in which case the user chooses. It is then written with the number sign
// before digits, the letter sign where a letter would read as a digit, the exponent and
// subscript signs, and the capital signs.

#include "engine/CapitalSigns.h"
#include "engine/braille_internal.h"

namespace braille {

namespace {

using detail::is_in;
using detail::Jeu;
using detail::literal;

// How a word reads, as its scan has seen it so far.
enum class ClasseMot
{
    INITIAL,            // nothing decisive yet
    INDEFINI,           // another character came first
    BASE,               // literary: a letter that reads as a digit came before any digit
    NUMERIQUE,          // numeric: a digit came first
    INDEFINI_NUMERIQUE, // a digit came after other characters: the user chooses
};

// Which of the exponent or subscript signs was given last in the word.
enum class Indice
{
    INDICE_BASE,
    INDICE_SUPERIEUR,
    INDICE_INFERIEUR,
};

struct Notation
{
    std::u16string_view number_sign;
    // Scan: the characters that end a word, and whether a hyphen after a digit goes on
    // with the word.
    std::u16string_view scan_word_ends;
    bool hyphen_after_digit_continues;
    std::u16string_view scan_numeric;
    std::u16string_view scan_digit_letters;
    // Emission.
    std::u16string_view numeric;
    std::u16string_view subscripts;
    std::u16string_view superscripts;
    std::u16string_view digit_letters;
};

constexpr std::u16string_view k_superscripts = u"¹²³⁰⁴⁵⁶⁷⁸⁹";

constexpr Notation k_louis = {
    detail::k_number_sign,   u"\t\r \u00A0'-\u2013", false, u"0123456789¼½¾⅓⅔",
    u"ABCDEFGHIJabcdefghij", u"0123456789¼½¾⅓⅔",     u"",   k_superscripts,
    u"ABCDEFGHIJabcdefghij",
};

// Antoine digits share their cells with â ê î ô û ë ï ü œ, + with "!" and = with the straight
// double quote: those need the letter sign after a number. A word that starts with one of them
// or with its capital reads as letters.
constexpr Notation k_antoine = {
    detail::k_antoine_number_sign,
    u"\t\r \u00A0'\u2013",
    true,
    u"+0123456789=¼½¾×÷₀₁₂₃₄₅₆₇₈₉⅓⅔",
    u"!\"âêëîïôûüœÂÊËÎÏÔÛÜŒ",
    u"+0123456789=¼½¾×÷⅓⅔",
    u"₀₁₂₃₄₅₆₇₈₉",
    k_superscripts,
    u"!\"âêëîïôûüœ",
};

// Characters that end a word as it is written; a hyphen or an en dash ends it only in letters,
// so that 3-5 stays one number.
constexpr std::u16string_view k_word_ends = u"\t\r \u00A0'";
constexpr std::u16string_view k_dashes = u"-\u2013";

bool ends_written_word(qint32 code, Jeu jeu)
{
    return is_in(k_word_ends, code) || (jeu == Jeu::K_JEU_BASE && is_in(k_dashes, code));
}

// The set after a character is written.
Jeu set_after(const Notation& notation, Jeu jeu, qint32 code)
{
    if (is_in(notation.numeric, code) || is_in(notation.subscripts, code)) {
        return Jeu::K_JEU_NUMERIQUE;
    }
    if (is_in(notation.digit_letters, code)) {
        return Jeu::K_JEU_BASE;
    }
    return jeu;
}

ClasseMot classe_after(const Notation& notation, ClasseMot classe, qint32 code)
{
    const bool numeric = is_in(notation.scan_numeric, code);
    const bool digit_letter = !numeric && is_in(notation.scan_digit_letters, code);
    switch (classe) {
    case ClasseMot::INITIAL:
        return numeric        ? ClasseMot::NUMERIQUE
               : digit_letter ? ClasseMot::BASE
                              : ClasseMot::INDEFINI;
    case ClasseMot::INDEFINI:
        return numeric        ? ClasseMot::INDEFINI_NUMERIQUE
               : digit_letter ? ClasseMot::BASE
                              : ClasseMot::INDEFINI;
    case ClasseMot::BASE:
    case ClasseMot::NUMERIQUE:
    case ClasseMot::INDEFINI_NUMERIQUE:
        break;
    }
    return classe;
}

bool ends_scanned_word(const Notation& notation, qint32 code, qint32 previous)
{
    if (notation.hyphen_after_digit_continues && code == '-') {
        return !is_chiffre(previous);
    }
    return is_in(notation.scan_word_ends, code);
}

// The question put about an ambiguous word, the characters of the text as typed from first to
// last; true for the numeric reading.
bool reads_as_numeric(const QString& word, qint32 first, qint32 last)
{
    static constexpr std::u16string_view k_before = u"Le mot «\u00A0";
    static constexpr std::u16string_view k_after =
        u"\u00A0» doit-il être considéré comme «\u00A0littéraire\u00A0» (indicateur numérique "
        u"dans le mot)\u00A0ou comme «\u00A0numérique\u00A0» (indicateur numérique avant le "
        u"mot) ?\r\rNota : pour un aveugle, la signification des deux résultats sera en "
        u"pratique identique, mais l'expression littéraire sera plus facile à lire.";
    const QString numeric = QStringLiteral(u"Numérique");
    const QString answer =
        detail::ask(literal(k_before) + word + literal(k_after), QStringLiteral(u"Littéraire"),
                    numeric, QString(), first, last);
    return answer == numeric;
}

class FrenchEmission
{
public:
    explicit FrenchEmission(const Notation& notation)
        : m_notation(notation), m_unicode(t_unicode()), m_modification(t_modification()),
          m_sortie(t_sortie()), m_cells(m_sortie.size() + m_sortie.size() / 4), m_capitals(m_cells)
    {}

    CellList run()
    {
        qsizetype start = 0;
        while (start < m_unicode.size()) {
            start = emitWord(start);
        }
        m_capitals.finish();
        return std::move(m_cells);
    }

private:
    struct Scan
    {
        ClasseMot classe = ClasseMot::INITIAL;
        qsizetype end = 0;      // after the last character scanned
        qsizetype text_end = 0; // after the last character before the word end
    };

    struct Extent
    {
        qsizetype end = 0;   // after the last character written
        bool closed = false; // the last character is a word end
    };

    // What the writing of one word keeps track of.
    struct WordState
    {
        Jeu jeu = Jeu::K_JEU_BASE;
        Indice indice = Indice::INDICE_BASE;
        // Where the letter sign goes if a letter that reads as a digit follows the number: the
        // first character written after the digits; -1 while the digits go on.
        qsizetype letter_sign_at = -1;
    };

    // The word starting at `start`; returns where the next word starts.
    qsizetype emitWord(qsizetype start)
    {
        const Scan scan = scanWord(start);
        m_capitals.wordScanned();

        WordState word;
        m_cells.setCharacter(m_modification.at(start));
        if (scan.classe == ClasseMot::INDEFINI_NUMERIQUE &&
            reads_as_numeric(t_entree().mid(start, scan.text_end - start).join(QString()),
                             m_modification.at(start), m_modification.at(scan.text_end - 1))) {
            m_cells.append(literal(m_notation.number_sign));
            word.jeu = Jeu::K_JEU_NUMERIQUE;
        }

        const Extent written = writtenExtent(start, word.jeu);
        scanBeyond(scan.end, written);
        for (qsizetype k = start; k < written.end; ++k) {
            const qint32 code = m_unicode.at(k);
            m_cells.setCharacter(m_modification.at(k));
            writeSignsBefore(code, word);
            m_capitals.beforeCharacter(code);
            m_cells.appendEntry(m_sortie.at(k));
        }
        return written.end;
    }

    // The number, subscript, exponent and letter signs that go before a character.
    void writeSignsBefore(qint32 code, WordState& word)
    {
        const bool subscript = is_in(m_notation.subscripts, code);
        if (subscript || is_in(m_notation.numeric, code)) {
            if (word.jeu == Jeu::K_JEU_BASE) {
                m_cells.append(literal(m_notation.number_sign));
                word.jeu = Jeu::K_JEU_NUMERIQUE;
            }
            word.letter_sign_at = -1;
            if (subscript && word.indice != Indice::INDICE_INFERIEUR) {
                m_cells.append(literal(detail::k_subscript_sign));
                word.indice = Indice::INDICE_INFERIEUR;
            }
        } else if (is_in(m_notation.superscripts, code)) {
            if (word.indice != Indice::INDICE_SUPERIEUR) {
                m_cells.append(literal(detail::k_exponent_sign));
                word.indice = Indice::INDICE_SUPERIEUR;
            }
        } else if (is_in(m_notation.digit_letters, code)) {
            if (word.jeu == Jeu::K_JEU_NUMERIQUE) {
                m_cells.insert(word.letter_sign_at < 0 ? m_cells.size() : word.letter_sign_at,
                               literal(detail::k_letter_sign));
                word.letter_sign_at = -1;
                word.jeu = Jeu::K_JEU_BASE;
            }
        } else if (word.jeu == Jeu::K_JEU_NUMERIQUE && word.letter_sign_at < 0) {
            word.letter_sign_at = m_cells.size();
        }
    }

    // A number may carry the word past the end of its scan (3-McDo): the characters beyond
    // count for its capital signs like the rest of the word.
    void scanBeyond(qsizetype scan_end, const Extent& written)
    {
        const qsizetype text_end = written.closed ? written.end - 1 : written.end;
        for (qsizetype k = scan_end; k < text_end; ++k) {
            m_capitals.scan(m_unicode.at(k));
        }
    }

    // Classifies the word and gathers its capital flags, up to and including its first word
    // end or to the end of the text.
    Scan scanWord(qsizetype start)
    {
        Scan scan;
        m_capitals.beginWord();
        for (qsizetype k = start; k < m_unicode.size(); ++k) {
            const qint32 code = m_unicode.at(k);
            const qint32 previous = k > start ? m_unicode.at(k - 1) : -1;
            if (ends_scanned_word(m_notation, code, previous)) {
                scan.end = k + 1;
                scan.text_end = k;
                return scan;
            }
            scan.classe = classe_after(m_notation, scan.classe, code);
            m_capitals.scan(code);
        }
        scan.end = m_unicode.size();
        scan.text_end = m_unicode.size();
        return scan;
    }

    // Where the written word ends, starting in the given set: after its first word end, or at
    // the end of the text.
    Extent writtenExtent(qsizetype start, Jeu jeu) const
    {
        for (qsizetype k = start; k < m_unicode.size(); ++k) {
            const qint32 code = m_unicode.at(k);
            if (ends_written_word(code, jeu)) {
                return {k + 1, true};
            }
            jeu = set_after(m_notation, jeu, code);
        }
        return {m_unicode.size(), false};
    }

    const Notation& m_notation;
    const QList<qint32>& m_unicode;
    const QList<qint32>& m_modification;
    const QStringList& m_sortie;
    CellList m_cells;
    CapitalSigns m_capitals;
};

} // namespace

namespace detail {

CellList emit_france_louis()
{
    return FrenchEmission(k_louis).run();
}

CellList emit_france_antoine()
{
    return FrenchEmission(k_antoine).run();
}

} // namespace detail

} // namespace braille
