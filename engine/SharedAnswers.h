#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace braille {

// While an instance lives, every answer given is kept, and a question put again about the same
// characters of the text (the same question, with the same answers, about the same positions
// in the text as typed) gets that answer without being put again: the transcriptions of one
// text with several prescriptions ask the user once. Instances nest; the innermost one keeps
// the answers.
class SharedAnswers
{
public:
    SharedAnswers();
    ~SharedAnswers();
    SharedAnswers(const SharedAnswers&) = delete;
    SharedAnswers& operator=(const SharedAnswers&) = delete;

    // The innermost living instance, or none.
    static SharedAnswers* current();
    // The answer kept for the question, or else the answer that `put` gets, kept.
    QString answer(const QStringList& question, const std::function<QString()>& put);

private:
    QHash<QStringList, QString> m_answers;
    SharedAnswers* m_outer = nullptr;
};

} // namespace braille
