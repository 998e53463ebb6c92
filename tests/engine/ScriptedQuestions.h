#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// Answers the engine's questions from a list given in advance, in order, while it lives.
// A question beyond the list fails the test and is answered "" (closed without an answer);
// answers left unused when it is destroyed fail the test too.
class ScriptedQuestions
{
public:
    struct Question
    {
        QString text;
        QStringList buttons; // the three captions, "" for no third button
    };

    explicit ScriptedQuestions(QStringList answers = {});
    ~ScriptedQuestions();
    ScriptedQuestions(const ScriptedQuestions&) = delete;
    ScriptedQuestions& operator=(const ScriptedQuestions&) = delete;

    // Runs while the next question is open, before it is answered.
    void whileOpen(std::function<void()> action);

    const QList<Question>& asked() const { return m_asked; }
    QStringList askedTexts() const;

private:
    QString answer(const QString& text, const QStringList& buttons);

    QStringList m_answers;
    QList<Question> m_asked;
    std::function<void()> m_while_open;
};
