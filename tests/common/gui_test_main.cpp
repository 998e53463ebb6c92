#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>

// Every test program runs headless: the offscreen platform unless the caller chose another.
// Listing the tests needs no application object, so discovery works without any display.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
