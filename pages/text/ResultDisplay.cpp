/*
 * Builds the texts of the result displays and their advice. texte_matrices and texte_braille turn
 * the engine's cell list into the text of a display. coupures_matrices and coupures_braille take
 * that text and add zero-width break marks for layout, and sans_coupures takes them out again. The
 * break functions look for the bullets, blanks, tabs and carriage returns that the display texts
 * hold, so each expects the text of its own display. The font names and advice strings serve the
 * matrix row and the two Braille-font rows.
 */
#include "pages/text/ResultDisplay.h"

#include "engine/braille.h"
#include "support/bibliotheque_v2.h"

namespace {
constexpr QChar kBullet(0x2022);
constexpr QChar kCr(u'\r');
constexpr QChar kTab(u'\t');
constexpr QChar kBlank(0x2800); // the Braille cell without dots

QString quoted(const QString& police)
{
    return QStringLiteral("« ") + police + QStringLiteral(" »");
}
} // namespace

QString ResultDisplay::texte_matrices(const QStringList& matrices)
{
    // For {"1", "\r", "\r", "3"} the join gives "•1•\r•\r•3•", and the loop below turns it into
    // "•1•\r\r•3•".
    QString texte = kBullet + matrices.join(kBullet) + kBullet;
    // Each pass replaces the triples it finds without overlap; a run of line ends needs a few.
    const QString triple = QString(kCr) + kBullet + kCr;
    const QString pair = QString(kCr) + kCr;
    while (texte.contains(triple)) {
        texte.replace(triple, pair);
    }
    // A text that ends in a line end loses its closing bullet: {"1", "\r"} joins to "•1•\r•" and
    // becomes "•1•\r"; the start is trimmed the same way below.
    if (texte.endsWith(QString(kCr) + kBullet)) {
        texte.chop(1);
    }
    if (texte.startsWith(QString(kBullet) + kCr)) {
        texte.remove(0, 1);
    }
    return texte;
}

QString ResultDisplay::texte_braille(const QStringList& matrices)
{
    return braille::matrice_to_braille(matrices);
}

QString ResultDisplay::coupures_matrices(const QString& texte)
{
    QString resultat;
    // A mark follows only a bullet that stands between cells, and bullets alternate with cells, so
    // half the length again is enough room.
    resultat.reserve(texte.size() + texte.size() / 2);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        resultat.append(texte.at(i));
        // A bullet with a cell (or a tab) on each side: neither a line's first nor its last.
        if (texte.at(i) == kBullet && i > 0 && i + 1 < texte.size() && texte.at(i - 1) != kCr &&
            texte.at(i + 1) != kCr) {
            resultat.append(QChar(k_coupure));
        }
    }
    return resultat;
}

QString ResultDisplay::coupures_braille(const QString& texte)
{
    const auto separe = [](QChar c) { return c == kBlank || c == kTab || c == kCr; };
    QString resultat;
    resultat.reserve(texte.size() + texte.size() / 4);
    qsizetype i = 0;
    // Each turn copies one run and then one separator. For two cells, a blank and one more cell,
    // the result is the two cells, the blank, a mark, then the last cell.
    while (i < texte.size()) {
        // A run of cells other than blanks, up to the next blank, tab or line end.
        qsizetype fin = i;
        while (fin < texte.size() && !separe(texte.at(fin))) {
            ++fin;
        }
        // Only a run longer than 64 cells is split inside: a run of 65 cells gets 64 marks, one
        // between each pair, and none after its last cell.
        const bool longue = fin - i > k_cellules_sans_coupure;
        for (; i < fin; ++i) {
            resultat.append(texte.at(i));
            if (longue && i + 1 < fin) {
                resultat.append(QChar(k_coupure));
            }
        }
        // A text that ends with a run stops here, with no separator left to copy.
        if (i == texte.size()) {
            break;
        }
        const QChar separateur = texte.at(i++);
        resultat.append(separateur);
        // A tab is a place to break already; a line end needs none.
        if (separateur == kBlank && i < texte.size() && texte.at(i) != kCr) {
            resultat.append(QChar(k_coupure));
        }
    }
    return resultat;
}

QString ResultDisplay::sans_coupures(const QString& texte)
{
    QString resultat = texte;
    // Every mark is removed, wherever it stands, so the result is the display's own text.
    resultat.remove(QChar(k_coupure));
    return resultat;
}

QString ResultDisplay::police_matrices()
{
    return QStringLiteral("Comic Sans MS");
}

QString ResultDisplay::police_necessaire(int row)
{
    switch (row) {
    case k_previsualisation:
        return QStringLiteral("Ponctil View 24");
    case k_embossage:
        return QStringLiteral("Ponctil Embo 24");
    default:
        // Any row but the two font rows leaves a debug trace and returns an empty name.
        bibliotheque_v2::msgdebug(QStringLiteral("Erreur en police_necessaire"));
        return QString();
    }
}

QString ResultDisplay::conseil_matrices()
{
    return QStringLiteral("Vérifiez ou comparez par matrices de points : le point 1 est en haut "
                          "à gauche,\rle point 2 au milieu à gauche, le 3 en bas à gauche, le 4 "
                          "en haut à droite, etc.");
}

QString ResultDisplay::conseil_police(const QString& police)
{
    return QStringLiteral("Copiez ou glissez le texte braille dans votre document de mise en "
                          "page puis") +
           bibliotheque_v2::eol(1) + QStringLiteral("appliquez-lui la police ") + quoted(police) +
           QStringLiteral(" ") + QStringLiteral("en corps 24 et interligne 28,35.");
}

QString ResultDisplay::alerte_police(const QString& police)
{
    return QStringLiteral("Copiez ou glissez le texte braille dans votre document de mise en "
                          "page puis appliquez-lui la police :") +
           bibliotheque_v2::eol(2) + QStringLiteral("     ") + quoted(police) +
           bibliotheque_v2::eol(2) + QStringLiteral("en corps 24 et interligne 28,35.");
}
