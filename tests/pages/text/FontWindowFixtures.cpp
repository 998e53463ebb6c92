/*
 * Test helpers for the font window. FakeFontSystem builds a temporary tree holding a machine-wide
 * fonts folder and the parent of a user's fonts folder. While it lives, it stands in as the
 * FontSystem and records what the window asks of it. The run helpers start the calling test again
 * in a child process, as another user or as the same user, over that tree. They pass the tree's
 * root and a task through environment variables, which childTreeRoot() and childTask() read back.
 * QuestionAnswerer and FolderChoice play the operator, file helpers read and write bytes, and
 * CellProbe counts the ink drawn around each Braille dot.
 */
#include "FontWindowFixtures.h"

#include "ChildEnd.h"
#include "SameUserChild.h"
#include "UnprivilegedChild.h"

#include "controls/st_centre.h"
#include "pages/text/w_polices.h"
#include "platform/FileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <cmath>
#include <gtest/gtest.h>

namespace {
// Equals mode 0755: the owner may do anything, and group and others may list and enter.
constexpr QFile::Permissions kOpenFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                           QFile::ExeOther;
} // namespace

// An empty root makes root() fall back to the temporary tree.
FakeFontSystem::FakeFontSystem() : FakeFontSystem(QString()) {}

// givenRoot is set before makeFolder calls root(). The user's fonts folder is only a path here;
// its parent is made, the folder itself is not. Registering comes last, once the folders exist.
FakeFontSystem::FakeFontSystem(const QString& root) : givenRoot(root)
{
    machine = makeFolder(QStringLiteral("usr/local/share/fonts"));
    makeFolder(QStringLiteral("home/.local/share"));
    user = this->root() + QStringLiteral("/home/.local/share/fonts/");
    FontSystem::setForTests(this);
}

// Clearing the test rules keeps a denyMachineFolder or denyWriteForTests of one test from reaching
// the next.
FakeFontSystem::~FakeFontSystem()
{
    FontSystem::setForTests(nullptr);
    FileAccess::clearTestRules();
}

// The call is recorded even when it then fails. A hook returning false wins; otherwise
// notifyResult decides. For example, a hook returning true with notifyResult false still gives
// false.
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
    return openResult;
}

// Lets a test act at a given point of a font file's write, for instance to block there until the
// process is killed.
void FakeFontSystem::reachedWriteStep(WriteStep step)
{
    if (onWriteStep) {
        onWriteStep(step);
    }
}

// Each missing segment is made in turn, and only folders made here get kOpenFolder; existing ones
// keep their mode. For example, "usr/local/share/fonts" over root R makes R/usr, then R/usr/local,
// and so on, and returns "R/usr/local/share/fonts/". Empty segments are skipped. A failed mkdir is
// not reported, and the path is returned all the same.
QString FakeFontSystem::makeFolder(const QString& relativePath) const
{
    // The folders stand for a machine's usual ones, which every user may enter and read
    // whatever the umask of whoever runs the tests; a child run as another user goes through
    // them.
    QString path = root();
    for (const QString& name : relativePath.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path += QLatin1Char('/') + name;
        if (!QFileInfo::exists(path) && QDir().mkdir(path)) {
            QFile::setPermissions(path, kOpenFolder);
        }
    }
    return path + QLatin1Char('/');
}

void FakeFontSystem::denyMachineFolder() const
{
    // The refusal goes through FileAccess rather than file modes, so it holds even for a process
    // the file system never refuses.
    FileAccess::denyWriteForTests(machine);
}

namespace {
// The child reads its tree's root from the first variable and its task from the second.
const char* const kChildTree = "PUNCTAVO_TEST_FONTS_TREE";
const char* const kChildTask = "PUNCTAVO_TEST_FONTS_TASK";
} // namespace

// Lays the fonts where the other user can read them, then starts the child with HOME inside the
// tree and waits for it. started stays false, with the reason in output, when no such child can be
// started.
UnprivilegedRun runAsUnprivilegedUser(const FakeFontSystem& fonts)
{
    UnprivilegedRun run;
    if (!UnprivilegedChild::available()) {
        run.output = QStringLiteral("setpriv is missing: no user without privileges to run as");
        return run;
    }
    // The program beside its resources, as installed, where the child may reach it.
    const QString root = fonts.root();
    fonts.makeFolder(QStringLiteral("bin"));
    fonts.makeFolder(QStringLiteral("Resources"));
    // Read in the test process, so these bytes come from the build's resources.
    for (const char* font : {"Ponctil View 24.ttf", "Ponctil Embo 24.ttf"}) {
        const QString copy = root + QStringLiteral("/Resources/") + QLatin1String(font);
        writeFile(copy, resourceFont(QLatin1String(font)));
        // Mode 0644, so the other user can read the copies.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                        QFile::ReadOther);
    }
    // The tree's root may have been made with a narrower mode; the other user must be able to
    // enter it.
    QFile::setPermissions(root, kOpenFolder);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
    child.setProcessEnvironment(environment);
    // Merged channels put the child's error output into run.output as well.
    child.setProcessChannelMode(QProcess::MergedChannels);
    if (!UnprivilegedChild::start(child, root + QStringLiteral("/bin"), kChildTree, root)) {
        run.output = QStringLiteral("the test program could not be started as another user");
        return run;
    }
    run.started = true;
    // A child still running after a minute fails the test; it is never skipped.
    const bool ended = waitForEnd(child, 60000);
    // An exit code counts only after a normal exit; a crash or a timeout gives -1.
    run.exitCode = ended && child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    run.output = QString::fromLocal8Bit(child.readAll());
    if (!ended) {
        run.output += QStringLiteral("\nthe child was still running after a minute");
    }
    return run;
}

