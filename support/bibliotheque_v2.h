#pragma once

#include <QDate>
#include <QString>
#include <functional>

class FileType;
class QPainter;
class QWidget;

// General helpers of every subsystem. The text helpers need QtCore only (the engine uses
// them); the screen helpers (beeps, pauses, widths, the highlight frame) need the GUI.
namespace bibliotheque_v2 {

// nb_lignes line ends (CR) in a row; "" for 0 or less.
QString eol(int nb_lignes);

// Whether a keyword argument (a direction, a nature, a language, a usage word) is the given
// word: keywords are compared without regard to letter case.
bool isWord(const QString& text, const char* word);

// True exactly when rounding to the nearest whole number leaves the value unchanged.
bool is_that_double_an_integer(double nombre_reel);

// The month's name: French for "fr", English for "en", "erreur" for a month outside 1-12;
// "" for any other language.
QString format_mois(int mois, const QString& langue);

// "20 octobre 2015": the day, the French month and the year.
QString middle_date(const QDate& date_source);

// The ordinal of rang: French for "fr" (1er, 2e, 21e), English otherwise (1st, 2nd, 3rd, 4th,
// 21th).
QString format_rang(int rang, const QString& langue);

// The number rounded as arrondi says ("=" nearest, "-" down, "+" up) with decimales decimals
// (99: the general form) and a decimal comma.
QString str_format(double nombre_reel, int decimales, const QString& arrondi);

// The number at the start of the text, "," or "." as decimal separator; 0 when none.
double string_to_double(const QString& texte);

// The number at the start of the text, "." as decimal separator: leading blanks, a sign,
// digits with at most one point and an exponent, up to the first other character; 0 when the
// text does not begin with a number, an infinity beyond the range of a double.
double leadingNumber(QStringView texte);

// The product's standard name: punctavo_medica.
QString nom_standard();

// The base address of the maker's web site as the build sets it, ending with "/". The program
// builds its addresses on WebBase::adresse(), which tests may point at this machine.
QString www_debug_final();

// The sink of the internal error trace. Nothing is shown, logged or stored unless a receiver
// is installed: a debug build shows the trace, tests record it.
void msgdebug(const QString& texte);
void definir_recepteur_trace(std::function<void(const QString&)> recepteur);

// Passes the trace text of a file error in the named module to msgdebug.
void erreur_fichier(const QString& nom_module);

// --- Screen helpers (GUI) ---

// Suspends the calling thread for the given seconds, fraction of a millisecond dropped.
void tempo_secondes(double secondes);

// nb_bips times: a beep, then a 300 ms pause.
void bip(int nb_bips);

// Width in pixels of the text in that font (size in pixels), fraction dropped; 0 for "".
int string_width(const QString& texte, const QString& police, int taille, bool gras, bool italique);

// Draws the 4-pixel dark-red highlight frame around the control, in the coordinates of the
// control's window, moved up by decalage_vertical.
void encadre_controle(QPainter& graphique, const QWidget& controle, int decalage_vertical);

// --- File and folder dialogs (GUI) ---
// Files and folders are absolute paths; "" stands for none. Every dialog is titled with the
// product's name, opens in a remembered folder and refuses, with a message, an item that
// cannot be read or written. The usage word ("lecture", "ecriture" or "courant") names the
// remembered folder a dialog opens in.

// The folder a dialog opens in: the remembered folder of the usage while it exists and can be
// read ("lecture") or written (the others), else the current folder for "lecture" and
// "ecriture", else the documents folder.
QString get_dossier(const QString& usage_dossier);

// Open-file dialog, restricted to the kind when one is given. The chosen file's folder is
// remembered for reading, even when the file is refused.
QString get_readfolderitem(QWidget* fenetre, const FileType* type_fichier,
                           const QString& usage_dossier);

// Save-file dialog for a kind (required). It suggests nom_propose ("sans titre" when empty).
// When the user types a name without extension, the kind's first extension is added; when a
// file of that name exists, the user is asked whether to replace it, and on "Non" the dialog
// comes back. The chosen file's folder is remembered for writing, even when the place is
// refused. Writing the file is the caller's work.
QString get_savefolderitem(QWidget* fenetre, const FileType* type_fichier,
                           const QString& usage_dossier, const QString& nom_propose);

// Choose-folder dialog; legende, when not empty, captions its action button. Only a folder
// that passes check_savefolder is remembered and returned.
QString get_savefolder(QWidget* fenetre, const QString& usage_dossier, const QString& legende);

// True when the path names an existing folder that can be written.
bool check_savefolder(const QString& dossier);

// The name under which a save dialog's choice is written: the kind's first extension is added
// when the file name has none (a last "." followed by up to 12 ASCII letters and digits, at
// least one a letter, counts as an extension).
QString withKindExtension(const QString& chemin, const FileType& type_fichier);

// Closing pass: the remembered folders are forgotten; the next dialog opens in Documents.
void forgetRememberedFolders();

// What a file dialog is asked to show.
struct FileDialogRequest
{
    enum class Kind
    {
        OpenFile,
        SaveFile,
        ChooseFolder,
    };
    Kind kind = Kind::OpenFile;
    QWidget* parent = nullptr;
    QString folder; // the folder it opens in
    QString title;  // the window title
    QString prompt; // the line that tells the user what to do
    const FileType* filter = nullptr;
    QString suggestedName; // save dialog
    QString actionCaption; // folder dialog; "" keeps the platform's caption
};

// Shows a file dialog and returns the chosen path, "" when the user cancels. Tests replace
// the real dialogs with a function of their own; an empty function restores them.
using FileDialogRunner = std::function<QString(const FileDialogRequest&)>;
void setFileDialogRunnerForTests(FileDialogRunner runner);

// --- Online documentation (GUI) ---

// The address of a documentation page: the site's base address (WebBase::adresse),
// "utiliser/punctavo/", the page and the language query "?lg=fr", which goes before an anchor
// ("page.html#part").
QString documentationAddress(const QString& fichier_html);
// Opens that address in the browser after the connection test (w_web::furete, 5 seconds).
void lance_documentation_html(const QString& fichier_html);

} // namespace bibliotheque_v2
