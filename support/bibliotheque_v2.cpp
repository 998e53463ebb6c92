/*
 * Text helpers of bibliotheque_v2: writing numbers with a decimal comma, reading the number that
 * starts a text, French and English month and ordinal names, the build's web base, and the debug
 * trace. The trace receiver lives in one function-local static; definir_recepteur_trace replaces
 * it and msgdebug calls it, so nothing is traced until a receiver is installed.
 */
#include "support/bibliotheque_v2.h"

#include <QRegularExpression>
#include <cmath>

#ifndef PUNCTAVO_WEB_BASE
// Used only when the build defines no base address of its own.
#define PUNCTAVO_WEB_BASE "https://www.punctavo.fr/"
#endif

namespace bibliotheque_v2 {

namespace {
// A function-local static is built on first use, so msgdebug works even when it is called during
// static initialisation in another file.
std::function<void(const QString&)>& recepteur_trace()
{
    static std::function<void(const QString&)> recepteur;
    return recepteur;
}

// The framework's plain number-to-text conversion: "." as decimal point, up to 15
// significant digits, no trailing zeros.
QString forme_generale(double nombre)
{
    // QString::number writes -0.0 as "-0"; this test catches both zeros.
    if (nombre == 0) {
        return QStringLiteral("0"); // also for -0
    }
    return QString::number(nombre, 'g', 15);
}

// Leaves the number untouched and returns false for any word other than "=", "-" or "+".
bool arrondit(double& nombre, const QString& arrondi)
{
    if (arrondi == QLatin1String("=")) {
        nombre = std::round(nombre);
    } else if (arrondi == QLatin1String("-")) {
        nombre = std::floor(nombre);
    } else if (arrondi == QLatin1String("+")) {
        nombre = std::ceil(nombre);
    } else {
        return false;
    }
    return true;
}
} // namespace

bool isWord(const QString& text, const char* word)
{
    return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

QString eol(int nb_lignes)
{
    return nb_lignes > 0 ? QString(nb_lignes, QLatin1Char('\r')) : QString();
}

bool is_that_double_an_integer(double nombre_reel)
{
    // An infinity counts as whole, because rounding leaves it unchanged; NaN never equals itself,
    // so it is tested first.
    return !std::isnan(nombre_reel) && std::round(nombre_reel) == nombre_reel;
}

QString format_mois(int mois, const QString& langue)
{
    static const char* const anglais[] = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
    static const char* const francais[] = {"janvier",   "février", "mars",     "avril",
                                           "mai",       "juin",    "juillet",  "août",
                                           "septembre", "octobre", "novembre", "décembre"};
    const char* const* noms = nullptr;
    if (isWord(langue, "en")) {
        noms = anglais;
    } else if (isWord(langue, "fr")) {
        noms = francais;
    } else {
        return {};
    }
    // The language is checked before the month, so an unknown language gives "" even for month 13.
    if (mois < 1 || mois > 12) {
        return QStringLiteral("erreur");
    }
    return QString::fromUtf8(noms[mois - 1]);
}

QString middle_date(const QDate& date_source)
{
    return QString::number(date_source.day()) + QLatin1Char(' ') +
           format_mois(date_source.month(), QStringLiteral("fr")) + QLatin1Char(' ') +
           QString::number(date_source.year());
}

QString format_rang(int rang, const QString& langue)
{
    const QString nombre = QString::number(rang);
    if (isWord(langue, "fr")) {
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

QString str_format(double nombre_reel, int decimales, const QString& arrondi)
{
    QString texte;
    // 99 selects the general form, with up to 15 significant digits: 3.14159 becomes "3,14159" at
    // the comma step below.
    if (decimales == 99) {
        texte = forme_generale(nombre_reel);
    } else if (decimales == 0) {
        double arrondi_entier = nombre_reel;
        if (!arrondit(arrondi_entier, arrondi)) {
            return {};
        }
        return forme_generale(arrondi_entier);
    } else if (decimales < 0 || decimales > 9) {
        return {}; // outside what the mask can write
    } else {
        // At most 10^9 here, which fits in a qint32. Example: 1.25 with 1 decimal gives a product
        // of 12.5; "-" floors it to 12, so the result is "1,2", and "+" gives "1,3".
        qint32 multiplicateur = 1;
        for (int i = 0; i < decimales; ++i) {
            multiplicateur *= 10;
        }
        double produit = nombre_reel * multiplicateur;
        // With an unknown rounding word the product stays unrounded, so only the fixed-point
        // formatting below rounds it.
        arrondit(produit, arrondi);
        const double valeur = produit / multiplicateur;
        // The mask writes no leading zero: 0.5 gives ".50".
        texte = QString::number(std::fabs(valeur), 'f', decimales);
        if (texte.startsWith(QLatin1String("0."))) {
            texte.remove(0, 1);
        }
        // The minus sign is kept only when a nonzero digit remains. For -0.001 with 2 decimals and
        // no valid rounding word, the text is ".00" and stays unsigned, ending as ",00".
        if (valeur < 0 && texte.contains(QRegularExpression(QStringLiteral("[1-9]")))) {
            texte.prepend(QLatin1Char('-'));
        }
    }
    // Only the first point changes: "1.5e+300" becomes "1,5e+300".
    const qsizetype point = texte.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        texte[point] = QLatin1Char(',');
    }
    return texte;
}

double string_to_double(const QString& texte)
{
    // Every comma becomes a point, so "1,5" reads as 1.5, but "1,234.5" becomes "1.234.5" and
    // reads as 1.234.
    return leadingNumber(QString(texte).replace(QLatin1Char(','), QLatin1Char('.')));
}

double leadingNumber(QStringView texte)
{
    // Example "  -12.5e3x": the blanks are skipped, then "-12.5" is read, then the exponent "e3";
    // the scan stops at "x" and the result is -12500.
    qsizetype i = 0;
    const qsizetype n = texte.size();
    auto est_chiffre = [&](qsizetype k) {
        return k < n && texte.at(k) >= QLatin1Char('0') && texte.at(k) <= QLatin1Char('9');
    };
    while (i < n && (texte.at(i) == QLatin1Char(' ') || texte.at(i) == QLatin1Char('\t'))) {
        ++i;
    }
    const qsizetype debut = i;
    if (i < n && (texte.at(i) == QLatin1Char('+') || texte.at(i) == QLatin1Char('-'))) {
        ++i;
    }
    bool chiffres = false;
    while (est_chiffre(i)) {
        ++i;
        chiffres = true;
    }
    if (i < n && texte.at(i) == QLatin1Char('.')) {
        ++i;
        while (est_chiffre(i)) {
            ++i;
            chiffres = true;
        }
    }
    // A sign or point with no digits, such as "-." or "+", counts as no number.
    if (!chiffres) {
        return 0;
    }
    qsizetype fin = i;
    // The exponent is taken only when digits follow it: "3e" and "3e+x" both give 3.
    if (i < n && (texte.at(i) == QLatin1Char('e') || texte.at(i) == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (texte.at(j) == QLatin1Char('+') || texte.at(j) == QLatin1Char('-'))) {
            ++j;
        }
        if (est_chiffre(j)) {
            while (est_chiffre(j)) {
                ++j;
            }
            fin = j;
        }
    }
    // QString's conversion ignores the user's locale. A magnitude beyond the double's range
    // gives an infinity and a tiny one 0, both reported as failures: they are kept.
    bool ok = false;
    const double valeur = texte.mid(debut, fin - debut).toDouble(&ok);
    return ok || std::isinf(valeur) ? valeur : 0;
}

QString nom_standard()
{
    // Built from the display name: lower case, spaces changed to "_".
    return QStringLiteral("Punctavo Medica").toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
}

QString www_debug_final()
{
#ifdef PUNCTAVO_DEBUG_BUILD
    // A debug build takes its base from PUNCTAVO_WEB_BASE_DEBUG, which the build must define.
    QString base = QStringLiteral(PUNCTAVO_WEB_BASE_DEBUG);
#else
    QString base = QStringLiteral(PUNCTAVO_WEB_BASE);
#endif
    // Callers append relative paths directly.
    if (!base.endsWith(QLatin1Char('/'))) {
        base += QLatin1Char('/');
    }
    return base;
}

void msgdebug(const QString& texte)
{
    // Without a receiver the text is dropped.
    if (recepteur_trace()) {
        recepteur_trace()(texte);
    }
}

void definir_recepteur_trace(std::function<void(const QString&)> recepteur)
{
    recepteur_trace() = std::move(recepteur);
}

void erreur_fichier(const QString& nom_module)
{
    // The lines are separated by CR, with eol(2) leaving a blank line before the module's name.
    msgdebug(QString::fromUtf8("Une erreur est survenue pendant\rune opération sur un fichier !") +
             eol(2) + QString::fromUtf8("debug dans le module « ") + nom_module +
             QString::fromUtf8(" »"));
}

} // namespace bibliotheque_v2
