#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// An objective of several prescriptions coded alike promises one label that every chosen
// prescription reads the same. The input check compares the cells of each character on its own;
// it cannot see what depends on a character's neighbours or on the user's answers: the blanks
// that the French state code drops next to punctuation, a blank read as a separator, a word
// read as literary or numeric, the letter sign or blank cell that some prescriptions put
// between a number and a letter of the same word. So, once the check has passed, the text is
// transcribed with the coding prescription, the user answering its questions, then with every
// other chosen prescription, which get the user's answers to the questions they share
// (braille::SharedAnswers): the result stands only when every transcription gives the same
// cells.
class AlikeTranscription
{
public:
    enum class Outcome
    {
        Coded,         // the coding prescription's cells are the engine's result
        EngineRefused, // a transcription did not succeed: `engine` says why
        CodedApart,    // two prescriptions write a character differently
    };

    struct Result
    {
        Outcome outcome = Outcome::Coded;
        qint32 engine = 0;   // the engine's result of the transcription that did not succeed
        qint32 position = 0; // the 1-based position of the first character coded apart
        QString message;     // the message for the user, ordinal included
    };

    // Transcribes the text with the coding prescription and then with the other chosen ones
    // (ascending). Coded: the engine's result holds the coding prescription's cells. Coded
    // apart: the engine's result is emptied and the character named is the first, in text
    // order, that some prescription writes otherwise than the coding one.
    static Result transcrit(const QString& texte, qint32 codante, const QList<qint32>& choisies);

    // The first character, in text order, that two transcriptions of one text write with
    // different cells, each cell going with the character the engine gives it
    // (braille::positions_matrices): its 0-based position in the text as typed; -1 when the
    // cells are the same.
    static qint32 premiere_difference(const QStringList& cellules_a,
                                      const QList<qint32>& positions_a,
                                      const QStringList& cellules_b,
                                      const QList<qint32>& positions_b);
};
