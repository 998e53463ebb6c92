#include "ChildEnd.h"
#include "FolderEntries.h"
#include "MountNamespace.h"
#include "RuntimeSockets.h"
#include "TestHttpServer.h"
#include "TestTemporaryDir.h"
#include "UnprivilegedChild.h"
#include "platform/RunningInstance.h"
#include "platform/RuntimeFolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString prefsPath(const QTemporaryDir& home)
{
    return QDir(home.path())
        .filePath(QStringLiteral(".Punctavo Medica/Punctavo Medica_2_11.prefs"));
}

QString read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The name of the program's socket in its runtime folder.
const QString k_programme = QStringLiteral("punctavo_medica");

// The program's sockets below a home of its own, which is also its runtime folder and holds its
// temporary folders ("tmp", or "tmp-a" and "tmp-b") and its cache folder.
QStringList socketsBelowAHome()
{
    return {RunningInstance::socketName(k_programme),
            QStringLiteral("tmp-a/") + RuntimeSockets::belowTemporaryFolder(k_programme),
            QStringLiteral(".cache/") + RuntimeSockets::belowCacheFolder(k_programme)};
}

// A home of the program's own, where the socket's path in each of its runtime folders fits
// whatever the machine's temporary folder.
class Home : public TestTemporaryDir
{
public:
    Home() : TestTemporaryDir({.socketsBelow = socketsBelowAHome()}) {}
};

// The environment of a start of the program in its own home, which is also its runtime folder,
// with a temporary folder of its own there. Its trace goes to its standard error.
QProcessEnvironment environmentIn(const QTemporaryDir& home)
{
    const QString temporary = home.filePath(QStringLiteral("tmp"));
    QDir().mkpath(temporary);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("punctavo.trace.debug=true"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    environment.insert(QStringLiteral("PUNCTAVO_WEB_BASE"), TestHttpServer::closedPortBase());
    return environment;
}

// A start of the program in its own home, in the given environment, and in the given folder
// (its home when none is given); through the command `through` when one is given, which ends
// by running the program with its arguments.
std::unique_ptr<QProcess>
start(const QTemporaryDir& home, const QProcessEnvironment& environment,
      const QStringList& arguments = {},
      QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel,
      const QString& folder = {}, const QStringList& through = {})
{
    auto program = std::make_unique<QProcess>();
    program->setProcessChannelMode(channels);
    program->setProcessEnvironment(environment);
    program->setWorkingDirectory(folder.isEmpty() ? home.path() : folder);
    QStringList command = through;
    command << QStringLiteral(PUNCTAVO_PROGRAM) << arguments;
    program->start(command.takeFirst(), command);
    program->waitForStarted(60000);
    return program;
}

std::unique_ptr<QProcess>
start(const QTemporaryDir& home, const QStringList& arguments = {},
      QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel)
{
    return start(home, environmentIn(home), arguments, channels);
}

// Waits until a running program takes connections on the user's socket in `runtimeFolder`.
bool listening(const QString& runtimeFolder)
{
    const QString socket = QDir(runtimeFolder).filePath(RunningInstance::socketName(k_programme));
    for (QDeadlineTimer deadline(60000); !deadline.hasExpired(); QThread::msleep(50)) {
        QLocalSocket probe;
        probe.connectToServer(socket);
        if (probe.waitForConnected(1000)) {
            return true;
        }
    }
    return false;
}

bool listening(const QTemporaryDir& home)
{
    return listening(home.path());
}

// Ends a program as the system does, and gives back its exit code.
int quit(QProcess& program)
{
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    if (!waitForEnd(program, 60000)) {
        program.kill();
        waitForEnd(program, 60000);
        return -3;
    }
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -4;
}

// Waits until the program, started with its standard error apart, writes `text` in its trace,
// passing on what it writes to the test's standard error, and adding it to `written` when given.
bool traced(QProcess& program, const QByteArray& text, QByteArray* written = nullptr)
{
    program.setReadChannel(QProcess::StandardError);
    QByteArray all;
    const auto found = [&] {
        if (written) {
            *written += all;
        }
        return all.contains(text);
    };
    for (QDeadlineTimer deadline(60000); !deadline.hasExpired();) {
        const QByteArray read = program.readAllStandardError();
        std::fwrite(read.constData(), 1, size_t(read.size()), stderr);
        all += read;
        if (all.contains(text) || program.state() == QProcess::NotRunning) {
            return found();
        }
        program.waitForReadyRead(1000);
    }
    return found();
}

// Waits for the end of the program's launch (2 seconds after its window shows), which the
// trace tells; by then it listens wherever it does.
bool launched(QProcess& program, QByteArray* written = nullptr)
{
    return traced(program, "Compilation en debug de la version", written);
}

// Runs the program until its launch has ended, asks it to quit then and gives back its exit
// code.
int runProgram(const QTemporaryDir& home, const QStringList& arguments = {})
{
    const std::unique_ptr<QProcess> program = start(home, arguments, QProcess::SeparateChannels);
    if (!launched(*program)) {
        return -1;
    }
    if (!stillRunning(*program)) {
        return -2; // ended by itself
    }
    return quit(*program);
}

// Tells when a file has been read: opened and closed without a write, by any process.
class ReadWatch
{
public:
    explicit ReadWatch(const QString& path) : descriptor(::inotify_init1(IN_CLOEXEC))
    {
        if (descriptor >= 0 && ::inotify_add_watch(descriptor, QFile::encodeName(path).constData(),
                                                   IN_CLOSE_NOWRITE) < 0) {
            ::close(descriptor);
            descriptor = -1;
        }
    }
    ~ReadWatch()
    {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
    }
    ReadWatch(const ReadWatch&) = delete;
    ReadWatch& operator=(const ReadWatch&) = delete;

    // Waits until the file has been read since the watch began.
    bool read() const
    {
        pollfd event{descriptor, POLLIN, 0};
        return descriptor >= 0 && ::poll(&event, 1, 60000) == 1;
    }

private:
    int descriptor;
};

// A state file with a text in it, which the program keeps in the preferences it writes at its
// quit once it has restored the file.
constexpr char kStateWithAText[] = "<?xml version=\"1.0\"?>\n<punctavo_medica><unique_ch_entree>"
                                   "DOLIPRANE</unique_ch_entree></punctavo_medica>\n";

bool writeStateWithAText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(kStateWithAText) == qint64(sizeof kStateWithAText - 1);
}

