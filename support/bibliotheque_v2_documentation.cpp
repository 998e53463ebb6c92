// The online documentation's addresses.

#include "support/bibliotheque_v2.h"

#include "support/WebBase.h"
#include "support/w_web.h"

#include <QStringList>

namespace bibliotheque_v2 {

QString documentationAddress(const QString& fichier_html)
{
    // The language query belongs to the page, before any anchor.
    QStringList morceaux = fichier_html.split(QLatin1Char('#'));
    morceaux.first() += QStringLiteral("?lg=fr");
    return WebBase::adresse() + QStringLiteral("utiliser/punctavo/") +
           morceaux.join(QLatin1Char('#'));
}

void lance_documentation_html(const QString& fichier_html)
{
    w_web().furete(documentationAddress(fichier_html), 5);
}

} // namespace bibliotheque_v2
