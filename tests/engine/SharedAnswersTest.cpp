#include "engine/SharedAnswers.h"
#include "EngineTestSupport.h"
#include "ScriptedQuestions.h"
#include "engine/braille.h"

#include <gtest/gtest.h>

using namespace braille;

// One text transcribed with several prescriptions: a question about the same characters is
// put once, and its answer serves every prescription that asks it.
TEST(SharedAnswers, AQuestionAboutTheSameCharactersIsPutOnce)
{
    ScriptedQuestions questions({k_blank, k_thousands});
    {
        SharedAnswers shared;
        ASSERT_EQ(creer_braille(text("1 000 mg"), 5), 0);
        EXPECT_EQ(questions.asked().size(), 1);
        ASSERT_EQ(creer_braille(text("1 000 mg"), 9), 0);
        ASSERT_EQ(creer_braille(text("1 000 mg"), 0), 0);
        EXPECT_EQ(questions.asked().size(), 1);
        EXPECT_EQ(tableau_matrices(), cells("3456 1 0 3456 245 245 245 0 134 1245"));
    }
    // Outside, every transcription asks again.
    ASSERT_EQ(creer_braille(text("1 000 mg"), 9), 0);
    EXPECT_EQ(questions.asked().size(), 2);
    EXPECT_EQ(tableau_matrices(), cells("3456 1 3 245 245 245 0 134 1245"));
}

TEST(SharedAnswers, TheSameWordElsewhereIsAskedAgain)
{
    // Two words x2: two questions, each answer kept for its own word.
    ScriptedQuestions questions({k_numeric, k_literary});
    SharedAnswers shared;
    ASSERT_EQ(creer_braille(text("x2 x2"), 9), 0);
    ASSERT_EQ(creer_braille(text("x2 x2"), 8), 0);
    EXPECT_EQ(questions.asked().size(), 2);
    EXPECT_EQ(tableau_matrices(), cells("6 1346 126 0 1346 6 126"));
}

TEST(SharedAnswers, AnotherQuestionAboutTheSameCharacterIsPut)
{
    // The French state code also offers a blank between digits as a digit separator; ECMA
    // does not ask it, so the French question is put when its turn comes.
    ScriptedQuestions questions({QStringLiteral(u"un séparateur de chiffres")});
    SharedAnswers shared;
    ASSERT_EQ(creer_braille(text("12 34"), 5), 0);
    EXPECT_TRUE(questions.asked().isEmpty());
    ASSERT_EQ(creer_braille(text("12 34"), 9), 0);
    EXPECT_EQ(questions.asked().size(), 1);
}

TEST(SharedAnswers, NestedInstancesKeepTheirOwnAnswers)
{
    ScriptedQuestions questions({k_thousands, k_blank});
    SharedAnswers outer;
    ASSERT_EQ(creer_braille(text("1 000"), 2), 0);
    {
        SharedAnswers inner;
        EXPECT_EQ(SharedAnswers::current(), &inner);
        ASSERT_EQ(creer_braille(text("1 000"), 2), 0);
        EXPECT_EQ(tableau_matrices(), cells("3456 1 0 3456 245 245 245"));
    }
    EXPECT_EQ(SharedAnswers::current(), &outer);
    ASSERT_EQ(creer_braille(text("1 000"), 2), 0);
    EXPECT_EQ(tableau_matrices(), cells("3456 1 3 245 245 245"));
    EXPECT_EQ(questions.asked().size(), 2);
}
