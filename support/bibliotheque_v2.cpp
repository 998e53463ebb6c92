#include "support/bibliotheque_v2.h"

namespace bibliotheque_v2 {

QString format_rang(int rang, const QString& langue)
{
    const QString nombre = QString::number(rang);
    if (langue.compare(QLatin1String("fr"), Qt::CaseInsensitive) == 0) {
        return rang == 1 ? QStringLiteral("1er") : nombre + QLatin1Char('e');
    }
    switch (rang) {
    case 1:
        return QStringLiteral("1st");
    case 2:
        return QStringLiteral("2nd");
    case 3:
        return QStringLiteral("3rd");
    default:
        return nombre + QStringLiteral("th");
    }
}

} // namespace bibliotheque_v2
