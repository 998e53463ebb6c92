#include "platform/PixelFont.h"
#include "platform/QtFrenchTranslations.h"
#include "platform/RunningInstance.h"
#include "platform/RuntimeFolder.h"
#include "platform/TemporaryFolder.h"
#include "shell/HandedOverDocuments.h"
#include "shell/ModulePasses.h"
#include "shell/PunctavoApplication.h"
#include "shell/VersionCheck.h"
#include "shell/app.h"
#include "shell/w_main.h"
#include "support/ConnectionProbe.h"
#include "support/bibliotheque_v2.h"

#include <QDir>
#include <QLoggingCategory>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {
// The program's trace, silent unless asked for (QT_LOGGING_RULES="punctavo.trace.debug=true"):
// then on the standard error, where each of its texts' CR line ends becomes a line feed, so that
// a terminal shows every line.
Q_LOGGING_CATEGORY(traceDuProgramme, "punctavo.trace", QtInfoMsg)

// Files named on the command line are the documents a file manager hands over ("Open with");
// they are opened once the launch has ended. Nothing else is read from the command line.
// One copy of the program runs per user: a later start hands its files over to it and ends,
// having shown and written nothing. Without a runtime folder that is the user's alone, each
// start runs on its own. Returns the program's exit status, once everything it made is closed,
// its sockets included.
int run()
{
    bibliotheque_v2::definir_recepteur_trace([](const QString& texte) {
        qCDebug(traceDuProgramme).noquote() << QString(texte).replace(u'\r', u'\n');
    });
    const QStringList documents =
        HandedOverDocuments::fromCommandLine(QApplication::arguments().mid(1), QDir::currentPath());
    const RuntimeFolder dossiersExecution = RuntimeFolder::find(bibliotheque_v2::nom_standard());
    RunningInstance copieEnCours(dossiersExecution.paths, bibliotheque_v2::nom_standard());
    const bool enCours = copieEnCours.start(documents);
    QStringList raisons = dossiersExecution.refusals + copieEnCours.refusals();
    if (enCours && copieEnCours.listeningPaths().isEmpty()) {
        raisons << QString::fromUtf8("Ce lancement s'exécute seul : les lancements suivants ne lui "
                                     "remettront pas leurs documents.");
    }
    if (!raisons.isEmpty()) {
        bibliotheque_v2::msgdebug(raisons.join(QLatin1Char('\r')));
    }
    if (!enCours) {
        return 0;
    }

    PixelFont::setApplicationDefault();
    QtFrenchTranslations::install();
    QApplication::setApplicationName(QStringLiteral("Punctavo Medica"));
    QApplication::setApplicationVersion(VersionCheck::versionLogiciel());

    runSetUpPass();
    app programme;
    programme.installe_menus(*w_main().barre_menus());
    programme.setDocuments(documents);
    QObject::connect(&copieEnCours, &RunningInstance::handedOver, &programme,
                     &app::documents_remis);
    QTimer::singleShot(0, &programme, &app::Open);
    const int status = QApplication::exec();
    runClosingPass();
    return status;
}
} // namespace

// The temporary folder and the session's runtime folder are settled before the application
// object exists, so that the program and Qt use the same, and Qt makes nothing in the current
// folder.
int main(int argc, char** argv)
{
    TemporaryFolder::settle();
    RuntimeFolder::settle();
    PunctavoApplication application(argc, argv);
    const int status = run();
    // A quit during the launch's version check may leave a thread still asking the system
    // whether the network is there, inside Qt's code: tearing Qt down under it (the application
    // object, then the libraries' own objects) could crash the program at its very end.
    // Everything is saved and closed by now, so the process ends at once instead.
    if (ConnectionProbe::aThreadIsStillAsking()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
