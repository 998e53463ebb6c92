/*
 * Rewrites line ends character by character; toQt runs toSystem first, so every kind of line end
 * is a single CR before each CR becomes LF.
 */
#include "platform/LineEnds.h"

QString LineEnds::toSystem(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            result.append(QLatin1Char('\r'));
            // CRLF counts once: the LF is skipped, so "a\r\nb" gives "a\rb".
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
                ++i;
            }
        } else if (c == QLatin1Char('\n') || c == QChar::ParagraphSeparator ||
                   c == QChar::LineSeparator) {
            result.append(QLatin1Char('\r'));
        } else {
            result.append(c);
        }
    }
    return result;
}

QString LineEnds::toQt(const QString& text)
{
    QString result = toSystem(text);
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}
