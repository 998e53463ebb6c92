/*
 * Installs a question handler in the engine for the object's lifetime, records each question with
 * its three button captions, and answers from the scripted list front to back. The destructor
 * removes the handler and fails the test on any answers left unused. An action given to
 * `whileOpen` runs once, inside the next question, before that question is answered.
 */
#include "ScriptedQuestions.h"

#include "engine/braille.h"

#include <gtest/gtest.h>

ScriptedQuestions::ScriptedQuestions(QStringList answers) : m_answers(std::move(answers))
{
    // The handler captures `this`, so the object must outlive every transcription run while it is
    // installed; copying is deleted so that the captured pointer stays the object that owns the
    // answers.
    braille::definir_questionneur(
        [this](const QString& texte, const QString& b1, const QString& b2, const QString& b3) {
            return answer(texte, {b1, b2, b3});
        });
}

ScriptedQuestions::~ScriptedQuestions()
{
    braille::definir_questionneur(nullptr);
    EXPECT_TRUE(m_answers.isEmpty()) << "questions expected but not asked, answers left: "
                                     << m_answers.join(QStringLiteral(" | ")).toStdString();
}

void ScriptedQuestions::whileOpen(std::function<void()> action)
{
    m_while_open = std::move(action);
}

QStringList ScriptedQuestions::askedTexts() const
{
    QStringList texts;
    for (const Question& question : m_asked) {
        texts.append(question.text);
    }
    return texts;
}

QString ScriptedQuestions::answer(const QString& text, const QStringList& buttons)
{
    m_asked.append({text, buttons});
    if (m_while_open) {
        // The action is cleared before it runs, so a question asked from inside the action does
        // not run it again.
        const std::function<void()> action = std::exchange(m_while_open, nullptr);
        action();
    }
    if (m_answers.isEmpty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return {};
    }
    return m_answers.takeFirst();
}
