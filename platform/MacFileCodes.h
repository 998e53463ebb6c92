#pragma once

#include <QString>

// Mac type and creator codes. Linux has no such thing: a file's kind is its extension alone.
// The call takes the codes so that callers stay as they are, and succeeds.
class MacFileCodes
{
public:
    static bool set(const QString& filePath, const QString& macType, const QString& macCreator);
};
