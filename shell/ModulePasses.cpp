#include "shell/ModulePasses.h"

#include "controls/EngineQuestions.h"
#include "controls/ShellPorts.h"
#include "engine/braille.h"
#include "platform/SingleInstances.h"
#include "platform/ressources.h"
#include "shell/w_main.h"
#include "support/bibliotheque_v2.h"
#include "support/ensemble_fichiers_drop.h"
#include "support/parametres_v2.h"
#include "tabstrip/CustomTabGlobals.h"

void runSetUpPass()
{
    braille::create_arrays();
    CustomTabGlobals::setUpCaches();
    ensemble_fichiers_drop::Initialize();

    ShellPorts::setMainWindow([] { return static_cast<QWidget*>(&w_main()); });
    connectEngineQuestionsToAlert();
}

void runClosingPass()
{
    liberer_polices();
    SingleInstances::releaseAll();
    ensemble_fichiers_drop::Release();
    braille::release_arrays();
    bibliotheque_v2::forgetRememberedFolders();
    CustomTabGlobals::releaseCaches();
    parametres_v2::releaseDictionary();
}
