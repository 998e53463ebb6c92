/*
 * Caches the font file's bytes in the object. loaded is set before any reading, so a missing
 * folder or a failed open is never retried.
 */
#include "platform/FontResource.h"

#include "platform/Folders.h"

#include <QDir>
#include <QFile>

QByteArray FontResource::get()
{
    if (loaded) {
        return bytes;
    }
    loaded = true;
    const QString folder = Folders::resources();
    if (folder.isEmpty()) {
        return bytes;
    }
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return bytes;
    }
    bytes = file.readAll();
    return bytes;
}
