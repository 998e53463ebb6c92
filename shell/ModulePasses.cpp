/*
 * Runs the start-up and closing passes over the modules' global state. The start-up pass also
 * gives ShellPorts the functions by which lower layers reach the main window, its contextual help
 * item and its page switch.
 */
#include "shell/ModulePasses.h"

#include "controls/EngineQuestions.h"
#include "controls/ShellPorts.h"
#include "engine/braille.h"
#include "pages/objective/globales_specifiques.h"
#include "platform/SingleInstances.h"
#include "platform/ressources.h"
#include "shell/w_formation.h"
#include "shell/w_main.h"
#include "support/bibliotheque_v2.h"
#include "support/ensemble_fichiers_drop.h"
#include "support/parametres_v2.h"
#include "tabstrip/CustomTabGlobals.h"

#include <QAction>

void runSetUpPass()
{
    globales_specifiques::initialise();
    braille::create_arrays();
    CustomTabGlobals::setUpCaches();
    ensemble_fichiers_drop::Initialize();

    // Each port is a lambda, so w_main() is reached only when a lower layer calls it, not during
    // this pass.
    ShellPorts::setMainWindow([] { return static_cast<QWidget*>(&w_main()); });
    w_formation::brancher_ports();
    ShellPorts::setContextualHelp([] {
        const QAction* aide = w_main().menu_item(QStringLiteral("menu_aide_contextuelle"));
        return aide && aide->isChecked();
    });
    ShellPorts::setPageSwitch(
        [](int contenu, int mode_formation) { w_main().montrer(contenu, mode_formation); });
    connectEngineQuestionsToAlert();
}

void runClosingPass()
{
    liberer_polices();
    // The windows are deleted before the file kinds, arrays and caches are released.
    SingleInstances::releaseAll();
    ensemble_fichiers_drop::Release();
    braille::release_arrays();
    bibliotheque_v2::forgetRememberedFolders();
    CustomTabGlobals::releaseCaches();
    parametres_v2::releaseDictionary();
}
