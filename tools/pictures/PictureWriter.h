#pragma once

#include <QImage>
#include <QString>

// Writes a generated picture into the output folder, replacing the file only once the new
// one is complete. Returns false (after saying why on stderr) when it cannot.
// `quality` is the JPEG quality, 0 to 100; a PNG is always stored at zlib's highest level,
// which keeps every pixel and gives the same bytes at every build.
bool writePicture(const QImage& image, const QString& folder, const QString& fileName,
                  int quality = 92);
