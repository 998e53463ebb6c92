#pragma once

#include "support/FileType.h"

#include <QString>

// The program's three kinds of file: its state files, its objective files and plain text.
// The dialogs take them as filters, the settings files give their files the kind's codes, the
// main window and the text field accept drops of them.
namespace ensemble_fichiers_drop {

// Start-up pass: creates the three kinds (state, objective, text), before any other use.
// Once they exist, a second call keeps them.
void Initialize();
// Closing pass: the kinds are gone afterwards, as before Initialize.
void Release();

// The same kind at every call; none before Initialize.
const FileType* type_etat();
const FileType* type_objectif();
const FileType* type_texte();

// "Punctavo State;Punctavo Goal;Generic Text;": the names of the three kinds.
QString All();

// The kind whose extension the file name has, or none.
const FileType* kindOf(const QString& fileName);
// The kind of a file dropped on the program: only a regular file (or a link to one) of one
// of the three kinds is taken; none for anything else (a folder, a named pipe, a device).
const FileType* droppedKind(const QString& path);

} // namespace ensemble_fichiers_drop
