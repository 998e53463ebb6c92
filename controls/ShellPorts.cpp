#include "controls/ShellPorts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
struct Ports
{
    std::function<QWidget*()> mainWindow;
    std::function<bool()> selfTrainingVisible;
    std::function<void()> selfTrainingRefresh;
};

Ports& ports()
{
    static Ports connected;
    return connected;
}
} // namespace

void ShellPorts::setMainWindow(std::function<QWidget*()> mainWindow)
{
    ports().mainWindow = std::move(mainWindow);
}

void ShellPorts::setSelfTrainingVisible(std::function<bool()> visible)
{
    ports().selfTrainingVisible = std::move(visible);
}

void ShellPorts::setSelfTrainingRefresh(std::function<void()> refresh)
{
    ports().selfTrainingRefresh = std::move(refresh);
}

QWidget* ShellPorts::mainWindow()
{
    return ports().mainWindow ? ports().mainWindow() : nullptr;
}

QRect ShellPorts::mainContentGeometry()
{
    if (QWidget* main = mainWindow()) {
        return main->geometry();
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

bool ShellPorts::selfTrainingVisible()
{
    return ports().selfTrainingVisible && ports().selfTrainingVisible();
}

void ShellPorts::refreshSelfTraining()
{
    if (ports().selfTrainingRefresh) {
        ports().selfTrainingRefresh();
    }
}
