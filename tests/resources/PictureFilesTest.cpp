// The pictures the build draws: the tab strip's, in the resources folder, and the icons of the
// desktop's icon theme. Each holds exactly what was drawn, stored compressed, and the generator
// gives the same bytes at every run.

#include "tools/pictures/AboutPictures.h"
#include "tools/pictures/TabPictures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a PNG file stores: its scanlines (each led by its filter byte) as one zlib stream, the
// IDAT chunks joined.
struct PngData
{
    QByteArray zlibStream;
    qsizetype scanlineBytes = 0;
};

PngData pngDataOf(const QByteArray& file)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    PngData data;
    if (!file.startsWith(signature)) {
        return data;
    }
    for (qsizetype at = signature.size(); at + 8 <= file.size();) {
        const auto length = qFromBigEndian<quint32>(file.constData() + at);
        const QByteArray type = file.mid(at + 4, 4);
        const QByteArray body = file.mid(at + 8, length);
        if (type == "IHDR" && body.size() == 13) {
            const auto width = qFromBigEndian<quint32>(body.constData());
            const auto height = qFromBigEndian<quint32>(body.constData() + 4);
            const int bitDepth = static_cast<quint8>(body[8]);
            const int colourType = static_cast<quint8>(body[9]);
            const int channels = colourType == 2   ? 3
                                 : colourType == 4 ? 2
                                 : colourType == 6 ? 4
                                                   : 1;
            const qsizetype rowBits = qsizetype(width) * channels * bitDepth;
            data.scanlineBytes = qsizetype(height) * (1 + (rowBits + 7) / 8);
        } else if (type == "IDAT") {
            data.zlibStream += body;
        }
        at += 12 + qsizetype(length);
    }
    return data;
}

// The scanlines as stored, recompressed at zlib's highest level.
qsizetype recompressedSize(const PngData& data)
{
    QByteArray sized(4, '\0');
    qToBigEndian<quint32>(quint32(data.scanlineBytes), sized.data());
    const QByteArray scanlines = qUncompress(sized + data.zlibStream);
    if (scanlines.size() != data.scanlineBytes) {
        return -1;
    }
    return qCompress(scanlines, 9).size() - 4; // less Qt's own length header
}

struct DrawnPicture
{
    QString path;
    QImage image;
};

QList<DrawnPicture> everyDrawnPng()
{
    QList<DrawnPicture> pictures;
    const QDir resources(QStringLiteral(PUNCTAVO_TEST_RESOURCES_DIR));
    for (const TabPictureFile& picture : drawTabPictures()) {
        pictures.append({resources.filePath(picture.fileName), picture.image});
    }
    const QDir theme(QStringLiteral(PUNCTAVO_ICON_THEME_DIR));
    for (const IconFile& icon : drawIcons()) {
        pictures.append({theme.filePath(icon.path), icon.image});
    }
    return pictures;
}

// Every file below `folder`, by its path relative to it.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator walk(folder, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        files.append(QDir(folder).relativeFilePath(walk.next()));
    }
    files.sort();
    return files;
}
} // namespace

// A stored (level 0) stream is larger than the scanlines themselves; the slack covers what
// libpng's filtered strategy gives away against zlib's default one on these small pictures.
TEST(PictureFiles, HoldWhatWasDrawnStoredCompressed)
{
    const QList<DrawnPicture> pictures = everyDrawnPng();
    ASSERT_EQ(pictures.size(), 34 + 4 * 3);
    for (const DrawnPicture& picture : pictures) {
        SCOPED_TRACE(picture.path.toStdString());
        const QByteArray file = readAll(picture.path);
        const QImage stored = QImage::fromData(file, "PNG");
        ASSERT_FALSE(stored.isNull());
        EXPECT_TRUE(stored == picture.image.convertToFormat(stored.format()));

        const PngData data = pngDataOf(file);
        const qsizetype recompressed = recompressedSize(data);
        ASSERT_GT(recompressed, 0);
        EXPECT_LT(data.zlibStream.size(), data.scanlineBytes);
        EXPECT_LE(data.zlibStream.size(), recompressed * 5 / 4 + 16)
            << "level 9 gives " << recompressed << " bytes";
    }
}

TEST(PictureFiles, TwoRunsOfTheGeneratorGiveTheSameBytes)
{
    QTemporaryDir again;
    ASSERT_TRUE(again.isValid());
    const QString resources = again.filePath(QStringLiteral("Resources"));
    const QString theme = again.filePath(QStringLiteral("hicolor"));
    QProcess generator;
    generator.setProcessChannelMode(QProcess::ForwardedChannels);
    generator.start(QStringLiteral(PUNCTAVO_MAKE_PICTURES),
                    {QStringLiteral("--output"), resources, QStringLiteral("--icons"), theme});
    ASSERT_TRUE(generator.waitForFinished(60000));
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(generator.exitCode(), 0);

    const std::pair<QString, QString> folders[] = {
        {resources, QStringLiteral(PUNCTAVO_TEST_RESOURCES_DIR)},
        {theme, QStringLiteral(PUNCTAVO_ICON_THEME_DIR)}};
    qsizetype compared = 0;
    for (const auto& [made, built] : folders) {
        for (const QString& file : filesBelow(made)) {
            SCOPED_TRACE(file.toStdString());
            const QByteArray bytes = readAll(QDir(made).filePath(file));
            EXPECT_FALSE(bytes.isEmpty());
            EXPECT_EQ(bytes, readAll(QDir(built).filePath(file)));
            ++compared;
        }
    }
    EXPECT_EQ(compared, 2 + 34 + 4 * 3); // the About page's two JPEGs, then the PNGs
}
