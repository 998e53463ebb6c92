#pragma once

#include "controls/st_centre.h"

// The text canvas kept against its bottom edge: the last line ends marge pixels above it.
// At opening it takes the bottom placement after the canvas's own settings, then raises Open.
class st_bas : public st_centre
{
    Q_OBJECT

public:
    explicit st_bas(QWidget* parent = nullptr);

protected:
    void openEvent() override;
};