// Waits until the running program has read the state file that `restore` watches, quits it and
// expects the file's text in the preferences it wrote at its quit.
void expectTextRestored(QProcess& running, const ReadWatch& restore, const QTemporaryDir& home)
{
    ASSERT_TRUE(restore.read());
    ASSERT_EQ(quit(running), 0);
    const QString written = read(prefsPath(home));
    EXPECT_TRUE(written.contains(QStringLiteral("<unique_ch_entree>DOLIPRANE</unique_ch_entree>")))
        << written.toStdString();
}

// The entries of a folder and of the folders in it, hidden ones too.
QStringList tree(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        entries << it.next();
    }
    entries.sort();
    return entries;
}

// Looks the names up in turn in the "hicolor" icon theme of the given icon folders, as a
// desktop does (through a folder's icon cache while that is up to date), and gives back the
// first one found with its picture at `size`; no name when none is found.
std::pair<QString, QImage> firstIconFound(const QStringList& names, const QStringList& iconFolders,
                                          int size)
{
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    QIcon::setThemeSearchPaths(iconFolders);
    QIcon::setThemeName(QStringLiteral("hicolor"));
    std::pair<QString, QImage> found;
    for (const QString& name : names) {
        const QIcon icon = QIcon::fromTheme(name);
        if (!icon.isNull()) {
            found = {name, icon.pixmap(size, size).toImage()};
            break;
        }
    }
    QIcon::setThemeName(themeName);
    QIcon::setThemeSearchPaths(searchPaths);
    return found;
}

// The same picture, whatever formats the two images were read in.
bool samePixels(const QImage& a, const QImage& b)
{
    return a.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
           b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

TEST(EndToEnd, LaunchesAndQuitsLeavingItsPreferences)
{
    const Home home;
    ASSERT_TRUE(home.isValid());
    ASSERT_EQ(runProgram(home), 0);
    const QString first = read(prefsPath(home));
    EXPECT_TRUE(first.contains(QStringLiteral("<punctavo_medica>"))) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("<globale_aide>False</globale_aide>")));
    EXPECT_TRUE(
        first.contains(QStringLiteral("<accueil_bt_lancement>False</accueil_bt_lancement>")));
    EXPECT_TRUE(first.contains(QStringLiteral("<onglets_contenu>0,1</onglets_contenu>")));
    // The walk reaches the three tab pages, in tab order, after the container's own key.
    qsizetype previous = first.indexOf(QStringLiteral("<onglets_contenu>"));
    for (const char* key : {"<objectif_popup_prescription_unique>", "<unique_ch_entree>",
                            "<version_cb_prevenir_une_fois>"}) {
        const qsizetype at = first.indexOf(QLatin1String(key));
        EXPECT_GT(at, previous) << key;
        previous = at;
    }

    // Next run: the welcome page skipped, the Version tab remembered; the launch ends on it,
    // which opens its tab.
    QString second = first;
    second.replace(QStringLiteral("<accueil_bt_lancement>False"),
                   QStringLiteral("<accueil_bt_lancement>True"));
    second.replace(QRegularExpression(QStringLiteral("<main_contenu>\\d+</main_contenu>")),
                   QStringLiteral("<main_contenu>4</main_contenu>"));
    {
        QFile file(prefsPath(home));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(second.toUtf8());
    }
    ASSERT_EQ(runProgram(home), 0);
    const QString third = read(prefsPath(home));
    EXPECT_TRUE(third.contains(QStringLiteral("<main_contenu>4</main_contenu>")))
        << third.toStdString();
    EXPECT_TRUE(third.contains(QStringLiteral("<onglets_contenu>0,1,4</onglets_contenu>")))
        << third.toStdString();
    EXPECT_TRUE(
        third.contains(QStringLiteral("<accueil_bt_lancement>True</accueil_bt_lancement>")));
}

