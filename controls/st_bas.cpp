/*
 * Sets "down" at construction and again at opening, after st_centre resets it to "center".
 */
#include "controls/st_bas.h"

st_bas::st_bas(QWidget* parent) : st_centre(parent)
{
    centrage_vertical = QStringLiteral("down");
}

void st_bas::openEvent()
{
    centrage_vertical = QStringLiteral("down");
    st_centre::openEvent();
}
