/*
 * Tests the questions the engine asks about commas, points and blanks between digits, and the
 * clean-up of blanks and apostrophes for prescriptions 8 and 9. Each case runs `creer_braille`, or
 * `verifie_initialise` followed by `prepare_questionne_france`, under a `ScriptedQuestions`. It
 * then reads the question's text and buttons, the excerpt and position parsed out by `excerpt` and
 * `position`, and the four parallel arrays `t_entree`, `t_unicode`, `t_sortie` and
 * `t_modification`. `forme_question` is also called directly, after `verifie_initialise` has
 * filled the entries it reads.
 */
#include "EngineTestSupport.h"
#include "ScriptedQuestions.h"
#include "engine/braille.h"

#include <gtest/gtest.h>

using namespace braille;

namespace {

// "…2,345…" out of a question's text: the excerpt between the guillemets.
QString excerpt(const QString& question)
{
    const qsizetype start = question.indexOf(u"«\u00A0") + 2;
    const qsizetype end = question.indexOf(u"\u00A0»");
    return question.mid(start, end - start);
}

// "3e" out of a question's text.
QString position(const QString& question)
{
    // Nine is the length of "situé en ", and the result runs up to the next blank, giving for
    // example "3e".
    const qsizetype start = question.indexOf(u"situé en ") + 9;
    return question.mid(start, question.indexOf(u' ', start) - start);
}

} // namespace

TEST(SeparatorQuestions, ExactTexts)
{
    struct Case
    {
        const char* text;
        int prescription;
        QString question;
        QStringList buttons;
    };
    // Each text asks exactly one question, which is closed with "". The double blank after
    // "coder," is part of the expected wording. A two-choice question leaves the third caption
    // empty. An excerpt has no ellipsis on a side where the text ends, as in "1.5".
    const Case cases[] = {
        {"12,345 g",
         2,
         QString::fromUtf16(u"Doit-on considérer la virgule «\u00A0…2,345…\u00A0», situé en 3e "
                            u"position dans l'information à coder,  comme une virgule, un "
                            u"séparateur de millier ou un séparateur décimal ?"),
         {k_comma, k_thousands, k_decimal}},
        {"10\u00A0000",
         0,
         QString::fromUtf16(u"Doit-on considérer l'espace «\u00A0…0\u00A0000\u00A0», situé en 3e "
                            u"position dans l'information à coder,  comme un séparateur de "
                            u"millier ou un espace ?"),
         {k_thousands, k_blank, QString()}},
        {"1.5",
         5,
         QString::fromUtf16(u"Doit-on considérer le point «\u00A01.5\u00A0», situé en 2e position "
                            u"dans l'information à coder,  comme un séparateur décimal ou un "
                            u"point ?"),
         {k_decimal, k_point, QString()}},
        {"12 34",
         9,
         QString::fromUtf16(u"Doit-on considérer l'espace «\u00A0…2 34\u00A0», situé en 3e "
                            u"position dans l'information à coder,  comme un séparateur de "
                            u"chiffres ou un espace ?"),
         {k_digit_group, k_blank, QString()}},
    };
    for (const Case& c : cases) {
        ScriptedQuestions questions({QString()});
        ASSERT_EQ(creer_braille(text(c.text), c.prescription), 0);
        ASSERT_EQ(questions.asked().size(), 1) << c.text;
        EXPECT_EQ(questions.asked().at(0).text, c.question) << c.text;
        EXPECT_EQ(questions.asked().at(0).buttons, c.buttons) << c.text;
    }
}

