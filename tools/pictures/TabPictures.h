#pragma once

#include <QImage>
#include <QList>
#include <QString>

// The 34 pictures of the tab strip: tab bodies and ends, separator bands, the close box and the
// more-tabs button, each with its grey masks (black opaque, white transparent). The strip is
// 27 pixels thick: a 23-pixel tab standing on a 4-pixel band.
struct TabPictureFile
{
    QString fileName;
    QImage image;
};

QList<TabPictureFile> drawTabPictures();
bool writeTabPictures(const QString& folder);
