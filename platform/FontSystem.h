#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the program asks of the desktop about fonts: the families installed, the two fonts
// folders that fontconfig reads, making newly written font files known, and showing a folder
// in the file manager. The program goes through current(); tests put a fake in its place so
// that nothing is ever written outside their temporary folders.
//
// Folder paths end with "/"; an empty path stands for a folder that cannot be named.
class FontSystem
{
public:
    FontSystem() = default;
    virtual ~FontSystem() = default;
    FontSystem(const FontSystem&) = delete;
    FontSystem& operator=(const FontSystem&) = delete;

    // The family names of every font the application can use, in the font database's order.
    virtual QStringList installedFamilies();
    // The machine-wide fonts folder: /usr/local/share/fonts/.
    virtual QString machineFontsFolder();
    // The user's fonts folder: fonts/ in the user's data folder (~/.local/share/fonts/).
    virtual QString userFontsFolder();
    // Makes font files just written below fontsFolder known: the system's font cache is
    // rebuilt for that folder, and each file is added to this run's font database, so that
    // its family can be used at once. False when either step fails.
    virtual bool notify(const QString& fontsFolder, const QStringList& fontFiles);
    // Shows the folder in the desktop's file manager. False when the desktop refused.
    virtual bool openFolder(const QString& folder);

    // Runs the font-cache tool on the folder, given as an argument (no shell), waiting at
    // most timeoutMs. True only when the tool ran and exited with status 0; a missing tool,
    // a crash, a failure or a tool still running at the timeout (it is then killed) give
    // false.
    static bool runFontCache(const QString& program, const QString& folder, int timeoutMs);
    // Adds each font file to the application's font database. False when one is refused.
    static bool registerWithApplication(const QStringList& fontFiles);

    // Font folders and files that every user of the machine may read, whatever the umask of
    // the one who installs them: a folder 0755, a file 0644.
    // Makes the folder (its parent must exist); a folder of this user's that is there
    // already, made under a stricter umask, is opened to every user the same way. False when
    // no folder can be made there.
    static bool makeFontFolder(const QString& path);
    // Writes the file through a temporary file in its folder that takes its name once it is
    // whole, so that a failed write leaves an earlier file as it was, and a link standing at
    // the path is replaced by the file, never written through. The temporary file has no name
    // while it is written, where the file system allows it; a write stopped after it was named
    // (or where it had to be named from the start) leaves a hidden file named after the font
    // file, which the next write of that file into the folder removes. False when the file
    // could not be written.
    bool writeFontFile(const QString& path, const QByteArray& bytes);

    // Where writeFontFile stands; tests stop a write there.
    enum class WriteStep
    {
        TemporaryFileMade, // nothing written into it yet
        FileWhole,         // about to take its name
    };
    // Called at each step; the desktop's does nothing.
    virtual void reachedWriteStep(WriteStep step);
    // Whether writeFontFile first tries a file without a name; a test answers no to take the
    // road of the file systems that have none.
    virtual bool unnamedFilesAllowed();

    // The font system in use: the desktop's, or the one a test installed.
    static FontSystem& current();
    // Puts a test's font system in place (not owned); nullptr restores the desktop's.
    static void setForTests(FontSystem* system);

    static constexpr int fontCacheTimeoutMs = 30000;

private:
    enum class Placing
    {
        Placed,
        Failed,
        CannotName, // the file system gives no name to a file made without one
    };
    // Gives the whole file made without a name its place in the folder.
    Placing placeUnnamedFile(int file, int folder, const QByteArray& name);
};
