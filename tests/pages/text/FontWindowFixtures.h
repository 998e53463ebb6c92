#pragma once

#include "FolderEntries.h"
#include "TestTemporaryDir.h"
#include "platform/FontSystem.h"
#include "support/bibliotheque_v2.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

class QProcess;
class w_polices;

// The desktop's font side, kept inside a temporary tree that other users can reach: a machine-wide
// fonts folder that exists, and a user's fonts folder whose parent exists but which is not made
// yet. It puts itself in place of the desktop's while it lives, and clears the file access rules a
// test set. The families it lists and the result of its notification are the test's.
class FakeFontSystem : public FontSystem
{
public:
    FakeFontSystem();
    // Over a tree made earlier (by the test process that started this one).
    explicit FakeFontSystem(const QString& root);
    ~FakeFontSystem() override;

    QStringList installedFamilies() override { return families; }
    QString machineFontsFolder() override { return machine; }
    QString userFontsFolder() override { return user; }
    bool notify(const QString& fontsFolder, const QStringList& fontFiles) override;
    bool openFolder(const QString& folder) override;
    void reachedWriteStep(WriteStep step) override;
    bool unnamedFilesAllowed() override { return unnamedFiles; }

    // A folder of the temporary tree, made, ending with "/".
    QString makeFolder(const QString& relativePath) const;
    // The machine-wide folder may not be written (the test runs as root: access is refused
    // through FileAccess).
    void denyMachineFolder() const;

    // The root of the tree: a temporary folder, or the one given.
    QString root() const { return givenRoot.isEmpty() ? tree.path() : givenRoot; }

    TestTemporaryDir tree{{.reachable = true}};
    QString givenRoot;
    QString machine;
    QString user;
    QStringList families;
    bool notifyResult = true;
    // What the desktop answers when asked to show a folder.
    bool openResult = true;
    // What notify does besides recording and answering; none by default.
    std::function<bool(const QString&, const QStringList&)> onNotify;
    QList<QPair<QString, QStringList>> notifications;
    QStringList openedFolders;
    // What a font file's write does at each of its steps; nothing by default.
    std::function<void(WriteStep)> onWriteStep;
    // False: font files are written as on a file system without unnamed files.
    bool unnamedFiles = true;
};

// The file system's own permissions, as a user without privileges meets them: the test that
// calls this runs again in a child process as user 65534, started through setpriv, over the
// fake's tree; the child finds the tree's root in childTreeRoot(). A copy of the test program
// and of the Braille fonts it installs lie in the tree, which every user may enter. The tests
// run as root in CI, whom the file system never refuses anything.
struct UnprivilegedRun
{
    bool started = false; // false: no child could be started, and why is in output
    int exitCode = -1;    // -1: it crashed or had not ended after a minute
    QString output;
};
UnprivilegedRun runAsUnprivilegedUser(const FakeFontSystem& fonts);
// In such a child, the tree to work in; "" in the test process itself.
QString childTreeRoot();

// Starts the test that calls this again in a child process of the same user, over the fake's
// tree (childTreeRoot() in the child), with the task given (childTask() in the child); false
// when it cannot be started.
bool startChildOfTheSameUser(QProcess& child, const FakeFontSystem& fonts, const QString& task);
// In such a child, its task; "" in the test process itself.
QString childTask();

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

// The bytes of a font file of the program's resources; in a child run as another user, of the
// copy in its tree.
QByteArray resourceFont(const QString& fileName);
// The bytes of a file; empty when missing.
QByteArray contentsOf(const QString& path);
// Makes a file with the given bytes, and the folders on its way.
void writeFile(const QString& path, const QByteArray& bytes);

// Probes of Braille cells drawn in a font: the fonts are 24 points high, so drawn 254 pixels to
// the em a millimetre is 30 pixels, a cell 6 mm wide, its dots 2.5 mm apart and 1.5 mm across.
namespace CellProbe {
constexpr int kPixelSize = 254;
constexpr double kPixelsPerMm = 30.0;
constexpr double kAdvance = 6.0 * kPixelsPerMm;
constexpr double kPitch = 2.5 * kPixelsPerMm;
constexpr double kDotRadius = 0.75 * kPixelsPerMm;
constexpr double kRaisedArea = 3.14159265358979 * kDotRadius * kDotRadius;

// The family at the probes' size, drawn without hinting, smoothing or fallback fonts.
QFont brailleFont(const QString& family);
// One cell drawn black on white, its baseline at the font's ascent.
QImage draw(const QFont& font, char32_t character);
// The centre of a dot (0 to 5): dots 1-2-3 down the left column, 4-5-6 down the right one,
// the middle row halfway down the line.
QPointF centreOf(const QImage& image, int dot);
// Black pixels within a disc a little wider than a raised dot.
int inkAround(const QImage& image, QPointF centre);
// The dots drawn in the cell, bit 0 for dot 1: those inked over half a raised dot's area.
int drawnDots(const QFont& font, char32_t character);
} // namespace CellProbe
