// Braille-font characters of cells, and the character tests shared with the text page.

#include "engine/braille_internal.h"

namespace braille {

namespace {

// The Unicode Braille Patterns block: U+2800 is the blank cell, each raised dot adds its bit.
constexpr char16_t k_braille_patterns = 0x2800;

// Bit of each dot, dots 1 to 6.
constexpr char16_t k_dot_bits[] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20};

// Small letters that have a cell in the French state code besides a to z.
constexpr std::u16string_view k_french_accented_small_letters = u"àâçèéêëîïôùûüœ";
// Capitals that have a cell in the French state code besides A to Z.
constexpr std::u16string_view k_french_accented_capitals = u"ÀÂÇÈÉÊËÎÏÔÙÛÜŒ";

QChar braille_character(QStringView cell)
{
    char16_t dots = 0;
    for (const QChar character : cell) {
        const char16_t unit = character.unicode();
        if (unit >= u'1' && unit <= u'6') {
            dots |= k_dot_bits[unit - u'1']; // a repeated dot is raised once
        }
    }
    return QChar(static_cast<char16_t>(k_braille_patterns + dots));
}

} // namespace

QString matrice_to_unicode(const QString& matrice)
{
    return QString(braille_character(matrice));
}

QString matrice_to_braille(const QStringList& matrices)
{
    QString text;
    text.reserve(matrices.size());
    for (const QString& cell : matrices) {
        if (cell.isEmpty()) {
            continue; // no cell, nothing to show
        }
        const QChar first = cell.front();
        if (first == u'\t' || first == u'\r') {
            text += cell;
        } else {
            text += braille_character(cell);
        }
    }
    return text;
}

bool is_chiffre(qint32 code)
{
    return code >= '0' && code <= '9';
}

bool is_minuscule_france(qint32 code)
{
    return (code >= 'a' && code <= 'z') || detail::is_in(k_french_accented_small_letters, code);
}

namespace detail {

bool is_majuscule_france(qint32 code)
{
    return (code >= 'A' && code <= 'Z') || is_in(k_french_accented_capitals, code);
}

bool is_lettre_france(qint32 code)
{
    return is_minuscule_france(code) || is_majuscule_france(code);
}

} // namespace detail

} // namespace braille
