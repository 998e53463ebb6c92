#pragma once

#include <QString>
#include <QStringList>

// The texts of the three result displays, made from the engine's cells (one cell per element
// in dot notation, or a tab or carriage return standing for itself), and their advice. The
// texts keep the engine's carriage returns; a text area turns them into line breaks when it
// shows them.
class ResultDisplay
{
public:
    // Display rows of the page's popup menu.
    static constexpr int k_matrices = 0;
    static constexpr int k_previsualisation = 1;
    static constexpr int k_embossage = 2;

    // Dot matrices: every cell between bullets ("•1•12•"), no bullet between two line ends
    // and none after a last or before a first line end.
    static QString texte_matrices(const QStringList& matrices);
    // Braille-font text: one Braille Patterns character per cell.
    static QString texte_braille(const QStringList& matrices);

    // Where the lines of a display may break when it is shown. Qt breaks a line only where the
    // Unicode rules allow it, and a display offers no such place: bullets, digits and Braille
    // patterns all hold together. A long line would then be cut anywhere, through a cell, and
    // the layout would search the rest of the line for a break at every line it makes. The
    // text as laid out carries a zero-width space (k_coupure) wherever a line may break; it is
    // never part of the display's text, and the result area takes it out of all it gives.
    static constexpr char16_t k_coupure = u'\u200B';
    // Dot matrices: a break after each bullet that stands between two cells.
    static QString coupures_matrices(const QString& texte);
    // Braille-font text: a break after each blank cell, so that lines end between words; and,
    // within a run of more than k_cellules_sans_coupure other cells, after each of its cells.
    static QString coupures_braille(const QString& texte);
    static constexpr int k_cellules_sans_coupure = 64;
    // The display's text of a text as laid out: the break marks taken out.
    static QString sans_coupures(const QString& texte);

    // The font and size of each display.
    static QString police_matrices();
    static constexpr int taille_matrices = 13;
    static constexpr int taille_braille = 24;

    // The Braille font that a display row needs; "" (after a trace) for any row but 1 and 2.
    static QString police_necessaire(int row);

    // The advice under the dot matrices.
    static QString conseil_matrices();
    // The advice under a Braille-font text, naming its font.
    static QString conseil_police(const QString& police);
    // The alert that gives the same advice when such a text is made.
    static QString alerte_police(const QString& police);
};
