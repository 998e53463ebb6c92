/*
 * Keeps the first picture read; a null read leaves nothing cached, so the next call reads again.
 */
#include "platform/PictureResource.h"

#include "platform/Folders.h"

#include <QDir>

PictureRef PictureResource::get()
{
    if (cached) {
        return cached;
    }
    const QString folder = Folders::resources();
    if (folder.isEmpty()) {
        return nullptr;
    }
    cached = Picture::fromFile(QDir(folder).filePath(name));
    return cached;
}
