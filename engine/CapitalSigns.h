#pragma once

#include <QList>
#include <QStringList>
#include <string_view>

// The capital signs of the French state code, written into a list of cells as a word loop
// emits it:
// - a word whose capitals follow small letters, or that mixes small letters and digits, gets
//   the capital sign "46" before each capital;
// - any other word that holds capitals gets one "46", before its first capital;
// - a run of four or more words written wholly in capitals gets "25" "46" before its first
//   word and "46" before its last word, and nothing in between.
// The run's signs are edited in place once the fourth word and the end of the run are known.
class CapitalSigns
{
public:
    // digits: the characters that count as digits for a word mixing small letters and digits.
    CapitalSigns(QStringList& cells, std::u16string_view digits);

    // Starts the flags of a new word.
    void beginWord();
    // One character of the word with the one before it in the word (-1 for the first);
    // word_end tells the character that ends the word.
    void scan(qint32 code, qint32 previous, bool word_end);
    // After the scan, before anything of the word is written: the word joins or ends the run.
    void wordScanned();
    // Before the cells of each character written.
    void beforeCharacter(qint32 code);
    // After the last word.
    void finish();

    static bool isCapital(qint32 code);

private:
    void closeRun();

    QStringList& m_cells;
    std::u16string_view m_digits;
    // First cell of each all-capitals word of the current run.
    QList<qsizetype> m_run;

    bool m_content = false; // a character besides the word end
    bool m_mixed = false;   // a capital after a small letter, or small letters and digits
    bool m_small_letter = false;
    bool m_digit = false;
    bool m_non_capital = false; // a character besides the word end that is no capital
    bool m_sign_given = false;  // the word's single capital sign is placed or not wanted
};
