#pragma once

#include <QImage>
#include <QString>

// The About page's backdrop (640 x 430) and the alert dialog's logo (64 x 64).
QImage drawAboutBackdrop();
QImage drawLogo();
bool writeAboutPictures(const QString& folder);
