#include "platform/FontSystem.h"

#include "FontWindowFixtures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {
// An executable shell script in the folder.
QString script(const QTemporaryDir& folder, const QString& name, const QByteArray& body)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write("#!/bin/sh\n" + body + "\n");
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }
    return path;
}
} // namespace

TEST(FontSystem, FontCacheToolGetsTheFolderAsOneArgument)
{
    QTemporaryDir folder;
    const QString seen = folder.filePath(QStringLiteral("seen"));
    const QString tool = script(folder, QStringLiteral("tool"),
                                "printf '%s|%s' \"$#\" \"$1\" > '" + seen.toUtf8() + "'");
    // Characters a shell would act on stay part of the one argument.
    const QString fontsFolder = folder.filePath(QStringLiteral("a b; touch x $(id) 'q'/"));
    EXPECT_TRUE(FontSystem::runFontCache(tool, fontsFolder, 10000));
    QFile file(seen);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("1|") + fontsFolder);
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("x"))));
}

TEST(FontSystem, FontCacheToolFailures)
{
    QTemporaryDir folder;
    struct Case
    {
        const char* what;
        QString program;
        int timeoutMs; // long where the tool's own end must decide
    };
    const Case cases[] = {
        {"missing", folder.filePath(QStringLiteral("no such tool")), 60000},
        {"failing", script(folder, QStringLiteral("failing"), "exit 3"), 60000},
        {"crashing", script(folder, QStringLiteral("crashing"), "kill -SEGV $$"), 60000},
        {"hanging", script(folder, QStringLiteral("hanging"), "exec sleep 30"), 500},
    };
    for (const Case& c : cases) {
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(FontSystem::runFontCache(c.program, folder.path(), c.timeoutMs)) << c.what;
        if (c.timeoutMs < 1000) {
            // Given up at its timeout, not waited for: however slow the machine, far sooner
            // than the hung tool or the program's own timeout would end.
            EXPECT_LT(clock.elapsed(), 20000) << c.what;
        }
    }
}

TEST(FontSystem, RegisteringAFileThatIsNoFontFails)
{
    QTemporaryDir folder;
    const QString notAFont = folder.filePath(QStringLiteral("Ponctil View 24.ttf"));
    QFile file(notAFont);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a font");
    file.close();
    EXPECT_FALSE(FontSystem::registerWithApplication({notAFont}));
    EXPECT_FALSE(FontSystem::registerWithApplication({folder.filePath(QStringLiteral("none"))}));
}

TEST(FontSystem, FoldersOfTheDesktop)
{
    QTemporaryDir data;
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    FontSystem desktop;
    EXPECT_EQ(desktop.userFontsFolder(), data.path() + QStringLiteral("/fonts/"));
    EXPECT_EQ(desktop.machineFontsFolder(), QStringLiteral("/usr/local/share/fonts/"));
    if (before.isNull()) {
        qunsetenv("XDG_DATA_HOME");
    } else {
        qputenv("XDG_DATA_HOME", before);
    }
}

// A write of a font file clears what earlier writes of that file, stopped midway, left in its
// folder: this user's files under the hidden temporary name of that font file. Nothing else
// goes, though it looks alike: the folder may be one the user chose, holding files of theirs.
TEST(FontSystem, AWriteClearsTheLeftoversOfEarlierWritesOfThatFileAlone)
{
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("target"));
    const auto file = [](const QString& path) {
        QFile made(path);
        made.open(QIODevice::WriteOnly);
        made.write("bytes");
    };
    file(target);
    const QString font = QStringLiteral("Ponctil View 24.ttf");
    const struct
    {
        QString name;
        std::function<void(const QString&)> make;
        bool cleared;
    } entries[] = {
        {QStringLiteral(".Ponctil View 24.ttf.ezoJY1"), file, true},
        {QStringLiteral(".Ponctil View 24.ttf.ezoJY"), file, false},
        {QStringLiteral(".Ponctil View 24.ttf.ezo-Y1"), file, false},
        {QStringLiteral(".Ponctil View 24.ttf.ezoJY12"), file, false},
        {QStringLiteral("Ponctil View 24.ttf.ezoJY1"), file, false},
        {QStringLiteral(".Ponctil Embo 24.ttf.ezoJY1"), file, false},
        {QStringLiteral(".Ponctil View 24.ttf.dossie"),
         [](const QString& path) { QDir().mkdir(path); }, false},
        {QStringLiteral(".Ponctil View 24.ttf.lien00"),
         [&target](const QString& path) { QFile::link(target, path); }, false},
        {QStringLiteral(".Ponctil View 24.ttf.autre0"),
         [&file](const QString& path) {
             file(path);
             // Another user's, where there is one to give it to.
             if (::geteuid() == 0) {
                 ::chown(QFile::encodeName(path).constData(), 65534, 65534);
             }
         },
         ::geteuid() != 0},
    };
    QStringList kept = {font};
    for (const auto& entry : entries) {
        entry.make(folder.filePath(entry.name));
        if (!entry.cleared) {
            kept << entry.name;
        }
    }
    FontSystem desktop;
    EXPECT_TRUE(desktop.writeFontFile(folder.filePath(font), "font"));
    kept.sort();
    EXPECT_EQ(entriesOf(folder.path()), kept);
    QFile written(folder.filePath(font));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("font"));
    QFile untouched(target);
    ASSERT_TRUE(untouched.open(QIODevice::ReadOnly));
    EXPECT_EQ(untouched.readAll(), QByteArray("bytes"));
}
