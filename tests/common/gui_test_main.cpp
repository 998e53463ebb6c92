#include "PrivateSession.h"
#include "platform/Beeper.h"
#include "platform/PixelFont.h"
#include "platform/QtFrenchTranslations.h"
#include "platform/SingleInstances.h"

#include <gtest/gtest.h>

#include <QApplication>

// Every test program runs headless: the offscreen platform unless the caller chose another.
// Listing the tests needs no application object, so discovery works without any display.
// As in the program, every widget uses the interface font and Qt's own texts are French. The
// speaker stays silent, and the shared windows are deleted while the application object still
// exists, as the program's closing pass does. Qt's settings and runtime files of the run stay
// out of the real session.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const PrivateSession session;
    QApplication app(argc, argv);
    PixelFont::setApplicationDefault();
    QtFrenchTranslations::install();
    Beeper::setSilentForTests(true);
    const int status = RUN_ALL_TESTS();
    SingleInstances::releaseAll();
    return status;
}
