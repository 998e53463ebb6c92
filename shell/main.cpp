#include "platform/SingleInstances.h"
#include "platform/ressources.h"
#include "shell/w_main.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Punctavo Medica"));
    QApplication::setApplicationVersion(QStringLiteral("2.11"));

    w_main().show();
    const int status = QApplication::exec();

    // Closing pass: everything the run kept is released while the application still exists.
    liberer_polices();
    SingleInstances::releaseAll();
    return status;
}
