#pragma once

#include <QtGlobal>

// The system beep. Every beep is counted, so tests can check how many a message gave;
// tests also silence the speaker.
class Beeper
{
public:
    static void beep();
    static qint64 count();
    static void setSilentForTests(bool silent);
};
