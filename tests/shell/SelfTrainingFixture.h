#pragma once

#include "ShellFixture.h"
#include "controls/ShellPorts.h"
#include "shell/app.h"
#include "shell/w_formation.h"
#include "shell/w_main.h"
#include "support/w_web.h"

#include <QStringList>
#include <QUrl>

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
        w_web().resetForTests();
        w_web().setConnectionTestForTests([](std::function<void(bool)> answer) { answer(true); });
        w_web().setBrowserForTests([this](const QUrl& url) { opened << url.toString(); });
        pages.ticksVersion = 200;
        application().Open();
    }
    ~SelfTrainingFixture()
    {
        ShellPorts::setSelfTrainingVisible({});
        ShellPorts::setSelfTrainingRefresh({});
        ShellPorts::setSelfTrainingStep({});
        ShellPorts::setSelfTrainingArrows({});
        w_web().resetForTests();
        w_web().setConnectionTestForTests({});
        w_web().setBrowserForTests({});
        delete &w_formation();
    }
    SelfTrainingFixture(const SelfTrainingFixture&) = delete;
    SelfTrainingFixture& operator=(const SelfTrainingFixture&) = delete;

    class w_formation& formation() { return w_formation(); }

    QStringList opened;
};
