/*
 * Checks the conversion of raised-dot lists to Unicode Braille characters and of cell lists to
 * Braille text, along with the digit test and the small French letter test.
 */
#include "EngineTestSupport.h"
#include "engine/braille.h"

#include <gtest/gtest.h>

using namespace braille;

TEST(BrailleFont, CellToCharacter)
{
    struct Case
    {
        const char* cell;
        char16_t character;
    };
    // Each dot n sets bit n-1 above U+2800: 1245 sets bits 0, 1, 3 and 4, giving 0x2800+0x1B. "0"
    // and the empty cell both give the blank pattern U+2800.
    const Case cases[] = {
        {"0", 0x2800},
        {"1", 0x2801},
        {"1245", 0x281B},
        {"3456", 0x283C},
        {"123456", 0x283F},
        {"6", 0x2820},
        {"", 0x2800},
        // Dots are raised, not added: a repeated dot counts once.
        {"11", 0x2801},
        {"1116", 0x2821},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(matrice_to_unicode(text(c.cell)), QString(QChar(c.character))) << c.cell;
    }
}

TEST(BrailleFont, CellListToText)
{
    struct Case
    {
        QStringList cells;
        QString braille;
    };
    // Tab and carriage return pass through between cells unchanged. An empty list gives an empty
    // string.
    const Case cases[] = {
        {{}, QString()},
        {{"1", "0", "\r", "12"}, QString::fromUtf16(u"\u2801\u2800\r\u2803")},
        {{"\t", "3456"}, QString::fromUtf16(u"\t\u283C")},
        // An element without a cell shows nothing rather than failing.
        {{"1", "", "12"}, QString::fromUtf16(u"\u2801\u2803")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(matrice_to_braille(c.cells), c.braille) << c.cells.join(u' ').toStdString();
    }
}

TEST(BrailleFont, CharacterTests)
{
    // Every code below U+2200 is scanned, so letters, accented letters and punctuation must all be
    // rejected as digits.
    for (char32_t code = 0; code < 0x2200; ++code) {
        EXPECT_EQ(is_chiffre(static_cast<qint32>(code)), code >= U'0' && code <= U'9');
    }
    for (const char* small_letter :
         {"a", "z", "à", "â", "ç", "è", "é", "ê", "ë", "î", "ï", "ô", "ù", "û", "ü", "œ"}) {
        EXPECT_TRUE(is_minuscule_france(text(small_letter).at(0).unicode())) << small_letter;
    }
    for (const char* other : {"A", "Œ", "É", "á", "æ", "ö", "ÿ", "1", "µ", "'"}) {
        EXPECT_FALSE(is_minuscule_france(text(other).at(0).unicode())) << other;
    }
}
