#include "engine/CapitalSigns.h"

#include "engine/CellList.h"
#include "engine/braille_internal.h"

namespace {

// The run is marked once it has this many words.
constexpr qsizetype k_run_length = 4;

QString capital_sign()
{
    return braille::detail::literal(braille::detail::k_capital_sign);
}

} // namespace

CapitalSigns::CapitalSigns(CellList& cells) : m_cells(cells) {}

void CapitalSigns::beginWord()
{
    m_small_letter = false;
    m_non_capital = false;
    m_capitals = 0;
    m_sign_given = false;
}

void CapitalSigns::scan(qint32 code)
{
    if (braille::detail::is_majuscule_france(code)) {
        ++m_capitals;
        return;
    }
    m_non_capital = true;
    if (braille::is_minuscule_france(code)) {
        m_small_letter = true;
    }
}

qsizetype CapitalSigns::wordSignCells() const
{
    return m_capitals >= 2 ? 2 : 1;
}

void CapitalSigns::wordScanned()
{
    if (m_capitals == 0 && !m_non_capital) {
        // A word made only of its end (the second of two blanks, a lone hyphen) has no
        // capital: it neither joins nor ends the run, which goes on across it.
        return;
    }
    if (m_non_capital) {
        closeRun();
        return;
    }
    // An all-capitals word: nothing of it is written yet, so its first cell is the next one.
    m_run.append({m_cells.size(), wordSignCells()});
    if (m_run.size() < k_run_length) {
        return; // the word gets its own sign before its first capital
    }
    if (m_run.size() == k_run_length) {
        // Words 3 and 2 lose their signs, one cell or two (the later first, so that the
        // earlier places hold), and word 1's sign becomes "25" "46". Word 4 has nothing
        // written yet: it starts after the edited cells.
        for (const qsizetype word : {2, 1, 0}) {
            m_cells.remove(m_run.at(word).first_cell, m_run.at(word).sign_cells);
        }
        const qsizetype first = m_run.first().first_cell;
        m_cells.insert(first, capital_sign());
        m_cells.insert(first, braille::detail::literal(braille::detail::k_capital_run_sign));
        m_run.last().first_cell = m_cells.size();
    }
    m_sign_given = true; // inside a run a word gets no sign of its own
}

void CapitalSigns::beforeCharacter(qint32 code)
{
    if (!braille::detail::is_majuscule_france(code)) {
        return;
    }
    if (m_small_letter) {
        m_cells.append(capital_sign());
    } else if (!m_sign_given) {
        for (qsizetype k = 0; k < wordSignCells(); ++k) {
            m_cells.append(capital_sign());
        }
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
        m_cells.insert(m_run.last().first_cell, capital_sign());
    }
    m_run.clear();
}
