#include "PictureWriter.h"

#include <QDir>
#include <QSaveFile>
#include <cstdio>

namespace {
// Qt's PNG writer takes the quality for the zlib level the other way round: 0 is level 9,
// and any quality above 90 (its default among them) stores the pixels uncompressed.
constexpr int pngSmallestFile = 0;
} // namespace

bool writePicture(const QImage& image, const QString& folder, const QString& fileName, int quality)
{
    const QString path = QDir(folder).filePath(fileName);
    QSaveFile file(path);
    const QByteArray format = QFileInfo(fileName).suffix().toLower().toLatin1();
    const int formatQuality = format == "png" ? pngSmallestFile : quality;
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, format.constData(), formatQuality) ||
        !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}
