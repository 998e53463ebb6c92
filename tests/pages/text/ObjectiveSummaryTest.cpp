#include "TextPageFixtures.h"

#include "pages/text/ObjectiveSummary.h"

#include <gtest/gtest.h>

namespace {

TEST_F(TextPageTest, SummaryOfEachObjective)
{
    const struct
    {
        int type;
        int unique;
        QList<int> chosen;
        const char* summary;
    } cases[] = {
        {0, 9, {}, "selon la prescription : \rÉtat français CBFU, chiffres « Louis Braille »"},
        {1,
         0,
         {5},
         "selon la prescription : \rEBU, avec accents, \ravec une information acceptable par une "
         "autre prescription"},
        {1,
         0,
         {5, 6, 9},
         "selon la prescription : \rEBU, avec accents, \ravec une information acceptable par 3 "
         "autres prescriptions"},
        {2, 0, {2, 3, 8}, "répondant à 3 prescriptions"},
        {3, 0, {2, 3}, ""},
    };
    for (const auto& c : cases) {
        setObjective(c.type, c.unique, c.chosen);
        EXPECT_EQ(ObjectiveSummary::courant(), u8(c.summary)) << c.summary;
    }
}

// A type-1 objective restored from a file with its coding prescription alone is not validated
// until the objective page is left: it is summarised as it stands.
TEST(ObjectiveSummaryTest, CheckedObjectiveWithNoOtherPrescription)
{
    EXPECT_EQ(ObjectiveSummary::texte(1, u8("EBU, sans accents"), 1),
              u8("selon la prescription : \rEBU, sans accents, \ravec une information acceptable "
                 "par 0 autres prescriptions"));
}

} // namespace
