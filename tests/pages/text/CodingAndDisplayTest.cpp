/*
 * Checks how the text page picks the one prescription that codes an objective, and how coded cells
 * become displayed text: dot-number matrices, Braille font characters, advice texts and the font
 * each display row needs. The first test sets the objective through the fixture before each query;
 * the others call ResultDisplay's static functions directly.
 */
#include "TextPageFixtures.h"

#include "pages/text/CodingPrescription.h"
#include "pages/text/ResultDisplay.h"
#include "support/bibliotheque_v2.h"

#include <gtest/gtest.h>

namespace {

TEST_F(TextPageTest, CodingPrescriptionOfEachObjective)
{
    const struct
    {
        int type;
        int unique;
        // The ticked prescriptions; the cases show they only decide the result for type 2.
        QList<int> chosen;
        // Expected prescription, -1 when none applies, e.g. type 2 with nothing ticked or the
        // unknown type 3.
        qint32 coding;
    } cases[] = {
        {0, 3, {8}, 3},       // one prescription: the hidden ticked boxes do not count
        {1, 0, {5}, 0},       // checked against another: still the coding prescription
        {2, 1, {8, 9}, 8},    // alike: the Antoine digits first
        {2, 1, {2, 5, 9}, 9}, // then the Louis Braille digits
        {2, 8, {2, 5}, 2},    // else the lowest chosen
        {2, 0, {7, 3, 6}, 3}, //
        {2, 0, {}, -1},       // none chosen
        {3, 0, {0, 1}, -1},   // no such objective
    };
    for (const auto& c : cases) {
        setObjective(c.type, c.unique, c.chosen);
        EXPECT_EQ(CodingPrescription::choisie(), c.coding)
            << "type " << c.type << ", first chosen " << c.chosen.value(0);
    }
}

// ↵ is a carriage return and → a tab, as the engine leaves them among the cells.
TEST(ResultDisplayTest, DotMatrices)
{
    // Splits on every single space, keeping empty parts, so each ↵ or → becomes its own
    // control-character cell.
    const auto cells = [](const char* spaced) {
        return u8(spaced).replace(u8("↵"), u8("\r")).replace(u8("→"), u8("\t")).split(u' ');
    };
    const auto shown = [](const char* text) {
        return u8(text).replace(u8("↵"), u8("\r")).replace(u8("→"), u8("\t"));
    };
    // Cells are fenced by bullets, neighbours sharing one, as in "•1•0•12•"; a carriage return
    // breaks the fence, so "1 ↵ ↵ 12" gives "•1•↵↵•12•", while a tab stays fenced like a cell.
    const struct
    {
        const char* cells;
        const char* display;
    } cases[] = {
        {"1 12 ↵ 14", "•1•12•↵•14•"},
        {"1 ↵ ↵ 12", "•1•↵↵•12•"},
        {"1 ↵ ↵ ↵ 12", "•1•↵↵↵•12•"},
        {"1 ↵", "•1•↵"},
        {"↵ 1", "↵•1•"},
        {"1 0 12", "•1•0•12•"},
        {"1 → 12", "•1•→•12•"},
        {"↵", "↵"},
        {"↵ ↵", "↵↵"},
        {"↵ ↵ ↵ ↵ ↵ 1", "↵↵↵↵↵•1•"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResultDisplay::texte_matrices(cells(c.cells)), shown(c.display)) << c.cells;
    }
}

TEST(ResultDisplayTest, BrailleFontTextKeepsTabsAndLineEnds)
{
    // Cell "0" becomes the blank pattern U+2800; carriage returns and tabs pass through unchanged.
    EXPECT_EQ(ResultDisplay::texte_braille(
                  {u8("1"), u8("12"), u8("\r"), u8("14"), u8("0"), u8("\t"), u8("123456")}),
              u8("⠁⠃\r⠉\u2800\t⠿"));
    EXPECT_EQ(ResultDisplay::texte_braille({}), QString());
}

TEST(ResultDisplayTest, AdviceTexts)
{
    EXPECT_EQ(ResultDisplay::conseil_matrices(),
              u8("Vérifiez ou comparez par matrices de points : le point 1 est en haut à gauche,"
                 "\rle point 2 au milieu à gauche, le 3 en bas à gauche, le 4 en haut à droite, "
                 "etc."));
    EXPECT_EQ(ResultDisplay::conseil_police(u8("Ponctil View 24")),
              u8("Copiez ou glissez le texte braille dans votre document de mise en page puis\r"
                 "appliquez-lui la police « Ponctil View 24 » en corps 24 et interligne 28,35."));
    // Same wording as the advice, but the alert sets the font name on its own line between blank
    // lines.
    EXPECT_EQ(ResultDisplay::alerte_police(u8("Ponctil Embo 24")),
              u8("Copiez ou glissez le texte braille dans votre document de mise en page puis "
                 "appliquez-lui la police :\r\r     « Ponctil Embo 24 »\r\ren corps 24 et "
                 "interligne 28,35."));
}

TEST(ResultDisplayTest, FontOfEachDisplayRow)
{
    QStringList traces;
    // Traces are collected so the test can prove rows 1 and 2 log nothing, while rows 0 and 3 each
    // log once and return an empty name.
    bibliotheque_v2::definir_recepteur_trace([&](const QString& t) { traces.append(t); });
    EXPECT_EQ(ResultDisplay::police_necessaire(1), u8("Ponctil View 24"));
    EXPECT_EQ(ResultDisplay::police_necessaire(2), u8("Ponctil Embo 24"));
    EXPECT_TRUE(traces.isEmpty());
    EXPECT_EQ(ResultDisplay::police_necessaire(0), QString());
    EXPECT_EQ(ResultDisplay::police_necessaire(3), QString());
    // Clears the receiver before checking, so later traces no longer reach this test's local list.
    bibliotheque_v2::definir_recepteur_trace({});
    EXPECT_EQ(traces, QStringList(2, u8("Erreur en police_necessaire")));
}

} // namespace
