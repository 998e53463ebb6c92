#include "platform/QtFrenchTranslations.h"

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
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_fr"), folder) ||
        !QCoreApplication::installTranslator(translator.get())) {
        return false;
    }
    // The application owns the translator for the rest of the run.
    translator.release()->setParent(QCoreApplication::instance());
    return true;
}
