#pragma once

#include <QTemporaryDir>

// A temporary folder that another local user can reach, for a test that runs a child as that
// user: in the temporary folder when every folder on the way there lets others pass, else in
// /tmp (a $TMPDIR of the user's alone, mode 0700, keeps everyone else out). Like any temporary
// folder it is made 0700: what the other user may do in it is the test's to give. In a child of
// a test it is made in the temporary folder its test gave it, which that test removes, even if
// the child is killed.
class ReachableTemporaryDir : public QTemporaryDir
{
public:
    ReachableTemporaryDir();
};
