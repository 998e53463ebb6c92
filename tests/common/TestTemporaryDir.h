#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A temporary folder of a test's own, for a test that needs more of it than a QTemporaryDir
// gives: room below it for a local socket's path, or a way in for another local user. Like any
// temporary folder it has a unique name, is made 0700 and is removed with the object; what
// another user may do in it is the test's to give. It lies in the temporary folder when that
// serves, else in a unique folder of its own in /tmp:
// - a local socket's path (107 bytes at most) must fit below it: a deep $TMPDIR leaves too
//   little room;
// - another user must be able to pass every folder on the way there: a $TMPDIR of the user's
//   alone, mode 0700, keeps everyone else out. In a child of a test that is not asked: the
//   child stays in the temporary folder its test gave it, which that test removes even if the
//   child is killed.
class TestTemporaryDir : public QTemporaryDir
{
public:
    struct Needs
    {
        // The paths, below the folder, of the local sockets the test puts there, those in the
        // folders a child makes in it included; none when it puts none.
        QStringList socketsBelow = {};
        // Whether another local user must reach it.
        bool reachable = false;
    };
    explicit TestTemporaryDir(const Needs& needs);

    // The name of a temporary folder that a test program makes in its temporary folder, as a
    // pattern: the length of the names it stands for.
    static QString namePattern();
    // Whether a local socket at `path` can be listened on: its name fits.
    static bool fitsASocket(const QString& path);
};
