/*
 * Tests the file-kind registry of ensemble_fichiers_drop and the lookup of embedded fonts.
 * Initialize and Release bracket the kinds' lifetime. Between them the accessors and kindOf hand
 * out the same objects, and a file's kind is matched by its extension.
 */
#include "platform/ressources.h"
#include "support/FileType.h"
#include "support/bibliotheque_v2.h"
#include "support/ensemble_fichiers_drop.h"
#include "support/polices_incluses.h"

#include <gtest/gtest.h>

using namespace ensemble_fichiers_drop;

TEST(FileKinds, TheThreeKindsExistFromStartUpToTheClosingPass)
{
    // Released first so the test starts without kinds, whatever earlier tests left behind.
    Release();
    EXPECT_EQ(type_etat(), nullptr);
    EXPECT_EQ(kindOf(QStringLiteral("a.punctavo")), nullptr);

    Initialize();
    struct Case
    {
        const FileType* kind;
        const char* name;
        const char* extensions;
        const char* macType;
        const char* macCreator;
    };
    const Case cases[] = {
        {type_etat(), "Punctavo State", ".punctavo", "pnct", "pnct"},
        {type_objectif(), "Punctavo Goal", ".objectif_punctavo", "goal", "pnct"},
        {type_texte(), "Generic Text", ".txt", "TEXT", "????"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.kind, nullptr) << c.name;
        EXPECT_EQ(c.kind->Name(), QLatin1String(c.name));
        EXPECT_EQ(c.kind->Extensions(), QLatin1String(c.extensions));
        EXPECT_EQ(c.kind->MacType(), QLatin1String(c.macType));
        EXPECT_EQ(c.kind->MacCreator(), QLatin1String(c.macCreator));
    }
    const FileType* etat = type_etat();
    // A second Initialize keeps the objects already handed out.
    Initialize();
    EXPECT_EQ(type_etat(), etat) << "a kind handed out stays the same object";
    // All() lists the names in order, each followed by ';'.
    EXPECT_EQ(All(), QStringLiteral("Punctavo State;Punctavo Goal;Generic Text;"));

    Release();
    EXPECT_EQ(type_objectif(), nullptr);
    // Kinds are set up again so later tests in the process find them.
    Initialize();
}

TEST(FileKinds, AFilesKindIsKnownByItsExtension)
{
    Initialize();
    struct Case
    {
        const char* file;
        const FileType* kind;
    };
    // The extension is matched at the end of the name, in any case. A trailing ".bak" hides
    // ".txt", and a name that is only ".punctavo" or has no dot gives nullptr.
    const Case cases[] = {
        {"/home/u/Mon état.punctavo", type_etat()},
        {"ETAT.PUNCTAVO", type_etat()},
        {"Objectif de Jean.objectif_punctavo", type_objectif()},
        {"notes.txt", type_texte()},
        {"notes.txt.bak", nullptr},
        {"punctavo", nullptr},
        {".punctavo", nullptr},
        {"image.png", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kindOf(QString::fromUtf8(c.file)), c.kind) << c.file;
    }
}

TEST(FileKinds, DialogFiltersListTheKindsExtensions)
{
    struct Case
    {
        FileType kind;
        const char* filter;
        QStringList extensions;
    };
    // Extensions split on ';', with spaces trimmed and empty pieces dropped: ".png; .JPG;;" gives
    // two. A kind with no extension filters on "*".
    const Case cases[] = {
        {FileType(QStringLiteral("Punctavo State"), QStringLiteral(".punctavo"), {}, {}),
         "Punctavo State (*.punctavo)",
         {QStringLiteral(".punctavo")}},
        {FileType(QStringLiteral("Image"), QStringLiteral(".png; .JPG;;"), {}, {}),
         "Image (*.png *.JPG)",
         {QStringLiteral(".png"), QStringLiteral(".JPG")}},
        {FileType(QStringLiteral("Any"), QString(), {}, {}), "Any (*)", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.kind.nameFilter(), QLatin1String(c.filter));
        EXPECT_EQ(c.kind.extensionList(), c.extensions);
    }
}

// Names match ignoring case. Each of the four wrong names returns empty with one trace, the last
// of which names the font.
TEST(EmbeddedFonts, EachFontIsHandedOutByItsNameInAnyCase)
{
    QStringList traces;
    bibliotheque_v2::definir_recepteur_trace([&](const QString& t) { traces.append(t); });
    const QByteArray view =
        polices_incluses::desincorpore_police(QStringLiteral("ponctil view 24"));
    const QByteArray embo =
        polices_incluses::desincorpore_police(QStringLiteral("Ponctil Embo 24"));
    EXPECT_FALSE(view.isEmpty());
    EXPECT_EQ(view, PonctilView24());
    EXPECT_EQ(embo, PonctilEmbo24());
    EXPECT_NE(view, embo);
    EXPECT_TRUE(traces.isEmpty());

    for (const char* name : {"", "Ponctil View", "Ponctil View 24.ttf", "DejaVu Sans"}) {
        EXPECT_TRUE(polices_incluses::desincorpore_police(QString::fromUtf8(name)).isEmpty())
            << name;
    }
    bibliotheque_v2::definir_recepteur_trace({});
    ASSERT_EQ(traces.size(), 4);
    EXPECT_EQ(traces.at(3),
              QString::fromUtf8("la police DejaVu Sans ne peut pas être désincorporée"));
}
