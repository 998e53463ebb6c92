/*
 * Holds the program's three file kinds in file-scope pointers. Initialize fills them and Release
 * empties them, so every accessor returns null outside that span. kindOf tries the state,
 * objective and text kinds in that order and returns the first whose matches accepts the name.
 * droppedKind first requires the path to name an existing regular file, so a folder whose name
 * looks like a state file is refused.
 */
#include "support/ensemble_fichiers_drop.h"

#include <QFileInfo>

#include <memory>

namespace ensemble_fichiers_drop {

namespace {
std::unique_ptr<FileType> ptype_etat;
std::unique_ptr<FileType> ptype_objectif;
std::unique_ptr<FileType> ptype_texte;
} // namespace

void Initialize()
{
    // Kinds handed out earlier stay valid: a second call changes nothing.
    if (ptype_etat) {
        // Returning early keeps the pointers handed out earlier pointing at live objects, instead
        // of replacing them.
        return;
    }
    ptype_etat =
        std::make_unique<FileType>(QStringLiteral("Punctavo State"), QStringLiteral(".punctavo"),
                                   QStringLiteral("pnct"), QStringLiteral("pnct"));
    ptype_objectif = std::make_unique<FileType>(QStringLiteral("Punctavo Goal"),
                                                QStringLiteral(".objectif_punctavo"),
                                                QStringLiteral("goal"), QStringLiteral("pnct"));
    ptype_texte = std::make_unique<FileType>(QStringLiteral("Generic Text"), QStringLiteral(".txt"),
                                             QStringLiteral("TEXT"), QStringLiteral("????"));
}

void Release()
{
    ptype_etat.reset();
    ptype_objectif.reset();
    ptype_texte.reset();
}

const FileType* type_etat()
{
    return ptype_etat.get();
}

const FileType* type_objectif()
{
    return ptype_objectif.get();
}

const FileType* type_texte()
{
    return ptype_texte.get();
}

QString All()
{
    // A fixed literal that is built from no FileType: each name is followed by ";", the last one
    // included.
    return QStringLiteral("Punctavo State;Punctavo Goal;Generic Text;");
}

const FileType* kindOf(const QString& fileName)
{
    for (const FileType* kind : {type_etat(), type_objectif(), type_texte()}) {
        // A null kind is skipped, so before Initialize or after Release every name gives null.
        if (kind && kind->matches(fileName)) {
            return kind;
        }
    }
    return nullptr;
}

const FileType* droppedKind(const QString& path)
{
    return QFileInfo(path).isFile() ? kindOf(path) : nullptr;
}

} // namespace ensemble_fichiers_drop
