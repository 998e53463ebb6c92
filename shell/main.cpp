#include "platform/PixelFont.h"
#include "platform/QtFrenchTranslations.h"
#include "shell/ModulePasses.h"
#include "shell/PunctavoApplication.h"
#include "shell/VersionCheck.h"
#include "shell/app.h"
#include "shell/w_main.h"

#include <QTimer>

// Files named on the command line are the documents a file manager hands over ("Open with");
// they are opened once the launch has ended. Nothing else is read from the command line.
int main(int argc, char** argv)
{
    PunctavoApplication application(argc, argv);
    PixelFont::setApplicationDefault();
    QtFrenchTranslations::install();
    QApplication::setApplicationName(QStringLiteral("Punctavo Medica"));
    QApplication::setApplicationVersion(VersionCheck::versionLogiciel());

    runSetUpPass();
    int status = 0;
    {
        app programme;
        programme.installe_menus(*w_main().barre_menus());
        programme.setDocuments(QApplication::arguments().mid(1));
        QTimer::singleShot(0, &programme, &app::Open);
        status = QApplication::exec();
        runClosingPass();
    }
    return status;
}
