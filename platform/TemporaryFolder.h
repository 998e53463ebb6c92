#pragma once

#include <QString>

// The temporary folder of the program and of Qt: $TMPDIR when it names a folder that exists by
// an absolute path, else /tmp. Qt reads $TMPDIR on its own: for a folder that does not exist
// it takes "", and a relative name it takes from the current folder, so that what it makes in
// the temporary folder, its runtime folder first, would land in the current folder or at the
// root. Settled before the application object exists, $TMPDIR names the folder both use.
class TemporaryFolder
{
public:
    // The folder to use for a value of $TMPDIR.
    static QString forValue(const QString& tmpdir);
    // The folder to use, from $TMPDIR.
    static QString current();
    // Sets $TMPDIR to /tmp when its value names no folder to use. Before the application object
    // is built: Qt looks at the temporary folder while it builds it.
    static void settle();
};
