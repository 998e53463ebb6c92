/*
 * Folders come from the executable's place or the standard locations, unless a test has set a
 * non-empty override in a file-scope static.
 */
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString resourcesOverride;
QString documentsOverride;
} // namespace

QString Folders::resourcesFor(const QString& executableFilePath)
{
    if (executableFilePath.isEmpty()) {
        return {};
    }
    // For example, /opt/app/bin/program gives the folder /opt/app/bin, its parent /opt/app, and
    // then /opt/app/Resources. A relative path is first made absolute from the current folder.
    const QString executableFolder = QFileInfo(executableFilePath).absolutePath();
    const QString parent = QFileInfo(executableFolder).absolutePath();
    return QDir::cleanPath(parent + QStringLiteral("/Resources"));
}

QString Folders::resources()
{
    if (!resourcesOverride.isEmpty()) {
        return resourcesOverride;
    }
    // applicationFilePath needs an application object; before one exists the result is empty, as
    // for an unknown place.
    if (!QCoreApplication::instance()) {
        return {};
    }
    return resourcesFor(QCoreApplication::applicationFilePath());
}

QString Folders::documents()
{
    if (!documentsOverride.isEmpty()) {
        return documentsOverride;
    }
    const QString xdg = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A documents location that is empty or is not an existing folder falls back to home.
    if (!xdg.isEmpty() && QFileInfo(xdg).isDir()) {
        return xdg;
    }
    return QDir::homePath();
}

void Folders::setResourcesForTests(const QString& path)
{
    resourcesOverride = path;
}

void Folders::setDocumentsForTests(const QString& path)
{
    documentsOverride = path;
}