TEST(SeparatorQuestions, QuestionTextBuiltFromAPattern)
{
    // `verifie_initialise` fills the entries of "x1,234,567", where entry 5 is the '4' before the
    // second comma. Each call below starts its excerpt there, and each names that comma as the 7th
    // typed character.
    ASSERT_EQ(verifie_initialise(text("x1,234,567"), 0), 0);
    const QString start = QString::fromUtf16(u"Doit-on considérer la virgule «\u00A0");
    const QString tail = QString::fromUtf16(u"\u00A0», situé en 7e position dans l'information "
                                            u"à coder,  comme a, b ou c ?");
    EXPECT_EQ(forme_question(5, 2, QStringLiteral("X_XXX_"), QStringLiteral("la virgule "),
                             QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")),
              start + QString::fromUtf16(u"…4,567") + tail);
    // A pattern without its final mark covers one entry more; an excerpt stops at the text's end.
    EXPECT_EQ(forme_question(5, 2, QStringLiteral("X_XX"), QStringLiteral("la virgule "),
                             QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")),
              start + QString::fromUtf16(u"…4,56…") + tail);
    // This pattern would run past the last entry, so the excerpt stops at "7" with no trailing
    // ellipsis.
    EXPECT_EQ(forme_question(5, 2, QStringLiteral("X_XXXXXXX_"), QStringLiteral("la virgule "),
                             QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")),
              start + QString::fromUtf16(u"…4,567") + tail);
}

TEST(SeparatorQuestions, WhichSeparatorsAreAskedAbout)
{
    // The positions of the questions, in the order they come: from the last separator of the
    // text to the first. An empty list: no question at all.
    struct Case
    {
        const char* text;
        std::vector<int> prescriptions;
        QStringList positions;
        QStringList excerpts;
    };
    // In these cases a comma followed by three digits is asked about ("1,234 mg", "1,234x5"),
    // while one followed by one or four digits ("1,5", "1,2345") is not. A blank between digits in
    // "1 5" or "12 3456" is asked about only in the prescriptions listed for it.
    const Case cases[] = {
        {"1,234 mg", {0, 3}, {"2e"}, {"1,234…"}},
        {"1,234,567", {1, 7}, {"6e", "2e"}, {"…4,567", "1,234,567"}},
        {"1,234x5", {0, 2}, {"2e"}, {"1,234…"}},
        {"10 000 000", {0, 6}, {"7e", "3e"}, {"…0 000", "…0 000 000"}},
        {"3.14159", {1, 4}, {"2e"}, {"3.14159"}},
        {"1.234,5", {0, 5}, {"2e"}, {"1.234…"}},
        {"1,234.5", {0, 2}, {"6e", "2e"}, {"…4.5", "1,234…"}},
        {"1,5", {0, 2, 8, 9}, {}, {}},
        {"1,2345", {0, 2, 8, 9}, {}, {}},
        {"1 5", {0, 2}, {}, {}},
        {"12 3456", {0, 2}, {}, {}},
        {"a,123", {0, 2, 9}, {}, {}},
        {"1,a23", {0, 2, 8, 9}, {}, {}},
        {"1\t234", {0, 2, 8, 9}, {}, {}},
        {"1\r234", {0, 2, 8, 9}, {}, {}},
        {"1;234", {0, 2, 8, 9}, {}, {}},
        // The French state code also offers a blank between digits as a digit separator.
        {"1 5", {8, 9}, {"2e"}, {"1 5"}},
        {"12 3456", {9}, {"3e"}, {"…2 3456"}},
        {"1 234", {8}, {"2e"}, {"1 234"}},
        {"3.14159", {9}, {"2e"}, {"3.14159"}},
        {"1,234,567", {8}, {"6e", "2e"}, {"…4,567", "1,234,567"}},
    };
    for (const Case& c : cases) {
        for (const int prescription : c.prescriptions) {
            // One empty answer per expected question lets the destructor also check the count: a
            // question that never comes leaves an answer unused, and an extra one fails as
            // unexpected.
            ScriptedQuestions questions(QStringList(c.positions.size(), QString()));
            ASSERT_EQ(creer_braille(text(c.text), prescription), 0);
            QStringList positions;
            QStringList excerpts;
            for (const QString& asked : questions.askedTexts()) {
                positions.append(position(asked));
                excerpts.append(excerpt(asked));
            }
            EXPECT_EQ(positions, c.positions) << c.text << " in " << prescription;
            EXPECT_EQ(excerpts, c.excerpts) << c.text << " in " << prescription;
        }
    }
}

TEST(SeparatorQuestions, AnswersSettleTheSeparator)
{
    struct Case
    {
        const char* text;
        int prescription;
        QStringList answers;
        int separator; // its entry
        int code;      // then in t_unicode
        const char* entry;
    };
    // Per these rows, a thousands separator becomes code 1 with cell 3, a decimal one becomes code
    // 0 with cell 2, and "comma", "blank", no answer or a caption that is not a button keep the
    // typed code. An unanswered point gives 256 in prescription 3, while a point answered as a
    // point in prescription 0 gives 3.
    const Case cases[] = {
        {"1,234 mg", 0, {k_thousands}, 1, 1, "3"},
        {"1,234 mg", 0, {k_decimal}, 1, 0, "2"},
        {"1,234 mg", 0, {k_comma}, 1, ',', "2"},
        // Closed without an answer: the separator stays what it was typed as.
        {"1,234 mg", 0, {QString()}, 1, ',', "2"},
        {"1,234 mg", 4, {QStringLiteral("une réponse d'ailleurs")}, 1, ',', "2"},
        {"10 000", 2, {k_thousands}, 2, 1, "3"},
        {"10 000", 2, {k_blank}, 2, ' ', "0"},
        {"10\u00A0000", 2, {QString()}, 2, 0xA0, "0"},
        {"1.5", 0, {k_decimal}, 1, 0, "2"},
        {"1.5", 0, {k_point}, 1, '.', "3"},
        {"1.5", 3, {k_decimal}, 1, 0, "2"},
        {"1.5", 3, {QString()}, 1, '.', "256"},
        {"12 34", 9, {k_digit_group}, 2, 1, "3"},
        {"12 34", 8, {k_blank}, 2, ' ', "0"},
        {"1 234", 9, {k_thousands}, 1, 1, "3"},
    };
    for (const Case& c : cases) {
        ScriptedQuestions questions(c.answers);
        ASSERT_EQ(creer_braille(text(c.text), c.prescription), 0);
        // The separator's entry index is 1 when one digit precedes it, and 2 in "10 000" and "12
        // 34".
        EXPECT_EQ(t_unicode().at(c.separator), c.code) << c.text << " " << c.prescription;
        EXPECT_EQ(t_sortie().at(c.separator), text(c.entry)) << c.text << " " << c.prescription;
    }
}

TEST(SeparatorQuestions, PositionIsTheTypedOneAfterALigature)
{
    // ﬁ is spelled as two letters in EBU, yet the comma is the 4th character typed.
    ScriptedQuestions questions({QString()});
    // Typed positions are ﬁ 1, blank 2, digit 3 and comma 4, so the question says "4e" even though
    // the ligature becomes two entries. The excerpt starts with an ellipsis because text precedes
    // it.
    ASSERT_EQ(creer_braille(text("ﬁ 1,234"), 0), 0);
    ASSERT_EQ(questions.asked().size(), 1);
    EXPECT_EQ(position(questions.asked().at(0).text), QStringLiteral("4e"));
    EXPECT_EQ(excerpt(questions.asked().at(0).text), text("…1,234"));
}

TEST(FrenchCleanUp, BlanksAroundPunctuation)
{
    struct Case
    {
        const char* text;
        const char* kept;
    };
    // Only the blank on the inner side of an opening or closing sign is dropped: "(  5)" loses one
    // blank and keeps the other, while "a  b" and a text of blanks alone stay as typed.
    const Case cases[] = {
        {"( 5 )", "(5)"},
        {"(  5)", "( 5)"},
        {"oui !", "oui!"},
        {"oui   !", "oui!"},
        {"oui …", "oui…"},
        {"a , b", "a, b"},
        {"5 .", "5."},
        {"dit « oui » ici", "dit «oui» ici"},
        {"dit \u00A0«\u00A0oui\u00A0»\u00A0ici", "dit \u00A0«oui»\u00A0ici"},
        {"[ x ]", "[x]"},
        {"‘ x ’ “ y ”", "‘x’ “y”"},
        {"a ; b : c ? d", "a; b: c? d"},
        // A straight double quote opens after a blank or a line break, or at the start, and
        // closes elsewhere: the blanks between quoted words and their neighbours stay.
        {"dit \"oui\" ici", "dit \"oui\" ici"},
        {"\" oui\"", "\"oui\""},
        {"a \" b", "a \"b"},
        {"x\r\" y\"", "x\r\"y\""},
        {"x\" y", "x\" y"},
        {"oui ", "oui "},
        {"   ", "   "},
        {"a  b", "a  b"},
        // ’ closes a quotation wherever it does not stand between two letters.
        {"de l’eau ?", "de l’eau?"},
        {"l ’eau", "l’eau"},
        {"l’ eau", "l’ eau"},
    };
    for (const int prescription : {8, 9}) {
        for (const Case& c : cases) {
            // The empty script makes any question fail the test, so none of these texts may ask.
            ScriptedQuestions none;
            // The clean-up is driven directly, without a transcription, and the joined entries are
            // compared with the kept text. Equal array lengths show that each dropped blank left
            // all four arrays.
            ASSERT_EQ(verifie_initialise(text(c.text), prescription), 0) << c.text;
            prepare_questionne_france(prescription);
            EXPECT_EQ(t_entree().join(QString()), text(c.kept)) << c.text;
            EXPECT_EQ(t_unicode().size(), t_entree().size());
            EXPECT_EQ(t_sortie().size(), t_entree().size());
            EXPECT_EQ(t_modification().size(), t_entree().size());
        }
    }
}

TEST(FrenchCleanUp, DroppedBlanksKeepTheTypedPositions)
{
    ScriptedQuestions questions({k_blank});
    // Both blanks inside the parentheses are dropped, at typed positions 1 and 7. That is why
    // `t_modification` skips 1 and 7, and the separator at typed index 3 is named "4e".
    ASSERT_EQ(verifie_initialise(text("( 1 000 )"), 9), 0);
    prepare_questionne_france(9);
    ASSERT_EQ(questions.asked().size(), 1);
    EXPECT_EQ(position(questions.asked().at(0).text), QStringLiteral("4e"));
    EXPECT_EQ(excerpt(questions.asked().at(0).text), text("…1 000…"));
    EXPECT_EQ(questions.asked().at(0).buttons, QStringList({k_thousands, k_blank, QString()}));
    EXPECT_EQ(t_entree().join(QString()), text("(1 000)"));
    EXPECT_EQ(t_modification(), QList<qint32>({0, 2, 3, 4, 5, 6, 8}));
}

TEST(FrenchCleanUp, CapitalOeStaysOneLetter)
{
    ScriptedQuestions none;
    // Œ stays one entry with code 0x0152, and its cell 246 is the same as œ's in prescription 8.
    ASSERT_EQ(creer_braille(text("ŒUF"), 9), 0);
    EXPECT_EQ(t_entree(), QStringList({"Œ", "U", "F"}));
    EXPECT_EQ(t_modification(), QList<qint32>({0, 1, 2}));
    EXPECT_EQ(t_unicode(), QList<qint32>({0x0152, 'U', 'F'}));
    EXPECT_EQ(t_sortie(), QStringList({"246", "136", "124"}));

    ASSERT_EQ(creer_braille(text("œuf"), 8), 0);
    EXPECT_EQ(t_entree(), QStringList({"œ", "u", "f"}));
    EXPECT_EQ(t_sortie(), QStringList({"246", "136", "124"}));
}

TEST(FrenchCleanUp, ApostropheBetweenLetters)
{
    // ’ between two letters takes the apostrophe's code and cell; the character as typed and
    // its position stay (also after a blank dropped before it).
    struct Case
    {
        const char* text;
        int apostrophe; // the entry of ’
        bool elision;
    };
    // Only ’ with a letter on each side takes code ' and cell 3; at an end, doubled, or next to a
    // digit or blank it keeps 0x2019 and 2356. In "« a’b »" it is entry 2 because the blank after
    // « is dropped.
    const Case cases[] = {
        {"l’eau", 1, true}, {"L’Œuf", 1, true}, {"œ’É", 1, true},
        {"d’", 1, false},   {"’a", 0, false},   {"a’’b", 1, false},
        {"a’1", 1, false},  {"a’ b", 1, false}, {"« a’b »", 2, true},
    };
    for (const int prescription : {8, 9}) {
        for (const Case& c : cases) {
            ScriptedQuestions none;
            ASSERT_EQ(verifie_initialise(text(c.text), prescription), 0) << c.text;
            prepare_questionne_france(prescription);
            EXPECT_EQ(t_entree().at(c.apostrophe), text("’")) << c.text;
            // `indexOf` finds the first ’ in the typed text, which is the entry under test in each
            // case, including "a’’b".
            EXPECT_EQ(t_modification().at(c.apostrophe), text(c.text).indexOf(u'’')) << c.text;
            EXPECT_EQ(t_unicode().at(c.apostrophe), c.elision ? '\'' : 0x2019) << c.text;
            EXPECT_EQ(t_sortie().at(c.apostrophe), text(c.elision ? "3" : "2356")) << c.text;
        }
    }
}
