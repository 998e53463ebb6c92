/*
 * Holds the pixels and the mask as two separate images and combines them only in composed(), which
 * both draw overloads call on every draw, so nothing is kept between draws.
 */
#include "platform/Picture.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

Picture::Picture(int width, int height)
    : data(std::max(width, 0), std::max(height, 0), QImage::Format_ARGB32)
{
    data.fill(Qt::white);
}

Picture::Picture(const QImage& image) : data(image.convertToFormat(QImage::Format_ARGB32)) {}

std::shared_ptr<Picture> Picture::fromFile(const QString& path)
{
    // Turns away missing paths and folders before any reader is made.
    if (!QFileInfo(path).isFile()) {
        return nullptr;
    }
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        return nullptr;
    }
    return std::make_shared<Picture>(image);
}

QImage& Picture::mask(bool create)
{
    if (maskLevels.isNull() && create) {
        // Kept as 32-bit grey so that any QPainter can draw into it.
        maskLevels = QImage(data.size(), QImage::Format_RGB32);
        maskLevels.fill(Qt::black);
    }
    return maskLevels;
}

int Picture::maskLevel(int x, int y) const
{
    if (maskLevels.isNull() || !maskLevels.valid(x, y)) {
        return 0;
    }
    return qGray(maskLevels.pixel(x, y));
}

QImage Picture::composed() const
{
    QImage result = data.convertToFormat(QImage::Format_ARGB32);
    // A mask whose size no longer matches the image is ignored rather than read out of range.
    const bool masked = !maskLevels.isNull() && maskLevels.size() == result.size();
    if (!masked && transparency != 1) {
        return result;
    }
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        const auto* levels =
            masked ? reinterpret_cast<const QRgb*>(maskLevels.constScanLine(y)) : nullptr;
        for (int x = 0; x < result.width(); ++x) {
            const QRgb pixel = line[x];
            int alpha = qAlpha(pixel);
            if (levels) {
                // Mask grey scales alpha down: black 0 keeps it, white 255 clears it, grey 128 on
                // opaque 255 gives 255*127/255 = 127.
                alpha = alpha * (255 - qGray(levels[x])) / 255;
            }
            // Only exact white RGB is hidden, whatever the mask gave.
            if (transparency == 1 && (pixel & 0x00FFFFFF) == 0x00FFFFFF) {
                alpha = 0;
            }
            line[x] = qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), alpha);
        }
    }
    return result;
}

void Picture::draw(QPainter& painter, int x, int y) const
{
    painter.drawImage(QPoint(x, y), composed());
}

void Picture::draw(QPainter& painter, const QRect& destination, const QRect& source) const
{
    painter.drawImage(destination, composed(), source);
}
