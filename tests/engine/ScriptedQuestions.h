#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The answers the engine's questions offer, as their buttons read.
inline const QString k_thousands = QStringLiteral(u"un séparateur de millier");
inline const QString k_decimal = QStringLiteral(u"un séparateur décimal");
inline const QString k_comma = QStringLiteral(u"une virgule");
inline const QString k_blank = QStringLiteral(u"un espace");
inline const QString k_point = QStringLiteral(u"un point");
inline const QString k_digit_group = QStringLiteral(u"un séparateur de chiffres");
inline const QString k_literary = QStringLiteral(u"Littéraire");
inline const QString k_numeric = QStringLiteral(u"Numérique");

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
