#include "platform/FontSystem.h"

#include <QDesktopServices>
#include <QFontDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {
FontSystem* testSystem = nullptr;

QString asFolderPath(const QString& path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('/'))) {
        return path;
    }
    return path + QLatin1Char('/');
}
} // namespace

QStringList FontSystem::installedFamilies()
{
    return QFontDatabase::families();
}

QString FontSystem::machineFontsFolder()
{
    return QStringLiteral("/usr/local/share/fonts/");
}

QString FontSystem::userFontsFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty()) {
        return {};
    }
    return asFolderPath(data) + QStringLiteral("fonts/");
}

bool FontSystem::notify(const QString& fontsFolder, const QStringList& fontFiles)
{
    return runFontCache(QStringLiteral("fc-cache"), fontsFolder, fontCacheTimeoutMs) &&
           registerWithApplication(fontFiles);
}

bool FontSystem::openFolder(const QString& folder)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

bool FontSystem::runFontCache(const QString& program, const QString& folder, int timeoutMs)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, {folder});
    if (!tool.waitForStarted(timeoutMs)) {
        return false;
    }
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished(1000);
        return false;
    }
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

bool FontSystem::registerWithApplication(const QStringList& fontFiles)
{
    bool allAdded = true;
    for (const QString& file : fontFiles) {
        if (QFontDatabase::addApplicationFont(file) < 0) {
            allAdded = false;
        }
    }
    return allAdded;
}

FontSystem& FontSystem::current()
{
    if (testSystem) {
        return *testSystem;
    }
    static FontSystem desktop;
    return desktop;
}

void FontSystem::setForTests(FontSystem* system)
{
    testSystem = system;
}
