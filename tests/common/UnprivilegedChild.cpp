#include "UnprivilegedChild.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <unistd.h>

namespace UnprivilegedChild {

namespace {
QString setpriv()
{
    return QStandardPaths::findExecutable(QStringLiteral("setpriv"));
}
} // namespace

bool available()
{
    return ::geteuid() == 0 && !setpriv().isEmpty();
}

bool start(QProcess& child, const QString& folder, const char* variable, const QString& value)
{
    if (!available()) {
        return false;
    }
    const QString program =
        QDir(folder).filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    if (!QFile::exists(program) && !QFile::copy(QCoreApplication::applicationFilePath(), program)) {
        return false;
    }
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = child.processEnvironment();
    if (environment.isEmpty()) {
        environment = QProcessEnvironment::systemEnvironment();
    }
    environment.insert(QLatin1String(variable), value);
    child.setProcessEnvironment(environment);
    child.start(setpriv(),
                {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                 QStringLiteral("--clear-groups"), program,
                 QStringLiteral("--gtest_filter=%1.%2")
                     .arg(QLatin1String(test.test_suite_name()), QLatin1String(test.name()))});
    return child.waitForStarted(10000);
}

} // namespace UnprivilegedChild
