#pragma once

#include <QString>

// The folders the program reads from and writes to.
class Folders
{
public:
    // The resources folder: "Resources" inside the parent of the folder that holds the
    // executable (build/bin/program -> build/Resources; <prefix>/bin/program ->
    // <prefix>/Resources). Empty when the executable's place is unknown.
    static QString resources();
    static QString resourcesFor(const QString& executableFilePath);

    // The user's documents folder: the XDG documents folder when it exists, else the home folder.
    static QString documents();

    // Test hooks; an empty path restores the real folder.
    static void setResourcesForTests(const QString& path);
    static void setDocumentsForTests(const QString& path);
};
