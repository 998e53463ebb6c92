/*
 * Checks LineEnds in both directions: toSystem turns each kind of Qt line end into one CR, and
 * toQt turns both CR and CR LF into LF.
 */
#include "platform/LineEnds.h"

#include <gtest/gtest.h>

TEST(LineEnds, EveryKindOfLineEndBecomesOneCarriageReturn)
{
    struct Case
    {
        QString qt;
        QString system;
    };
    // A CR LF pair counts as one line end, so LF CR LF gives two CRs. The Unicode paragraph and
    // line separators count as line ends too, while a no-break space is left untouched.
    const Case cases[] = {
        {QStringLiteral("a\nb"), QStringLiteral("a\rb")},
        {QStringLiteral("a\r\nb"), QStringLiteral("a\rb")},
        {QStringLiteral("a\r\rb"), QStringLiteral("a\r\rb")},
        {QStringLiteral("a\n\r\nb"), QStringLiteral("a\r\rb")},
        {QString(QChar::ParagraphSeparator) + QChar(QChar::LineSeparator), QStringLiteral("\r\r")},
        {QString::fromUtf8("a\u00A0b"), QString::fromUtf8("a\u00A0b")},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LineEnds::toSystem(c.qt), c.system) << c.qt.toStdString();
    }
    EXPECT_EQ(LineEnds::toQt(QStringLiteral("a\r\nb\rc")), QStringLiteral("a\nb\nc"));
}
