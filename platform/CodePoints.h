#pragma once

#include <QString>

// Positions in a text counted in characters (Unicode code points), as the input check and the
// engine report them, against the UTF-16 units in which Qt's text classes count: a character
// outside the Basic Multilingual Plane is one character but two units.
class CodePoints
{
public:
    // The UTF-16 index at which the character of 0-based index `characterIndex` starts; the
    // text's length in units when the index is at or past the end.
    static qsizetype unitIndex(const QString& text, qsizetype characterIndex);
    // The character at a 1-based position, as one or two units; "" outside the text.
    static QString at(const QString& text, qsizetype position);
    // The number of units (1 or 2) of the character that starts at a unit index.
    static qsizetype widthAt(const QString& text, qsizetype unit);
    // The code point of a character as at() gives it; -1 for "".
    static qint32 code(const QString& character);
    // The number of characters in the first `units` UTF-16 units (clamped to the text); the
    // second half of a pair does not count.
    static qsizetype characterCount(const QString& text, qsizetype units);
};
