#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// The About page's backdrop (640 x 430) and the logo: 64 x 64 on the grey of the dialogs that
// show it (&hF2F2F2), and on a transparent ground as the program's icon.

QImage drawAboutBackdrop();
QImage drawLogo(int size, const QColor& background);
bool writeAboutPictures(const QString& folder);
// Writes the icon as <themeFolder>/<n>x<n>/apps/punctavo-medica.png, n = 48, 64, 128, 256.
bool writeIcons(const QString& themeFolder);
