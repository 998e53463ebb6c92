#pragma once

#include "controls/st_centre.h"

// The text canvas kept against its bottom edge: the last line ends marge pixels above it.
class st_bas : public st_centre
{
    Q_OBJECT

public:
    explicit st_bas(QWidget* parent = nullptr);
};
