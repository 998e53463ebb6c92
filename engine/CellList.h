#pragma once

#include <QList>
#include <QStringList>

// The cells an emission writes, each with the character of the text it belongs to: the
// 0-based position, in the text as typed, of the character being written when the cell was
// appended. A sign therefore belongs to the character it is written before, and a cell
// inserted at an earlier index belongs to the character whose cells it is put before.
// Positions never decrease along the list.
class CellList
{
public:
    explicit CellList(qsizetype expected = 0);

    // The character whose signs and cells are written next.
    void setCharacter(qint32 position);
    // One cell.
    void append(const QString& cell);
    // The cells of one table entry, joined by "•".
    void appendEntry(const QString& entry);
    // One cell put before the cell at `index`, or appended at the end.
    void insert(qsizetype index, const QString& cell);
    void remove(qsizetype index, qsizetype count);
    qsizetype size() const { return m_cells.size(); }

    QStringList takeCells() { return std::move(m_cells); }
    QList<qint32> takePositions() { return std::move(m_positions); }

private:
    QStringList m_cells;
    QList<qint32> m_positions;
    qint32 m_character = 0;
};
