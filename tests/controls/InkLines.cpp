/*
 * Finds the text in a picture by its colour alone: rowsWithInk keeps each row holding at least one
 * pixel that differs from the background, and inkLines groups those rows into runs of touching
 * rows, then widens each run to the leftmost and rightmost ink column found across its rows.
 */
#include "InkLines.h"

#include <algorithm>

namespace {
bool isInk(const QImage& image, int x, int y, QRgb background)
{
    // The alpha byte is masked off, so only the RGB value is compared with the background.
    return (image.pixel(x, y) & 0xFFFFFF) != background;
}
} // namespace

QList<int> rowsWithInk(const QImage& image, QRgb background)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isInk(image, x, y, background)) {
                rows.append(y);
                break;
            }
        }
    }
    return rows;
}

QList<QRect> inkLines(const QImage& image, QRgb background)
{
    QList<QRect> lines;
    for (const int row : rowsWithInk(image, background)) {
        // Rows arrive in ascending order, so a row right below the last box extends it: rows 3, 4,
        // 5 and 9 give one box over rows 3–5 and another at row 9.
        if (!lines.isEmpty() && lines.last().bottom() == row - 1) {
            lines.last().setBottom(row);
        } else {
            // Width 0 only holds the place; the second pass sets the columns.
            lines.append(QRect(0, row, 0, 1));
        }
    }
    for (QRect& line : lines) {
        // Every box holds at least one ink pixel, so left and right are always replaced from these
        // out-of-range starts.
        int left = image.width();
        int right = -1;
        for (int y = line.top(); y <= line.bottom(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (isInk(image, x, y, background)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        line.setLeft(left);
        line.setRight(right);
    }
    return lines;
}
