#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The abbreviations that the EBU prescriptions propose for the units and routes of
// administration printed on medicine packaging: the table of terms, the question put for a
// term, and the insertion of the abbreviation the user accepts into the input.
class AbbreviationTable
{
public:
    // Types of proposal.
    static constexpr int k_ab_type_absolu = 0;   // always this one abbreviation
    static constexpr int k_ab_type_local = 1;    // one of the local language, for example this
    static constexpr int k_ab_type_ou_local = 2; // the listed ones or one of the local language

    struct Row
    {
        QString item; // the term, as the menu shows it
        QString tags; // the abbreviations, joined by "," without blank
        int type;
    };
    // The 14 rows, in ascending order of the term.
    static QList<Row> rows();

    struct Question
    {
        enum class Kind
        {
            None,        // nothing to ask (a fault of the table, traced)
            Choice,      // buttons bouton1 to bouton3 (bouton3 "" for two)
            Information, // a message with "OK" only
        };
        Kind kind = Kind::None;
        QString texte;
        QString bouton1;
        QString bouton2;
        QString bouton3;
        // The captions that are abbreviations to insert; "Annuler" is not among them.
        QStringList abreviations;
    };
    // What to ask the user for a term, given its tags and type. A row whose tags do not fit
    // its type passes its trace text to bibliotheque_v2::msgdebug and asks nothing.
    static Question question(const QString& item, const QString& tags, int type);

    // The abbreviation to insert for the caption the user chose, "" for none.
    static QString accepted(const Question& question, const QString& reponse);

    struct Insertion
    {
        QString inseree; // the abbreviation, with its blank when it gets one
        QString texte;   // the input afterwards
        int selStart;    // the inserted text, selected
        int selLength;
    };
    // The input after inserting abreviation at the selection (start s, length n, counted in
    // characters), which it replaces. A blank goes in front when the row's tags begin with a
    // letter before "k" and a digit stands just before the caret.
    static Insertion insertion(const QString& texte, int s, int n, const QString& abreviation,
                               const QString& tags);
};
