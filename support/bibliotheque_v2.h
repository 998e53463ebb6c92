#pragma once

#include <QDate>
#include <QString>
#include <functional>

class QPainter;
class QWidget;

// General helpers of every subsystem. The text helpers need QtCore only (the engine uses
// them); the screen helpers (beeps, pauses, widths, the highlight frame) need the GUI.
namespace bibliotheque_v2 {

// nb_lignes line ends (CR) in a row; "" for 0 or less.
QString eol(int nb_lignes);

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

// The product's standard name: punctavo_medica.
QString nom_standard();

// The base address of the maker's web site, ending with "/".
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

} // namespace bibliotheque_v2
