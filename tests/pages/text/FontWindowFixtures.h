#pragma once

#include "platform/FontSystem.h"
#include "support/bibliotheque_v2.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

class w_polices;

// The desktop's font side, kept inside a temporary tree: a machine-wide fonts folder that
// exists, and a user's fonts folder whose parent exists but which is not made yet. It puts
// itself in place of the desktop's while it lives, and clears the file access rules a test
// set. The families it lists and the result of its notification are the test's.
class FakeFontSystem : public FontSystem
{
public:
    FakeFontSystem();
    ~FakeFontSystem() override;

    QStringList installedFamilies() override { return families; }
    QString machineFontsFolder() override { return machine; }
    QString userFontsFolder() override { return user; }
    bool notify(const QString& fontsFolder, const QStringList& fontFiles) override;
    bool openFolder(const QString& folder) override;

    // A folder of the temporary tree, made, ending with "/".
    QString makeFolder(const QString& relativePath) const;
    // The machine-wide folder may not be written (the test runs as root: access is refused
    // through FileAccess).
    void denyMachineFolder() const;

    QTemporaryDir tree;
    QString machine;
    QString user;
    QStringList families;
    bool notifyResult = true;
    // What notify does besides recording and answering; none by default.
    std::function<bool(const QString&, const QStringList&)> onNotify;
    QList<QPair<QString, QStringList>> notifications;
    QStringList openedFolders;
};

// Answers the font window's question the first time it is up: records its text, runs the
// test's check while the window is shown, then presses the named button.
class QuestionAnswerer
{
public:
    QuestionAnswerer(class w_polices& window, QString buttonName);

    QStringList questions;
    std::function<void()> whileShown;

private:
    QTimer poll;
};

// Answers every folder dialog with the given folder ("" cancels) while it lives, recording
// what each dialog was asked.
class FolderChoice
{
public:
    explicit FolderChoice(QString folder);
    ~FolderChoice();

    QString folder;
    QList<bibliotheque_v2::FileDialogRequest> requests;
};

// The bytes of a font file of the program's resources.
QByteArray resourceFont(const QString& fileName);
// The bytes of a file; empty when missing.
QByteArray contentsOf(const QString& path);
// Makes a file with the given bytes, and the folders on its way.
void writeFile(const QString& path, const QByteArray& bytes);
