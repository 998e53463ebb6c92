#include "EngineTestSupport.h"
#include "ScriptedQuestions.h"
#include "engine/braille.h"

#include <gtest/gtest.h>

using namespace braille;

namespace {

QList<qint32> positions(std::initializer_list<qint32> list)
{
    return QList<qint32>(list);
}

} // namespace

// Each cell names the character it belongs to, as typed; a sign goes with the character it is
// written before, and a character the French state code drops has none.
TEST(CellPositions, SignsGoWithTheCharacterTheyPrecede)
{
    const struct
    {
        const char* text;
        int prescription;
        QStringList answers;
        const char* cells;
        QList<qint32> positions;
    } cases[] = {
        // The blank before ":" is dropped by the French state code, kept by ECMA.
        {"ab : c", 9, {}, "1 12 25 0 14", positions({0, 1, 3, 4, 5})},
        {"ab : c", 5, {}, "1 12 0 25 0 14", positions({0, 1, 2, 3, 4, 5})},
        // The number sign of a word read as numeric goes with its first character.
        {"x2", 9, {k_numeric}, "3456 1346 12", positions({0, 0, 1})},
        // The letter sign goes with the first character after the digits.
        {"5mg", 9, {}, "3456 15 56 134 1245", positions({0, 0, 1, 1, 2})},
        {"5a", 0, {}, "3456 15 56 1", positions({0, 0, 1, 1})},
        // ECMA's blank cell, put where the number ended, goes with the character there.
        {"5ma", 2, {}, "3456 15 0 134 1", positions({0, 0, 1, 1, 2})},
        // Both letters of a ligature spelled out belong to it.
        {"ﬁ1", 0, {}, "124 24 3456 1", positions({0, 0, 1, 1})},
        // The signs of a run of capitals go with the first and the last word's first letter.
        {"ABC DEF GHI JKL",
         9,
         {},
         "25 46 1 12 14 0 145 15 124 0 1245 125 24 0 46 245 13 123",
         positions({0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 13, 14})},
        {"1 000", 9, {k_thousands}, "3456 1 3 245 245 245", positions({0, 0, 1, 2, 3, 4})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(transcribe(c.text, c.prescription, c.answers), cells(c.cells));
        EXPECT_EQ(positions_matrices(), c.positions);
    }
}

TEST(CellPositions, EmptiedByAFailedTranscription)
{
    ASSERT_EQ(creer_braille(text("ab"), 2), 0);
    ASSERT_EQ(positions_matrices().size(), 2);
    EXPECT_EQ(creer_braille(text("a%"), 0), 2);
    EXPECT_TRUE(positions_matrices().isEmpty());
}
