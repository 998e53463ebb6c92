// The separator questions: a comma, blank or point between digits may be a plain sign or a
// number separator, and the user settles which. The French state code also drops the blanks
// inside punctuation and reads ’ between two letters as the apostrophe.

#include "engine/braille_internal.h"
#include "support/bibliotheque_v2.h"

#include <array>
#include <vector>

namespace braille {

namespace {

constexpr qint32 k_unchanged = -1;

// One question: how it names the separator, its answers (also the captions of the buttons,
// "" for no third button) and the separator code that each answer gives.
struct SeparatorQuestion
{
    std::u16string_view designation;
    std::array<std::u16string_view, 3> answers;
    std::array<qint32, 3> codes;
};

constexpr SeparatorQuestion k_comma_question = {
    u"la virgule ",
    {u"une virgule", u"un séparateur de millier", u"un séparateur décimal"},
    {k_unchanged, detail::k_thousands_separator, detail::k_decimal_separator}};

constexpr SeparatorQuestion k_thousands_question = {
    u"l'espace ",
    {u"un séparateur de millier", u"un espace", u""},
    {detail::k_thousands_separator, k_unchanged, k_unchanged}};

constexpr SeparatorQuestion k_digit_group_question = {
    u"l'espace ",
    {u"un séparateur de chiffres", u"un espace", u""},
    {detail::k_thousands_separator, k_unchanged, k_unchanged}};

constexpr SeparatorQuestion k_point_question = {
    u"le point ",
    {u"un séparateur décimal", u"un point", u""},
    {detail::k_decimal_separator, k_unchanged, k_unchanged}};

// What the backward scan has seen after one kind of separator, from the entry visited towards
// the end of the text: "X" a digit, "_" the separator or the place just after a run of digits.
// The tests compare only its first characters, so only those are kept, with its length.
class Pattern
{
public:
    bool isEmpty() const { return m_length == 0; }
    qsizetype length() const { return m_length; }
    void clear()
    {
        m_head.clear();
        m_length = 0;
    }
    void prepend(char16_t mark)
    {
        m_head.prepend(QChar(mark));
        if (m_head.size() > k_kept) {
            m_head.chop(1);
        }
        ++m_length;
    }
    bool startsWith(std::u16string_view marks) const
    {
        return QStringView(m_head).startsWith(
            QStringView(marks.data(), static_cast<qsizetype>(marks.size())));
    }

private:
    static constexpr qsizetype k_kept = 6;
    QString m_head;
    qsizetype m_length = 0;
};

// A question to put about the entry after a digit, with the pattern that called for it.
struct Question
{
    const SeparatorQuestion* question = nullptr;
    const Pattern* pattern = nullptr;
};

// The three patterns of the scan: after a comma, after a blank, after a point.
class SeparatorPatterns
{
public:
    void clear()
    {
        m_comma.clear();
        m_blank.clear();
        m_point.clear();
    }
    void onComma()
    {
        m_comma.prepend(u'_');
        m_blank.clear();
        m_point.clear();
    }
    void onPoint()
    {
        m_point.prepend(u'_');
        m_blank.clear();
        m_comma.clear();
    }
    // A blank ends the comma and point patterns; whether it goes on the blank pattern is the
    // caller's choice (the French clean-up drops some blanks).
    void onBlankSeen()
    {
        m_comma.clear();
        m_point.clear();
    }
    void onBlankKept() { m_blank.prepend(u'_'); }
    void onBlankDropped() { m_blank.clear(); }

