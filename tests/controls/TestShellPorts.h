#pragma once

#include <QWidget>

// Connects the shell's ports for one test: a main window whose content area is at
// (100, 50), 640 x 430 (never shown), a self-training visibility the test sets, and a count
// of the self-training refreshes. Every port is disconnected when it goes. Declare it before
// the windows of the test, which the main window parents once they are shown.
class TestShellPorts
{
public:
    TestShellPorts();
    ~TestShellPorts();
    TestShellPorts(const TestShellPorts&) = delete;
    TestShellPorts& operator=(const TestShellPorts&) = delete;

    QWidget main;
    bool selfTraining = false;
    int refreshes = 0;
};
