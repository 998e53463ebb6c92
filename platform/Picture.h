#pragma once

#include <QImage>
#include <QRect>
#include <memory>

class QPainter;

// A picture as the program draws with it: a 32-bit image, an optional grey mask of the same
// size (black shows the picture's pixel, white hides it, greys blend in proportion) and a
// transparency mode (1: white pixels are not drawn). The mask is kept apart from the image,
// so drawing into the mask replaces its levels without touching the picture.
class Picture
{
public:
    // A new picture of the given size, all white and opaque, without mask.
    Picture(int width, int height);
    explicit Picture(const QImage& image);

    // Reads a picture file; null when the file is missing or holds no picture.
    static std::shared_ptr<Picture> fromFile(const QString& path);

    int width() const { return data.width(); }
    int height() const { return data.height(); }
    QSize size() const { return data.size(); }

    QImage& image() { return data; }
    const QImage& image() const { return data; }

    bool hasMask() const { return !maskLevels.isNull(); }
    // The mask, made all black (fully opaque) when asked with creation and there is none.
    // Without creation and without mask, a null image.
    QImage& mask(bool create = true);
    const QImage& mask() const { return maskLevels; }
    // The grey level of the mask at a point (0 when there is no mask).
    int maskLevel(int x, int y) const;

    int transparent() const { return transparency; }
    void setTransparent(int mode) { transparency = mode; }

    // The picture as Qt draws it: mask and transparency applied to its alpha.
    QImage composed() const;

    // At natural size with the top-left corner at (x, y).
    void draw(QPainter& painter, int x, int y) const;
    // Scaled from a source rectangle of the picture into a destination rectangle.
    void draw(QPainter& painter, const QRect& destination, const QRect& source) const;

private:
    QImage data;
    QImage maskLevels;
    int transparency = 0;
};

using PictureRef = std::shared_ptr<Picture>;
