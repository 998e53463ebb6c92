#include "support/SettingsXml.h"

#include <QXmlStreamReader>

#include <string_view>

namespace {
bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isXmlCharacter(char32_t code)
{
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// Markup characters become references. Line ends are written as character references, since
// a parser turns a written CR or CRLF into LF; each value then also stays on one line.
QString escaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '\r':
            out += QLatin1String("&#13;");
            break;
        case '\n':
            out += QLatin1String("&#10;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The position just after the first `marker` at or after `from`; the end when there is none.
std::string_view::size_type after(std::string_view text, std::string_view::size_type from,
                                  std::string_view marker)
{
    const auto found = text.find(marker, from);
    return found == std::string_view::npos ? text.size() : found + marker.size();
}

// Whether a start tag holds more attributes than any element of ours, found in one pass over
// the bytes: each "=" outside quoted values counts one attribute. Comments, CDATA sections
// and processing instructions are skipped; a declaration ends the search, since the reader
// refuses the file there, before any element that follows.
bool hasCrowdedElement(const QByteArray& document)
{
    const std::string_view text(document.constData(), static_cast<size_t>(document.size()));
    std::string_view::size_type at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        ++at;
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("!--")) {
            at = after(text, at + 3, "-->");
        } else if (rest.starts_with("![CDATA[")) {
            at = after(text, at + 8, "]]>");
        } else if (rest.starts_with('!')) {
            return false;
        } else if (rest.starts_with('?')) {
            at = after(text, at + 1, "?>");
        } else if (!rest.starts_with('/')) {
            int attributes = 0;
            char quote = 0;
            for (; at < text.size(); ++at) {
                const char c = text[at];
                if (quote != 0) {
                    quote = c == quote ? 0 : quote;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '=' && ++attributes > SettingsXml::maximumAttributes) {
                    return true;
                } else if (c == '>') {
                    break;
                }
            }
        }
    }
    return false;
}

// A test's lower size limit; 0 for none.
qint64 lowerSizeLimit = 0;
} // namespace

qint64 SettingsXml::sizeLimit()
{
    return lowerSizeLimit > 0 ? lowerSizeLimit : maximumSize;
}

void SettingsXml::setSizeLimitForTests(qint64 limit)
{
    lowerSizeLimit = limit;
}

bool SettingsXml::isElementName(const QString& key)
{
    if (key.isEmpty() || !(isAsciiLetter(key.front()) || key.front() == QLatin1Char('_'))) {
        return false;
    }
    for (const QChar c : key) {
        if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != QLatin1Char('_') &&
            c != QLatin1Char('-') && c != QLatin1Char('.')) {
            return false;
        }
    }
    return true;
}

QString SettingsXml::withoutForbiddenCharacters(const QString& text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (!c.isSurrogate() && isXmlCharacter(c.unicode())) {
            out += c;
        }
    }
    return out;
}

QByteArray SettingsXml::write(const QString& rootName, const QList<Entry>& entries)
{
    QString document = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<") + rootName +
                       QStringLiteral(">\n");
    for (const Entry& entry : entries) {
        const QString value = withoutForbiddenCharacters(entry.second);
        if (value.isEmpty() || !isElementName(entry.first)) {
            continue;
        }
        document += QStringLiteral("  <") + entry.first + QLatin1Char('>') + escaped(value) +
                    QStringLiteral("</") + entry.first + QStringLiteral(">\n");
    }
    document += QStringLiteral("</") + rootName + QStringLiteral(">\n");
    return document.toUtf8();
}

SettingsXml::Reading SettingsXml::read(const QByteArray& document, const QString& rootName)
{
    Reading reading;
    if (document.size() > sizeLimit() || hasCrowdedElement(document)) {
        reading.outcome = Outcome::Refused;
        return reading;
    }

    QXmlStreamReader xml(document);
    int depth = 0;        // 1 inside the root, 2 inside an entry's element
    bool foreign = false; // the root has another name: the rest is only checked
    bool empty = false;   // an element without content was met: later entries are dropped
    bool hasContent = false;
    QString key;
    QString value;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            // A declaration could define entities: such a file is not one of ours.
            reading.outcome = Outcome::Refused;
            reading.entries.clear();
            return reading;
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 1) {
                foreign = xml.name().compare(rootName, Qt::CaseInsensitive) != 0;
            } else if (depth == 2) {
                key = xml.name().toString();
                value.clear();
                hasContent = false;
            } else {
                hasContent = true;
            }
            break;
        case QXmlStreamReader::Characters:
            if (depth == 2) {
                value += xml.text();
                hasContent = true;
            }
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            if (depth == 2) {
                hasContent = true;
            }
            break;
        case QXmlStreamReader::EndElement:
            if (depth == 2 && !foreign && !empty) {
                if (hasContent) {
                    reading.entries.append({key, value});
                } else {
                    empty = true;
                }
            }
            --depth;
            break;
        default:
            break;
        }
    }
    if (xml.hasError()) {
        reading.outcome = Outcome::NotXml;
        reading.entries.clear();
    } else if (foreign) {
        reading.outcome = Outcome::ForeignRoot;
        reading.entries.clear();
    } else {
        reading.outcome = empty ? Outcome::EmptyElement : Outcome::Read;
    }
    return reading;
}
