#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

// The documents the system hands the program: the files named on its command line and those
// that a later start hands over to the running program. Each is opened once the launch has
// ended, and only from the main event loop: never inside a dialog, a menu or a wait on the
// network, where restoring a state would start a task inside the one under way. Until then
// they wait their turn, in the order they came.
class HandedOverDocuments : public QObject
{
    Q_OBJECT

public:
    using Opener = std::function<void(const QString& fichier)>;

    explicit HandedOverDocuments(Opener ouvrir, QObject* parent = nullptr);

    // The documents that the command line's arguments name, in their order, a relative path
    // taken from `folder`. An empty argument names none: neither a start that runs nor one that
    // hands its documents over sees it.
    static QStringList fromCommandLine(const QStringList& arguments, const QString& folder);

    void add(const QStringList& fichiers);
    // From the end of the launch on, the documents open.
    void launchEnded();
    // The program is quitting: nothing more opens.
    void stop();

private:
    void openWhenIdle();

    Opener ouvrir;
    QStringList waiting;
    QTimer later;
    bool launched = false;
    bool stopped = false;
    bool opening = false;
};
