#pragma once

#include <QRect>
#include <QString>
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
// - Self-training update: the self-training window's refresh after a page change
//   (`w_formation().maj(raz)`: 0 nothing, 1 also re-selects the topic row, 2 not). The pages
//   call it after they show or hide controls of their own. Unconnected, nothing happens.
// - Self-training step: the walk of a page writes the current step's text and documentation
//   page, and its arrow state (0 no registered control, 1 introduction, 2 middle, 3 last),
//   into the self-training window (its `message`, `nom_fichier_documentation` and `fleches`).
//   Unconnected, nothing is written.
// - Contextual help: whether the contextual-help menu item carries its check mark. The pages'
//   tooltips follow it. Unconnected, it counts as unticked.
// - Page switch: the main window's switch to a page code with a self-training refresh mode
//   (`w_main().montrer(contenu, mode_formation)`), for the links and buttons of the pages.
//   Unconnected, nothing happens.
//
// Passing an empty function disconnects a port.
class ShellPorts
{
public:
    static void setMainWindow(std::function<QWidget*()> mainWindow);
    static void setSelfTrainingVisible(std::function<bool()> visible);
    static void setSelfTrainingRefresh(std::function<void()> refresh);
    static void setSelfTrainingUpdate(std::function<void(int raz)> update);
    static void setSelfTrainingStep(
        std::function<void(const QString& message, const QString& nomDocumentation)> step);
    static void setSelfTrainingArrows(std::function<void(int fleches)> arrows);
    static void setContextualHelp(std::function<bool()> ticked);
    static void setPageSwitch(std::function<void(int contenu, int modeFormation)> montrer);

    // The main window, or nullptr when the port is unconnected.
    static QWidget* mainWindow();
    // The screen rectangle of the main window's content area; the primary screen's available
    // area when the port is unconnected (an empty rectangle without any screen).
    static QRect mainContentGeometry();
    static bool selfTrainingVisible();
    static void refreshSelfTraining();
    static void updateSelfTraining(int raz);
    static void showSelfTrainingStep(const QString& message, const QString& nomDocumentation);
    static void showSelfTrainingArrows(int fleches);
    static bool contextualHelpOn();
    static void showPage(int contenu, int modeFormation);
};
