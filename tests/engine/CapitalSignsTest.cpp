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
        {"ABc", "46 1 12 14"},
        {"McDo", "46 134 14 46 145 135"},
        {"pH", "1234 46 125"},
        {"B12", "46 12 3456 1 12"},
        {"a2B", "1 3456 12 56 46 12"},
        {"ABC DEF GHI", "46 1 12 14 0 46 145 15 124 0 46 1245 125 24"},
        {"ABC DEF GHI JKL", "25 46 1 12 14 0 145 15 124 0 1245 125 24 0 46 245 13 123"},
        {"ABC DEF GHI JKL MNO PQR",
         "25 46 1 12 14 0 145 15 124 0 1245 125 24 0 245 13 123 0 134 1345 135 0 46 1234 12345 "
         "1235"},
        {"ABC DEF GHI JKL mno",
         "25 46 1 12 14 0 145 15 124 0 1245 125 24 0 46 245 13 123 0 134 1345 135"},
        {"L'ABC DE LA VIE", "25 46 123 3 1 12 14 0 145 15 0 123 1 0 46 1236 24 15"},
        {"ABC-DEF GHI JKL", "25 46 1 12 14 36 145 15 124 0 1245 125 24 0 46 245 13 123"},
        {"ÉTÉ ÇA", "46 123456 2345 123456 0 46 12346 1"},
        {"ABC DEF 12 GHI JKL",
         "46 1 12 14 0 46 145 15 124 0 3456 1 12 0 46 1245 125 24 0 46 245 13 123"},
        // Two runs in one text, each marked on its own.
        {"A B C D x E F G H", "25 46 1 0 12 0 14 0 46 145 0 1346 0 25 46 15 0 124 0 1245 0 46 125"},
        // A word made of a blank only neither joins nor ends a run.
        {"ABC  DEF GHI JKL", "25 46 1 12 14 0 0 145 15 124 0 1245 125 24 0 46 245 13 123"},
        {"ABC - DEF GHI JKL", "25 46 1 12 14 0 36 0 145 15 124 0 1245 125 24 0 46 245 13 123"},
        // The letters after a number that goes on past a hyphen belong to its word.
        {"3-McDo", "3456 14 56 36 46 134 14 46 145 135"},
        // 3-ABc mixes a small letter and a digit: a sign before each capital.
        {"3-ABc", "3456 14 56 36 46 1 46 12 14"},
        {"ŒUF", "46 135 15 136 124"},
        // A capital Œ spelled as O and E inside a run leaves the run's recorded places right.
        {"BOÎTE DE ŒUFS FRAIS",
         "25 46 12 135 146 2345 15 0 145 15 0 135 15 136 124 234 0 46 124 1235 1 24 234"},
    };
    for (const Example& example : examples) {
        EXPECT_EQ(transcribe(example.text, 9), cells(example.cells)) << example.text;
    }
    EXPECT_EQ(transcribe("3-McDo", 8), cells("6 146 36 46 134 14 46 145 135"));
    EXPECT_EQ(transcribe("ABC DEF GHI JKL", 8),
              cells("25 46 1 12 14 0 145 15 124 0 1245 125 24 0 46 245 13 123"));
}
