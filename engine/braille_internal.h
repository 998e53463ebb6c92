#pragma once

// Shared pieces of the engine's source files; not part of its interface.

#include "engine/CellList.h"
#include "engine/braille.h"

#include <QScopeGuard>
#include <string_view>

namespace braille::detail {

// A string literal seen as a QString without copying it.
inline QString literal(std::u16string_view text)
{
    return QString::fromRawData(reinterpret_cast<const QChar*>(text.data()),
                                static_cast<qsizetype>(text.size()));
}

// True when the code is one of the characters of the set.
inline bool is_in(std::u16string_view set, qint32 code)
{
    return code >= 0 && code <= 0xFFFF && set.find(static_cast<char16_t>(code)) != set.npos;
}

// Separator codes that the question passes put in t_unicode() in place of a settled
// separator, and the cells they take. No typed character has these codes: the tables give
// U+0000 and U+0001 no cell.
constexpr qint32 k_decimal_separator = 0;
constexpr qint32 k_thousands_separator = 1;
QString separator_cell(qint32 separator_code);

// The current set of an emission: letters, or digits after a number sign.
enum class Jeu
{
    K_JEU_BASE,
    K_JEU_NUMERIQUE
};

// Signs written by the emission steps.
inline constexpr std::u16string_view k_number_sign = u"3456";
inline constexpr std::u16string_view k_antoine_number_sign = u"6";
inline constexpr std::u16string_view k_letter_sign = u"56";
inline constexpr std::u16string_view k_blank_cell = u"0";
inline constexpr std::u16string_view k_exponent_sign = u"4";
inline constexpr std::u16string_view k_subscript_sign = u"26";
inline constexpr std::u16string_view k_capital_sign = u"46";
inline constexpr std::u16string_view k_capital_run_sign = u"25";

// The separator between the cells of one table entry.
inline constexpr char16_t k_cell_separator = u'•';

// Blanks and layout marks.
inline constexpr std::u16string_view k_blanks = u" \u00A0";

// The capitals that the French state code writes: A to Z, À Â Ç È É Ê Ë Î Ï Ô Ù Û Ü and Œ.
bool is_majuscule_france(qint32 code);
// A small letter (is_minuscule_france) or a capital of the French state code.
bool is_lettre_france(qint32 code);

// Puts a question about the characters at the 0-based positions first to last of the text as
// typed through the installed port; "" without one. While answers are shared, a question
// already answered about the same characters is not put again.
QString ask(const QString& text, const QString& answer1, const QString& answer2,
            const QString& answer3, qint32 first, qint32 last);

// The question text shared by every separator question: the separator is entry
// indice + decalage - 1, the excerpt runs from entry indice to entry indice + last_offset.
QString compose_question(qint32 indice, qint32 decalage, qint32 last_offset,
                         const QString& designation, const QString& answer1, const QString& answer2,
                         const QString& answer3);

// True while a transcription or one of its steps runs (a question may be waiting for its
// answer in a nested event loop); entry points refuse to start then.
bool is_busy();
void set_busy(bool busy);

// Runs work with the engine marked busy.
template <typename Work> void run_busy(Work&& work)
{
    set_busy(true);
    const auto done = qScopeGuard([] { set_busy(false); });
    work();
}

// The steps themselves, without the busy check of the public entry points.
qint32 verify(const QString& texte, qint32 prescription);
void decompose_ligatures();
void replace_entry(qint32 indice, qint32 prescription, const QString& lettres);
void ask_separators_ebu_ecma(qint32 prescription);
void ask_separators_france(qint32 prescription);
CellList emit_ebu_ecma(qint32 prescription);
CellList emit_france_louis();
CellList emit_france_antoine();

} // namespace braille::detail
