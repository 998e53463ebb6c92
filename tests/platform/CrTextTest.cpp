/*
 * Checks that the two CR-aware text widgets show each carriage return as a line break while
 * keeping the text as the program gave it. CrLabel is read back both through its own text() and
 * through the QLabel underneath. CrToolTip is read back by rendering its rich-text tooltip in a
 * QTextDocument and turning the line ends back with LineEnds. The last test checks that
 * CrToolTip::lines wraps long lines to wrapWidth, and that the tooltip shows exactly those lines.
 */
#include "platform/CrLabel.h"
#include "platform/CrToolTip.h"
#include "platform/LineEnds.h"

#include <QFontMetrics>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// Texts as the pages give them: CR line ends, no-break spaces, markup-like parts.
const QString kTexts[] = {
    QStringLiteral("un\rdeux"),
    QString::fromUtf8("500\u00A0mg\r\r<b>1</b> & 2"),
    QStringLiteral("sans fin de ligne"),
    QStringLiteral("\r"),
};

int lineCount(const QString& text)
{
    // One line more than there are CRs: a text that is a single CR counts as two lines, and the
    // second text counts as three.
    return static_cast<int>(text.count(QLatin1Char('\r'))) + 1;
}
} // namespace

TEST(CrLabel, ShowsEachCrAsALineBreakAndGivesTheTextBack)
{
    CrLabel oneLine(QStringLiteral("un"));
    const int lineHeight = oneLine.sizeHint().height();
    for (const QString& text : kTexts) {
        CrLabel label;
        label.setText(text);
        EXPECT_EQ(label.text(), text);
        // Shown as written, one line per CR-separated part.
        EXPECT_EQ(label.textFormat(), Qt::PlainText);
        // The QLabel underneath holds one '\n' where the text has each CR.
        EXPECT_EQ(label.QLabel::text().count(QLatin1Char('\n')) + 1, lineCount(text));
        // One pixel below the line height times the line count is allowed; three lines must be at
        // least three line heights less one pixel high.
        EXPECT_GE(label.sizeHint().height(), lineHeight * lineCount(text) - 1)
            << text.toStdString();
    }
}

TEST(CrToolTip, ShowsEachCrAsALineBreakAndTheTextAsWritten)
{
    QWidget widget;
    for (const QString& text : kTexts) {
        CrToolTip::set(&widget, text);
        // The tooltip must be rich text. The round trip below then shows that the '<b>' and '&' of
        // the second text come back as written rather than as markup.
        ASSERT_TRUE(Qt::mightBeRichText(widget.toolTip())) << text.toStdString();
        QTextDocument shown;
        shown.setHtml(widget.toolTip());
        // toRawText keeps the no-break space, which toPlainText would turn into a plain space.
        // LineEnds turns the document's paragraph separators back into CR.
        EXPECT_EQ(LineEnds::toSystem(shown.toRawText()), text) << text.toStdString();
    }
    // An empty text leaves no tooltip at all, not an empty rich-text one.
    CrToolTip::set(&widget, QString());
    EXPECT_TRUE(widget.toolTip().isEmpty());
}

TEST(CrToolTip, WrapsLongLinesBetweenWordsKeepingTheTextAndItsLineBreaks)
{
    const QString phrase = QString::fromUtf8(
        "Cochez les prescriptions « braille » que le texte doit respecter, 500\u00A0mg compris. ");
    const QString longWord(120, QLatin1Char('m'));
    // Five phrases run on one line, far wider than wrapWidth, followed by two short lines (the
    // second empty) and a word of 120 letters with no blank to wrap at.
    const QString text = phrase.repeated(5) + QStringLiteral("\rcourt\r\r") + longWord;
    const QFont font = QToolTip::font();
    const QFontMetrics metrics(font);

    const QStringList lines = CrToolTip::lines(text, font, CrToolTip::wrapWidth);
    EXPECT_GT(lines.size(), 6);
    for (const QString& line : lines) {
        EXPECT_LE(metrics.horizontalAdvance(line), CrToolTip::wrapWidth) << line.toStdString();
    }
    // The text's own line ends stay, and so does every character but the blanks at a wrap.
    const qsizetype court = lines.indexOf(QStringLiteral("court"));
    // "court" must come after some wrapped lines, then the empty line, then the start of the long
    // word.
    ASSERT_GE(court, 1);
    EXPECT_EQ(lines.at(court + 1), QString());
    EXPECT_TRUE(longWord.startsWith(lines.at(court + 2)));
    const auto withoutBlanks = [](QString s) {
        return s.remove(QLatin1Char(' ')).remove(QLatin1Char('\r'));
    };
    // Blanks dropped at a wrap and the CRs of the original text are ignored here; all other
    // characters must remain, in order.
    EXPECT_EQ(withoutBlanks(lines.join(QString())), withoutBlanks(text));
    // Never wrapped at a no-break space.
    EXPECT_EQ(lines.join(QLatin1Char('\r')).count(QString::fromUtf8("500\u00A0mg")), 5);

    // The tooltip shows those lines, and is no wider than they are.
    QWidget widget;
    CrToolTip::set(&widget, text);
    QTextDocument shown;
    shown.setDefaultFont(font);
    // Same font as the measurements above and no margin, so idealWidth can be compared with
    // wrapWidth, give or take one pixel.
    shown.setDocumentMargin(0);
    shown.setHtml(widget.toolTip());
    EXPECT_EQ(LineEnds::toSystem(shown.toRawText()), lines.join(QLatin1Char('\r')));
    EXPECT_LE(shown.idealWidth(), CrToolTip::wrapWidth + 1);
}
