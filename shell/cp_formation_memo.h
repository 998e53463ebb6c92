#pragma once

#include "pages/classe_page.h"

// The state page (page code 7), over the whole main window: it explains saving and restoring
// the whole working state. This form is the empty page the main window switches to.
class cp_formation_memo : public classe_page
{
    Q_OBJECT

public:
    explicit cp_formation_memo(QWidget* parent = nullptr);
};
