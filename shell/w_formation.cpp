#include "shell/w_formation.h"

#include "platform/RaisingCheckBox.h"
#include "platform/SingleInstances.h"
#include "shell/cp_accueil.h"

#include <QPointer>

w_formation::w_formation()
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      bt_lancement(cp_accueil::case_lancement(this, QRect(10, 400, 280, 19)))
{
    setObjectName(QStringLiteral("w_formation"));
    setFixedSize(300, 430);
    connect(bt_lancement, &RaisingCheckBox::action, this,
            [this] { emit bt_lancement_Action(bt_lancement->value()); });
}

void w_formation::maj(int raz)
{
    if (!isVisible() || raz == 0) {
        return;
    }
    maj_autres();
}

void w_formation::maj_autres()
{
    update();
}

class w_formation& w_formation()
{
    static QPointer<class w_formation> instance;
    return SingleInstances::get(instance);
}