TEST(EndToEnd, DesktopFiles)
{
    const QString validate =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (validate.isEmpty() && xmllint.isEmpty()) {
        GTEST_SKIP() << "desktop-file-validate and xmllint are not installed";
    }
    const auto run = [](const QString& tool, const QStringList& arguments) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(tool, arguments);
        waitForEnd(process, 30000);
        return qMakePair(process.exitCode(), QString::fromUtf8(process.readAll()));
    };
    const QString desktop = QStringLiteral(PUNCTAVO_DESKTOP_FILE);
    const QString mime = QStringLiteral(PUNCTAVO_MIME_FILE);
    if (!validate.isEmpty()) {
        const auto [code, output] = run(validate, {desktop});
        EXPECT_EQ(code, 0) << output.toStdString();
        EXPECT_TRUE(output.trimmed().isEmpty()) << output.toStdString();
    }
    if (!xmllint.isEmpty()) {
        const auto [code, output] = run(xmllint, {QStringLiteral("--noout"), mime});
        EXPECT_EQ(code, 0) << output.toStdString();
    }
    // The entry names the program, its two file kinds and the files it is handed.
    const QString entry = read(desktop);
    EXPECT_TRUE(entry.contains(QStringLiteral("\nName=Punctavo Medica\n")));
    EXPECT_TRUE(entry.contains(QStringLiteral("application/x-punctavo-state;")));
    EXPECT_TRUE(entry.contains(QStringLiteral("application/x-punctavo-goal;")));
    EXPECT_TRUE(entry.contains(QStringLiteral(" %F\n")));
    const QString types = read(mime);
    EXPECT_TRUE(types.contains(QStringLiteral("<glob pattern=\"*.punctavo\"/>")));
    EXPECT_TRUE(types.contains(QStringLiteral("<glob pattern=\"*.objectif_punctavo\"/>")));
}

