#include "EngineTestSupport.h"
#include "ScriptedQuestions.h"
#include "engine/braille.h"

#include <gtest/gtest.h>

using namespace braille;

namespace {

QList<qint32> codes(std::initializer_list<qint32> values)
{
    return QList<qint32>(values);
}

void expect_arrays_aligned()
{
    EXPECT_EQ(t_modification().size(), t_entree().size());
    EXPECT_EQ(t_unicode().size(), t_entree().size());
    EXPECT_EQ(t_sortie().size(), t_entree().size());
}

} // namespace

TEST(Verification, LigaturesAreSpelledForEbuWithTheirTypedPosition)
{
    ASSERT_EQ(verifie_initialise(text("Œuf"), 0), 0);
    EXPECT_EQ(t_entree(), QStringList({"O", "E", "u", "f"}));
    EXPECT_EQ(t_modification(), codes({0, 0, 1, 2}));
    EXPECT_EQ(t_unicode(), codes({79, 69, 117, 102}));
    EXPECT_EQ(t_sortie(), QStringList({"135", "15", "136", "124"}));

    ASSERT_EQ(verifie_initialise(text("ﬃx"), 1), 0);
    EXPECT_EQ(t_entree(), QStringList({"f", "f", "i", "x"}));
    EXPECT_EQ(t_modification(), codes({0, 0, 0, 1}));
    expect_arrays_aligned();
}

