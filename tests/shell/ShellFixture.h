#pragma once

#include "TestClock.h"
#include "TestFolders.h"
#include "controls/AlertResponder.h"
#include "pages/classe_page.h"
#include "shell/PagesOnglets.h"

#include <QStringList>
#include <functional>
#include <memory>

class app;
class w_main;

// Stand-ins for the objective, text and version pages: each records what the shell asked
// of it in one journal.
struct StandInPages
{
    bool objectifValide = true;
    bool prevenirVersion = false;
    int ticksVersion = 0; // the online check takes this long on the test clock
    TestClock* clock = nullptr;
    std::function<void()> duringVersionCheck;
    QStringList journal;
    classe_page* objectif = nullptr;
    classe_page* texte = nullptr;
    classe_page* version = nullptr;

    PagesOnglets make(QWidget* panneau);
};

// One test's program: its folders and clock, the shell's ports connected to recorders,
// stand-in tab pages, a fresh main window and an application object driving it. The quit
// ends no event loop: it is counted.
class ShellFixture
{
public:
    ShellFixture();
    ~ShellFixture();
    ShellFixture(const ShellFixture&) = delete;
    ShellFixture& operator=(const ShellFixture&) = delete;

    class w_main& fenetre() { return *window; }
    app& application() { return *application_; }

    // The preferences file's path, and writing it with the given keys and values.
    QString preferences() const;
    void writePreferences(const QList<QPair<QString, QString>>& keys) const;
    // The text of the preferences file, "" when there is none.
    QString readPreferences() const;

    TestFolders folders;
    TestClock clock;
    AlertResponder alerts;
    StandInPages pages;
    QList<int> selfTrainingUpdates;
    QStringList traces;
    int exits = 0;

private:
    std::unique_ptr<class w_main> window;
    std::unique_ptr<app> application_;
};
