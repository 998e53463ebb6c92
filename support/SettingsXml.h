#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The XML layout shared by the preferences, state and objective files: a root element named
// after the product, holding one element per value, named by the value's key and holding the
// value as text. Files come from outside too (a state file received by mail, a dropped file),
// so reading refuses anything that is not plainly such a document.
class SettingsXml
{
public:
    using Entry = QPair<QString, QString>;

    // Larger files are not settings files of ours: the reader refuses them unread, and the
    // program never writes one, so that whatever it writes it can read back. Far above any
    // text a person types.
    static constexpr qint64 maximumSize = 64 * 1024 * 1024;
    // The size limit in force: maximumSize, unless a test lowered it (0 restores it).
    static qint64 sizeLimit();
    static void setSizeLimitForTests(qint64 limit);
    // Our elements have no attributes at all: an element with more than this many marks a
    // file that is not ours, and is refused before the XML reader, whose time grows with the
    // square of an element's attributes, reads it.
    static constexpr int maximumAttributes = 64;

    // The document in UTF-8. Entries with an empty key or value are left out, and so are keys
    // that cannot name an element; characters that XML 1.0 cannot hold are left out of the
    // values. Every other character reads back exactly, line ends and blanks included.
    static QByteArray write(const QString& rootName, const QList<Entry>& entries);

    enum class Outcome
    {
        Read,         // a document of ours: every entry is there
        NotXml,       // not well-formed, or cut short
        Refused,      // a document type declaration, too large, or an element crowded
                      // with attributes
        ForeignRoot,  // well-formed, but its root element has another name
        EmptyElement, // an element without any content: the entries before it are there
    };

    struct Reading
    {
        Outcome outcome = Outcome::NotXml;
        QList<Entry> entries; // in document order, a key given twice appears twice
    };

    // The root's name is compared without regard to letter case. Each entry's value is the
    // text written directly in its element, whitespace included.
    static Reading read(const QByteArray& document, const QString& rootName);

    // Whether a key can name an element: an ASCII letter or "_" first, then letters, digits,
    // "_", "-" or ".".
    static bool isElementName(const QString& key);
    // The text without the characters that XML 1.0 cannot hold (control characters other than
    // tab and line ends, unpaired surrogates, U+FFFE and U+FFFF).
    static QString withoutForbiddenCharacters(const QString& text);
};
