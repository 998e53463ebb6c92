#include "EngineTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct Example
{
    const char* text;
    const char* cells;
};

} // namespace

TEST(CapitalSigns, WordsAndRuns)
{
    const Example examples[] = {
        {"Abc", "46 1 12 14"},
        {"ABc", "46 1 46 12 14"},
        {"McDo", "46 134 14 46 145 135"},
        {"pH", "1234 46 125"},
        {"B12", "46 12 3456 1 12"},
        {"a2B", "1 3456 12 56 46 12"},
        {"ABC DEF GHI", "46 46 1 12 14 0 46 46 145 15 124 0 46 46 1245 125 24"},
        {"ABC DEF GHI JKL", "25 46 1 12 14 0 145 15 124 0 1245 125 24 0 46 245 13 123"},
        {"ABC DEF GHI JKL MNO PQR",
         "25 46 1 12 14 0 145 15 124 0 1245 125 24 0 245 13 123 0 134 1345 135 0 46 1234 12345 "
         "1235"},
        {"ABC DEF GHI JKL mno",
         "25 46 1 12 14 0 145 15 124 0 1245 125 24 0 46 245 13 123 0 134 1345 135"},
        {"L'ABC DE LA VIE", "25 46 123 3 1 12 14 0 145 15 0 123 1 0 46 1236 24 15"},
        {"ABC-DEF GHI JKL", "25 46 1 12 14 36 145 15 124 0 1245 125 24 0 46 245 13 123"},
        {"ÉTÉ ÇA", "46 46 123456 2345 123456 0 46 46 12346 1"},
        {"ABC DEF 12 GHI JKL",
         "46 46 1 12 14 0 46 46 145 15 124 0 3456 1 12 0 46 46 1245 125 24 0 46 46 245 13 123"},
        // Two runs in one text, each marked on its own.
        {"A B C D x E F G H", "25 46 1 0 12 0 14 0 46 145 0 1346 0 25 46 15 0 124 0 1245 0 46 125"},
        // A word made of a blank only neither joins nor ends a run.
        {"ABC  DEF GHI JKL", "25 46 1 12 14 0 0 145 15 124 0 1245 125 24 0 46 245 13 123"},
        {"ABC - DEF GHI JKL", "25 46 1 12 14 0 36 0 145 15 124 0 1245 125 24 0 46 245 13 123"},
        // The letters after a number that goes on past a hyphen belong to its word.
        {"3-McDo", "3456 14 56 36 46 134 14 46 145 135"},
        // 3-ABc holds a small letter: a sign before each capital.
        {"3-ABc", "3456 14 56 36 46 1 46 12 14"},
        {"ŒUF", "46 46 246 136 124"},
        // A capital Œ is one capital, inside a run too.
        {"BOÎTE DE ŒUFS FRAIS",
         "25 46 12 135 146 2345 15 0 145 15 0 246 136 124 234 0 46 124 1235 1 24 234"},
    };
    for (const Example& example : examples) {
        EXPECT_EQ(transcribe(example.text, 9), cells(example.cells)) << example.text;
    }
    EXPECT_EQ(transcribe("3-McDo", 8), cells("6 146 36 46 134 14 46 145 135"));
    EXPECT_EQ(transcribe("ABC DEF GHI JKL", 8),
              cells("25 46 1 12 14 0 145 15 124 0 1245 125 24 0 46 245 13 123"));
}

TEST(CapitalSigns, BothDigitNotations)
{
    // The cells with Louis Braille digits, then with Antoine digits where they differ.
    struct Case
    {
        const char* text;
        const char* louis;
        const char* antoine;
    };
    const Case cases[] = {
        // One sign makes one letter a capital; a word of capitals only takes two.
        {"DOLIPRANE", "46 46 145 135 123 24 1234 1235 1 1345 15", nullptr},
        {"Paris", "46 1234 1 1235 24 234", nullptr},
        {"NE PAS", "46 46 1345 15 0 46 46 1234 1 234", nullptr},
        {"À", "46 12356", nullptr},
        // The signs of a capital word do not depend on what ends it.
        {"DOLIPRANE,", "46 46 145 135 123 24 1234 1235 1 1345 15 2", nullptr},
        {"(UI)", "236 46 46 136 24 356", nullptr},
        {"DOLIPRANE 500 MG",
         "46 46 145 135 123 24 1234 1235 1 1345 15 0 3456 15 245 245 0 46 46 134 1245",
         "46 46 145 135 123 24 1234 1235 1 1345 15 0 6 156 3456 3456 0 46 46 134 1245"},
        // The capitals after a number that goes on past a hyphen count with the word.
        {"3-ABC", "3456 14 56 36 46 46 1 12 14", "6 146 36 46 46 1 12 14"},
        // A word with a small letter: a sign before each capital.
        {"HCl", "46 125 46 14 123", nullptr},
        {"UI/ml", "46 136 46 24 34 134 123", nullptr},
        {"eAU", "15 46 1 46 136", nullptr},
        // Capital Œ is one capital, like any other.
        {"Œstrogel", "46 246 234 2345 1235 135 1245 15 123", nullptr},
        {"ŒUF", "46 46 246 136 124", nullptr},
        {"œuf", "246 136 124", nullptr},
        // ’ between two letters is the apostrophe and ends its word.
        {"l’eau", "123 3 15 1 136", nullptr},
        {"L’EAU", "46 123 3 46 46 15 1 136", nullptr},
        {"L’ABC", "46 123 3 46 46 1 12 14", nullptr},
        {"aujourd’hui", "1 136 245 135 136 1235 145 3 125 136 24", nullptr},
        // Anywhere else it is the closing quotation mark, inside the word.
        {"’ABC’", "2356 46 46 1 12 14 2356", nullptr},
        {"l’", "123 2356", nullptr},
        {"’x", "2356 1346", nullptr},
        {"l’ eau", "123 2356 0 15 1 136", nullptr},
        // Runs of four or more capital words: "25 46" before the first, "46" before the last,
        // whether the signs the first three words had were one cell or two.
        {"C’EST LE BRAILLE QUI A PERMIS",
         "25 46 14 3 15 234 2345 0 123 15 0 12 1235 1 24 123 123 15 0 12345 136 24 0 1 0 46 1234 "
         "15 1235 134 24 234",
         nullptr},
        {"A B C D E", "25 46 1 0 12 0 14 0 145 0 46 15", nullptr},
        {"A BC D EF", "25 46 1 0 12 14 0 145 0 46 15 124", nullptr},
        // A word with small letters ends a run: the closing "46" goes before the run's last
        // word...
        {"ABC DEF GHI JKL Mno",
         "25 46 1 12 14 0 145 15 124 0 1245 125 24 0 46 245 13 123 0 46 134 1345 135", nullptr},
        // ... and three capital words before it are no run.
        {"ABC DEF GHI JKLm",
         "46 46 1 12 14 0 46 46 145 15 124 0 46 46 1245 125 24 0 46 245 46 13 46 123 134", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(transcribe(c.text, 9), cells(c.louis)) << c.text;
        EXPECT_EQ(transcribe(c.text, 8), cells(c.antoine ? c.antoine : c.louis)) << c.text;
    }
}
