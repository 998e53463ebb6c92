// Draws the program's pictures into a folder: make_pictures --output <folder>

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
    parser.process(application);
    const QString folder = parser.value(QStringLiteral("output"));
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        std::fprintf(stderr, "make_pictures: an output folder is needed\n");
        return 2;
    }
    const bool written = writeAboutPictures(folder) && writeTabPictures(folder);
    return written ? 0 : 1;
}
