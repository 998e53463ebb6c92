/*
 * Checks the cells the engine writes for prescriptions 8 and 9 on short texts mixing digits,
 * letters, signs and separators. It also checks the text, the buttons and the order of the
 * questions the engine asks. Most cases go through `expect_examples`, which transcribes each text
 * with its scripted answers and compares the result with the expected blank-separated cells. The
 * other cases install `ScriptedQuestions` directly and inspect `asked()` and `tableau_matrices()`.
 * Answers are consumed in the order the questions come, so each answer list must follow that
 * order.
 */
#include "EngineTestSupport.h"
#include "ScriptedQuestions.h"
#include "engine/braille.h"

#include <gtest/gtest.h>

using namespace braille;

namespace {

// An empty answer list means no question may be asked, because `ScriptedQuestions` fails the test
// on any question beyond its list.
struct Example
{
    const char* text;
    QStringList answers;
    const char* cells;
};

void expect_examples(int prescription, std::initializer_list<Example> examples)
{
    // The failure message names the text and the answers, so a failing row among many can be
    // identified.
    for (const Example& example : examples) {
        EXPECT_EQ(transcribe(example.text, prescription, example.answers), cells(example.cells))
            << example.text << " answered " << example.answers.join(u',').toStdString();
    }
}

} // namespace

// In prescription 9, 3456 precedes the digits: a "literary" answer (or none) puts it inside the
// word, as in k2 giving 13 3456 12, while "numeric" puts it before the word. A digit followed by a
// letter gets 56 between them. A comma answered as decimal writes 2, and a blank answered as
// thousands writes 3.
TEST(FrenchEmission, LouisBrailleDigits)
{
    expect_examples(
        9, {
               {"k2", {k_literary}, "13 3456 12"},
               {"k2", {k_numeric}, "3456 13 12"},
               {"k2", {QString()}, "13 3456 12"},
               {"mg5", {}, "134 1245 3456 15"},
               {"2k", {}, "3456 12 13"},
               {"(5)", {k_literary}, "236 3456 15 356"},
               {"(5)", {k_numeric}, "3456 236 15 356"},
               {"12 k2", {k_literary}, "3456 1 12 0 13 3456 12"},
               {"5mg", {}, "3456 15 56 134 1245"},
               {"5kg", {}, "3456 15 56 13 1245"},
               {"5m", {}, "3456 15 134"},
               {"2ème", {}, "3456 12 56 2346 134 15"},
               {"m²", {}, "134 4 12"},
               {"10²", {}, "3456 1 245 4 12"},
               {"x²y²", {}, "1346 4 12 13456 12"},
               {"3-5", {}, "3456 14 36 15"},
               {"3–5", {}, "3456 14 36 36 15"},
               {"a-5", {}, "1 36 3456 15"},
               {"3-a", {}, "3456 14 56 36 1"},
               {"5 mg", {}, "3456 15 0 134 1245"},
               {"5A", {}, "3456 15 56 46 1"},
               {"1,5", {}, "3456 1 2 15"},
               {"1,234", {QStringLiteral(u"un séparateur décimal")}, "3456 1 2 12 14 145"},
               {"1 234", {QStringLiteral(u"un séparateur de millier")}, "3456 1 3 12 14 145"},
               {"l'a 2", {}, "123 3 1 0 3456 12"},
               {"a  b", {}, "1 0 0 12"},
               {"½a", {}, "3456 1 34 12 56 1"},
               {"5\tb", {}, "3456 15 \t 12"},
           });
}

// In prescription 8 the expected cells put 6 before the digits, which have their own cells (5 is
// 156, 2 is 126). As in prescription 9, the literary or numeric answer moves that sign within or
// before the word.
TEST(FrenchEmission, AntoineDigits)
{
    expect_examples(8, {
                           {"k2", {k_literary}, "13 6 126"},
                           {"k2", {k_numeric}, "6 13 126"},
                           {"mg5", {k_literary}, "134 1245 6 156"},
                           {"mê5", {}, "134 126 6 156"},
                           {"Â5", {}, "46 16 6 156"},
                           {"Ô5", {}, "46 1456 6 156"},
                           // Œ has the cell of œ, the digit 9: the word reads as letters too.
                           {"Œ5", {}, "46 246 6 156"},
                           {"5ê", {}, "6 156 56 126"},
                           {"5mê", {}, "6 156 56 134 126"},
                           {"5m", {}, "6 156 134"},
                           {"5!", {}, "6 156 56 235"},
                           {"5\"", {}, "6 156 56 2356"},
                           {"5«", {}, "6 156 2356"},
                           {"5Â", {}, "6 156 46 16"},
                           {"2ème", {}, "6 126 2346 134 15"},
                           {"3+4=7", {}, "6 146 235 1456 2356 12456"},
                           {"3-5", {}, "6 146 36 156"},
                           {"-5", {}, "36 6 156"},
                           {"x²", {}, "1346 4 126"},
                           {"H₂O", {k_literary}, "46 46 125 6 26 126 135"},
                           {"H₂O", {k_numeric}, "6 46 46 125 26 126 135"},
                           {"x₁²", {k_literary}, "1346 6 26 16 4 126"},
                           {"x₁₂", {k_literary}, "1346 6 26 16 126"},
                           {"12 k2", {k_literary}, "6 16 126 0 13 6 126"},
                           {"½l", {}, "6 16 34 126 123"},
                           {"0,5", {}, "6 3456 2 156"},
                           // The colon shares the cell of ÷ and still takes no letter sign.
                           {"5:", {}, "6 156 25"},
                       });
}

