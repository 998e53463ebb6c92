#include "PictureWriter.h"

#include <QDir>
#include <QSaveFile>
#include <cstdio>

bool writePicture(const QImage& image, const QString& folder, const QString& fileName, int quality)
{
    const QString path = QDir(folder).filePath(fileName);
    QSaveFile file(path);
    const QByteArray format = QFileInfo(fileName).suffix().toLower().toLatin1();
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, format.constData(), quality) ||
        !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}
