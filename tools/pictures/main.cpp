// Draws the program's pictures into a folder, and its icon into an icon theme's folder:
// make_pictures --output <folder> [--icons <theme folder>]

#include "AboutPictures.h"
#include "TabPictures.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws the program's pictures."));
    parser.addOption({QStringLiteral("output"),
                      QStringLiteral("Folder that receives the pictures."),
                      QStringLiteral("folder")});
    parser.addOption({QStringLiteral("icons"),
                      QStringLiteral("Folder of the icon theme that receives the icon."),
                      QStringLiteral("folder")});
    parser.process(application);
    const QString folder = parser.value(QStringLiteral("output"));
    // An empty value means --output was not given; mkpath creates the folder with any missing
    // parents and also succeeds when it already exists, so either failure stops here with exit
    // code 2 before anything is drawn.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        std::fprintf(stderr, "make_pictures: an output folder is needed\n");
        return 2;
    }
    const QString icons = parser.value(QStringLiteral("icons"));
    // The && chain stops at the first failed write and leaves the later pictures unwritten; the
    // icon theme is written only when --icons was given, and exit code 1 then marks a failed
    // write.
    const bool written = writeAboutPictures(folder) && writeTabPictures(folder) &&
                         (icons.isEmpty() || writeIcons(icons));
    return written ? 0 : 1;
}
