#include "shell/cp_formation_memo.h"

cp_formation_memo::cp_formation_memo(QWidget* parent) : classe_page(parent)
{
    setObjectName(QStringLiteral("cp_formation_memo"));
    resize(640, 430);
}
