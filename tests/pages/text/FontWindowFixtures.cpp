#include "FontWindowFixtures.h"

#include "controls/st_centre.h"
#include "pages/text/w_polices.h"
#include "platform/FileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

FakeFontSystem::FakeFontSystem()
{
    machine = makeFolder(QStringLiteral("usr/local/share/fonts"));
    makeFolder(QStringLiteral("home/.local/share"));
    user = tree.path() + QStringLiteral("/home/.local/share/fonts/");
    FontSystem::setForTests(this);
}

FakeFontSystem::~FakeFontSystem()
{
    FontSystem::setForTests(nullptr);
    FileAccess::clearTestRules();
}

bool FakeFontSystem::notify(const QString& fontsFolder, const QStringList& fontFiles)
{
    notifications.append({fontsFolder, fontFiles});
    if (onNotify && !onNotify(fontsFolder, fontFiles)) {
        return false;
    }
    return notifyResult;
}

bool FakeFontSystem::openFolder(const QString& folder)
{
    openedFolders.append(folder);
    return true;
}

QString FakeFontSystem::makeFolder(const QString& relativePath) const
{
    const QString path = tree.path() + QLatin1Char('/') + relativePath + QLatin1Char('/');
    QDir().mkpath(path);
    return path;
}

void FakeFontSystem::denyMachineFolder() const
{
    FileAccess::denyWriteForTests(machine);
}

QuestionAnswerer::QuestionAnswerer(class w_polices& window, QString buttonName)
{
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, &window, [this, &window, buttonName] {
        if (!window.isVisible()) {
            return;
        }
        poll.stop();
        questions.append(window.st_message()->Text);
        if (whileShown) {
            whileShown();
        }
        window.findChild<QPushButton*>(buttonName)->click();
    });
    poll.start();
}

FolderChoice::FolderChoice(QString chosen) : folder(std::move(chosen))
{
    bibliotheque_v2::forgetRememberedFolders();
    bibliotheque_v2::setFileDialogRunnerForTests(
        [this](const bibliotheque_v2::FileDialogRequest& request) {
            requests.append(request);
            return folder;
        });
}

FolderChoice::~FolderChoice()
{
    bibliotheque_v2::setFileDialogRunnerForTests({});
    bibliotheque_v2::forgetRememberedFolders();
}

QByteArray resourceFont(const QString& fileName)
{
    return contentsOf(QDir(QStringLiteral(PUNCTAVO_TEST_RESOURCES_DIR)).filePath(fileName));
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
}
