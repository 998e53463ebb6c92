#include "platform/CrLabel.h"
#include "platform/CrToolTip.h"
#include "platform/LineEnds.h"

#include <QTextDocument>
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
        EXPECT_EQ(label.QLabel::text().count(QLatin1Char('\n')) + 1, lineCount(text));
        EXPECT_GE(label.sizeHint().height(), lineHeight * lineCount(text) - 1)
            << text.toStdString();
    }
}

TEST(CrToolTip, ShowsEachCrAsALineBreakAndTheTextAsWritten)
{
    QWidget widget;
    for (const QString& text : kTexts) {
        CrToolTip::set(&widget, text);
        ASSERT_TRUE(Qt::mightBeRichText(widget.toolTip())) << text.toStdString();
        QTextDocument shown;
        shown.setHtml(widget.toolTip());
        EXPECT_EQ(LineEnds::toSystem(shown.toRawText()), text) << text.toStdString();
    }
    CrToolTip::set(&widget, QString());
    EXPECT_TRUE(widget.toolTip().isEmpty());
}
