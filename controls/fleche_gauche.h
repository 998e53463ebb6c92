#pragma once

#include "controls/fleche_droite.h"

// The arrow button pointing left.
class fleche_gauche : public fleche_droite
{
    Q_OBJECT

public:
    explicit fleche_gauche(QWidget* parent = nullptr);
};
