#include "pages/text/ResultDisplay.h"

#include "engine/braille.h"
#include "support/bibliotheque_v2.h"

namespace {
const QString kBullet = QStringLiteral("•");
const QString kCr = QStringLiteral("\r");

QString quoted(const QString& police)
{
    return QStringLiteral("« ") + police + QStringLiteral(" »");
}
} // namespace

QString ResultDisplay::texte_matrices(const QStringList& matrices)
{
    QString texte = kBullet + matrices.join(kBullet) + kBullet;
    // Each pass replaces the triples it finds without overlap; a run of line ends needs a few.
    const QString triple = kCr + kBullet + kCr;
    const QString pair = kCr + kCr;
    while (texte.contains(triple)) {
        texte.replace(triple, pair);
    }
    if (texte.endsWith(kCr + kBullet)) {
        texte.chop(1);
    }
    if (texte.startsWith(kBullet + kCr)) {
        texte.remove(0, 1);
    }
    return texte;
}

QString ResultDisplay::texte_braille(const QStringList& matrices)
{
    return braille::matrice_to_braille(matrices);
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
