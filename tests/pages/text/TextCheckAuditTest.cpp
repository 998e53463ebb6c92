#include "TextPageFixtures.h"

#include "controls/AlertResponder.h"
#include "engine/braille.h"
#include "pages/objective/ResumeCaracteres.h"
#include "pages/objective/globales_specifiques.h"
#include "pages/text/AlikeTranscription.h"
#include "pages/text/CodingPrescription.h"
#include "pages/text/InputCheck.h"
#include "support/bibliotheque_v2.h"

#include <bit>

namespace {

QList<int> chosenOf(int mask)
{
    QList<int> chosen;
    for (int k = 0; k < 10; ++k) {
        if (mask & (1 << k))
            chosen << k;
    }
    return chosen;
}

QString character(char32_t code)
{
    return QString::fromUcs4(&code, 1);
}

bool passes(const QString& text)
{
    return InputCheck::verifie(text).outcome == InputCheck::Outcome::Passed;
}

// What "Créer" shows: a text that passes the check and, for several prescriptions coded alike,
// that every chosen prescription writes with the same cells.
bool accepts(const QString& text)
{
    if (!passes(text)) {
        return false;
    }
    if (globales_specifiques::Objectif_type != 2) {
        return true;
    }
    return AlikeTranscription::transcrit(text, CodingPrescription::choisie(),
                                         CodingPrescription::choisies())
               .outcome == AlikeTranscription::Outcome::Coded;
}

struct Objective
{
    int type;
    int unique;
    int mask; // the chosen prescriptions, the coding one's box included for types 0 and 1

