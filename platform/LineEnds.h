#pragma once

#include <QString>

// The program's line end is the single carriage return (U+000D). Qt's text classes use LF,
// U+2029 between paragraphs and U+2028 inside them; these conversions sit at that border.
class LineEnds
{
public:
    // CRLF, LF, U+2028 and U+2029 each become one CR.
    static QString toSystem(const QString& text);
    // CRLF and CR each become one LF, for Qt's plain-text setters.
    static QString toQt(const QString& text);
};
