/*
 * Keeps the shell's callbacks in one function-local Ports value and forwards the controls' queries
 * to them. Each setter replaces one callback, and an empty function disconnects it. Each query
 * tests its callback before calling it. An unconnected port yields nullptr or false, or does
 * nothing. mainContentGeometry falls back from the main window to the primary screen's available
 * area.
 */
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
    std::function<void(int)> selfTrainingUpdate;
    std::function<void(const QString&, const QString&)> selfTrainingStep;
    std::function<void(int)> selfTrainingArrows;
    std::function<bool()> contextualHelp;
    std::function<void(int, int)> pageSwitch;
};

Ports& ports()
{
    // Built on the first call, so setters and queries made at any point during start-up find it
    // constructed.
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

void ShellPorts::setSelfTrainingUpdate(std::function<void(int raz)> update)
{
    ports().selfTrainingUpdate = std::move(update);
}

void ShellPorts::setSelfTrainingStep(
    std::function<void(const QString& message, const QString& nomDocumentation)> step)
{
    ports().selfTrainingStep = std::move(step);
}

void ShellPorts::setSelfTrainingArrows(std::function<void(int fleches)> arrows)
{
    ports().selfTrainingArrows = std::move(arrows);
}

void ShellPorts::setContextualHelp(std::function<bool()> ticked)
{
    ports().contextualHelp = std::move(ticked);
}

void ShellPorts::setPageSwitch(std::function<void(int contenu, int modeFormation)> montrer)
{
    ports().pageSwitch = std::move(montrer);
}

QWidget* ShellPorts::mainWindow()
{
    // Calling an empty std::function throws std::bad_function_call, so every forwarder tests the
    // callback first.
    return ports().mainWindow ? ports().mainWindow() : nullptr;
}

QRect ShellPorts::mainContentGeometry()
{
    if (QWidget* main = mainWindow()) {
        // For a top-level window, geometry() is the client area in screen coordinates, without the
        // frame.
        return main->geometry();
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    // primaryScreen is null when there is no screen, giving an empty rectangle.
    return screen ? screen->availableGeometry() : QRect();
}

bool ShellPorts::selfTrainingVisible()
{
    // The && short-circuits, so an unconnected port reads as hidden without a call.
    return ports().selfTrainingVisible && ports().selfTrainingVisible();
}

void ShellPorts::refreshSelfTraining()
{
    if (ports().selfTrainingRefresh) {
        ports().selfTrainingRefresh();
    }
}

void ShellPorts::updateSelfTraining(int raz)
{
    if (ports().selfTrainingUpdate) {
        ports().selfTrainingUpdate(raz);
    }
}

void ShellPorts::showSelfTrainingStep(const QString& message, const QString& nomDocumentation)
{
    if (ports().selfTrainingStep) {
        ports().selfTrainingStep(message, nomDocumentation);
    }
}

void ShellPorts::showSelfTrainingArrows(int fleches)
{
    if (ports().selfTrainingArrows) {
        ports().selfTrainingArrows(fleches);
    }
}

bool ShellPorts::contextualHelpOn()
{
    // As above: unconnected reads as unticked.
    return ports().contextualHelp && ports().contextualHelp();
}

void ShellPorts::showPage(int contenu, int modeFormation)
{
    if (ports().pageSwitch) {
        ports().pageSwitch(contenu, modeFormation);
    }
}