TEST(Verification, ReportsTheFirstCharacterWithoutCellAsTyped)
{
    struct Case
    {
        QString text;
        int prescription;
        int result;
    };
    const QString nul_between_digits = QStringLiteral("1") + QChar(0) + QStringLiteral("2");
    const QString one_between_digits = QStringLiteral("1") + QChar(1) + QStringLiteral("2");
    const Case cases[] = {
        {"æx€", 1, 3}, // the ligature's two letters count as one typed character
        {"Ǆ", 1, 1},   // Ž has no cell without accented letters
        {"Ǆ", 0, 0},   //  ... and "4•1356" with them
        {"Æ", 8, 1},   // the French state code does not spell ligatures
        {"Æ", 9, 1},
        {"Ab", 2, 1},    // no capitals in ECMA
        {"abc", 12, -1}, // an invalid prescription is told once the characters pass
        {"ab?", 12, 3},
        {"a\nb", 0, 2}, // a line feed has no cell anywhere
        {"a\nb", 9, 2},
        {"x😀y", 9, 2}, // a character outside the BMP counts as one
        // Pasted control characters that the engine uses to mark separators are no separators.
        {nul_between_digits, 9, 2},
        {nul_between_digits, 2, 2},
        {one_between_digits, 0, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(creer_braille(c.text, c.prescription), c.result)
            << c.text.toStdString() << " in " << c.prescription;
    }
}

TEST(Verification, FailedVerificationKeepsTheSplitAndEmptiesTheResult)
{
    ASSERT_EQ(creer_braille(text("ab"), 9), 0);
    ASSERT_FALSE(tableau_matrices().isEmpty());

    EXPECT_EQ(verifie_initialise(text("æx€y"), 1), 3);
    EXPECT_TRUE(tableau_matrices().isEmpty());
    EXPECT_EQ(t_entree(), QStringList({"a", "e", "x", "€", "y"}));
    EXPECT_EQ(t_modification(), codes({0, 0, 1, 2, 3}));
    EXPECT_EQ(t_unicode(), codes({97, 101, 120}));
    EXPECT_EQ(t_sortie(), QStringList({"1", "15", "1346"}));
}

TEST(Verification, LayoutMarksPassEveryPrescription)
{
    for (int prescription = 0; prescription < 10; ++prescription) {
        ASSERT_EQ(creer_braille(text("\t\r"), prescription), 0) << prescription;
        EXPECT_EQ(t_sortie(), QStringList({"\t", "\r"}));
        EXPECT_EQ(tableau_matrices(), QStringList({"\t", "\r"}));
    }
}

TEST(Verification, EmptyTextGivesAnEmptyResult)
{
    for (int prescription = 0; prescription < 10; ++prescription) {
        ASSERT_EQ(creer_braille(text("a"), prescription), 0);
        EXPECT_EQ(creer_braille(QString(), prescription), 0);
        EXPECT_TRUE(tableau_matrices().isEmpty());
        EXPECT_TRUE(t_entree().isEmpty());
    }
    EXPECT_EQ(creer_braille(QString(), -1), -1);
}

TEST(Verification, ReplacingOneEntryKeepsItsTypedPosition)
{
    // Once the French clean-up has dropped the blank, entry 1 comes from the character typed at
    // index 2: the letters put in its place come from there too.
    ASSERT_EQ(verifie_initialise(text("( ab"), 9), 0);
    prepare_questionne_france(9);
    ASSERT_EQ(t_modification(), codes({0, 2, 3}));
    modifie_tableaux_ligatures(1, 9, text("XY"));
    EXPECT_EQ(t_entree(), QStringList({"(", "X", "Y", "b"}));
    EXPECT_EQ(t_modification(), codes({0, 2, 2, 3}));
    EXPECT_EQ(t_unicode(), codes({40, 88, 89, 98}));
    EXPECT_EQ(t_sortie(), QStringList({"236", "1346", "13456", "12"}));

    // Out of range or without letters: nothing changes.
    modifie_tableaux_ligatures(4, 9, text("OE"));
    modifie_tableaux_ligatures(-1, 9, text("OE"));
    modifie_tableaux_ligatures(0, 9, QString());
    EXPECT_EQ(t_entree(), QStringList({"(", "X", "Y", "b"}));
    expect_arrays_aligned();
}

TEST(Verification, LigatureStepCanRunOnItsOwn)
{
    ASSERT_EQ(verifie_initialise(text("ﬂa"), 9), 1); // the French code knows no ﬂ
    decompose_ligatures_t_entree_t_modification();
    EXPECT_EQ(t_entree(), QStringList({"f", "l", "a"}));
    EXPECT_EQ(t_modification(), codes({0, 0, 1}));
}

TEST(Transcription, ArraysCanBeReleasedAndMadeAgain)
{
    ASSERT_EQ(creer_braille(text("ab"), 0), 0);
    release_arrays();
    EXPECT_TRUE(tableau_matrices().isEmpty()); // an array used after release exists, empty
    ASSERT_EQ(creer_braille(text("ab"), 0), 0);
    create_arrays();
    EXPECT_TRUE(tableau_matrices().isEmpty());
    EXPECT_TRUE(t_entree().isEmpty());
}

TEST(Transcription, CallsWhileAQuestionIsOpenAreRefused)
{
    // The question's dialog runs a nested event loop in which anything may try to transcribe.
    ScriptedQuestions questions({"un séparateur de millier"});
    QStringList entree_seen;
    QStringList sortie_seen;
    questions.whileOpen([&] {
        entree_seen = t_entree();
        sortie_seen = t_sortie();
        EXPECT_EQ(creer_braille(text("xyz"), 0), k_busy);
        EXPECT_EQ(verifie_initialise(text("xyz"), 0), k_busy);
        decompose_ligatures_t_entree_t_modification();
        modifie_tableaux_ligatures(0, 0, text("xy"));
        prepare_questionne_ebu_ecma(0);
        code_ebu_ecma(0);
        code_france_louis();
        release_arrays();
        create_arrays();
        EXPECT_EQ(t_entree(), entree_seen);
        EXPECT_EQ(t_sortie(), sortie_seen);
    });
    ASSERT_EQ(creer_braille(text("1,234"), 0), 0);
    EXPECT_EQ(entree_seen, QStringList({"1", ",", "2", "3", "4"}));
    EXPECT_EQ(tableau_matrices(), cells("3456 1 3 12 14 145"));
    // Once the transcription is over, the engine takes calls again.
    EXPECT_EQ(creer_braille(text("xyz"), 0), 0);
}

TEST(Transcription, StepsRunOnTheirOwnInOrder)
{
    ScriptedQuestions questions({"Numérique"});
    ASSERT_EQ(verifie_initialise(text("k2"), 9), 0);
    prepare_questionne_france(9);
    code_france_louis();
    EXPECT_EQ(tableau_matrices(), cells("3456 13 12"));

    ASSERT_EQ(verifie_initialise(text("5a"), 3), 0);
    prepare_questionne_ebu_ecma(3);
    code_ebu_ecma(3);
    EXPECT_EQ(tableau_matrices(), cells("3456 15 0 1"));
}
