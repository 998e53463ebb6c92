#pragma once

#include <QImage>
#include <QString>

// Writes a generated picture into the output folder, replacing the file only once the new
// one is complete. Returns false (after saying why on stderr) when it cannot.
bool writePicture(const QImage& image, const QString& folder, const QString& fileName);
