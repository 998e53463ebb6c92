/*
 * Maps character positions to UTF-16 indexes by walking the text from its start; a high surrogate
 * followed by a low one counts as one character, and a lone surrogate counts as one of its own.
 */
#include "platform/CodePoints.h"

#include <algorithm>

qsizetype CodePoints::widthAt(const QString& text, qsizetype unit)
{
    // A high surrogate in the last unit, or before anything other than a low surrogate, has width
    // 1.
    return text.at(unit).isHighSurrogate() && unit + 1 < text.size() &&
                   text.at(unit + 1).isLowSurrogate()
               ? 2
               : 1;
}

qsizetype CodePoints::unitIndex(const QString& text, qsizetype characterIndex)
{
    qsizetype unit = 0;
    // The loop stops at the text's end, so any index past it gives text.size().
    for (qsizetype character = 0; character < characterIndex && unit < text.size(); ++character) {
        unit += widthAt(text, unit);
    }
    return unit;
}

QString CodePoints::at(const QString& text, qsizetype position)
{
    if (position < 1) {
        return QString();
    }
    const qsizetype unit = unitIndex(text, position - 1);
    // Position 1 is unit 0. In "a😀b", position 2 starts at unit 1 and spans two units, and
    // position 3 starts at unit 3.
    return unit < text.size() ? text.mid(unit, widthAt(text, unit)) : QString();
}

qint32 CodePoints::code(const QString& character)
{
    if (character.isEmpty()) {
        return -1;
    }
    if (character.size() == 2 && character.at(0).isHighSurrogate()) {
        return static_cast<qint32>(QChar::surrogateToUcs4(character.at(0), character.at(1)));
    }
    return character.at(0).unicode();
}

qsizetype CodePoints::characterCount(const QString& text, qsizetype units)
{
    units = std::clamp<qsizetype>(units, 0, text.size());
    qsizetype characters = 0;
    for (qsizetype unit = 0; unit < units; ++unit) {
        // A unit is counted unless it is the low half of a pair. So "a😀" gives 2 for 3 units, and
        // also 2 for 2 units, where the pair is cut in the middle.
        if (!(text.at(unit).isLowSurrogate() && unit > 0 && text.at(unit - 1).isHighSurrogate())) {
            ++characters;
        }
    }
    return characters;
}
