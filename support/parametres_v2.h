#pragma once

#include "support/ParameterDictionary.h"

#include <QList>
#include <QString>
#include <functional>

class FileType;
class QObject;
class RaisingCheckBox;
class RaisingPopupMenu;
class RaisingTextArea;

// The program's saved values. A save asks every part of the program to copy its values into
// the parameter dictionary (direction "export") and then writes the dictionary to an XML file;
// a restore reads a file into the dictionary and then asks every part to take its values back
// (direction "import"). The nature says which file: "init" for the preferences, read at launch
// and written at quit, "memo" for a state or objective file.
//
// Every key is a section word, "_" and a name: the control's object name, or the name the
// caller gives for a variable (section "main", name "contenu": main_contenu).
namespace parametres_v2 {

// --- The dictionary ---

// The program-wide dictionary: none before the preferences read at launch creates it.
ParameterDictionary* dictionnaire_parametres();
// Makes a new empty dictionary, replacing any earlier one.
void createDictionary();
// Closing pass: the dictionary is gone afterwards.
void releaseDictionary();

// --- The save/restore walk ---

// One level of the walk: it moves its own values for the natures it acts for, then passes the
// nature and direction on to the levels below it. The shell registers, at start-up, the
// application object and then the main window (which passes the walk to its pages).
using Level = std::function<void(const QString& nature, const QString& sens)>;

// Levels are visited in the order they were registered. A level leaves the walk when its
// owner is destroyed; a null owner keeps it for the whole run.
void registerLevel(const QObject* owner, Level level);
void clearLevels();

// Visits every level with the same nature ("init" or "memo") and direction ("export" or
// "import"). A level that fails ends the walk: the levels after it are not visited.
void import_export_parametres(const QString& nature, const QString& sens);

// --- Typed transfers ---
// Each moves one value between the program and the dictionary: "export" stores the value's
// text, "import" reads it back through the control's own setter (so the control raises its
// change event, as for a user's change); a missing key leaves the value as it is, except that
// a popup then selects its first row. Directions are compared without regard to letter case;
// any other direction does nothing. A failed transfer (no dictionary yet, no control) only
// leaves a trace.

void parametre_checkbox(RaisingCheckBox* case_a_cocher, const QString& sens,
                        const QString& section);
void parametre_popup(RaisingPopupMenu* menu_local, const QString& sens, const QString& section);
// genre "chiffres" keeps only the digits on import.
void parametre_textarea(RaisingTextArea* zone_texte, const QString& sens, const QString& section,
                        const QString& genre = QString());
void parametre_integer(qint32& valeur, const QString& sens, const QString& section,
                       const QString& nom);
void parametre_boolean(bool& valeur, const QString& sens, const QString& section,
                       const QString& nom);
void parametre_double(double& valeur, const QString& sens, const QString& section,
                      const QString& nom);
// On import the array is emptied, then refilled from the pieces of the text cut at ",".
void parametre_tableau_integer(QList<qint32>& valeurs, const QString& sens, const QString& section,
                               const QString& nom);

// What went wrong in a transfer, for its trace.
enum class ParameterError
{
    MissingKey,
    IndexOutOfBounds,
    Other,
};
// Passes the trace of a failed transfer of the given kind ("checkbox", "integer"...) to
// bibliotheque_v2::msgdebug.
void erreur_parametre(ParameterError erreur, const QString& type_parametre);

// The text forms of the values, shared by the transfers and their tests. Reading a number
// skips leading blanks and reads a sign, digits, a "." and more digits and an exponent, up to
// the first other character; a text that does not begin with a number reads as 0. An integer
// drops the fraction and is held within 32 bits. Numbers never depend on the user's locale.
QString integerText(qint32 value);
QString doubleText(double value);
qint32 readInteger(QStringView text);
double readDouble(QStringView text);

// --- Settings files ---
// Messages go to the user through the alert dialog; failures leave only a trace otherwise.
// Files are replaced atomically: a failed or interrupted write leaves the old file as it was.
// Only a file that cannot be replaced so, a writable file in a folder that cannot be written,
// is overwritten in place.

// Writes the whole dictionary into the file; false (after the "Erreur n°2" message) when the
// file could not be written, or (after a message that says so) when it would be larger than
// the reader accepts: nothing is then written.
bool exporte_xml(const QString& fichier);
// Reads the file into the dictionary, adding or replacing values; the number of keys the
// dictionary then holds, or 0 when the file cannot be read, is not a regular file (or a link
// to one) or is not a settings file of ours.
int importe_xml(const QString& fichier);

// The preferences file for "export" (to write; its folder is made when missing), "import"
// (to read, the earlier versions' names tried in turn) or "detruit" (to delete); "" when
// there is none. Reading looks in the documents folder, then in the home folder, where the
// preferences went while the documents folder was missing.
QString fi_preferences(const QString& mode);
// Launch: reads the preferences and restores every setting from them; true when they were
// restored. After a failed read the dictionary is left empty.
bool importe_preferences();
// Quit: saves every setting into the preferences; the quit goes on whatever happens.
void exporte_preferences();

// Saves the whole state ("tout") or the objective the objective page has put in the
// dictionary ("objectif") into a file the user chooses; the dictionary is emptied afterwards.
void exporte_fichier_memo(const QString& perimetre);
// Asks for a file of the kind (none: the state file kind) and restores it.
void choisit_importe_fichier_memo(const FileType* type_fichier);
// Restores a state or objective file and tells the user how completely.
void importe_fichier_memo(const QString& fichier);

// Called with "memo" after a state or objective file was restored and the user told how
// completely, so that the main window brings its pages up to date (the main window's
// maj_depuis).
void setRestoreListener(std::function<void(const QString& source)> listener);

// Test hook: called once half of a settings file has been written, before the rest is
// written and before the new file replaces the old one. Returning false makes the write fail
// there; the hook may also end the process, as a crash would.
void setHalfwayHookForTests(std::function<bool()> hook);

} // namespace parametres_v2
