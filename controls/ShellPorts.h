#pragma once

#include <QRect>
#include <functional>

class QWidget;

// What the dialogs and controls need of the application shell, which sits above them and
// connects these ports at start-up (tests connect their own). Nothing here includes the shell.
//
// - Main window: the window that secondary windows centre over and that parents them
//   (the shell passes its `w_main()`). Unconnected, windows centre over the primary
//   screen's available area and have no parent.
// - Self-training visibility: whether the self-training window is shown (`w_formation()`'s
//   visibility). Unconnected, it counts as hidden.
// - Self-training refresh: redraws the self-training window's current step
//   (`w_formation().maj_autres()`); secondary windows call it each time they hide through
//   `cacher`. Unconnected, nothing happens.
//
// Passing an empty function disconnects a port.
class ShellPorts
{
public:
    static void setMainWindow(std::function<QWidget*()> mainWindow);
    static void setSelfTrainingVisible(std::function<bool()> visible);
    static void setSelfTrainingRefresh(std::function<void()> refresh);

    // The main window, or nullptr when the port is unconnected.
    static QWidget* mainWindow();
    // The screen rectangle of the main window's content area; the primary screen's available
    // area when the port is unconnected (an empty rectangle without any screen).
    static QRect mainContentGeometry();
    static bool selfTrainingVisible();
    static void refreshSelfTraining();
};
