/*
 * Stacks living instances through one function-local static pointer: a constructor pushes itself,
 * a destructor restores the instance it replaced, so instances must end in reverse order of
 * creation.
 */
#include "engine/SharedAnswers.h"

namespace braille {

namespace {

SharedAnswers*& innermost()
{
    static SharedAnswers* instance = nullptr;
    return instance;
}

} // namespace

SharedAnswers::SharedAnswers() : m_outer(innermost())
{
    innermost() = this;
}

SharedAnswers::~SharedAnswers()
{
    innermost() = m_outer;
}

SharedAnswers* SharedAnswers::current()
{
    return innermost();
}

QString SharedAnswers::answer(const QStringList& question, const std::function<QString()>& put)
{
    if (const auto kept = m_answers.constFind(question); kept != m_answers.cend()) {
        return kept.value();
    }
    // put runs only when the question is new; its answer, even empty, is kept for every later
    // asking.
    const QString given = put();
    m_answers.insert(question, given);
    return given;
}

} // namespace braille
