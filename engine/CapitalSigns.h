#pragma once

#include <QList>

class CellList;

// The capital signs of the French state code, written into a list of cells as a word loop
// emits it:
// - a word that holds a small letter gets the capital sign "46" before each of its capitals;
// - any other word gets, before its first capital, "46" "46" when it holds two or more
//   capitals and "46" when it holds one;
// - a run of four or more words written wholly in capitals gets "25" "46" before its first
//   word and "46" before its last word, and nothing in between.
// The run's signs are edited in place once the fourth word and the end of the run are known.
class CapitalSigns
{
public:
    explicit CapitalSigns(CellList& cells);

    // Starts the flags of a new word.
    void beginWord();
    // One character of the word's text; the blank, apostrophe or dash that ends the word is
    // neither a letter nor part of its text and is not given.
    void scan(qint32 code);
    // After the scan, before anything of the word is written: the word joins or ends the run.
    void wordScanned();
    // Before the cells of each character written.
    void beforeCharacter(qint32 code);
    // After the last word.
    void finish();

private:
    // An all-capitals word of the current run: where its cells start, and how many of them
    // are the capital signs it got on its own (only words 1 to 3 get any).
    struct RunWord
    {
        qsizetype first_cell = 0;
        qsizetype sign_cells = 0;
    };

    // The cells of the sign before the first capital of a word without small letters.
    qsizetype wordSignCells() const;
    void closeRun();

    CellList& m_cells;
    QList<RunWord> m_run;

    bool m_small_letter = false;
    bool m_non_capital = false; // a character of the word's text that is no capital
    qsizetype m_capitals = 0;
    bool m_sign_given = false; // the word's sign before its first capital is placed or not wanted
};
