/*
 * Returns the bytes of a bundled font file whose name matches the one given, ignoring letter case,
 * as read from the resources.
 */
#include "support/polices_incluses.h"

#include "platform/ressources.h"
#include "support/bibliotheque_v2.h"

namespace polices_incluses {

QByteArray desincorpore_police(const QString& nom_police)
{
    try {
        if (nom_police.compare(QLatin1String("Ponctil View 24"), Qt::CaseInsensitive) == 0) {
            return PonctilView24();
        }
        if (nom_police.compare(QLatin1String("Ponctil Embo 24"), Qt::CaseInsensitive) == 0) {
            return PonctilEmbo24();
        }
        bibliotheque_v2::msgdebug(QStringLiteral("la police ") + nom_police +
                                  QString::fromUtf8(" ne peut pas être désincorporée"));
    } catch (...) {
        // Any exception while reading the resources is only logged, so the caller gets the empty
        // array below instead.
        bibliotheque_v2::msgdebug(QStringLiteral("Exception en desincorpore_police"));
    }
    return {};
}

} // namespace polices_incluses
