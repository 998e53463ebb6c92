#include "shell/ModulePasses.h"
#include "shell/w_main.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Punctavo Medica"));
    QApplication::setApplicationVersion(QStringLiteral("2.11"));

    runSetUpPass();
    w_main().show();
    const int status = QApplication::exec();
    runClosingPass();
    return status;
}
