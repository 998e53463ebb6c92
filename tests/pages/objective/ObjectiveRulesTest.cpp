/*
 * Checks the pure rules behind the objective page. It covers the warning each objective type gives
 * for too few chosen prescriptions, the round trip between a ten-bit mask and its array of boxes,
 * and the table that maps display rows to prescription indices, labels and box names.
 */
#include "pages/objective/ObjectiveRules.h"
#include "pages/objective/PrescriptionTable.h"

#include <gtest/gtest.h>

// Type 0 is valid with any count, while types 1 and 2 both need at least two chosen prescriptions
// and each has its own message; an empty string means the objective is valid.
TEST(ObjectiveRules, ValidityByTypeAndCount)
{
    const QString premier = QStringLiteral(
        "L'objectif saisi n'est pas valide !\r\rEn plus de la prescription qui servira à coder le "
        "texte, il faut définir les prescriptions pour lesquelles ce texte sera vérifié !");
    const QString second =
        QStringLiteral("L'objectif saisi n'est pas valide !\r\rVous devez définir au moins deux "
                       "prescriptions pour lesquelles le texte sera vérifié et codé !");
    struct Case
    {
        int type;
        int nb;
        QString message;
    };
    const Case cases[] = {
        {0, 0, ""}, {0, 7, ""},     {1, 0, premier}, {1, 1, premier},
        {1, 2, ""}, {2, 0, second}, {2, 1, second},  {2, 2, ""},
    };
    for (const Case& c : cases) {
        // All cases share one assertion, so the trace labels a failure with the type and count
        // that caused it.
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.nb << " chosen");
        EXPECT_EQ(ObjectiveRules::messageInvalide(c.type, c.nb), c.message);
    }
}

TEST(ObjectiveRules, MaskDecodesFromTheHighestIndexDown)
{
    // 517 = 512 + 4 + 1: Louis Braille, ECMA German, EBU with accents.
    const auto cases = ObjectiveRules::casesDuMasque(517);
    // Bit k of the mask sets box k, so only boxes 9, 2 and 0 come out true.
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(cases[static_cast<std::size_t>(k)], k == 9 || k == 2 || k == 0) << k;
    // Decoding and re-encoding must give back the mask unchanged, from no bits (0) to all ten bits
    // (1023).
    for (int masque : {0, 1, 517, 768, 1023})
        EXPECT_EQ(ObjectiveRules::masqueDesCases(ObjectiveRules::casesDuMasque(masque)), masque);
}

TEST(PrescriptionTable, RowsCarryTheirIndexAsTag)
{
    // Rows are not in index order: row 0 holds index 8 and row 8 holds index 0, so rangDeIndex
    // must invert rang for all ten indices.
    EXPECT_EQ(PrescriptionTable::rang(0).index, 8);
    EXPECT_EQ(PrescriptionTable::rang(1).index, 9);
    EXPECT_EQ(PrescriptionTable::rang(8).index, 0);
    EXPECT_EQ(PrescriptionTable::rang(9).index, 1);
    for (int index = 0; index < 10; ++index)
        EXPECT_EQ(PrescriptionTable::rang(PrescriptionTable::rangDeIndex(index)).index, index);
    EXPECT_EQ(PrescriptionTable::rangDeIndex(-1), -1);
    EXPECT_EQ(PrescriptionTable::libelle(0), "EBU, avec accents");
    EXPECT_EQ(PrescriptionTable::libelle(9),
              QStringLiteral("État français CBFU, chiffres « Louis Braille »"));
    EXPECT_EQ(PrescriptionTable::nomCase(5), "cb_ecma_francais");
    // Index 10 is past the ten entries and gives an empty label.
    EXPECT_TRUE(PrescriptionTable::libelle(10).isEmpty());
}
