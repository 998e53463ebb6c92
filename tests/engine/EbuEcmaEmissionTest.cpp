#include "EngineTestSupport.h"
#include "ScriptedQuestions.h"
#include "engine/braille.h"

#include <gtest/gtest.h>

namespace {

struct Example
{
    const char* text;
    std::vector<int> prescriptions;
    QStringList answers;
    const char* cells;
};

} // namespace

TEST(EbuEcmaEmission, NumberAndLetterSigns)
{
    // EBU puts the letter sign before a letter a to j that follows a number; ECMA a blank cell
    // where the number ends.
    const Example examples[] = {
        {"5a", {0, 1}, {}, "3456 15 56 1"},
        {"5a", {2, 3, 4, 5, 6, 7}, {}, "3456 15 0 1"},
        {"5A", {0, 1}, {}, "3456 15 56 1"},
        {"5k", {0, 2, 7}, {}, "3456 15 13"},
        {"5mg", {0, 1}, {}, "3456 15 134 56 1245"},
        {"5mg", {2, 5}, {}, "3456 15 0 134 1245"},
        {"5 mg", {0, 3}, {}, "3456 15 0 134 1245"},
        {"2x3", {1, 4}, {}, "3456 12 1346 14"},
        {"1a2b", {0}, {}, "3456 1 56 1 3456 12 56 12"},
        {"1a2b", {2, 6}, {}, "3456 1 0 1 3456 12 0 12"},
        {"1,5", {0, 2}, {}, "3456 1 2 15"},
        {"12,5g", {0}, {}, "3456 1 12 2 15 56 1245"},
        {"12,5g", {3, 7}, {}, "3456 1 12 2 15 0 1245"},
        {"1x2a", {2}, {}, "3456 1 1346 12 0 1"},
        {"5g 6h", {4}, {}, "3456 15 0 1245 0 3456 124 0 125"},
        {"½", {0, 1}, {}, "3456 1 34 12"},
        {"¾c", {1}, {}, "3456 14 34 145 56 14"},
        {"5\ta", {0, 2}, {}, "3456 15 \t 1"},
        {"5\ra", {1, 3}, {}, "3456 15 \r 1"},
        {"abc", {0, 2}, {}, "1 12 14"},
        {"1 000", {0, 2}, {k_thousands}, "3456 1 3 245 245 245"},
        {"1 000", {1, 5}, {k_blank}, "3456 1 0 3456 245 245 245"},
        {"1 000a", {6}, {k_thousands}, "3456 1 3 245 245 245 0 1"},
        {"1,234", {0}, {k_decimal}, "3456 1 2 12 14 145"},
        {"1.5", {0, 3}, {k_decimal}, "3456 1 2 15"},
        {"1.5", {0}, {k_point}, "3456 1 3 15"},
        {"1.5", {3}, {k_point}, "3456 1 256 15"},
        {"2,5%", {5}, {}, "3456 12 2 15 3456 356 245"},
        {"É5", {0}, {}, "4 15 3456 15"},
        // A ligature is spelled as letters before the signs are set: the f of ﬁ, whose cell
        // reads as 6 after a number, takes the letter sign.
        {"5ﬁ", {0, 1}, {}, "3456 15 56 124 24"},
    };
    for (const Example& example : examples) {
        for (const int prescription : example.prescriptions) {
            EXPECT_EQ(transcribe(example.text, prescription, example.answers), cells(example.cells))
                << example.text << " in " << prescription;
        }
    }
}
