/*
 * Holds the abbreviation table, turns a row into the question put to the user, maps the chosen
 * caption back to an abbreviation and splices that abbreviation into the input. A row's tags are
 * split on commas, and its type sets how many abbreviations are allowed and how they are offered:
 * one gives a choice between it and cancelling, two (k_ab_type_ou_local only) give a choice among
 * both and cancelling, and three or more only inform. accepted() matches only against the
 * question's abreviations list, so a caption outside it inserts nothing.
 */
#include "pages/text/AbbreviationTable.h"

#include "engine/braille.h"
#include "platform/CodePoints.h"
#include "support/bibliotheque_v2.h"

#include <algorithm>

namespace {
// The cancel caption is never put in a question's abreviations, so choosing it makes accepted()
// return an empty string.
const QString kCancel = QStringLiteral("Annuler");
const QString kOrNbsp = QStringLiteral("\u00A0» ou «\u00A0");
const QString kInsertIt = QStringLiteral("\r\rInsérez cette abréviation automatiquement ou "
                                         "annulez  !");
} // namespace

QList<AbbreviationTable::Row> AbbreviationTable::rows()
{
    QList<Row> table = {
        {QStringLiteral("action retardée"), QStringLiteral("sr"), k_ab_type_ou_local},
        {QStringLiteral("décilitres"), QStringLiteral("dl"), k_ab_type_local},
        {QStringLiteral("grammes"), QStringLiteral("g"), k_ab_type_absolu},
        {QStringLiteral("intramusculaire"), QStringLiteral("im"), k_ab_type_ou_local},
        {QStringLiteral("intraveineux"), QStringLiteral("iv"), k_ab_type_ou_local},
        {QStringLiteral("litres"), QStringLiteral("l"), k_ab_type_absolu},
        {QStringLiteral("microgrammes"), QStringLiteral("mcg,mkg"), k_ab_type_ou_local},
        {QStringLiteral("milligrammes"), QStringLiteral("mg"), k_ab_type_ou_local},
        {QStringLiteral("millilitres"), QStringLiteral("ml"), k_ab_type_local},
        {QStringLiteral("millions d'unités internationales"), QStringLiteral("miu"),
         k_ab_type_local},
        {QStringLiteral("pour cent %"), QStringLiteral("pc,pz"), k_ab_type_ou_local},
        {QStringLiteral("pour mille ‰"), QStringLiteral("pm"), k_ab_type_local},
        {QStringLiteral("sous-cutané"), QStringLiteral("sc"), k_ab_type_ou_local},
        {QStringLiteral("unités internationales"), QStringLiteral("ie,iu,ui"), k_ab_type_ou_local},
    };
    // The literal order is not relied on: rows are sorted by term ignoring case, and stable_sort
    // keeps terms that compare equal in their listed order.
    std::stable_sort(table.begin(), table.end(), [](const Row& a, const Row& b) {
        return a.item.compare(b.item, Qt::CaseInsensitive) < 0;
    });
    return table;
}

