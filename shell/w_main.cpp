#include "shell/w_main.h"

#include "platform/SingleInstances.h"

#include <QPointer>
#include <QWidget>

w_main::w_main()
{
    setWindowTitle(QStringLiteral("Punctavo Medica"));
    auto* contenu = new QWidget(this);
    contenu->setFixedSize(640, 430);
    setCentralWidget(contenu);
}

class w_main& w_main()
{
    static QPointer<class w_main> instance;
    return SingleInstances::get(instance);
}
