#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The Braille transcription engine: turns a packaging text into Braille cells for one of the
// ten prescriptions (0 EBU with accented letters, 1 EBU without, 2 to 7 ECMA German, English,
// Spanish, French, Italian, Dutch, 8 French state code with Antoine digits, 9 with Louis
// Braille digits).
//
// A cell is written as its raised dots in ascending order ("1245"), "0" for the blank cell;
// a tab or a carriage return stands for itself. A table entry joins the cells of one character
// with "•" ("5•3456"); "" means that the character has no cell in the prescription.
//
// Everything runs on the user-interface thread. The engine never shows anything itself: its
// questions go through the questionneur port below.
namespace braille {

// --- Work arrays -----------------------------------------------------------------------------
// Shared by every call of the engine and replaced by each verification.

// The characters being transcribed, one per entry, after ligature decomposition.
QStringList& t_entree();
// For each entry, the 0-based index in the text as typed of the character it comes from.
QList<qint32>& t_modification();
// For each entry, its code point as typed; a settled separator holds 0 (decimal) or 1
// (thousands or digit group), and in the French state code ’ between two letters holds the
// apostrophe U+0027.
QList<qint32>& t_unicode();
// For each entry, its table entry in the prescription.
QStringList& t_sortie();
// The result: one cell per element, in reading order. The text page reads it and may empty it.
QStringList& tableau_matrices();
// For each element of the result as the last transcription left it, the 0-based position in
// the text as typed of the character it belongs to: a character's own cells, and the signs
// written before it (number, letter, exponent, subscript and capital signs, the blank cell of
// ECMA between a number and a letter). A character that the French state code drops (a blank
// next to punctuation) has no cell. The positions never decrease along the list. Emptying the
// result alone leaves them behind; the next transcription replaces both.
QList<qint32>& positions_matrices();

// The start-up pass makes the arrays, empty; the closing pass releases them. An array used
// outside that span is made empty on first use, so the arrays always exist. Neither does
// anything while a transcription waits for an answer.
void create_arrays();
void release_arrays();

// --- Questions -------------------------------------------------------------------------------

// Puts a question with two or three answers (bouton3 "" for two) and returns the caption of
// the answer chosen, or "" when the question was closed without an answer.
using questionneur = std::function<QString(const QString& texte, const QString& bouton1,
                                           const QString& bouton2, const QString& bouton3)>;
// Installs the port through which every question is put. Without one, every question is
// answered "", which leaves separators as typed and words literary.
void definir_questionneur(questionneur port);

// --- Transcription ---------------------------------------------------------------------------

// Result of creer_braille and verifie_initialise (and the reason the other steps below do
// nothing) when they are called while a transcription waits for the answer to a question:
// the call is refused and every array keeps its content.
constexpr qint32 k_busy = -2;

// Transcribes texte for the prescription. 0: done, the cells are in tableau_matrices();
// a positive value: the 1-based position in texte of the first character without a cell;
// -1: every character has a cell but the prescription is not 0 to 9; k_busy: refused.
// In the three last cases tableau_matrices() is left empty (k_busy: untouched).
qint32 creer_braille(const QString& texte, qint32 prescription);

// Splits texte into the work arrays (decomposing ligatures for prescriptions 0 and 1) and
// looks up every character. 0 when every character has a cell, else the 1-based position in
// texte of the first one without; k_busy: refused. Always empties tableau_matrices().
qint32 verifie_initialise(const QString& texte, qint32 prescription);

// Replaces every ligature of t_entree() by its letters, each letter keeping the ligature's
// entry in t_modification().
void decompose_ligatures_t_entree_t_modification();

// The letters of one of the 29 ligatures (Æ gives "AE", ﬃ gives "ffi"), "" for other codes.
QString decompose_ligature(qint32 code);

// Replaces entry indice of the four work arrays by the characters of lettres, each with its
// code and its table entry in the prescription and with the position of entry indice.
void modifie_tableaux_ligatures(qint32 indice, qint32 prescription, const QString& lettres);

// --- Character tables ------------------------------------------------------------------------

// The table entry of a character in a prescription, "" when it has none.
QString unicode_to_matrice(qint32 prescription, qint32 code);
QString unicode_ebu_to_matrice(qint32 prescription, qint32 code);
// "4•" and the cell of the plain letter, for the EBU accented small letters / capitals.
QString minuscule_accentuee_to_matrice_ebu(qint32 code);
QString majuscule_accentuee_to_matrice_ebu(qint32 code);
QString unicode_ecma_to_matrice(qint32 prescription, qint32 code);
QString unicode_ecma_allemand_to_matrice(qint32 code);
QString unicode_ecma_anglais_to_matrice(qint32 code);
QString unicode_ecma_espagnol_to_matrice(qint32 code);
QString unicode_ecma_francais_to_matrice(qint32 code);
QString unicode_ecma_italien_to_matrice(qint32 code);
QString unicode_ecma_neerlandais_to_matrice(qint32 code);
// Digits as the letters a to j, fractions, and the superscript digits for prescription 9.
QString unicode_louis_to_matrice(qint32 prescription, qint32 code);
// Antoine digits (dot 6 added), their superscript and subscript forms, + = × ÷, fractions.
QString unicode_antoine_to_matrice(qint32 code);
// The French state code table, for prescriptions 8 and 9.
QString unicode_france_to_matrice(qint32 prescription, qint32 code);

// --- Braille-font text and character tests ---------------------------------------------------

// The Unicode Braille Patterns character of a cell (U+2800 plus the bits of its dots).
QString matrice_to_unicode(const QString& matrice);
// The Braille-font text of a list of cells; tabs and carriage returns stay as they are.
QString matrice_to_braille(const QStringList& matrices);
// True for the digits 0 to 9 only.
bool is_chiffre(qint32 code);
// True for the small letters that the French state code writes: a to z, à â ç è é ê ë î ï ô
// ù û ü and œ.
bool is_minuscule_france(qint32 code);

// --- Steps of a transcription ----------------------------------------------------------------
// creer_braille runs them in this order; each works on the work arrays as the previous one left
// them. Called on their own they do nothing while a transcription is under way.

// Asks about the comma, blank and point separators between digits (EBU and ECMA).
void prepare_questionne_ebu_ecma(qint32 prescription);
// Asks about the separators between digits, drops the blanks inside punctuation and gives ’
// between two letters the apostrophe's code U+0027 and cell (French state code).
void prepare_questionne_france(qint32 prescription);
// The text of a separator question about the entry indice + decalage - 1 of t_entree(), the
// excerpt running from entry indice over the entries that motif covers.
QString forme_question(qint32 indice, qint32 decalage, const QString& motif,
                       const QString& designation, const QString& reponse1, const QString& reponse2,
                       const QString& reponse3);
// Writes the cells with the number and letter signs (EBU) or blank cells (ECMA).
void code_ebu_ecma(qint32 prescription);
// Writes the cells with the number, letter, exponent and capital signs, asking whether the
// words that mix letters and digits are literary or numeric (French state code, Louis Braille
// digits; Antoine digits).
void code_france_louis();
void code_france_antoine();

} // namespace braille
