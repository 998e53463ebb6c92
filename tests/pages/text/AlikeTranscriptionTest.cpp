// Several prescriptions coded alike: a text is shown only when every chosen prescription
// writes it with the same cells, the user's answers serving them all.
#include "TextPageFixtures.h"

#include "controls/AlertResponder.h"
#include "controls/EngineQuestions.h"
#include "engine/braille.h"
#include "pages/text/AlikeTranscription.h"
#include "pages/text/InputCheck.h"
#include "pages/text/ResultDisplay.h"
#include "pages/text/ResultTextArea.h"
#include "pages/text/csp_creer_un.h"
#include "platform/CodePoints.h"
#include "platform/CrLabel.h"
#include "platform/RaisingTextArea.h"
#include "support/bibliotheque_v2.h"

#include <QMap>
#include <algorithm>

#include <gtest/gtest.h>

namespace {

const QString kComma = u8("une virgule");
const QString kThousands = u8("un séparateur de millier");
const QString kDecimal = u8("un séparateur décimal");
const QString kDigitGroup = u8("un séparateur de chiffres");
const QString kBlank = u8("un espace");
const QString kLiterary = u8("Littéraire");
const QString kNumeric = u8("Numérique");

QStringList cells(const char* spaced)
{
    return u8(spaced).split(u' ', Qt::SkipEmptyParts);
}

std::string setName(const QList<int>& set)
{
    std::string name;
    for (const int prescription : set) {
        name += (name.empty() ? "" : ",") + std::to_string(prescription);
    }
    return name;
}

// The check's message for a character that the chosen prescriptions write apart.
QString codedApart(const QString& text, int position)
{
    return u8("Le caractère «\u00A0") + CodePoints::at(text, position) +
           u8("\u00A0» n'est pas représenté de la même manière par les différentes prescriptions "
              "souhaitées. Supprimez le ") +
           bibliotheque_v2::format_rang(position, QStringLiteral("fr")) + u8(" caractère !");
}

TEST(AlikeTranscription, FirstCharacterWrittenApart)
{
    const struct
    {
        const char* what;
        const char* cellsA;
        QList<qint32> positionsA;
        const char* cellsB;
        QList<qint32> positionsB;
        qint32 expected;
    } cases[] = {
        {"same cells", "1 0 12", {0, 1, 2}, "1 0 12", {0, 1, 2}, -1},
        // Where the signs go may differ while the cells are the same.
        {"same cells, signs placed apart", "3456 1 12", {0, 1, 1}, "3456 1 12", {0, 0, 1}, -1},
        {"a blank dropped before a colon",
         "1 0 25 0 2",
         {0, 1, 2, 3, 4},
         "1 25 0 2",
         {0, 2, 3, 4},
         1},
        {"a number sign before the word or inside it",
         "3456 1346 12",
         {0, 0, 1},
         "1346 3456 12",
         {0, 1, 1},
         0},
        {"a blank read as a separator",
         "3456 1 12 3 14",
         {0, 0, 1, 2, 3},
         "3456 1 12 0 3456 14",
         {0, 0, 1, 2, 3, 3},
         2},
        {"one more character at the end", "1 12", {0, 1}, "1 12 14", {0, 1, 2}, 2},
        {"one cell less for the last character", "1 46 12", {0, 1, 1}, "1 12", {0, 1}, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AlikeTranscription::premiere_difference(cells(c.cellsA), c.positionsA,
                                                          cells(c.cellsB), c.positionsB),
                  c.expected)
            << c.what;
        EXPECT_EQ(AlikeTranscription::premiere_difference(cells(c.cellsB), c.positionsB,
                                                          cells(c.cellsA), c.positionsA),
                  c.expected)
            << c.what << ", the other way";
    }
}

TEST(AlikeTranscription, TheFaultTextFollowsTheCharacterClass)
{
    const QString notSame = u8("\u00A0» n'est pas représenté de la même manière par les "
                               "différentes prescriptions souhaitées. ");
    EXPECT_EQ(InputCheck::texte_non_identique(u8(" ")),
              u8("Le caractère «\u00A0 ") + notSame + u8("Supprimez le "));
    EXPECT_EQ(InputCheck::texte_non_identique(u8("é")),
              u8("Le caractère accentué «\u00A0é") + notSame +
                  u8("Transformez en caractère non accentué le "));
    EXPECT_EQ(InputCheck::texte_non_identique(u8("‰")),
              u8("Le caractère «\u00A0‰") + notSame + u8("Transformez en abréviation le "));
    EXPECT_EQ(InputCheck::texte_non_identique(u8("œ")),
              u8("La ligature «\u00A0œ\u00A0» n'est pas représentée de la même manière par les "
                 "différentes prescriptions souhaitées. Décomposez en lettres distinctes le "));
}

TEST_F(TextPageTest, AlikeTranscriptionAsksOnceAndKeepsTheCodingCells)
{
    AlertResponder responder;
    responder.answer(kThousands);
    const QString text = u8("1 000 mg");
    const AlikeTranscription::Result result = AlikeTranscription::transcrit(text, 9, {0, 5, 9});
    EXPECT_EQ(result.outcome, AlikeTranscription::Outcome::Coded);
    EXPECT_EQ(responder.calls().size(), 1);
    EXPECT_EQ(braille::tableau_matrices(), cells("3456 1 3 245 245 245 0 134 1245"));
    EXPECT_EQ(braille::positions_matrices(), (QList<qint32>{0, 0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(TextPageTest, AlikeTranscriptionNamesTheEarliestCharacterOverEveryPrescription)
{
    // With the French state code, EBU writes "/" alike and "." apart, German "/" apart.
    AlertResponder responder;
    const QString text = u8("/.");
    const AlikeTranscription::Result result = AlikeTranscription::transcrit(text, 9, {0, 2, 9});
    EXPECT_EQ(result.outcome, AlikeTranscription::Outcome::CodedApart);
    EXPECT_EQ(result.position, 1);
    EXPECT_EQ(result.message, codedApart(text, 1));
    EXPECT_TRUE(braille::tableau_matrices().isEmpty());
    EXPECT_TRUE(responder.calls().isEmpty());
}

TEST_F(TextPageTest, AlikeTranscriptionReportsAPrescriptionThatRefusesTheText)
{
    const AlikeTranscription::Result result = AlikeTranscription::transcrit(u8("a%"), 9, {0, 9});
    EXPECT_EQ(result.outcome, AlikeTranscription::Outcome::EngineRefused);
    EXPECT_EQ(result.engine, 2);
    EXPECT_TRUE(braille::tableau_matrices().isEmpty());
}

// Sets that mix a French state code with EBU or ECMA prescriptions, and labels with blanks
// next to punctuation, numbers and words whose reading the user settles. Whatever the page
// shows, every chosen prescription writes alike; whatever it refuses, it names the character
// written apart: the blank the French code drops (not the sign after it), the blank read as a
// separator, the first character of a word read as numeric.
TEST_F(OpenedTextPageTest, SeveralPrescriptionsShowOnlyWhatTheyWriteAlike)
{
    const QList<QList<int>> sets = {{0, 9}, {1, 9}, {2, 9}, {3, 9},    {4, 9},
                                    {5, 9}, {6, 9}, {7, 9}, {0, 5, 9}, {5, 8}};
    const struct
    {
        const char* text;
        QStringList answers; // one per question, in the order they are put
        int apart;           // the character written apart; 0: written alike
    } labels[] = {
        {"posologie : 1 comprime matin ; voir notice", {}, 10},
        {"attention ! ne pas avaler", {}, 10},
        {"dose maximale ? voir notice", {}, 14},
        {"solution buvable ( flacon )", {}, 19},
        {"« usage externe »", {}, 2},
        {"gelule , voie orale .", {}, 7},
        {"voie orale: 2 prises", {}, 0},
        {"(gelule)", {}, 0},
        {"1 000 mg", {kThousands}, 0},
        {"1 000 mg", {kBlank}, 0},
        {"dose : 1 000 mg", {kThousands}, 5},
        {"x2 par jour", {kNumeric}, 1},
        {"x2 par jour", {kLiterary}, 0},
        {"lot 12 34", {kDigitGroup}, 7},
        {"lot 12 34", {kBlank}, 0},
    };
    for (const QList<int>& set : sets) {
        setObjective(2, -1, set);
        handOver();
        const qint32 coding = set.contains(8) ? 8 : 9;
        for (const auto& label : labels) {
            const QString text = u8(label.text);
            SCOPED_TRACE(std::string(label.text) + " answered " +
                         label.answers.join(u',').toStdString() + ", set " + setName(set));
            page().ch_entree()->setText(text);
            const InputCheck::Result check = InputCheck::verifie(text);
            AlertResponder responder;
            for (const QString& answer : label.answers) {
                responder.answer(answer);
            }
            page().bt_creer_Action();
            const QList<AlertCall> shown = responder.shownCalls();

            if (check.outcome == InputCheck::Outcome::Fault) {
                // The check refuses it before anything is transcribed.
                ASSERT_EQ(shown.size(), 1);
                EXPECT_EQ(shown.at(0).texte, check.message);
                continue;
            }
            if (label.apart > 0) {
                // Each question once, then the message about the character written apart.
                ASSERT_EQ(shown.size(), label.answers.size() + 1);
                EXPECT_EQ(shown.last().texte, codedApart(text, label.apart));
                EXPECT_EQ(page().ch_entree()->selStart(), label.apart - 1);
                EXPECT_EQ(page().ch_entree()->selLength(), 1);
                EXPECT_TRUE(page().ch_sortie()->text().isEmpty());
                EXPECT_TRUE(page().st_sortie()->text().isEmpty());
                EXPECT_TRUE(braille::tableau_matrices().isEmpty());
                continue;
            }
            EXPECT_EQ(shown.size(), label.answers.size());
            // Every chosen prescription, answering as the user did, writes the cells shown.
            braille::definir_questionneur(
                [&](const QString&, const QString& b1, const QString& b2, const QString& b3) {
                    for (const QString& answer : label.answers) {
                        if (answer == b1 || answer == b2 || answer == b3) {
                            return answer;
                        }
                    }
                    return QString();
                });
            ASSERT_EQ(braille::creer_braille(text, coding), 0);
            const QStringList coded = braille::tableau_matrices();
            EXPECT_EQ(page().ch_sortie()->text(), ResultDisplay::texte_matrices(coded));
            for (const int prescription : set) {
                ASSERT_EQ(braille::creer_braille(text, prescription), 0);
                EXPECT_EQ(braille::tableau_matrices(), coded) << "prescription " << prescription;
            }
            connectEngineQuestionsToAlert();
        }
    }
}

// One prescription's transcription of a text, coded on its own.
struct CodedAlone
{
    QStringList cells;
    // The cells of each character, by its 0-based position in the text as typed; a character
    // that the prescription drops has none.
    QMap<qint32, QStringList> byCharacter;
};

// Transcribes the text with one prescription alone, each question of the engine answered with
// the first of the answers that it offers.
CodedAlone codeAlone(const QString& text, int prescription, const QStringList& answers)
{
    braille::definir_questionneur(
        [&](const QString& question, const QString& b1, const QString& b2, const QString& b3) {
            for (const QString& answer : answers) {
                if (answer == b1 || answer == b2 || answer == b3) {
                    return answer;
                }
            }
            ADD_FAILURE() << "question without an answer: " << question.toStdString();
            return QString();
        });
    CodedAlone coded;
    EXPECT_EQ(braille::creer_braille(text, prescription), 0) << "prescription " << prescription;
    coded.cells = braille::tableau_matrices();
    const QList<qint32> positions = braille::positions_matrices();
    for (qsizetype k = 0; k < coded.cells.size(); ++k) {
        coded.byCharacter[positions.at(k)] << coded.cells.at(k);
    }
    braille::definir_questionneur({});
    return coded;
}

// The first character (1-based) whose cells are not the same in every transcription; 0 when
// the transcriptions give the same cells.
int firstCharacterCodedApart(const QList<CodedAlone>& transcriptions)
{
    if (std::all_of(transcriptions.cbegin(), transcriptions.cend(), [&](const CodedAlone& t) {
            return t.cells == transcriptions.constFirst().cells;
        })) {
        return 0;
    }
    QList<qint32> characters;
    for (const CodedAlone& t : transcriptions) {
        characters << t.byCharacter.keys();
    }
    std::sort(characters.begin(), characters.end());
    for (const qint32 character : std::as_const(characters)) {
        for (const CodedAlone& t : transcriptions) {
            if (t.byCharacter.value(character) !=
                transcriptions.constFirst().byCharacter.value(character)) {
                return character + 1;
            }
        }
    }
    return -1; // the cells differ, yet no character does
}

// A letter that follows a number in a word, with prescriptions of different families: each
// family marks some such letters its own way (a letter sign, a blank cell), after its own
// reading of the number. Whether they agree is a matter of the whole text: every character
// passes the check, and the page shows the text when each chosen prescription coding it alone,
// with the user's answers, gives the same cells, and otherwise names the first character coded
// apart.
TEST_F(OpenedTextPageTest, ALetterAfterANumberIsJudgedOnTheWholeText)
{
    const QList<QList<int>> ebuAndLouisBraille = {{0, 9}, {1, 9}, {0, 1, 9}};
    const struct
    {
        const char* text;
        QList<QList<int>> sets;
        QStringList answers; // one per question, in the order they are put
        int apart;           // the character named; 0: shown
    } cases[] = {
        {"3e dose a 10", ebuAndLouisBraille, {}, 0},
        {"10j de traitement", ebuAndLouisBraille, {}, 0},
        {"2cp/j", ebuAndLouisBraille, {}, 0},
        {"1,5g", ebuAndLouisBraille, {}, 0},
        {"1er", ebuAndLouisBraille, {}, 0},
        {"½x", ebuAndLouisBraille, {}, 0},
        {"1r", {{0, 2}, {0, 5, 9}}, {}, 0},
        {"3our", {{2, 9}}, {}, 0},
        {"1,500g", {{0, 9}, {0, 1, 9}}, {kComma}, 0},
        {"1,500g", {{0, 9}, {0, 1, 9}}, {kThousands}, 0},
        {"1,500g", {{0, 9}, {0, 1, 9}}, {kDecimal}, 0},
        {"x2j", {{0, 9}}, {kLiterary}, 0},
        {"x2j", {{0, 9}}, {kNumeric}, 1},
        {"3/jour", {{0, 9}}, {}, 2},
        {"500mg", {{0, 2}}, {}, 4},
        {"3jour", {{0, 2}}, {}, 2},
        {"1er jour : 2 doses", {{0, 9}}, {}, 9},
        {"1 000mg", {{0, 2}}, {kThousands}, 6},
        {"1 000mg", {{0, 2}}, {kBlank}, 6},
        {"12 34j", {{2, 9}}, {kDigitGroup}, 3},
        {"12 34j", {{2, 9}}, {kBlank}, 6},
    };
    for (const auto& c : cases) {
        for (const QList<int>& set : c.sets) {
            const QString text = u8(c.text);
            SCOPED_TRACE(std::string(c.text) + " answered " + c.answers.join(u',').toStdString() +
                         ", set " + setName(set));
            setObjective(2, -1, set);
            handOver();
            page().ch_entree()->setText(text);
            const InputCheck::Result check = InputCheck::verifie(text);
            EXPECT_EQ(check.outcome, InputCheck::Outcome::Passed) << check.message.toStdString();

            AlertResponder responder;
            for (const QString& answer : c.answers) {
                responder.answer(answer);
            }
            page().bt_creer_Action();
            const QList<AlertCall> shown = responder.shownCalls();
            const QStringList result = braille::tableau_matrices();

            QList<CodedAlone> alone;
            for (const int prescription : set) {
                alone << codeAlone(text, prescription, c.answers);
            }
            connectEngineQuestionsToAlert();
            EXPECT_EQ(firstCharacterCodedApart(alone), c.apart) << "coded alone";

            // Each question once, answered as scripted, then the message if any.
            const qsizetype questions = c.answers.size();
            ASSERT_EQ(shown.size(), questions + (c.apart > 0 ? 1 : 0));
            for (qsizetype k = 0; k < questions; ++k) {
                EXPECT_EQ(shown.at(k).answer, c.answers.at(k));
            }
            if (c.apart == 0) {
                for (const CodedAlone& coded : alone) {
                    EXPECT_EQ(result, coded.cells);
                }
                EXPECT_EQ(page().ch_sortie()->text(), ResultDisplay::texte_matrices(result));
                continue;
            }
            EXPECT_EQ(shown.last().texte, codedApart(text, c.apart));
            EXPECT_EQ(page().ch_entree()->selStart(), c.apart - 1);
            EXPECT_EQ(page().ch_entree()->selLength(), 1);
            EXPECT_TRUE(page().ch_sortie()->text().isEmpty());
            EXPECT_TRUE(result.isEmpty());
        }
    }
}

} // namespace
