#include "TestShellPorts.h"

#include "controls/ShellPorts.h"

// Connects the three shell ports to this object's main window, flag and counter; the destructor
// disconnects them because each lambda captures this.
TestShellPorts::TestShellPorts()
{
    main.setGeometry(100, 50, 640, 430);
    ShellPorts::setMainWindow([this] { return &main; });
    ShellPorts::setSelfTrainingVisible([this] { return selfTraining; });
    ShellPorts::setSelfTrainingRefresh([this] { ++refreshes; });
}

TestShellPorts::~TestShellPorts()
{
    ShellPorts::setMainWindow({});
    ShellPorts::setSelfTrainingVisible({});
    ShellPorts::setSelfTrainingRefresh({});
}
