#pragma once

#include <QString>

// The check of a text against the committed objective (globales_specifiques), run before every
// transcription: every character must be one that the objective's prescriptions accept and,
// for an objective of several prescriptions coded alike, one that they all write with the
// same cells. The scan stops at the first fault.
//
// Positions are 1-based and count characters (code points) of the text as typed: a ligature
// or a character outside the Basic Multilingual Plane is one character.
class InputCheck
{
public:
    // The class values of the characters that are not looked at by their own code: the code
    // points of "À", "à" and "Æ", which belong to the classes they name.
    static constexpr qint32 k_majuscule_accentuee = 192;
    static constexpr qint32 k_minuscule_accentuee = 224;
    static constexpr qint32 k_ligature = 198;

    enum class Outcome
    {
        Passed,
        Fault,
        // The engine refused to work because one of its questions is open: nothing was
        // decided and nothing is to be reported.
        EngineBusy,
    };

    struct Result
    {
        Outcome outcome = Outcome::Passed;
        qint32 position = 0; // the faulty character's position
        QString message;     // the whole message for the user, ordinal included
    };

    // Checks the text. The ligature tests run the engine on the ligature alone, which
    // replaces the engine's work arrays and result.
    static Result verifie(const QString& texte);

    // The class value of a character: one of the three constants above, else its code.
    static qint32 classe(qint32 code);

    // The message of a fault: its text (an instruction ending with "le " or "du "), the French
    // ordinal of the position and " caractère !".
    static QString message(const QString& texte_defaut, qint32 position);

    // The fault text for a character that the coding prescription refused although the check
    // passed it: the check's own "not accepted" text for the character's class and the
    // objective's type.
    static QString texte_non_accepte(const QString& caractere);
    // The fault text for a character that the chosen prescriptions of an objective of several
    // prescriptions coded alike write with different cells: the check's own "not represented
    // the same way" text for the character's class.
    static QString texte_non_identique(const QString& caractere);
};
