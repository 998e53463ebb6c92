// The result as the area lays it out: where its lines break at the area's width, what a long
// line costs the layout, and the faces its text is drawn in.

#include "TextPageFixtures.h"

#include "controls/AlertResponder.h"
#include "pages/text/ResultDisplay.h"
#include "pages/text/ResultTextArea.h"
#include "pages/text/csp_creer_un.h"
#include "platform/PixelFont.h"
#include "platform/RaisingPopupMenu.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QSet>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

// Packaging labels, each longer than a line of the area in every display.
const char* const kLabels[] = {
    "Doliprane 1 000 mg, comprimé pelliculé sécable. Paracétamol. Voie orale.\r"
    "Boîte de 8 comprimés. Ne pas dépasser 4 000 mg par jour.",
    "Amoxicilline 500 mg/5 ml, poudre pour suspension buvable. Flacon de 60 ml après "
    "reconstitution. 2,5 ml matin et soir pendant 7 jours.",
    "Ibuprofène 400 mg ; 30 comprimés enrobés ; 1 comprimé 3 fois par jour au cours des repas, "
    "sans dépasser 1 200 mg par 24 heures.",
    "Héparine sodique 5 000 UI/ml, solution injectable en flacon de 5 ml, voie intraveineuse ou "
    "sous-cutanée. Conserver entre 2 et 25 degrés.",
    "Lévothyroxine sodique 125 microgrammes, 28 comprimés sécables ; à prendre le matin à jeun, "
    "30 minutes avant le petit-déjeuner, avec un grand verre.",
};

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A line break of the area: the characters of its text on either side of it (the layout's own
// invisible marks passed over).
struct LineBreak
{
    QChar before;
    QChar after;
};

QList<LineBreak> lineBreaks(const ResultTextArea& area)
{
    const auto shown = [](QChar c) { return c.category() != QChar::Other_Format; };
    area.document()->size(); // the whole text laid out
    QList<LineBreak> breaks;
    for (QTextBlock block = area.document()->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const QTextLayout* layout = block.layout();
        for (int line = 1; line < layout->lineCount(); ++line) {
            qsizetype before = layout->lineAt(line).textStart() - 1;
            qsizetype after = before + 1;
            while (before > 0 && !shown(text.at(before))) {
                --before;
            }
            while (after + 1 < text.size() && !shown(text.at(after))) {
                ++after;
            }
            breaks.append({text.at(before), text.at(after)});
        }
    }
    return breaks;
}

// The longest stretch of the area's text in which the Unicode rules offer no place to break a
// line: the layout searches that far for a break at every line it makes.
qsizetype longestUnbreakable(const ResultTextArea& area)
{
    qsizetype longest = 0;
    for (QTextBlock block = area.document()->begin(); block.isValid(); block = block.next()) {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, block.text());
        qsizetype previous = 0;
        for (qsizetype at = finder.toNextBoundary(); at >= 0; at = finder.toNextBoundary()) {
            longest = std::max(longest, at - previous);
            previous = at;
        }
    }
    return longest;
}

// The faces the area's text is drawn in.
QSet<QString> drawnFamilies(const ResultTextArea& area)
{
    area.document()->size();
    QSet<QString> families;
    for (QTextBlock block = area.document()->begin(); block.isValid(); block = block.next()) {
        for (const QGlyphRun& run : block.layout()->glyphRuns(0, block.length())) {
            families.insert(run.rawFont().familyName());
        }
    }
    return families;
}

class ResultLayoutTest : public OpenedTextPageTest
{
protected:
    void SetUp() override
    {
        OpenedTextPageTest::SetUp();
        // The Braille fonts themselves, so that their lines have the widths of the real thing.
        static const bool registered = [] {
            for (const char* file : {"Ponctil View 24.ttf", "Ponctil Embo 24.ttf"}) {
                QFontDatabase::addApplicationFont(QStringLiteral(PUNCTAVO_TEST_RESOURCES_DIR "/") +
                                                  QLatin1String(file));
            }
            return true;
        }();
        Q_UNUSED(registered)
        setObjective(0, 0);
        handOver();
    }

