#include "platform/QtFrenchTranslations.h"

#include "platform/QtFrenchGaps.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

bool QtFrenchTranslations::install()
{
    return install(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool QtFrenchTranslations::install(const QString& folder)
{
    QCoreApplication* application = QCoreApplication::instance();
    auto qtFrench = std::make_unique<QTranslator>();
    if (!application || !qtFrench->load(QStringLiteral("qtbase_fr"), folder)) {
        return false;
    }
    // The translator installed last is asked first: Qt's own French before the words it
    // lacks. The application owns both for the rest of the run.
    QCoreApplication::installTranslator(new QtFrenchGaps(application));
    qtFrench->setParent(application);
    QCoreApplication::installTranslator(qtFrench.release());
    return true;
}
