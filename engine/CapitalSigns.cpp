#include "engine/CapitalSigns.h"

#include "engine/braille_internal.h"

namespace {

// Every capital that reaches the French emission (Œ is spelled as O and E before it).
constexpr std::u16string_view k_capitals = u"ABCDEFGHIJKLMNOPQRSTUVWXYZÀÂÇÈÉÊËÎÏÔÙÛÜ";

// The run is marked once it has this many words.
constexpr qsizetype k_run_length = 4;

} // namespace

CapitalSigns::CapitalSigns(QStringList& cells, std::u16string_view digits)
    : m_cells(cells), m_digits(digits)
{}

bool CapitalSigns::isCapital(qint32 code)
{
    return braille::detail::is_in(k_capitals, code);
}

void CapitalSigns::beginWord()
{
    m_content = false;
    m_mixed = false;
    m_small_letter = false;
    m_digit = false;
    m_non_capital = false;
    m_sign_given = false;
}

void CapitalSigns::scan(qint32 code, qint32 previous, bool word_end)
{
    if (!word_end) {
        m_content = true;
    }
    if (m_mixed) {
        return;
    }
    const bool capital = isCapital(code);
    if (capital) {
        if (braille::is_minuscule_france(previous)) {
            m_mixed = true;
        }
    } else if (braille::is_minuscule_france(code)) {
        m_small_letter = true;
    } else if (braille::detail::is_in(m_digits, code)) {
        m_digit = true;
    }
    if (m_small_letter && m_digit) {
        m_mixed = true;
    }
    if (!word_end && !capital) {
        m_non_capital = true;
    }
}

void CapitalSigns::wordScanned()
{
    if (!m_content) {
        // A word made only of its end (the second of two blanks, a lone hyphen) has no
        // capital: it neither joins nor ends the run, which goes on across it.
        return;
    }
    if (m_mixed || m_non_capital) {
        closeRun();
        return;
    }
    m_run.append(m_cells.size());
    if (m_run.size() < k_run_length) {
        return; // the word gets its own sign before its first capital
    }
    if (m_run.size() == k_run_length) {
        // Words 2 and 3 lose their signs (the later first, so that the earlier index holds),
        // and "25" goes before the sign of word 1; word 4's first cell moves back by one.
        m_cells.removeAt(m_run.at(2));
        m_cells.removeAt(m_run.at(1));
        m_cells.insert(m_run.at(0), braille::detail::literal(braille::detail::k_capital_run_sign));
        m_run[3] -= 1;
    }
    m_sign_given = true; // inside a run a word gets no sign of its own
}

void CapitalSigns::beforeCharacter(qint32 code)
{
    if (!isCapital(code)) {
        return;
    }
    if (m_mixed) {
        m_cells.append(braille::detail::literal(braille::detail::k_capital_sign));
    } else if (!m_sign_given) {
        m_cells.append(braille::detail::literal(braille::detail::k_capital_sign));
        m_sign_given = true;
    }
}

void CapitalSigns::finish()
{
    closeRun();
}

void CapitalSigns::closeRun()
{
    if (m_run.size() >= k_run_length) {
        m_cells.insert(m_run.last(), braille::detail::literal(braille::detail::k_capital_sign));
    }
    m_run.clear();
}
