#pragma once

#include <QImage>
#include <QList>
#include <QRect>

// What a text painted on a plain background shows, read from the picture alone.

// The rows that hold a pixel of another colour than the background: the text, whose edges
// are smoothed into the background.
QList<int> rowsWithInk(const QImage& image, QRgb background);

// One box per line of text, top to bottom: the rows with ink that touch one another, and the
// columns with ink between them. An empty line has no box.
QList<QRect> inkLines(const QImage& image, QRgb background);
