#include "shell/HandedOverDocuments.h"

#include <gtest/gtest.h>

// Every argument of the command line names a document, relative to the folder the program
// starts in, but an empty one, wherever it stands.
TEST(HandedOverDocuments, EveryArgumentButAnEmptyOneNamesADocument)
{
    const QString folder = QStringLiteral("/dossier de départ");
    const struct
    {
        const char* name;
        QStringList arguments;
        QStringList documents;
    } cases[] = {
        {"none", {}, {}},
        {"an empty one alone", {""}, {}},
        {"an empty one first", {"", "etat.punctavo"}, {"/dossier de départ/etat.punctavo"}},
        {"an empty one last", {"etat.punctavo", ""}, {"/dossier de départ/etat.punctavo"}},
        {"relative and absolute paths",
         {"sous/b.objectif_punctavo", "/tmp/a.punctavo", "../haut.punctavo"},
         {"/dossier de départ/sous/b.objectif_punctavo", "/tmp/a.punctavo", "/haut.punctavo"}},
        {"blanks and accents",
         {"état du jour.punctavo", " "},
         {"/dossier de départ/état du jour.punctavo", "/dossier de départ/ "}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HandedOverDocuments::fromCommandLine(c.arguments, folder), c.documents) << c.name;
    }
}