    std::string name() const
    {
        return "type " + std::to_string(type) + ", coding " + std::to_string(unique) + ", mask " +
               std::to_string(mask);
    }
    QList<int> prescriptions() const { return type == 0 ? QList<int>{unique} : chosenOf(mask); }
};

// Every single prescription (also with every other box left ticked and hidden), every coding
// prescription with one or two others and with all, and every set of several prescriptions.
QList<Objective> objectives()
{
    QList<Objective> list;
    for (int u = 0; u < 10; ++u) {
        list << Objective{0, u, 1 << u} << Objective{0, u, 0x3FF};
        for (int m = 0; m < 1024; ++m) {
            const int n = std::popcount(unsigned(m));
            if ((m & (1 << u)) && (n == 2 || n == 3 || m == 0x3FF))
                list << Objective{1, u, m};
        }
    }
    for (int m = 0; m < 1024; ++m) {
        if (std::popcount(unsigned(m)) >= 2)
            list << Objective{2, -1, m};
    }
    return list;
}

void setUp(const Objective& o)
{
    setObjective(o.type, o.unique, chosenOf(o.mask));
}

// What the objective page says is usable must pass the text page's check. Boxes qualified by
// the foot-note ("pour autant que…", "sauf circonstances particulières") promise only some of
// their letters and are left out.
TEST_F(TextPageTest, EveryCharacterTheSummaryListsPassesTheCheck)
{
    QList<char32_t> digits, small, capitals, accentedCapitals, accentedSmall;
    for (char32_t c = '0'; c <= '9'; ++c)
        digits << c;
    for (char32_t c = 'a'; c <= 'z'; ++c)
        small << c;
    for (char32_t c = 'A'; c <= 'Z'; ++c)
        capitals << c;
    for (char32_t c = 0xC0; c < 0x250; ++c) {
        if (!braille::majuscule_accentuee_to_matrice_ebu(c).isEmpty())
            accentedCapitals << c;
        if (!braille::minuscule_accentuee_to_matrice_ebu(c).isEmpty())
            accentedSmall << c;
    }
    for (const Objective& o : objectives()) {
        setUp(o);
        const ResumeCaracteres::Resultat r =
            ResumeCaracteres::calcule(ResumeCaracteres::objectifCourant());
        QList<char32_t> usable{',', ':', ';'};
        for (const QString& sign : r.listeSignes) {
            if (sign.size() == 1)
                usable << sign.at(0).unicode();
        }
        if (r.chiffres)
            usable << digits;
        if (r.minuscules)
            usable << small;
        if (r.majuscules)
            usable << capitals;
        if (r.majusculesAccentuees && !r.asterisqueVisible)
            usable << accentedCapitals;
        if (r.minusculesAccentuees && !r.asterisqueVisible)
            usable << accentedSmall;
        for (const char32_t c : usable) {
            EXPECT_TRUE(passes(character(c)))
                << character(c).toStdString() << " listed but refused, " << o.name();
        }
    }
}

// What the page lets through must be coded by every prescription of the objective and, for
// several prescriptions coded alike, give the same cells in each. The texts with a blank next
// to punctuation are those that the French state code writes without that blank.
TEST_F(TextPageTest, EveryTextThePageAcceptsIsCodedAlikeByTheChosenPrescriptions)
{
    braille::definir_questionneur({}); // single characters and these words raise no question
    QStringList texts;
    for (char32_t c = 0x20; c < 0x250; ++c) {
        if (c < 0x7F || c >= 0xA0)
            texts << character(c);
    }
    for (const char32_t c : {0x2030, 0x2019, 0x2013, 0x20AC, 0xFB01, 0xFB02})
        texts << character(c);
    for (const char* t :
         {"l’eau", "’a’",      "Paris", "DOLIPRANE", "HCl",   "UI/ml", "500 mg", "1 g",
          "a-b",   "(a)",      "2/3",   "Œstrogel",  "3e",    "1a",    "1ka",    "1,a",
          "1:a",   "1-a",      "1/a",   "1.a",       "a1b",   "3mg",   "2cp",    "10j",
          "1a2b",  "1\u00A0a", "1\ta",  "1\ra",      "x²",    "µg",    "a\rb",   "a : b",
          "a ; b", "a ! b",    "a ? b", "a :",       "a, b",  "a .",   "( a )",  "[ a ]",
          "« a »", "\" a \"",  "a …",   "a’ b",      "‘ a ’", "“ a ”", "a:b",    "a\u00A0: b",
          "(a)",   "a ( b"})
        texts << u8(t);
    for (const Objective& o : objectives()) {
        setUp(o);
        for (const QString& text : std::as_const(texts)) {
            if (!accepts(text))
                continue;
            QStringList cells;
            for (const int k : o.prescriptions()) {
                EXPECT_EQ(braille::creer_braille(text, k), 0)
                    << text.toStdString() << " passed but not coded by " << k << ", " << o.name();
                cells << braille::tableau_matrices().join(QLatin1Char(' '));
            }
            if (o.type == 2) {
                EXPECT_EQ(cells.count(cells.constFirst()), cells.size())
                    << text.toStdString() << " passed but coded apart, " << o.name() << ": "
                    << cells.join(QStringLiteral(" | ")).toStdString();
            }
        }
    }
}

// EBU writes a letter sign before some letters that follow a number in a word, ECMA a blank
// cell after the number, the French state code its own way: several prescriptions of different
// families may code such a letter apart, and a blank between the number and the letter settles
// it. The check passes every letter; the page's comparison of the whole text names the letter
// where the cells differ.
TEST_F(TextPageTest, LetterAfterANumberInOneWordAcrossFamilies)
{
    const QString notAlike = u8("» n'est pas représenté de la même manière par les différentes "
                                "prescriptions souhaitées. Supprimez le ");
    const struct
    {
        QList<int> chosen;
        const char* text;
        int position; // 0: coded alike
        const char* letter;
    } cases[] = {
        {{0, 2}, "3mg", 2, "m"},      {{0, 5}, "1,5g", 4, "g"}, {{5, 9}, "1e", 2, "e"},
        {{0, 9}, "1ka", 2, "k"},      {{0, 2}, "a1b", 3, "b"},  {{0, 2}, "3 mg", 0, ""},
        {{0, 2}, "3\u00A0mg", 0, ""}, {{0, 2}, "3\rmg", 0, ""}, {{5, 6, 7}, "3mg", 0, ""},
        {{0, 1}, "3mg", 0, ""},       {{0, 2}, "mg3", 0, ""},
    };
    for (const auto& c : cases) {
        setObjective(2, -1, c.chosen);
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(passes(u8(c.text)));
        AlertResponder responder; // these texts raise no question
        const AlikeTranscription::Result result = AlikeTranscription::transcrit(
            u8(c.text), CodingPrescription::choisie(), CodingPrescription::choisies());
        EXPECT_TRUE(responder.calls().isEmpty());
        EXPECT_EQ(result.position, c.position);
        if (c.position > 0) {
            EXPECT_EQ(result.message,
                      u8("Le caractère «\u00A0") + u8(c.letter) + QChar(0xA0) + notAlike +
                          bibliotheque_v2::format_rang(c.position, QStringLiteral("fr")) +
                          u8(" caractère !"));
        }
    }
}

} // namespace
