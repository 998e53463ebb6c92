// The screen helpers of bibliotheque_v2: beeps, pauses, text widths and the highlight frame.

#include "support/bibliotheque_v2.h"

#include "platform/Beeper.h"
#include "platform/Clock.h"
#include "platform/PixelFont.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QWidget>

#include <algorithm>

namespace bibliotheque_v2 {

void tempo_secondes(double secondes)
{
    const double millisecondes = secondes * 1000;
    // Not a number, or beyond a day: out of any use the program makes, and beyond what the
    // conversion to an integer can hold safely.
    if (!(millisecondes > 0)) {
        return;
    }
    Clock::sleepMilliseconds(static_cast<qint64>(std::min(millisecondes, 86'400'000.0)));
}

void bip(int nb_bips)
{
    for (int i = 0; i < nb_bips; ++i) {
        Beeper::beep();
        Clock::sleepMilliseconds(300);
    }
}

int string_width(const QString& texte, const QString& police, int taille, bool gras, bool italique)
{
    if (texte.isEmpty()) {
        return 0;
    }
    const QFontMetricsF mesure(PixelFont::make(police, taille, gras, italique));
    return static_cast<int>(mesure.horizontalAdvance(texte));
}

void encadre_controle(QPainter& graphique, const QWidget& controle, int decalage_vertical)
{
    constexpr int epaisseur = 4;
    QRect cadre(controle.x() - epaisseur, controle.y() - decalage_vertical - epaisseur,
                controle.width() + 2 * epaisseur, controle.height() + 2 * epaisseur);
    // A control on a container placed in the window: the container's place is added.
    const QWidget* parent = controle.parentWidget();
    if (parent && !parent->isWindow()) {
        cadre.translate(parent->x(), parent->y());
    }

    graphique.save();
    graphique.setRenderHint(QPainter::Antialiasing, false);
    graphique.setBrush(Qt::NoBrush);
    graphique.setPen(Qt::NoPen);
    // The outline lies inside the rectangle: a band of the pen's width along its edges.
    QPainterPath bord;
    QPainterPath interieur;
    const QRectF dedans = QRectF(cadre).adjusted(epaisseur, epaisseur, -epaisseur, -epaisseur);
    if (qobject_cast<const QPushButton*>(&controle)) {
        const qreal rayon = cadre.height() / 2.0;
        bord.addRoundedRect(cadre, rayon, rayon);
        interieur.addRoundedRect(dedans, std::max<qreal>(rayon - epaisseur, 0),
                                 std::max<qreal>(rayon - epaisseur, 0));
    } else if (qobject_cast<const QComboBox*>(&controle)) {
        bord.addRoundedRect(cadre, epaisseur / 2.0, epaisseur / 2.0);
        interieur.addRect(dedans);
    } else {
        bord.addRect(cadre);
        interieur.addRect(dedans);
    }
    graphique.fillPath(bord.subtracted(interieur), QColor(0x7F, 0x00, 0x00));
    graphique.restore();
}

} // namespace bibliotheque_v2
