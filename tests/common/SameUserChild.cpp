/*
 * start marks the child, then runs this test program's own executable with a gtest filter that
 * names only the current test, so the child repeats just that test.
 */
#include "SameUserChild.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace SameUserChild {

void markAsChild(QProcess& child, const char* variable, const QString& value)
{
    QProcessEnvironment environment = child.processEnvironment();
    // An empty environment means the caller set none, so the system environment becomes the base;
    // otherwise the variable is added to the caller's environment.
    if (environment.isEmpty()) {
        environment = QProcessEnvironment::systemEnvironment();
    }
    environment.insert(QLatin1String(variable), value);
    child.setProcessEnvironment(environment);
}

QStringList currentTestOnly()
{
    // This must run inside a test, because GoogleTest gives no current test info outside one.
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // For example, test Killed in suite Lock gives --gtest_filter=Lock.Killed.
    return {QStringLiteral("--gtest_filter=%1.%2")
                .arg(QLatin1String(test.test_suite_name()), QLatin1String(test.name()))};
}

bool start(QProcess& child, const char* variable, const QString& value)
{
    markAsChild(child, variable, value);
    child.start(QCoreApplication::applicationFilePath(), currentTestOnly());
    return child.waitForStarted(10000);
}

} // namespace SameUserChild
