/*
 * Same arrow with direction "left", which contour reads at each paint.
 */
#include "controls/fleche_gauche.h"

fleche_gauche::fleche_gauche(QWidget* parent) : fleche_droite(parent)
{
    direction = QStringLiteral("left");
}