// `cmake --install` into a live prefix puts the icons into the icon theme, names the program's
// in the menu entry and refreshes the prefix's MIME, desktop and icon databases, so that a file
// manager reading that prefix opens the program's files with it and shows them with their own
// icon. A staged install (DESTDIR) refreshes nothing.
TEST(EndToEnd, InstalledTheProgramOpensItsFilesAndShowsItsIcons)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const auto install = [](const QString& prefix, const QString& staging) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DESTDIR"));
        if (!staging.isEmpty()) {
            environment.insert(QStringLiteral("DESTDIR"), staging);
        }
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(PUNCTAVO_CMAKE),
                      {QStringLiteral("--install"), QStringLiteral(PUNCTAVO_BUILD_DIR),
                       QStringLiteral("--prefix"), prefix});
        const bool ended = waitForEnd(process, 120000);
        const QString output = QString::fromUtf8(process.readAll());
        EXPECT_TRUE(ended && process.exitStatus() == QProcess::NormalExit &&
                    process.exitCode() == 0)
            << output.toStdString();
        EXPECT_FALSE(output.contains(QStringLiteral("CMake Warning"))) << output.toStdString();
    };
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    const QString iconCacheTool =
        QStandardPaths::findExecutable(QStringLiteral("gtk-update-icon-cache"));
    ASSERT_FALSE(gio.isEmpty() || iconCacheTool.isEmpty())
        << "gio and gtk-update-icon-cache are needed: scripts/setup.sh installs them";

    const QString prefix = root.filePath(QStringLiteral("prefix"));
    install(prefix, {});
    const QDir share(prefix + QStringLiteral("/share"));
    for (const int size : {48, 64, 128, 256}) {
        const QImage icon(share.filePath(
            QStringLiteral("icons/hicolor/%1x%1/apps/punctavo-medica.png").arg(size)));
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << size; // no ground around the logo
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << size;
    }
    const QString entry =
        read(share.filePath(QStringLiteral("applications/punctavo-medica.desktop")));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nIcon=punctavo-medica\n"))) << entry.toStdString();
    EXPECT_TRUE(
        entry.contains(QStringLiteral("\nExec=\"%1/bin/punctavo-medica\" %F\n").arg(prefix)))
        << entry.toStdString();
    // The databases every file manager reads.
    const QString globs = read(share.filePath(QStringLiteral("mime/globs2")));
    const QString handlers = read(share.filePath(QStringLiteral("applications/mimeinfo.cache")));
    for (const char* kind : {"state:*.punctavo", "goal:*.objectif_punctavo"}) {
        EXPECT_TRUE(globs.contains(QStringLiteral("application/x-punctavo-") + QLatin1String(kind)))
            << kind;
    }
    for (const char* kind : {"state", "goal"}) {
        EXPECT_TRUE(
            handlers.contains(QStringLiteral("application/x-punctavo-%1=punctavo-medica.desktop;")
                                  .arg(QLatin1String(kind))))
            << handlers.toStdString();
    }

    // What GIO's file managers make of the program's files: their type, the program that opens
    // them, and the icon names they ask the icon theme for, the first one found being the
    // file kind's own icon as installed.
    const auto ask = [&](const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
        environment.insert(QStringLiteral("HOME"), root.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_DATA_DIRS"),
                           share.path() + QStringLiteral(":/usr/share"));
        process.setProcessEnvironment(environment);
        process.start(gio, arguments);
        waitForEnd(process, 30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    const QStringList iconFolders = {share.filePath(QStringLiteral("icons")),
                                     QStringLiteral("/usr/share/icons")};
    for (const auto& [kind, fileName] :
         {std::pair{"state", "etat.punctavo"}, std::pair{"goal", "objectif.objectif_punctavo"}}) {
        SCOPED_TRACE(kind);
        const QString type = QStringLiteral("application/x-punctavo-") + QLatin1String(kind);
        const QString iconName = QStringLiteral("application-x-punctavo-") + QLatin1String(kind);
        QFile file(root.filePath(QLatin1String(fileName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<punctavo_medica/>\n");
        file.close();
        const QString info =
            ask({QStringLiteral("info"), QStringLiteral("-a"),
                 QStringLiteral("standard::content-type,standard::icon"), file.fileName()});
        EXPECT_TRUE(info.contains(QStringLiteral("content-type: %1\n").arg(type)))
            << info.toStdString();
        const QRegularExpressionMatch icons =
            QRegularExpression(QStringLiteral("standard::icon: ([^\n]*)\n")).match(info);
        ASSERT_TRUE(icons.hasMatch()) << info.toStdString();
        const auto [found, picture] =
            firstIconFound(icons.captured(1).split(QStringLiteral(", ")), iconFolders, 48);
        EXPECT_EQ(found, iconName) << info.toStdString();
        EXPECT_TRUE(samePixels(
            picture, QImage(share.filePath(
                         QStringLiteral("icons/hicolor/48x48/mimetypes/%1.png").arg(iconName)))));
        const QString application = ask({QStringLiteral("mime"), type});
        EXPECT_TRUE(application.section(QLatin1Char('\n'), 0, 0)
                        .endsWith(QStringLiteral(": punctavo-medica.desktop")))
            << application.toStdString();
    }
    // A theme that had no icon cache gets none, which no later install would know to refresh.
    EXPECT_FALSE(
        QFileInfo::exists(share.filePath(QStringLiteral("icons/hicolor/icon-theme.cache"))));

    // A theme holding another program's icon, whose cache was made before the program's icons:
    // GTK would trust it as long as it is not older than the theme's folder, so the install
    // makes it anew.
    const QString cached = root.filePath(QStringLiteral("cached"));
    const QString cachedTheme = cached + QStringLiteral("/share/icons/hicolor");
    const QString cacheFile = cachedTheme + QStringLiteral("/icon-theme.cache");
    ASSERT_TRUE(QDir().mkpath(cachedTheme + QStringLiteral("/48x48/apps")));
    QImage another(48, 48, QImage::Format_ARGB32);
    another.fill(Qt::darkGreen);
    ASSERT_TRUE(another.save(cachedTheme + QStringLiteral("/48x48/apps/another-program.png")));
    ASSERT_EQ(
        QProcess::execute(iconCacheTool, {QStringLiteral("--quiet"), QStringLiteral("--force"),
                                          QStringLiteral("--ignore-theme-index"), cachedTheme}),
        0);
    const timespec lastYear[2] = {{::time(nullptr) - 365 * 86400, 0},
                                  {::time(nullptr) - 365 * 86400, 0}};
    for (const QString& path : {cacheFile, cachedTheme}) {
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), lastYear, 0), 0);
    }
    install(cached, {});
    const QByteArray cache = [&] {
        QFile file(cacheFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    EXPECT_TRUE(cache.contains("another-program"));
    EXPECT_TRUE(cache.contains("application-x-punctavo-state"));
    EXPECT_TRUE(cache.contains("application-x-punctavo-goal"));
    EXPECT_GE(QFileInfo(cacheFile).lastModified().toSecsSinceEpoch(),
              QFileInfo(cachedTheme).lastModified().toSecsSinceEpoch());
    EXPECT_EQ(firstIconFound(
                  {QStringLiteral("application-x-punctavo-goal")},
                  {cached + QStringLiteral("/share/icons"), QStringLiteral("/usr/share/icons")}, 48)
                  .first,
              QStringLiteral("application-x-punctavo-goal"));

    // Staged for a package: the files are there, no database is refreshed, nothing is written
    // at the prefix itself.
    const QString later = root.filePath(QStringLiteral("later"));
    const QString staging = root.filePath(QStringLiteral("staging"));
    install(later, staging);
    const QDir staged(staging + later + QStringLiteral("/share"));
    EXPECT_TRUE(
        QFileInfo::exists(staged.filePath(QStringLiteral("mime/packages/punctavo-medica.xml"))));
    EXPECT_TRUE(QFileInfo::exists(
        staged.filePath(QStringLiteral("icons/hicolor/64x64/apps/punctavo-medica.png"))));
    EXPECT_TRUE(QFileInfo::exists(staged.filePath(
        QStringLiteral("icons/hicolor/64x64/mimetypes/application-x-punctavo-state.png"))));
    EXPECT_FALSE(QFileInfo::exists(staged.filePath(QStringLiteral("mime/mime.cache"))));
    EXPECT_FALSE(QFileInfo::exists(staged.filePath(QStringLiteral("applications/mimeinfo.cache"))));
    EXPECT_FALSE(QFileInfo::exists(later));
}

TEST(EndToEnd, OneRunningProgramTakesTheFilesOfTheNextStarts)
{
    const Home home;
    ASSERT_TRUE(home.isValid());
    const auto write = [&home](const char* name, const QByteArray& contents) {
        QFile file(home.filePath(QLatin1String(name)));
        file.open(QIODevice::WriteOnly);
        file.write(contents);
    };
    write("etat.punctavo", kStateWithAText);
    write("notes.txt", "texte");
    QDir(home.path()).mkdir(QStringLiteral("dossier.punctavo"));

    const std::unique_ptr<QProcess> running = start(home);
    ASSERT_TRUE(listening(home));
    const ReadWatch restore(home.filePath(QStringLiteral("etat.punctavo")));
    // The next start hands its files over, relative to its own folder, and ends at once,
    // having written nothing anywhere.
    const std::unique_ptr<QProcess> next =
        start(home,
              {QStringLiteral("etat.punctavo"), QStringLiteral("notes.txt"),
               QStringLiteral("dossier.punctavo"), QStringLiteral("absent.punctavo")},
              QProcess::SeparateChannels);
    ASSERT_TRUE(waitForEnd(*next, 60000));
    EXPECT_EQ(next->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(next->exitCode(), 0);
    EXPECT_EQ(next->readAllStandardOutput(), QByteArray());
    EXPECT_EQ(next->readAllStandardError(), QByteArray());
    EXPECT_FALSE(QFile::exists(prefsPath(home)));
    EXPECT_TRUE(stillRunning(*running));

    // The running program restores the state file once its launch has ended (2 seconds after
    // it showed its window), the one file it reads; the text it holds is in the preferences
    // written at the quit.
    ASSERT_NO_FATAL_FAILURE(expectTextRestored(*running, restore, home));

    // A program that crashed leaves its socket behind; the next start runs all the same, and
    // the one after hands over to it.
    const std::unique_ptr<QProcess> crashed = start(home);
    ASSERT_TRUE(listening(home));
    crashed->kill();
    ASSERT_TRUE(waitForEnd(*crashed, 60000));
    ASSERT_TRUE(QFile::exists(home.filePath(RunningInstance::socketName(k_programme))));
    const std::unique_ptr<QProcess> again = start(home);
    ASSERT_TRUE(listening(home));
    const std::unique_ptr<QProcess> last = start(home);
    ASSERT_TRUE(waitForEnd(*last, 60000));
    EXPECT_EQ(last->exitCode(), 0);
    EXPECT_TRUE(stillRunning(*again));
    EXPECT_EQ(quit(*again), 0);
}

// A quit while the launch's version check still waits for the system to say whether the network
// is there ends the program cleanly. The thread that asks the system is left inside Qt's code
// (held here where Qt loads its network plugin): nothing is torn down under it, neither the
// application object nor the libraries' own objects.
TEST(EndToEnd, AQuitWhileTheSystemIsAskedAboutTheNetworkEndsTheProgramCleanly)
{
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                       QStringLiteral("/networkinformation"));
    if (plugins.entryList(QDir::Files).isEmpty()) {
        GTEST_SKIP() << "Qt has no network information plugin here ("
                     << plugins.path().toStdString() << "): the system is never asked through one";
    }
    const Home home;
    // LD_PRELOAD is a list split at blanks and colons, which the library's path may hold: the
    // program inherits a descriptor of the library, which a path of /proc names.
    const int library = ::open(PUNCTAVO_HOLD_LIBRARY, O_RDONLY);
    ASSERT_GE(library, 0) << PUNCTAVO_HOLD_LIBRARY;
    const auto closeLibrary = qScopeGuard([library] { ::close(library); });
    QProcessEnvironment environment = environmentIn(home);
    environment.insert(QStringLiteral("LD_PRELOAD"),
                       QStringLiteral("/proc/self/fd/%1").arg(library));
    environment.insert(QStringLiteral("PUNCTAVO_HOLD_FOLDER"), home.path());
    // A program built with AddressSanitizer lets the library be loaded before its runtime.
    const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       sanitizer + QLatin1String(sanitizer.isEmpty() ? "" : ":") +
                           QStringLiteral("verify_asan_link_order=0"));
    const std::unique_ptr<QProcess> program =
        start(home, environment, {}, QProcess::SeparateChannels);
    const auto letGo = qScopeGuard(
        [&home] { QFile(home.filePath(QStringLiteral("release"))).open(QIODevice::WriteOnly); });
    ASSERT_TRUE(QTest::qWaitFor(
        [&home] { return QFile::exists(home.filePath(QStringLiteral("held"))); }, 60000))
        << "no network plugin was held: " << program->readAllStandardError().toStdString();
    EXPECT_EQ(quit(*program), 0);
    const QByteArray trace = program->readAllStandardError();
    EXPECT_FALSE(trace.contains("destroying locked mutex")) << trace.toStdString();
}

// An empty argument names no document, and keeps none of the others from opening: a later start
// given one beside a state file hands the file over to the running program, wherever the empty
// one stands, and so does a first start open it.
TEST(EndToEnd, AnEmptyArgumentKeepsNoOtherFileFromOpening)
{
    const struct
    {
        const char* name;
        QStringList arguments;
        bool later; // given to a later start, else to the first
    } cases[] = {
        {"later, the empty one first", {"", "etat.punctavo"}, true},
        {"later, the empty one last", {"etat.punctavo", ""}, true},
        {"first", {"", "etat.punctavo"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Home home;
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(writeStateWithAText(home.filePath(QStringLiteral("etat.punctavo"))));
        const ReadWatch restore(home.filePath(QStringLiteral("etat.punctavo")));
        const std::unique_ptr<QProcess> running =
            start(home, c.later ? QStringList() : c.arguments);
        if (c.later) {
            ASSERT_TRUE(listening(home));
            const std::unique_ptr<QProcess> next = start(home, c.arguments);
            ASSERT_TRUE(waitForEnd(*next, 60000));
            EXPECT_EQ(next->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(next->exitCode(), 0);
            EXPECT_TRUE(stillRunning(*running));
        }
        // The state file is restored once the launch has ended.
        expectTextRestored(*running, restore, home);
    }
}

// Without XDG_RUNTIME_DIR the program keeps its socket in a folder of the user's own in the
// temporary folder (one of the test's here), and a later start still hands its files over.
TEST(EndToEnd, WithoutARuntimeFolderTheSocketLiesInAFolderOfTheUsersOwn)
{
    const Home home;
    ASSERT_TRUE(home.isValid());
    const QString temporary = home.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkdir(temporary));
    QProcessEnvironment environment = environmentIn(home);
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    const QString folder = RuntimeFolder::fallback(temporary);

    const std::unique_ptr<QProcess> running = start(home, environment);
    ASSERT_TRUE(listening(folder));
    EXPECT_EQ(QFileInfo(folder).ownerId(), ::geteuid());
    EXPECT_EQ(QFileInfo(folder).permissions() &
                  ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const std::unique_ptr<QProcess> next = start(home, environment, {QStringLiteral("a.punctavo")});
    ASSERT_TRUE(waitForEnd(*next, 60000));
    EXPECT_EQ(next->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(next->exitCode(), 0);
    EXPECT_FALSE(QFile::exists(prefsPath(home)));
    EXPECT_TRUE(stillRunning(*running));
    EXPECT_EQ(quit(*running), 0);
}

// With a temporary folder that names no folder, missing or relative, and without
// XDG_RUNTIME_DIR, the program and Qt take /tmp: one program runs, a later start hands its file
// over to it, and nothing is made in the current folder or at the root. The machine's /tmp is
// the user's, whose own program may listen in its runtime folder there: both starts see a /tmp
// of the test's own instead, in mount namespaces of their own.
TEST(EndToEnd, WithoutATemporaryFolderOneProgramRunsAndNothingIsMadeWhereItStarts)
{
    // The stand-in is the program's /tmp, and the test's way to the runtime folder there.
    const TestTemporaryDir standIn(
        {.socketsBelow = {RuntimeSockets::belowTemporaryFolder(k_programme)}});
    ASSERT_EQ(::chmod(QFile::encodeName(standIn.path()).constData(), 01777), 0);
    // The homes and current folders of the starts.
    const QString homeName = QStringLiteral("home-XXXXXX");
    QStringList socketsBelowOwn;
    for (const QString& socket : socketsBelowAHome()) {
        socketsBelowOwn << homeName + QLatin1Char('/') + socket;
    }
    const TestTemporaryDir own({.socketsBelow = socketsBelowOwn});
    const QStringList through = MountNamespace::ownTemporaryFolder(
        standIn.path(), {own.path(), QStringLiteral(PUNCTAVO_PROGRAM)});
    if (through.isEmpty()) {
        GTEST_SKIP() << "no /tmp of the test's own can be made here (unshare --mount and mount "
                        "need root and the right to make mount namespaces); the program is never "
                        "run against the machine's /tmp";
    }
    // Where the program sees its runtime folder, and where the test finds it.
    const QString runtime = RuntimeFolder::fallback(QStringLiteral("/tmp"));
    const QStringList atTheRoot = entriesOf(QStringLiteral("/"));

    for (const char* tmpdir : {"/nonexistent", "tmp"}) {
        SCOPED_TRACE(tmpdir);
        QTemporaryDir home(own.filePath(homeName));
        // Where the program starts, with a folder that a relative $TMPDIR names from there.
        QTemporaryDir current(own.filePath(QStringLiteral("current-XXXXXX")));
        ASSERT_TRUE(QDir(current.path()).mkdir(QStringLiteral("tmp")));
        const QStringList there = tree(current.path());
        const QString state = home.filePath(QStringLiteral("etat.punctavo"));
        ASSERT_TRUE(writeStateWithAText(state));
        QProcessEnvironment environment = environmentIn(home);
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.insert(QStringLiteral("TMPDIR"), QLatin1String(tmpdir));
        // Where the program's socket goes, as the program finds it.
        const RuntimeFolder folder = RuntimeFolder::find(
            {{}, standIn.path(), home.filePath(QStringLiteral(".cache"))}, k_programme);
        ASSERT_FALSE(folder.paths.isEmpty())
            << folder.refusals.join(QLatin1Char('\n')).toStdString();

        const std::unique_ptr<QProcess> running =
            start(home, environment, {}, QProcess::ForwardedErrorChannel, current.path(), through);
        ASSERT_TRUE(listening(folder.paths.first()));
        const ReadWatch restore(state);
        const std::unique_ptr<QProcess> next =
            start(home, environment, {state}, QProcess::SeparateChannels, current.path(), through);
        ASSERT_TRUE(waitForEnd(*next, 60000));
        EXPECT_EQ(next->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(next->exitCode(), 0);
        EXPECT_EQ(next->readAllStandardOutput(), QByteArray());
        // Nothing but Qt's word that, without XDG_RUNTIME_DIR, it takes the same runtime
        // folder in /tmp.
        for (const QByteArray& line : next->readAllStandardError().split('\n')) {
            EXPECT_TRUE(line.isEmpty() || (line.startsWith("QStandardPaths:") &&
                                           line.contains(QFile::encodeName(runtime))))
                << line.toStdString();
        }
        EXPECT_TRUE(stillRunning(*running));
        ASSERT_NO_FATAL_FAILURE(expectTextRestored(*running, restore, home));
        EXPECT_EQ(tree(current.path()), there);
    }
    EXPECT_EQ(entriesOf(QStringLiteral("/")), atTheRoot);
}

namespace {
const char* const k_autreUtilisateur = "PUNCTAVO_TEST_OTHER_USER";

// Two starts of the program, the first left running and the later given a state file, and what
// lies between them.
struct TwoStarts
{
    QProcessEnvironment first;
    QProcessEnvironment later;
    // The command each start runs through, if any (see start()).
    QStringList through = {};
    // What the first start's trace says of the places it left out; nothing when it leaves none
    // out.
    QByteArray why = {};
    // What happens once the first start listens.
    std::function<void()> between = {};
};

// The later start hands its file over to the first, which reads it, and ends at once: one
// program runs. Both start in a folder of their own, where nothing is made.
void expectOneProgram(const QTemporaryDir& home, const TwoStarts& starts)
{
    QTemporaryDir current;
    const QString state = home.filePath(QStringLiteral("etat.punctavo"));
    {
        QFile file(state);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?>\n<punctavo_medica/>\n");
    }
    const std::unique_ptr<QProcess> running =
        start(home, starts.first, {}, QProcess::SeparateChannels, current.path(), starts.through);
    const auto ended = qScopeGuard([&] { quit(*running); });
    QByteArray trace;
    ASSERT_TRUE(launched(*running, &trace));
    EXPECT_TRUE(trace.contains(starts.why)) << trace.toStdString();
    if (starts.between) {
        starts.between();
    }
    const ReadWatch restore(state);
    const std::unique_ptr<QProcess> later = start(
        home, starts.later, {state}, QProcess::SeparateChannels, current.path(), starts.through);
    ASSERT_TRUE(waitForEnd(*later, 60000));
    EXPECT_EQ(later->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(later->exitCode(), 0);
    EXPECT_EQ(later->readAllStandardOutput(), QByteArray());
    const QByteArray laterTrace = later->readAllStandardError();
    EXPECT_FALSE(laterTrace.contains("s'exécute seul")) << laterTrace.toStdString();
    EXPECT_TRUE(stillRunning(*running));
    EXPECT_TRUE(restore.read());
    EXPECT_EQ(tree(current.path()), QStringList());
}
} // namespace

// A later start finds the running program wherever that program listens: it listens in every
// place that serves, and a later start knocks at each of its own before it listens itself. So
// one program runs when the two starts' environments name different places: the session's
// runtime folder on one side only, two temporary folders; when another user's folder in the
// temporary folder sent the first start elsewhere and is gone by the later one; when no socket
// can be made in the session's runtime folder; and when that folder is given by a relative
// path, which counts as none. The other user is a child of the test run as user 65534.
TEST(EndToEnd, ALaterStartFindsTheRunningProgramWhereverItListens)
{
    if (qEnvironmentVariableIsSet(k_autreUtilisateur)) {
        const QString task = qEnvironmentVariable(k_autreUtilisateur);
        const QByteArray path = QFile::encodeName(task.section(QLatin1Char(' '), 1));
        if (task.startsWith(QLatin1String("plante "))) {
            ASSERT_EQ(::mkdir(path.constData(), 0), 0);
            ASSERT_EQ(::chmod(path.constData(), 0777), 0);
        } else {
            ASSERT_EQ(::rmdir(path.constData()), 0);
        }
        return;
    }
    const Home home;
    const QProcessEnvironment withRuntimeFolder = environmentIn(home);
    const QString session = home.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkdir(session));
    ASSERT_TRUE(
        QFile::setPermissions(session, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const auto with = [&](const char* name, const QString& value) {
        QProcessEnvironment environment = withRuntimeFolder;
        if (value.isNull()) {
            environment.remove(QLatin1String(name));
        } else {
            environment.insert(QLatin1String(name), value);
        }
        return environment;
    };
    const QProcessEnvironment inSession = with("XDG_RUNTIME_DIR", session);
    const QProcessEnvironment withoutRuntimeFolder = with("XDG_RUNTIME_DIR", QString());
    const auto inTemporary = [&](const QString& folder) {
        QProcessEnvironment environment = withoutRuntimeFolder;
        environment.insert(QStringLiteral("TMPDIR"), folder);
        return environment;
    };
    const QString temporaryA = home.filePath(QStringLiteral("tmp-a"));
    const QString temporaryB = home.filePath(QStringLiteral("tmp-b"));
    ASSERT_TRUE(QDir().mkdir(temporaryA) && QDir().mkdir(temporaryB));
    // A folder where the socket cannot be made: a folder stands at its name.
    const QString blocked = home.filePath(QStringLiteral("blocked"));
    ASSERT_TRUE(
        QDir().mkpath(blocked + QLatin1Char('/') + RunningInstance::socketName(k_programme)));
    ASSERT_TRUE(
        QFile::setPermissions(blocked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    const struct
    {
        const char* what;
        TwoStarts starts;
    } cases[] = {
        {"the first start with the session's runtime folder, the later without",
         {inSession, withoutRuntimeFolder}},
        {"the first start without the session's runtime folder, the later with",
         {withoutRuntimeFolder, inSession}},
        {"two temporary folders", {inTemporary(temporaryA), inTemporary(temporaryB)}},
        {"a session's runtime folder where no socket can be made",
         {with("XDG_RUNTIME_DIR", blocked),
          with("XDG_RUNTIME_DIR", blocked),
          {},
          QString::fromUtf8("Socket « %1/%2 » : il ne peut être créé")
              .arg(blocked, RunningInstance::socketName(k_programme))
              .toUtf8()}},
        {"a relative session's runtime folder",
         {with("XDG_RUNTIME_DIR", QStringLiteral("run-rel")),
          with("XDG_RUNTIME_DIR", QStringLiteral("run-rel"))}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        expectOneProgram(home, c.starts);
    }

    if (!UnprivilegedChild::available()) {
        GTEST_SKIP() << "not root, or setpriv is missing: no other user to plant as";
    }
    SCOPED_TRACE("another user's folder in the temporary folder, taken away");
    // The temporary folder, shared with the other user, who plants the program's runtime
    // folder there as a folder open to all, then removes it.
    const TestTemporaryDir shared(
        {.socketsBelow = {RuntimeSockets::belowTemporaryFolder(k_programme)}, .reachable = true});
    ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
    const TestTemporaryDir programs({.reachable = true});
    QFile::setPermissions(programs.path(), QFile::Permissions(0x7755));
    const QString planted = RuntimeFolder::fallback(shared.path());
    const auto asTheOtherUser = [&](const QString& task) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        ASSERT_TRUE(UnprivilegedChild::start(child, programs.path(), k_autreUtilisateur, task));
        ASSERT_TRUE(waitForEnd(child, 60000));
        ASSERT_EQ(child.exitCode(), 0);
    };
    asTheOtherUser(QStringLiteral("plante ") + planted);
    ASSERT_EQ(QFileInfo(planted).ownerId(), 65534u);
    expectOneProgram(home, {inTemporary(shared.path()),
                            inTemporary(shared.path()),
                            {},
                            QString::fromUtf8("Dossier d'exécution « %1 » refusé : il appartient à "
                                              "l'utilisateur 65534")
                                .arg(planted)
                                .toUtf8(),
                            [&] {
                                // Nothing made in it.
                                EXPECT_EQ(entriesOf(planted), QStringList());
                                asTheOtherUser(QStringLiteral("retire ") + planted);
                            }});
}

// Where the session's runtime folder is read-only, neither the lock nor the socket can be made
// there: the trace says so, the program listens in the next places, and a later start hands its
// file over. Each start sees the folder read-only in a mount namespace of its own.
TEST(EndToEnd, ARuntimeFolderOnAReadOnlyMountLeavesTheNextPlaceToServe)
{
    const Home home;
    const QString session = home.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkdir(session));
    ASSERT_TRUE(
        QFile::setPermissions(session, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Where the folder is read-only indeed.
    const QStringList readOnly = MountNamespace::command(
        QStringLiteral("mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\""), {session},
        {QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("! touch \"$0/probe\""),
         session});
    if (readOnly.isEmpty()) {
        GTEST_SKIP() << "no read-only bind mount can be made here (unshare --mount and mount need "
                        "root and the right to make mount namespaces); a folder where no socket "
                        "can be made is a row of "
                        "EndToEnd.ALaterStartFindsTheRunningProgramWhereverItListens";
    }
    QProcessEnvironment environment = environmentIn(home);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), session);
    expectOneProgram(home, {environment, environment, readOnly,
                            QString::fromUtf8("Verrou « %1/%2.lock » : il ne peut être créé")
                                .arg(session, RunningInstance::socketName(k_programme))
                                .toUtf8()});
    EXPECT_EQ(entriesOf(session), QStringList());
}

// Where the trace goes to the standard error, its texts' CR line ends are line feeds: the
// reasons two places are left out, one a line, and the build line's three lines.
TEST(EndToEnd, TheTraceOnTheStandardErrorHasLinuxLineEnds)
{
    const Home home;
    QProcessEnvironment environment = environmentIn(home);
    // A session's runtime folder others may enter, and a folder at the socket's name in the
    // temporary folder's place.
    const QString session = home.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkdir(session));
    ASSERT_TRUE(QFile::setPermissions(session, QFile::Permissions(0x7555)));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), session);
    const QString blocked =
        QDir(RuntimeFolder::fallback(environment.value(QStringLiteral("TMPDIR"))))
            .filePath(RunningInstance::socketName(k_programme));
    ASSERT_TRUE(QDir().mkpath(blocked));

    const std::unique_ptr<QProcess> program =
        start(home, environment, {}, QProcess::SeparateChannels);
    const auto ended = qScopeGuard([&] { quit(*program); });
    QByteArray written;
    ASSERT_TRUE(traced(*program, "\n à ", &written)); // the build line's last line
    EXPECT_FALSE(written.contains('\r')) << written.toStdString();
    const QList<QByteArray> lines = written.split('\n');
    // Qt names the trace before the first line of each text.
    const auto lineStarting = [&](const QString& text) {
        return std::any_of(lines.begin(), lines.end(), [&](const QByteArray& line) {
            return line.startsWith(text.toUtf8()) ||
                   line.startsWith("punctavo.trace: " + text.toUtf8());
        });
    };
    EXPECT_TRUE(lineStarting(
        QString::fromUtf8("Dossier d'exécution « %1 » refusé : ses droits sont 755 et non 700")
            .arg(session)))
        << written.toStdString();
    EXPECT_TRUE(
        lineStarting(QString::fromUtf8("Socket « %1 » : il ne peut être créé").arg(blocked)))
        << written.toStdString();
    EXPECT_TRUE(written.contains("trace: Compilation en debug de la version\n du "))
        << written.toStdString();
    EXPECT_TRUE(lineStarting(QString::fromUtf8(" à "))) << written.toStdString();
}
