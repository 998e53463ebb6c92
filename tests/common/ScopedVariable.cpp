/*
 * Before overwriting, the constructor saves whether the variable existed and what it held, so the
 * destructor can restore it or unset it.
 */
#include "ScopedVariable.h"

#include <QtGlobal>

ScopedVariable::ScopedVariable(const char* name, const QByteArray& value)
    : name(name), wasSet(qEnvironmentVariableIsSet(name)), before(qgetenv(name))
{
    qputenv(name, value);
}

ScopedVariable::~ScopedVariable()
{
    if (wasSet) {
        qputenv(name, before);
    } else {
        qunsetenv(name);
    }
}