QString childTreeRoot()
{
    return qEnvironmentVariable(kChildTree);
}

bool startChildOfTheSameUser(QProcess& child, const FakeFontSystem& fonts, const QString& task)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kChildTask), task);
    // A child that is killed leaves its temporary folders behind: they go into the tree.
    const QString temporary = fonts.root() + QStringLiteral("/tmp");
    QDir().mkpath(temporary);
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    child.setProcessEnvironment(environment);
    return SameUserChild::start(child, kChildTree, fonts.root());
}

QString childTask()
{
    return qEnvironmentVariable(kChildTask);
}

QuestionAnswerer::QuestionAnswerer(class w_polices& window, QString buttonName)
{
    // A zero interval fires on every turn of the event loop, including one that runs while the
    // window is up. Ticks before the window is visible do nothing.
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, &window, [this, &window, buttonName] {
        if (!window.isVisible()) {
            return;
        }
        // Stopped first, so only the first showing is answered even if whileShown or the click
        // shows the window again.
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
    // Remembered folders are forgotten on both sides, so no earlier dialog's folder shapes a
    // request made while this lives.
    bibliotheque_v2::forgetRememberedFolders();
    bibliotheque_v2::setFileDialogRunnerForTests(
        [this](const bibliotheque_v2::FileDialogRequest& request) {
            requests.append(request);
            // folder is read at each call, so a test may change it between dialogs.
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
    // A child run as another user reads the copies laid beside its copy of the program: the
    // build tree may lie where that user cannot enter.
    const QString child = childTreeRoot();
    // PUNCTAVO_TEST_RESOURCES_DIR is fixed at build time.
    const QString folder = child.isEmpty() ? QStringLiteral(PUNCTAVO_TEST_RESOURCES_DIR)
                                           : child + QStringLiteral("/Resources");
    return contentsOf(QDir(folder).filePath(fileName));
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    // A missing file and an empty one give the same result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // The folders on the way are made under the process's umask. A file that cannot be opened is
    // left unwritten, and nothing is reported.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
}

namespace CellProbe {

QFont brailleFont(const QString& family)
{
    QFont font(family);
    font.setPixelSize(kPixelSize);
    // With no hinting, no smoothing and no fallback font, a glyph the font lacks draws nothing,
    // and each pixel is plainly black or white.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    return font;
}

QImage draw(const QFont& font, char32_t character)
{
    const QFontMetricsF metrics(font);
    // The image is 180 pixels wide, one cell's advance, and as high as ascent plus descent rounded
    // up.
    QImage image(qCeil(kAdvance), qCeil(metrics.ascent() + metrics.descent()),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, metrics.ascent()), QString::fromUcs4(&character, 1));
    return image;
}

QPointF centreOf(const QImage& image, int dot)
{
    // Dots 0 to 2 lie 37.5 pixels left of the middle (x 52.5), and dots 3 to 5 lie 37.5 right (x
    // 127.5). The row offset dot % 3 - 1 gives -1, 0 or +1 pitch of 75 pixels from the image's
    // middle. For example, dot 4 sits at (127.5, height / 2).
    const double x = kAdvance / 2 + (dot < 3 ? -kPitch / 2 : kPitch / 2);
    return {x, image.height() / 2.0 + (dot % 3 - 1) * kPitch};
}

int inkAround(const QImage& image, QPointF centre)
{
    // The reach is 22.5 + 2 = 24.5 pixels. The square around it is scanned, and a pixel counts
    // when its centre lies within the disc and its grey is below 128. valid() drops pixels outside
    // the image.
    const double reach = kDotRadius + 2;
    int count = 0;
    for (int y = qFloor(centre.y() - reach); y <= qCeil(centre.y() + reach); ++y) {
        for (int x = qFloor(centre.x() - reach); x <= qCeil(centre.x() + reach); ++x) {
            if (image.valid(x, y) &&
                std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) <= reach &&
                qGray(image.pixel(x, y)) < 128) {
                ++count;
            }
        }
    }
    return count;
}

int drawnDots(const QFont& font, char32_t character)
{
    const QImage cell = draw(font, character);
    int dots = 0;
    for (int dot = 0; dot < 6; ++dot) {
        // The raised area is about 1590 pixels, so a dot needs more than about 795 inked pixels.
        // For example, dots 1 and 4 drawn give bits 0 and 3, which is 9.
        if (inkAround(cell, centreOf(cell, dot)) > kRaisedArea / 2) {
            dots |= 1 << dot;
        }
    }
    return dots;
}

} // namespace CellProbe
