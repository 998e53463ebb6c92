#include "EngineTestSupport.h"
#include "engine/braille.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace braille;

namespace {

// Characters that the texts are drawn from: every kind the tables know, and some they do not.
const QString k_common = QString::fromUtf16(u"0123456789 ,.  ,.-abcdefghijklmxyz");
const QString k_wide =
    QString::fromUtf16(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ\u00A0\t\r!\"#$%&'()*+/:;<=>?@[\\]_{}~¢£¥§©®°µ"
                       u"ÀÂÇÈÉÊËÎÏÔÙÛÜàâçèéêëîïôùûüœŒæÆĳĲßäöñáíóúìòÿŸĆčŽžİıŉǄǅǉǢǽﬁﬃﬆ"
                       u"¹²³⁰⁴⁵⁶⁷⁸⁹₀₁₂₃₄₅₆₇₈₉¼½¾⅓⅔×÷–‘’“”«»…‰€™≤≥π\nØ😀");

const QString k_capital_run = QStringLiteral("ABC DE FG HIJ ");

bool has_cell(int prescription, char32_t code);

// The characters of a set that the prescription can write.
QList<char32_t> writable(int prescription, const QString& set)
{
    QList<char32_t> characters;
    for (const char32_t code : set.toUcs4()) {
        if (has_cell(prescription, code)) {
            characters.append(code);
        }
    }
    return characters;
}

struct Alphabet
{
    QList<char32_t> common;
    QList<char32_t> wide;
    bool capitals;
};

QString random_text(QRandomGenerator& random, const Alphabet& alphabet)
{
    QString text;
    const int length = random.bounded(1, 40);
    while (text.size() < length) {
        const int pick = random.bounded(1000);
        if (pick < 600) {
            const char32_t code = alphabet.common.at(random.bounded(alphabet.common.size()));
            text += QString::fromUcs4(&code, 1);
        } else if (pick < 970) {
            const char32_t code = alphabet.wide.at(random.bounded(alphabet.wide.size()));
            text += QString::fromUcs4(&code, 1);
        } else if (pick < 995 && alphabet.capitals) {
            text += k_capital_run;
        } else if (pick >= 995) {
            // Now and then a character that the prescription may have no cell for.
            const char32_t code = k_wide.toUcs4().at(random.bounded(k_wide.toUcs4().size()));
            text += QString::fromUcs4(&code, 1);
        }
    }
    return text;
}

// The characters as typed, a surrogate pair counting as one.
QList<char32_t> characters_of(const QString& text)
{
    QList<char32_t> characters;
    for (const char32_t character : text.toUcs4()) {
        characters.append(character);
    }
    return characters;
}

bool has_cell(int prescription, char32_t code)
{
    if (prescription == 0 || prescription == 1) {
        const QString letters = decompose_ligature(static_cast<qint32>(code));
        if (!letters.isEmpty()) {
            for (const QChar letter : letters) {
                if (unicode_to_matrice(prescription, letter.unicode()).isEmpty()) {
                    return false;
                }
            }
            return true;
        }
    }
    return !unicode_to_matrice(prescription, static_cast<qint32>(code)).isEmpty();
}

// The cells of the entries, one by one, each with the typed position of its entry.
struct OwnCells
{
    QStringList cells;
    QList<qint32> positions;
};

OwnCells entry_cells()
{
    OwnCells own;
    for (qsizetype i = 0; i < t_sortie().size(); ++i) {
        for (const QString& cell : t_sortie().at(i).split(u'•')) {
            own.cells.append(cell);
            own.positions.append(t_modification().at(i));
        }
    }
    return own;
}

// The signs that each family adds to the cells of the characters.
QStringList added_signs(int prescription)
{
    if (prescription <= 1) {
        return {"3456", "56"};
    }
    if (prescription <= 7) {
        return {"3456", "0"};
    }
    return {"3456", "6", "56", "4", "26", "46", "25"};
}

// Counts in transcribed the texts that passed verification.
void check_transcription(const QString& text, int prescription, int& transcribed)
{
    const qint32 result = creer_braille(text, prescription);
    const QList<char32_t> typed = characters_of(text);
    qint32 expected = 0;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        if (!has_cell(prescription, typed.at(i))) {
            expected = static_cast<qint32>(i + 1);
            break;
        }
    }
    ASSERT_EQ(result, expected);
    if (result != 0) {
        ASSERT_TRUE(tableau_matrices().isEmpty());
        return;
    }
    ++transcribed;

    // The four arrays describe the same entries, positions never go back and stay in the text.
    const qsizetype count = t_entree().size();
    ASSERT_EQ(t_modification().size(), count);
    ASSERT_EQ(t_unicode().size(), count);
    ASSERT_EQ(t_sortie().size(), count);
    for (qsizetype i = 0; i < count; ++i) {
        ASSERT_GE(t_modification().at(i), i > 0 ? t_modification().at(i - 1) : 0);
        ASSERT_LT(t_modification().at(i), typed.size());
    }

    // Every element is one well-formed cell.
    static const QRegularExpression well_formed(QStringLiteral("^(0|1?2?3?4?5?6?|\t|\r)$"));
    for (const QString& cell : tableau_matrices()) {
        ASSERT_FALSE(cell.isEmpty());
        ASSERT_TRUE(well_formed.match(cell).hasMatch()) << cell.toStdString();
    }
    ASSERT_EQ(matrice_to_braille(tableau_matrices()).size(), tableau_matrices().size());

    // The characters' own cells all come out, in order, each with its character's position;
    // anything else is a sign. Positions never go back.
    const OwnCells own = entry_cells();
    const QStringList signs = added_signs(prescription);
    const QList<qint32>& positions = positions_matrices();
    ASSERT_EQ(positions.size(), tableau_matrices().size());
    qsizetype next = 0;
    for (qsizetype k = 0; k < tableau_matrices().size(); ++k) {
        const QString& cell = tableau_matrices().at(k);
        ASSERT_GE(positions.at(k), k > 0 ? positions.at(k - 1) : 0);
        ASSERT_LT(positions.at(k), typed.size());
        if (next < own.cells.size() && cell == own.cells.at(next)) {
            ASSERT_EQ(positions.at(k), own.positions.at(next)) << "cell " << k;
            ++next;
        } else {
            ASSERT_TRUE(signs.contains(cell)) << "not a sign: " << cell.toStdString();
        }
    }
    ASSERT_EQ(next, own.cells.size());
}

} // namespace

TEST(RandomTexts, EveryPrescriptionKeepsItsInvariants)
{
    QRandomGenerator random(20261212);
    for (int prescription = 0; prescription < 10; ++prescription) {
        const Alphabet alphabet = {writable(prescription, k_common), writable(prescription, k_wide),
                                   has_cell(prescription, U'A')};
        // Any answer, or none: the caption of a random button or "".
        definir_questionneur(
            [&random](const QString&, const QString& b1, const QString& b2, const QString& b3) {
                const QString answers[] = {b1, b2, b3, QString()};
                return answers[random.bounded(4)];
            });
        int transcribed = 0;
        const int rounds = 300;
        for (int round = 0; round < rounds; ++round) {
            const QString sample = random_text(random, alphabet);
            check_transcription(sample, prescription, transcribed);
            if (testing::Test::HasFatalFailure()) {
                definir_questionneur(nullptr);
                FAIL() << "text: " << sample.toStdString() << " in " << prescription;
            }
        }
        definir_questionneur(nullptr);
        // Most texts must get past verification, or the invariants are hardly checked.
        EXPECT_GT(transcribed, rounds / 2) << prescription;
    }
}
