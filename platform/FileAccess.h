#pragma once

#include <QString>

// Whether a file or folder may be read or written. Tests can deny access to a path and
// everything below it: the program runs its checks through here, so a test of an unwritable
// folder holds even when the tests run as root, whom the file system never refuses.
class FileAccess
{
public:
    static bool canRead(const QString& path);
    static bool canWrite(const QString& path);

    static void denyReadForTests(const QString& path);
    static void denyWriteForTests(const QString& path);
    static void clearTestRules();
};
