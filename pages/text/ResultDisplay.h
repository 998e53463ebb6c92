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