TEST(FrenchEmission, LetterSignAfterASubscriptStaysInItsWord)
{
    // The blank after 5 marks where a letter sign would go; the subscript of the next word
    // starts a new number, so the letter sign goes before ê and not back in the first word.
    expect_examples(8, {{"5 (₂ê", {k_numeric}, "6 156 0 6 236 26 126 56 126"}});
}

// The word shown keeps the parentheses, "(k2)". The buttons are the two choices plus an empty
// third caption.
TEST(FrenchEmission, LiteraryQuestionText)
{
    ScriptedQuestions questions({k_literary});
    ASSERT_EQ(creer_braille(text("x (k2) y"), 9), 0);
    ASSERT_EQ(questions.asked().size(), 1);
    EXPECT_EQ(
        questions.asked().at(0).text,
        QString::fromUtf16(
            u"Le mot «\u00A0(k2)\u00A0» doit-il être considéré comme «\u00A0littéraire\u00A0» "
            u"(indicateur numérique dans le mot)\u00A0ou comme «\u00A0numérique\u00A0» "
            u"(indicateur numérique avant le mot) ?\r\rNota : pour un aveugle, la "
            u"signification des deux résultats sera en pratique identique, mais "
            u"l'expression littéraire sera plus facile à lire."));
    EXPECT_EQ(questions.asked().at(0).buttons, QStringList({k_literary, k_numeric, QString()}));
}

// Separator questions come before word questions. The blank in "1 234" is the 8th typed character.
// The words are then asked about left to right, and "m5" answered numeric puts 3456 before 134.
TEST(FrenchEmission, QuestionsComeSeparatorsFirstThenWordsLeftToRight)
{
    ScriptedQuestions questions(
        {QStringLiteral(u"un séparateur de millier"), k_literary, k_numeric});
    ASSERT_EQ(creer_braille(text("k2 et 1 234 m5 x"), 9), 0);
    const QStringList asked = questions.askedTexts();
    ASSERT_EQ(asked.size(), 3);
    EXPECT_TRUE(asked.at(0).contains(u"situé en 8e position"));
    EXPECT_TRUE(asked.at(1).startsWith(QString::fromUtf16(u"Le mot «\u00A0k2\u00A0»")));
    EXPECT_TRUE(asked.at(2).startsWith(QString::fromUtf16(u"Le mot «\u00A0m5\u00A0»")));
    EXPECT_EQ(tableau_matrices(),
              cells("13 3456 12 0 15 2345 0 3456 1 3 12 14 145 0 3456 134 15 0 1346"));
}

TEST(FrenchEmission, WordShownIsTheWordAsCleanedUp)
{
    // The question shows the word up to the end of the text, and without the blank that the
    // clean-up dropped after the parenthesis.
    ScriptedQuestions questions({k_literary});
    // After the blank is dropped, "(x2" answered literary writes 236, then x, then 6 126 with the
    // sign inside the word.
    ASSERT_EQ(creer_braille(text("( x2"), 8), 0);
    ASSERT_EQ(questions.asked().size(), 1);
    EXPECT_TRUE(
        questions.asked().at(0).text.startsWith(QString::fromUtf16(u"Le mot «\u00A0(x2\u00A0»")));
    EXPECT_EQ(tableau_matrices(), cells("236 1346 6 126"));
}

// With no handler installed, every question gets no answer. k2 keeps the literary layout, and the
// blank in "1 234" stays a blank, so 3456 is repeated before 234.
TEST(FrenchEmission, WithoutAPortEveryQuestionGoesUnanswered)
{
    definir_questionneur(nullptr);
    ASSERT_EQ(creer_braille(text("k2 1 234"), 9), 0);
    EXPECT_EQ(tableau_matrices(), cells("13 3456 12 0 3456 1 0 3456 12 14 145"));
}

TEST(FrenchEmission, ElisionApostropheKeepsQuestionsAndPositions)
{
    // ’ ends the word l’ as ' does: the question shows the word after it, and the separator
    // question names the position as typed.
    ScriptedQuestions questions({QStringLiteral(u"un séparateur de millier"), k_literary});
    // Counting typed characters, the blank before "000" is the 16th. The excerpt has ellipses on
    // both sides because text surrounds it. The ’ in l’x2 writes 3, and the blank before ? is
    // dropped, so 26 follows the zeros directly.
    ASSERT_EQ(creer_braille(text("l’x2 et l’eau 1 000 ?"), 9), 0);
    const QStringList asked = questions.askedTexts();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_TRUE(asked.at(0).contains(u"situé en 16e position")) << asked.at(0).toStdString();
    EXPECT_TRUE(asked.at(0).contains(QString::fromUtf16(u"«\u00A0…1 000…\u00A0»")));
    EXPECT_TRUE(asked.at(1).startsWith(QString::fromUtf16(u"Le mot «\u00A0x2\u00A0»")));
    EXPECT_EQ(tableau_matrices(), cells("123 3 1346 3456 12 0 15 2345 0 123 3 15 1 136 0 3456 1 3 "
                                        "245 245 245 26"));
}
