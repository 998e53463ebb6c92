/*
 * Checks how picture and font resources are looked up and kept. A picture is looked for under
 * Resources on each get until it is found, and is then kept even if the file goes away. A font's
 * bytes, or their absence, are settled at the first get and kept for the run. The program's own
 * resource functions must return its real files.
 */
#include "TestFolders.h"
#include "platform/FontResource.h"
#include "platform/PictureResource.h"
#include "platform/ressources.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {
// Encodes a solid red image as PNG bytes in memory, for writing as a resource file.
QByteArray pngOfSize(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Bytes that are no text in any encoding: NUL, a lone continuation byte, 0xFF, a CR LF pair.
const QByteArray binary("\x00\x01\xFF\xFE\x80\r\n\x00true\x00", 12);
} // namespace

TEST(PictureResource, LooksAgainUntilFoundThenKeepsThePicture)
{
    TestFolders folders;
    PictureResource resource(QStringLiteral("apropos.jpg"));
    // Two misses in a row show that an absent file is not remembered as absent.
    EXPECT_EQ(resource.get(), nullptr);
    EXPECT_EQ(resource.get(), nullptr);

    // The file is named .jpg but holds PNG bytes, and it is expected to load, so the loader goes
    // by the file's content.
    const QString path = folders.write(QStringLiteral("Resources/apropos.jpg"), pngOfSize(4, 3));
    const PictureRef found = resource.get();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->size(), QSize(4, 3));

    QFile::remove(path);
    // After the file is removed, get returns the same PictureRef as before.
    EXPECT_EQ(resource.get(), found);
}

TEST(PictureResource, AFileThatIsNoPictureGivesNone)
{
    TestFolders folders;
    folders.write(QStringLiteral("Resources/Icone_64.jpg"), "not a picture");
    PictureResource resource(QStringLiteral("Icone_64.jpg"));
    EXPECT_EQ(resource.get(), nullptr);
}

TEST(FontResource, ReadsOnceAndGivesTheBytesUnchanged)
{
    TestFolders folders;
    const QString path = folders.write(QStringLiteral("Resources/f.ttf"), binary);
    FontResource font(QStringLiteral("f.ttf"));
    EXPECT_EQ(font.get(), binary);

    // Neither rewriting nor removing the file after the first get changes what get returns.
    folders.write(QStringLiteral("Resources/f.ttf"), "changed");
    EXPECT_EQ(font.get(), binary);
    QFile::remove(path);
    EXPECT_EQ(font.get(), binary);
}

TEST(FontResource, MissingAtTheFirstCallStaysEmptyForTheRun)
{
    TestFolders folders;
    FontResource font(QStringLiteral("f.ttf"));
    EXPECT_TRUE(font.get().isEmpty());
    folders.write(QStringLiteral("Resources/f.ttf"), binary);
    // The file written after the first get is never read: the empty result stays.
    EXPECT_TRUE(font.get().isEmpty());
}

TEST(Resources, TheProgramsOwnFilesAreFound)
{
    const PictureRef icon = Icone_64();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->size(), QSize(64, 64));
    // A second call to Icone_64 returns the very same PictureRef.
    EXPECT_EQ(Icone_64(), icon);

    const PictureRef backdrop = apropos();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->size(), QSize(640, 430));

    // The font bytes are compared with the file read straight from the test resources folder.
    QFile view(QDir(PUNCTAVO_TEST_RESOURCES_DIR).filePath(QStringLiteral("Ponctil View 24.ttf")));
    ASSERT_TRUE(view.open(QIODevice::ReadOnly));
    EXPECT_EQ(PonctilView24(), view.readAll());
    EXPECT_FALSE(PonctilEmbo24().isEmpty());
    EXPECT_NE(PonctilEmbo24(), PonctilView24());
}
