/*
 * Reads the server's version reply, turns version texts into comparable decimals and keeps the
 * query's state for the Version page. connexionTrouvee moves the state to -1, and prendreReponse
 * replaces it with the published version when the reply is accepted. The same call decides the
 * launch announcement from the running version, the published one and the last one seen. titre and
 * statut only read that state.
 */
#include "shell/VersionCheck.h"

#include "support/bibliotheque_v2.h"

#include <QRegularExpression>
#include <QStringList>

namespace {
// A whole version X counts as above X.0098 and below X.01.
constexpr double k_ajout_version_entiere = 0.0099;

// The published version's number: digits and points, optionally ending with ".beta".
bool estNumeroDeVersion(const QString& texte)
{
    // Built once for all calls; case-insensitive so ".BETA" is accepted, while "3." or ".5" are
    // refused.
    static const QRegularExpression forme(QStringLiteral("^[0-9]+(\\.[0-9]+)*(\\.beta)?$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return forme.match(texte).hasMatch();
}

QString sansFinDeLigne(QString texte)
{
    // Strips any mix of trailing CR and LF, e.g. "2.4\r\n" gives "2.4".
    while (texte.endsWith(QLatin1Char('\r')) || texte.endsWith(QLatin1Char('\n'))) {
        texte.chop(1);
    }
    return texte;
}
} // namespace

QString VersionCheck::versionLogiciel()
{
    return QStringLiteral(PUNCTAVO_VERSION);
}

double VersionCheck::string_to_num_betacompatible(const QString& texte)
{
    QString version = texte;
    const qsizetype beta = version.indexOf(QLatin1String(".beta"), 0, Qt::CaseInsensitive);
    // The ".beta" suffix becomes ".00", e.g. "3.beta" reads "3.00", then 3, then 3.0099 below,
    // equal to plain "3".
    if (beta >= 0) {
        version.replace(beta, 5, QStringLiteral(".00"));
    }
    double nombre = bibliotheque_v2::leadingNumber(version);
    // Only whole numbers get the addition: 3 becomes 3.0099, while 3.01 stays 3.01, so 3.01 is
    // newer than 3.
    if (bibliotheque_v2::is_that_double_an_integer(nombre)) {
        nombre += k_ajout_version_entiere;
    }
    return nombre;
}

QString VersionCheck::adresseRequete(const QString& base)
{
    // The product code is lower-cased and the platform value is fixed.
    return base + QStringLiteral("serveur/") + QStringLiteral("version.html?cp=") +
           bibliotheque_v2::nom_standard().toLower() + QStringLiteral("&plateforme=") +
           QStringLiteral("mac");
}

std::optional<QString> VersionCheck::numeroRecu(const QString& reponse)
{
    // Every single blank cuts: two blanks in a row, or one at either end, make an empty piece.
    const QStringList morceaux = reponse.split(QLatin1Char(' '));
    // "version = 2.4\n" gives three pieces; "version  = 2.4" gives four and is refused, as is
    // "version=2.4" (one piece).
    if (morceaux.size() != 3 || !bibliotheque_v2::isWord(morceaux.at(0), "version") ||
        morceaux.at(1) != QLatin1String("=")) {
        return std::nullopt;
    }
    const QString numero = sansFinDeLigne(morceaux.at(2));
    // The positive test refuses a number such as "0" or "0.0", which would read like the "not
    // asked" state.
    if (!estNumeroDeVersion(numero) || bibliotheque_v2::leadingNumber(numero) <= 0) {
        return std::nullopt;
    }
    return numero;
}

// The running version is converted once, at construction.
VersionCheck::VersionCheck() : executee(string_to_num_betacompatible(versionLogiciel())) {}

void VersionCheck::connexionTrouvee()
{
    // From here a refused or absent reply leaves -1, which statut reports as a server fault, and
    // aDemander stays false for the run.
    disponible = -1;
}

std::optional<QString> VersionCheck::prendreReponse(const QString& reponse, bool prevenirUneFois)
{
    std::optional<QString> numero = numeroRecu(reponse);
    if (!numero) {
        return std::nullopt;
    }
    disponible = string_to_num_betacompatible(*numero);
    // A version newer than the last one seen is announced once, whatever the box says.
    const bool plusRecenteQueLaDerniereVue = derniereObservee > 0 && derniereObservee < disponible;
    if (nouvelleVersion() && (plusRecenteQueLaDerniereVue || !prevenirUneFois)) {
        // prevenir is only ever set here, never cleared.
        prevenir = true;
    }
    // Stored after the comparison, so the test above used the previous value.
    derniereObservee = disponible;
    return numero;
}

QString VersionCheck::titre() const
{
    return nouvelleVersion() ? QStringLiteral("Nouvelle version disponible !")
                             : QStringLiteral("Versions du logiciel");
}

VersionCheck::Statut VersionCheck::statut() const
{
    // Tested in this order: -1, then 0, then a newer version; the first three offer the download
    // link. "\r" breaks the message's lines.
    if (disponible == -1) {
        return {QStringLiteral("Défaut du serveur Internet.\rVeuillez nous en excuser !"), true};
    }
    if (disponible == 0) {
        return {QStringLiteral("Cette vérification nécessite\rune connection Internet !"), true};
    }
    if (nouvelleVersion()) {
        return {QStringLiteral("Une version plus récente de ce logiciel\rest disponible au "
                               "téléchargement !"),
                true};
    }
    return {QStringLiteral("Ce logiciel se trouve actuellement\rdans sa version la plus récente !"),
            false};
}