    // A digit: each pattern grows, then the first matching rule names the question to put
    // about the entry after the digit. digit_groups adds the French question that offers a
    // blank between digits as a digit separator.
    Question onDigit(bool digit_groups)
    {
        for (Pattern* pattern : {&m_comma, &m_blank, &m_point}) {
            if (pattern->isEmpty()) {
                pattern->prepend(u'_');
            }
            pattern->prepend(u'X');
        }
        if (m_comma.startsWith(u"X_XXX_")) {
            return {&k_comma_question, &m_comma};
        }
        if (m_blank.startsWith(u"X_XXX_")) {
            return {&k_thousands_question, &m_blank};
        }
        if (digit_groups && m_blank.startsWith(u"X_X")) {
            return {&k_digit_group_question, &m_blank};
        }
        if (m_point.startsWith(u"X_X")) {
            return {&k_point_question, &m_point};
        }
        return {};
    }

private:
    Pattern m_comma;
    Pattern m_blank;
    Pattern m_point;
};

bool is_digit(qint32 code)
{
    return code >= '0' && code <= '9';
}

bool is_blank(qint32 code)
{
    return detail::is_in(detail::k_blanks, code);
}

// Puts the question about the separator after the digit at `digit`, and settles the separator
// when the answer says so. An answer that is none of the question's (a question closed without
// one among them) leaves the separator as typed.
void put_question(qsizetype digit, const Question& found)
{
    const SeparatorQuestion& question = *found.question;
    const QString answer1 = detail::literal(question.answers[0]);
    const QString answer2 = detail::literal(question.answers[1]);
    const QString answer3 = detail::literal(question.answers[2]);
    // Every pattern ends with "_", which stands for the place after the number: the excerpt
    // stops just before it.
    const QString text = detail::compose_question(
        static_cast<qint32>(digit), 2, static_cast<qint32>(found.pattern->length() - 2),
        detail::literal(question.designation), answer1, answer2, answer3);
    const qsizetype separator = digit + 1;
    const qint32 position = t_modification().at(separator);
    const QString answer = detail::ask(text, answer1, answer2, answer3, position, position);
    if (answer.isEmpty()) {
        return;
    }
    for (qsizetype k = 0; k < 3; ++k) {
        if (question.codes[k] != k_unchanged && answer == detail::literal(question.answers[k])) {
            t_unicode()[separator] = question.codes[k];
            t_sortie()[separator] = detail::separator_cell(question.codes[k]);
            return;
        }
    }
}

// The French state code's punctuation: blanks go before a closing sign and directly after an
// opening sign. A straight double quote opens when it starts the text or follows a blank, a
// tab or a line break, and closes otherwise, so that the blanks between quoted words and their
// neighbours stay.
constexpr std::u16string_view k_closing_signs = u"!\"),.:;?]»’”…";
constexpr std::u16string_view k_opening_signs = u"\"([«‘“";
constexpr std::u16string_view k_before_opening_quote = u" \u00A0\t\r";

bool quote_opens(qsizetype index)
{
    return index == 0 || detail::is_in(k_before_opening_quote, t_unicode().at(index - 1));
}

bool closes(qsizetype index)
{
    const qint32 code = t_unicode().at(index);
    if (code == '"') {
        return !quote_opens(index);
    }
    return detail::is_in(k_closing_signs, code);
}

bool opens(qsizetype index)
{
    const qint32 code = t_unicode().at(index);
    if (code == '"') {
        return quote_opens(index);
    }
    return detail::is_in(k_opening_signs, code);
}

// ’ between two letters is the apostrophe of an elision (l’eau), typed by word processors for
// ': it takes the apostrophe's code and cell, so that it ends its word as ' does. Anywhere
// else it stays the closing quotation mark.
constexpr char16_t k_typographic_apostrophe = u'\u2019';
constexpr char16_t k_apostrophe = u'\'';

bool is_elision_apostrophe(qsizetype index)
{
    const QList<qint32>& unicode = t_unicode();
    return unicode.at(index) == k_typographic_apostrophe && index > 0 &&
           index + 1 < unicode.size() && detail::is_lettre_france(unicode.at(index - 1)) &&
           detail::is_lettre_france(unicode.at(index + 1));
}

void settle_apostrophe(qint32 prescription, qsizetype index)
{
    t_unicode()[index] = k_apostrophe;
    t_sortie()[index] = unicode_to_matrice(prescription, k_apostrophe);
}

// Rebuilds the four arrays without the dropped entries.
void rebuild_arrays(const std::vector<bool>& dropped)
{
    QStringList& entree = t_entree();
    QList<qint32>& modification = t_modification();
    QList<qint32>& unicode = t_unicode();
    QStringList& sortie = t_sortie();
    QStringList new_entree;
    QList<qint32> new_modification;
    QList<qint32> new_unicode;
    QStringList new_sortie;
    new_entree.reserve(entree.size());
    new_modification.reserve(entree.size());
    new_unicode.reserve(entree.size());
    new_sortie.reserve(entree.size());
    for (qsizetype i = 0; i < entree.size(); ++i) {
        if (dropped[i]) {
            continue;
        }
        new_entree.append(entree.at(i));
        new_modification.append(modification.at(i));
        new_unicode.append(unicode.at(i));
        new_sortie.append(sortie.at(i));
    }
    entree = std::move(new_entree);
    modification = std::move(new_modification);
    unicode = std::move(new_unicode);
    sortie = std::move(new_sortie);
}

} // namespace

namespace detail {

QString compose_question(qint32 indice, qint32 decalage, qint32 last_offset,
                         const QString& designation, const QString& answer1, const QString& answer2,
                         const QString& answer3)
{
    const QStringList& entree = t_entree();
    const qsizetype last = entree.size() - 1;
    qsizetype offset = last_offset;
    if (indice + offset > last) {
        offset = last - indice;
    }

    QString text =
        QStringLiteral(u"Doit-on considérer ") + designation + QStringLiteral(u"«\u00A0");
    if (indice > 0) {
        text += u'…';
    }
    for (qsizetype j = indice; j <= indice + offset; ++j) {
        if (j >= 0 && j <= last) {
            text += entree.at(j);
        }
    }
    if (indice + offset + 1 >= 0 && indice + offset + 1 <= last) {
        text += u'…';
    }
    text += QStringLiteral(u"\u00A0»");

    // The position counts the characters as typed, also after a ligature spelled as letters.
    const qsizetype separator = qsizetype(indice) + decalage - 1;
    const QList<qint32>& modification = t_modification();
    const qint32 position = separator >= 0 && separator < modification.size()
                                ? modification.at(separator) + 1
                                : indice + decalage;
    text += QStringLiteral(u", situé en ") +
            bibliotheque_v2::format_rang(position, QStringLiteral("fr")) +
            QStringLiteral(u" position dans l'information à coder, ") + QStringLiteral(u" comme ") +
            answer1;
    if (answer3.isEmpty()) {
        text += QStringLiteral(" ou ") + answer2 + QStringLiteral(" ?");
    } else {
        text += QStringLiteral(", ") + answer2 + QStringLiteral(" ou ") + answer3 +
                QStringLiteral(" ?");
    }
    return text;
}

void ask_separators_ebu_ecma(qint32 /*prescription*/)
{
    const QList<qint32>& unicode = t_unicode();
    SeparatorPatterns patterns;
    for (qsizetype n = unicode.size() - 1; n >= 0; --n) {
        const qint32 code = unicode.at(n);
        if (is_blank(code)) {
            patterns.onBlankSeen();
            patterns.onBlankKept();
        } else if (code == ',') {
            patterns.onComma();
        } else if (code == '.') {
            patterns.onPoint();
        } else if (is_digit(code)) {
            if (const Question found = patterns.onDigit(false); found.question) {
                put_question(n, found);
            }
        } else {
            patterns.clear();
        }
    }
}

void ask_separators_france(qint32 prescription)
{
    const qsizetype count = t_unicode().size();
    // Entries are dropped only once the scan is over; every drop lies after the entry visited,
    // and every pattern restarts after one, so the entries the questions show and name are the
    // same as if the blanks had been dropped at once.
    std::vector<bool> dropped(static_cast<size_t>(count), false);

    // The entry after the one visited, as the clean-up sees it: a dropped blank does not count.
    struct Next
    {
        qsizetype index = -1;
        bool is_blank = false;
        bool closes = false;
    } next;
    const auto becomes_next = [&next](qsizetype n) {
        next.index = n;
        next.is_blank = is_blank(t_unicode().at(n));
        next.closes = closes(n);
    };

    SeparatorPatterns patterns;
    for (qsizetype n = count - 1; n >= 0; --n) {
        const qint32 code = t_unicode().at(n);
        if (is_blank(code)) {
            patterns.onBlankSeen();
            if (next.closes) {
                patterns.onBlankDropped();
                dropped[n] = true;
                continue; // every blank of a row before a closing sign goes
            }
            patterns.onBlankKept();
        } else if (opens(n)) {
            patterns.clear();
            if (next.is_blank) {
                dropped[next.index] = true;
            }
        } else if (code == ',') {
            patterns.onComma();
        } else if (code == '.') {
            patterns.onPoint();
        } else if (is_digit(code)) {
            if (const Question found = patterns.onDigit(true); found.question) {
                put_question(n, found);
            }
        } else {
            if (is_elision_apostrophe(n)) {
                // Between two letters: no blank stands next to it for the clean-up to drop.
                settle_apostrophe(prescription, n);
            }
            patterns.clear();
        }
        becomes_next(n);
    }
    rebuild_arrays(dropped);
}

} // namespace detail

QString forme_question(qint32 indice, qint32 decalage, const QString& motif,
                       const QString& designation, const QString& reponse1, const QString& reponse2,
                       const QString& reponse3)
{
    const qsizetype last_offset = motif.endsWith(u'_') ? motif.size() - 2 : motif.size() - 1;
    return detail::compose_question(indice, decalage, static_cast<qint32>(last_offset), designation,
                                    reponse1, reponse2, reponse3);
}

} // namespace braille
