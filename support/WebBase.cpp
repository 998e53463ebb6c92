/*
 * Picks the base address that the program's web addresses are built on. loopbackOverride parses a
 * raw value and keeps it only when it is a plain local http address; adresse reads the environment
 * variable and falls back to the build's base when the override is refused.
 */
#include "support/WebBase.h"

#include "support/bibliotheque_v2.h"

#include <QHostAddress>
#include <QUrl>

namespace WebBase {

QString loopbackOverride(const QString& valeur)
{
    const QUrl url(valeur, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("http") || !url.userInfo().isEmpty() ||
        url.hasQuery() || url.hasFragment()) {
        return {};
    }
    const QString hote = url.host();
    const QHostAddress adresse(hote);
    // A host counts when it is the name "localhost" or an IP literal on the loopback network; any
    // other name parses to a null address and is refused.
    if (hote != QLatin1String("localhost") && (adresse.isNull() || !adresse.isLoopback())) {
        return {};
    }
    QString base = url.toString();
    if (!base.endsWith(QLatin1Char('/'))) {
        base += QLatin1Char('/');
    }
    return base;
}

QString adresse()
{
    const QString base = loopbackOverride(qEnvironmentVariable("PUNCTAVO_WEB_BASE"));
    return base.isEmpty() ? bibliotheque_v2::www_debug_final() : base;
}

} // namespace WebBase
