#pragma once

#include <QByteArray>

// An environment variable set for the time of a scope; what it was before, set or not, comes
// back when the scope ends, even when a test's assertion ends it early.
class ScopedVariable
{
public:
    ScopedVariable(const char* name, const QByteArray& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name;
    bool wasSet;
    QByteArray before;
};
