#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

// The About page's backdrop (640 x 430) and the logo: 64 x 64 on the grey of the dialogs that
// show it (&hF2F2F2), and on a transparent ground as the program's icon. The program's two
// file kinds show a sheet of paper bearing the logo.

QImage drawAboutBackdrop();
QImage drawLogo(int size, const QColor& background);
QImage drawDocumentIcon(int size);
bool writeAboutPictures(const QString& folder);

// One icon of the "hicolor" theme, at its place in the theme's folder.
struct IconFile
{
    QString path;
    QImage image;
};

// At each size: <n>x<n>/apps/punctavo-medica.png, the program's icon, and
// <n>x<n>/mimetypes/application-x-punctavo-state.png and …-goal.png, the icons of its two
// file kinds, named after their MIME types.
QList<IconFile> drawIcons();
bool writeIcons(const QString& themeFolder);
