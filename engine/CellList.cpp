/*
 * Keeps each cell and its character position in two parallel lists that every method changes
 * together, so index i of one always matches index i of the other.
 */
#include "engine/CellList.h"

#include "engine/braille_internal.h"

CellList::CellList(qsizetype expected)
{
    m_cells.reserve(expected);
    m_positions.reserve(expected);
}

void CellList::setCharacter(qint32 position)
{
    m_character = position;
}

void CellList::append(const QString& cell)
{
    m_cells.append(cell);
    m_positions.append(m_character);
}

void CellList::appendEntry(const QString& entry)
{
    if (!entry.contains(braille::detail::k_cell_separator)) {
        append(entry);
        return;
    }
    // Splits on each separator and keeps empty pieces: "a•b" gives "a" and "b"; "a•" gives "a" and
    // "".
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = entry.indexOf(braille::detail::k_cell_separator, start);
        if (end < 0) {
            append(entry.mid(start));
            return;
        }
        append(entry.mid(start, end - start));
        start = end + 1;
    }
}

void CellList::insert(qsizetype index, const QString& cell)
{
    if (index >= m_cells.size()) {
        append(cell);
        return;
    }
    m_cells.insert(index, cell);
    // The new cell takes the position of the cell it is put before, which keeps positions
    // non-decreasing.
    m_positions.insert(index, m_positions.at(index));
}

void CellList::remove(qsizetype index, qsizetype count)
{
    m_cells.remove(index, count);
    m_positions.remove(index, count);
}
