#include "controls/EngineQuestions.h"
#include "controls/AlertResponder.h"
#include "engine/braille.h"

#include <gtest/gtest.h>

namespace {
// "12,345 g" in the German ECMA code: the comma may be a comma, a thousands separator or a
// decimal comma, and the engine asks which.
const QString kText = QStringLiteral("12,345 g");
constexpr int kPrescription = 2;

QStringList transcribedWithDirectAnswer(const QString& answer)
{
    braille::definir_questionneur(
        [&](const QString&, const QString&, const QString&, const QString&) { return answer; });
    EXPECT_EQ(braille::creer_braille(kText, kPrescription), 0);
    return braille::tableau_matrices();
}
} // namespace

// The engine's questions reach the user through the alert dialog, never silenced, and the
// caption chosen there settles the transcription.
TEST(EngineQuestions, AreAskedInTheAlertDialogAndItsAnswerIsUsed)
{
    const QString answers[] = {QStringLiteral(u"un séparateur décimal"),
                               QStringLiteral(u"un séparateur de millier")};
    QList<QStringList> results;
    for (const QString& answer : answers) {
        connectEngineQuestionsToAlert();
        QStringList cells;
        {
            AlertResponder responder;
            responder.answer(answer);
            ASSERT_EQ(braille::creer_braille(kText, kPrescription), 0);
            ASSERT_EQ(responder.calls().size(), 1);
            const AlertCall& call = responder.calls().first();
            EXPECT_EQ(call.operation, AlertOperation::MultiButtons);
            EXPECT_TRUE(call.clef.isEmpty());
            EXPECT_TRUE(call.shown);
            EXPECT_EQ(call.answer, answer);
            EXPECT_TRUE(call.texte.startsWith(QStringLiteral(u"Doit-on considérer la virgule")));
            cells = braille::tableau_matrices();
        }
        EXPECT_EQ(cells, transcribedWithDirectAnswer(answer)) << answer.toStdString();
        results.append(cells);
    }
    EXPECT_NE(results.at(0), results.at(1));
    braille::definir_questionneur({});
}