AbbreviationTable::Question AbbreviationTable::question(const QString& item, const QString& tags,
                                                        int type)
{
    // Empty pieces are dropped, so "ie,,iu" gives two abbreviations and an empty tags string gives
    // none, which the size checks below turn into a traced empty question.
    const QStringList abbreviations = tags.split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QString prefix =
        QStringLiteral("Pour exprimer « ") + item + QStringLiteral(" », les prescriptions EBU ");
    Question question;
    // Fills a two-button question for the sole abbreviation; every caller checks the list size
    // first, so constFirst() never meets an empty list.
    const auto single = [&](const QString& parts) {
        question.kind = Question::Kind::Choice;
        question.texte = prefix + parts;
        question.bouton1 = abbreviations.constFirst();
        question.bouton2 = kCancel;
        question.abreviations = {abbreviations.constFirst()};
    };
    // k_ab_type_absolu and k_ab_type_local require exactly one abbreviation and return inside the
    // switch. Only k_ab_type_ou_local reaches the size cases below, and an unknown type gives an
    // empty question of kind None with no trace.
    switch (type) {
    case k_ab_type_absolu:
        if (abbreviations.size() != 1) {
            bibliotheque_v2::msgdebug(QStringLiteral("défaut d'abréviation avec k_ab_type_absolu"));
            return {};
        }
        single(QStringLiteral("proposent que l'abréviation « ") + abbreviations.constFirst() +
               QStringLiteral(" » soit systématiquement utilisée.") + kInsertIt);
        return question;
    case k_ab_type_local:
        if (abbreviations.size() != 1) {
            bibliotheque_v2::msgdebug(QStringLiteral("défaut d'abréviation avec k_ab_type_local"));
            return {};
        }
        single(QStringLiteral("proposent qu'une abréviation correspondant à la langue de "
                              "distribution du médicament soit utilisée, par exemple « ") +
               abbreviations.constFirst() + QStringLiteral(" ».") + kInsertIt);
        return question;
    case k_ab_type_ou_local:
        break;
    default:
        return {};
    }
    if (abbreviations.isEmpty()) {
        bibliotheque_v2::msgdebug(QStringLiteral("pas d'abréviation avec k_ab_type_ou_local"));
        return {};
    }
    if (abbreviations.size() == 1) {
        single(QStringLiteral("proposent d'utiliser l'abréviation « ") +
               abbreviations.constFirst() +
               QStringLiteral(" » ou une abréviation correspondant à la langue de distribution "
                              "du médicament.") +
               kInsertIt);
        return question;
    }
    const QString listed = QStringLiteral("proposent d'utiliser une des abréviations « ") +
                           abbreviations.join(kOrNbsp);
    if (abbreviations.size() == 2) {
        question.kind = Question::Kind::Choice;
        question.texte = prefix + listed +
                         QStringLiteral("\u00A0» ou une abréviation correspondant à la langue de "
                                        "distribution du médicament.\r\rInsérez une de ces "
                                        "abréviations automatiquement ou annulez  !");
        question.bouton1 = abbreviations.at(0);
        question.bouton2 = abbreviations.at(1);
        question.bouton3 = kCancel;
        question.abreviations = abbreviations;
        return question;
    }
    // Three or more, e.g. "ie,iu,ui", are only listed. abreviations stays empty, so accepted()
    // returns "" whatever caption comes back.
    question.kind = Question::Kind::Information;
    question.texte = prefix + listed +
                     QStringLiteral(" » ou une abréviation correspondant à la langue de "
                                    "distribution du médicament !\r\rSaisissez cette "
                                    "abréviation manuellement  !");
    return question;
}

QString AbbreviationTable::accepted(const Question& question, const QString& reponse)
{
    for (const QString& abbreviation : question.abreviations) {
        // Case is ignored in the match but the table's own spelling is returned: a reply "MG"
        // against ["mg"] gives "mg".
        if (abbreviation.compare(reponse, Qt::CaseInsensitive) == 0) {
            return abbreviation;
        }
    }
    return QString();
}

AbbreviationTable::Insertion AbbreviationTable::insertion(const QString& texte, int s, int n,
                                                          const QString& abreviation,
                                                          const QString& tags)
{
    // The selection is counted in characters. Both ends are converted to UTF-16 unit indices for
    // the splice, with a negative start or length taken as 0.
    const qsizetype start = CodePoints::unitIndex(texte, std::max(s, 0));
    const qsizetype end =
        CodePoints::unitIndex(texte, static_cast<qsizetype>(std::max(s, 0)) + std::max(n, 0));
    QString inseree = abreviation;
    // Only rows whose tags start below 'k' can get a blank: tags "dl" can, tags "mg" never do. The
    // start > 0 test keeps texte.at(start - 1) in range.
    if (!tags.isEmpty() && tags.at(0).unicode() < 'k' && start > 0 &&
        braille::is_chiffre(texte.at(start - 1).unicode())) {
        inseree.prepend(QLatin1Char(' '));
    }
    // Counting the units before start that are not low surrogates gives the number of characters
    // before the insertion, so selStart is in characters like s. selLength is the inserted text's
    // unit count.
    const int first = static_cast<int>(std::count_if(
        texte.cbegin(), texte.cbegin() + start, [](QChar unit) { return !unit.isLowSurrogate(); }));
    return {inseree, texte.left(start) + inseree + texte.mid(end), first,
            static_cast<int>(inseree.size())};
}