    // Codes the text in the display row; every question of the engine gets its first answer.
    void code(const QString& text, int row)
    {
        page().ch_entree()->setText(text);
        AlertResponder responder;
        page().popup_affichage()->setListIndex(row);
        page().bt_creer_Action();
        ASSERT_FALSE(page().ch_sortie()->text().isEmpty()) << text.toStdString();
    }
    const ResultTextArea& area() { return *page().ch_sortie(); }
};

// Every line of the dot matrices starts and ends between two cells: a break never falls between
// two digits, which would split a cell's dots over two lines.
TEST_F(ResultLayoutTest, DotMatricesBreakOnlyBetweenCells)
{
    qsizetype breaks = 0;
    for (const char* label : kLabels) {
        SCOPED_TRACE(label);
        code(u8(label), ResultDisplay::k_matrices);
        for (const LineBreak& at : lineBreaks(area())) {
            EXPECT_FALSE(isDigit(at.before) && isDigit(at.after))
                << "a cell split between " << QString(at.before).toStdString() << " and "
                << QString(at.after).toStdString();
            ++breaks;
        }
    }
    EXPECT_GT(breaks, 2 * std::size(kLabels)); // the labels run over several lines
}

// In a Braille font each character is one cell; a line ends after a blank cell, between two
// words, as long as the words fit on a line.
TEST_F(ResultLayoutTest, BrailleTextBreaksAfterBlankCells)
{
    for (const int row : {ResultDisplay::k_previsualisation, ResultDisplay::k_embossage}) {
        qsizetype breaks = 0;
        for (const char* label : kLabels) {
            SCOPED_TRACE(std::string(label) + ", display " + std::to_string(row));
            code(u8(label), row);
            for (const LineBreak& at : lineBreaks(area())) {
                EXPECT_EQ(QString(at.before), u8("\u2800"));
                ++breaks;
            }
        }
        EXPECT_GT(breaks, std::size(kLabels));
    }
}

// Laying a line out costs in proportion to its length only if the layout finds a place to break
// near every point: a long single-line result offers one in every few characters, also within a
// word longer than any line.
TEST_F(ResultLayoutTest, LongLinesOfferPlacesToBreakThroughout)
{
    QString line;
    while (line.size() < 20000) {
        line += u8("Paracétamol 500 mg, 2,5 ml, 1 000 mg par jour. ") + QString(300, QChar(u'x')) +
                QLatin1Char(' ');
    }
    for (const int row : {ResultDisplay::k_matrices, ResultDisplay::k_previsualisation,
                          ResultDisplay::k_embossage}) {
        SCOPED_TRACE(row);
        code(line, row);
        EXPECT_EQ(area().document()->blockCount(), 1);
        EXPECT_LE(longestUnbreakable(area()), 100);
    }
}

// The dot numbers are drawn in "Comic Sans MS" where it is installed, else in the interface
// font, never in a face that the system would put in its place; the Braille text is drawn in
// its font alone, the places to break included.
TEST_F(ResultLayoutTest, FacesTheResultIsDrawnIn)
{
    const QString comic = ResultDisplay::police_matrices();
    const QString dots = QFontDatabase::families().contains(comic) ? comic : kg_police;
    const struct
    {
        int row;
        QString family;
    } cases[] = {
        {ResultDisplay::k_matrices, dots},
        {ResultDisplay::k_previsualisation, u8("Ponctil View 24")},
        {ResultDisplay::k_embossage, u8("Ponctil Embo 24")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        code(u8(kLabels[0]), c.row);
        EXPECT_EQ(drawnFamilies(area()), QSet<QString>{c.family});
    }
    code(u8("ab"), ResultDisplay::k_matrices);
    EXPECT_EQ(resultFont(page()).families().value(0), comic); // asked for first
}

} // namespace
