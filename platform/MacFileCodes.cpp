/*
 * Records no codes and always reports success.
 */
#include "platform/MacFileCodes.h"

bool MacFileCodes::set(const QString&, const QString&, const QString&)
{
    return true;
}
