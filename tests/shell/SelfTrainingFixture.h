#pragma once

#include "ShellFixture.h"
#include "WebRecorders.h"
#include "controls/ShellPorts.h"
#include "shell/app.h"
#include "shell/w_formation.h"
#include "shell/w_main.h"

// A launched program (on its welcome page) whose self-training window works for the fixture's
// main window: the self-training ports connected to it as at start-up, the connection test
// passed and the browser replaced by a recorder of the addresses opened. Each test gets a
// fresh self-training window, not yet placed.
class SelfTrainingFixture : public ShellFixture
{
public:
    SelfTrainingFixture()
    {
        w_formation::brancher_ports();
        pages.ticksVersion = 200;
        application().Open();
    }
    ~SelfTrainingFixture()
    {
        ShellPorts::setSelfTrainingVisible({});
        ShellPorts::setSelfTrainingRefresh({});
        ShellPorts::setSelfTrainingStep({});
        ShellPorts::setSelfTrainingArrows({});
        delete &w_formation();
    }
    SelfTrainingFixture(const SelfTrainingFixture&) = delete;
    SelfTrainingFixture& operator=(const SelfTrainingFixture&) = delete;

    class w_formation& formation() { return w_formation(); }

    WebRecorders web;
};
