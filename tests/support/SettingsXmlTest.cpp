/*
 * Checks the settings file codec through a write then a read. Values must come back exactly.
 * Whatever a file cannot hold is dropped or stripped when written. The written bytes have one
 * fixed form. Reading sorts each document into an Outcome together with the entries it could take.
 * Files that are too large, or whose elements carry too many attributes, are refused, and the
 * crowded case is also timed in processor time.
 */
#include "support/SettingsXml.h"

#include "ThreadCpuTime.h"

#include <gtest/gtest.h>

namespace {
using Entries = QList<SettingsXml::Entry>;
// The root element name given to both write and read; read also accepts it in capitals, as the
// "root in capitals" case shows.
const QString root = QStringLiteral("punctavo_medica");

// Wraps a C string as a QByteArray so the table of cases can stay plain text; the "nothing" case
// passes an empty array.
SettingsXml::Reading readText(const char* document)
{
    return SettingsXml::read(QByteArray(document), root);
}
} // namespace

TEST(SettingsXml, EveryValueReadsBackExactly)
{
    // Covers markup characters and the CDATA end marker, every line-end form, a lone CR, DEL,
    // no-break spaces, characters outside the basic plane (surrogate pairs in QString), blank-only
    // values and text that looks like references; entries are compared index by index, so write
    // must keep their order.
    const Entries entries{
        {QStringLiteral("markup"), QStringLiteral("a < b && c > d ]]> \"q\" 'p'")},
        {QStringLiteral("cr"), QStringLiteral("un\rdeux")},
        {QStringLiteral("lf"), QStringLiteral("un\ndeux\n")},
        {QStringLiteral("crlf"), QStringLiteral("\r\nun\r\ndeux\r\n")},
        {QStringLiteral("empty_area"), QStringLiteral("\u007F")},
        {QStringLiteral("nbsp"), QStringLiteral("500\u00A0mg\u00A0!")},
        {QStringLiteral("astral"), QStringLiteral("clef \U0001D11E et \U0001F48A")},
        {QStringLiteral("blanks"), QStringLiteral("   ")},
        {QStringLiteral("tab"), QStringLiteral("\t")},
        {QStringLiteral("line_end"), QStringLiteral("\r")},
        {QStringLiteral("accents"), QStringLiteral("Œdème, ÉTAT, ß, ç, €, …")},
        {QStringLiteral("entity_like"), QStringLiteral("&amp; &#13; &lt;")},
        {QStringLiteral("objectif_cb_ebu_avec"), QStringLiteral("True")},
    };
    const QByteArray document = SettingsXml::write(root, entries);
    const SettingsXml::Reading reading = SettingsXml::read(document, root);
    EXPECT_EQ(reading.outcome, SettingsXml::Outcome::Read);
    // Prints the whole document on failure, since a size mismatch means some entry was lost or
    // split.
    ASSERT_EQ(reading.entries.size(), entries.size()) << document.toStdString();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(reading.entries.at(i), entries.at(i)) << entries.at(i).first.toStdString();
    }
}

TEST(SettingsXml, WhatAFileCannotHoldIsLeftOut)
{
    // Entries with an empty value or with a key that is empty, starts with a digit, or holds a
    // blank or '<' are dropped whole. Control characters, lone surrogates and U+FFFE/U+FFFF are
    // removed from a value and the rest is kept. A value made only of controls ends up empty and
    // is dropped like "empty". Tab, LF and CR are not among the removed controls: the first test
    // shows they survive.
    const Entries entries{
        {QStringLiteral("empty"), QString()},
        {QString(), QStringLiteral("no key")},
        {QStringLiteral("1st"), QStringLiteral("digit first")},
        {QStringLiteral("a b"), QStringLiteral("blank in key")},
        {QStringLiteral("a<b"), QStringLiteral("markup in key")},
        {QStringLiteral("control"), QStringLiteral("a\u0001b\u001Fc\u0000d")},
        {QStringLiteral("only_controls"), QStringLiteral("\u0002\u0003")},
        {QStringLiteral("lone_surrogate"),
         QString(QChar(0xD800)) + QStringLiteral("x") + QString(QChar(0xDC00))},
        {QStringLiteral("non_characters"), QStringLiteral("y\uFFFE\uFFFFz")},
        {QStringLiteral("kept"), QStringLiteral("ok")},
    };
    const SettingsXml::Reading reading = SettingsXml::read(SettingsXml::write(root, entries), root);
    EXPECT_EQ(reading.outcome, SettingsXml::Outcome::Read);
    EXPECT_EQ(reading.entries, (Entries{{QStringLiteral("control"), QStringLiteral("abcd")},
                                        {QStringLiteral("lone_surrogate"), QStringLiteral("x")},
                                        {QStringLiteral("non_characters"), QStringLiteral("yz")},
                                        {QStringLiteral("kept"), QStringLiteral("ok")}}));
}

TEST(SettingsXml, TheDocumentIsUtf8WithOneElementPerValue)
{
    const QByteArray document =
        SettingsXml::write(root, {{QStringLiteral("main_contenu"), QStringLiteral("4")},
                                  {QStringLiteral("unique_ch_entree"), QStringLiteral("é\r")}});
    // Pins the exact bytes: declaration, root, two-space indent, one element per entry, newline
    // after each. The é is written as its UTF-8 pair C3 A9, and the CR as &#13;, because XML
    // reading turns a literal CR into LF and the value would not come back as written.
    EXPECT_EQ(document, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                   "<punctavo_medica>\n"
                                   "  <main_contenu>4</main_contenu>\n"
                                   "  <unique_ch_entree>\xC3\xA9&#13;</unique_ch_entree>\n"
                                   "</punctavo_medica>\n"));
}

TEST(SettingsXml, ReadingTellsOurFilesFromOthers)
{
    using Outcome = SettingsXml::Outcome;
    // One reading case: the name printed on failure, the input, and the outcome and entries
    // expected.
    struct Case
    {
        const char* name;
        const char* document;
        Outcome outcome;
        Entries entries;
    };
    // Blanks inside a value are kept; references and CDATA are decoded; comments and instructions
    // are skipped; a repeated key comes back once per occurrence. Any parse failure gives NotXml
    // with no entries. Any DOCTYPE is Refused, even one without entities. An element with no
    // content gives EmptyElement, keeping the entries read before it but not "c" after it.
    const Case cases[] = {
        {"compact",
         "<punctavo_medica><a>1</a><b>2</b></punctavo_medica>",
         Outcome::Read,
         {{"a", "1"}, {"b", "2"}}},
        {"indented with declaration",
         "<?xml version=\"1.0\"?>\n<punctavo_medica>\n\t<a>1</a>\n  <b>2</b>\n</punctavo_medica>\n",
         Outcome::Read,
         {{"a", "1"}, {"b", "2"}}},
        {"root in capitals",
         "<PUNCTAVO_MEDICA><a>1</a></PUNCTAVO_MEDICA>",
         Outcome::Read,
         {{"a", "1"}}},
        {"blanks kept as written",
         "<punctavo_medica><a> \t </a><b>\n</b></punctavo_medica>",
         Outcome::Read,
         {{"a", " \t "}, {"b", "\n"}}},
        {"references and CDATA",
         "<punctavo_medica><a>&lt;&#x263A;<![CDATA[&]]></a></punctavo_medica>",
         Outcome::Read,
         {{"a", "<\u263A&"}}},
        {"comments and processing instructions skipped",
         "<!-- c --><punctavo_medica><?pi x?><a>1<!-- c --></a></punctavo_medica>",
         Outcome::Read,
         {{"a", "1"}}},
        {"a key given twice comes twice",
         "<punctavo_medica><a>1</a><a>2</a></punctavo_medica>",
         Outcome::Read,
         {{"a", "1"}, {"a", "2"}}},
        {"empty root", "<punctavo_medica/>", Outcome::Read, {}},
        {"foreign root", "<autre_logiciel><a>1</a></autre_logiciel>", Outcome::ForeignRoot, {}},
        {"cut short", "<punctavo_medica><a>1</a><b>2", Outcome::NotXml, {}},
        {"two roots", "<punctavo_medica/><punctavo_medica/>", Outcome::NotXml, {}},
        {"not XML", "objectif_cb_ebu_avec=True", Outcome::NotXml, {}},
        {"nothing", "", Outcome::NotXml, {}},
        {"bad reference", "<punctavo_medica><a>&#1;</a></punctavo_medica>", Outcome::NotXml, {}},
        {"document type",
         "<!DOCTYPE punctavo_medica><punctavo_medica><a>1</a></punctavo_medica>",
         Outcome::Refused,
         {}},
        {"entity definition",
         "<!DOCTYPE punctavo_medica [<!ENTITY x \"xxxxxxxxxx\">]>"
         "<punctavo_medica><a>&x;</a></punctavo_medica>",
         Outcome::Refused,
         {}},
        {"element without content",
         "<punctavo_medica><a>1</a><b/><c>3</c></punctavo_medica>",
         Outcome::EmptyElement,
         {{"a", "1"}}},
    };
    for (const Case& c : cases) {
        const SettingsXml::Reading reading = readText(c.document);
        EXPECT_EQ(reading.outcome, c.outcome) << c.name;
        EXPECT_EQ(reading.entries, c.entries) << c.name;
    }
}

TEST(SettingsXml, AFileLargerThanAnyOfOursIsRefusedUnread)
{
    // The filler alone is maximumSize bytes, so together with the tags the document is larger than
    // maximumSize.
    QByteArray document("<punctavo_medica><a>");
    document.append(QByteArray(SettingsXml::maximumSize, 'x'));
    document.append("</a></punctavo_medica>");
    EXPECT_EQ(SettingsXml::read(document, root).outcome, SettingsXml::Outcome::Refused);
}

TEST(SettingsXml, AnElementCrowdedWithAttributesIsRefusedBeforeItIsParsed)
{
    // Builds count attributes named a0, a1, …, each followed by "=" and the value exactly as
    // given, so callers pass their own quotes: attributes(2, "\"1\"") gives ` a0="1" a1="1"`.
    auto attributes = [](int count, const char* value) {
        QByteArray list;
        for (int i = 0; i < count; ++i) {
            list += " a" + QByteArray::number(i) + "=" + value;
        }
        return list;
    };
    using Outcome = SettingsXml::Outcome;
    struct Case
    {
        const char* name;
        QByteArray document;
        Outcome outcome;
    };
    // The limit is 64 attributes on one element, on an entry or on the root. A '=' or '>' inside a
    // quoted value does not end the tag or add an attribute, and '=' in comments, instructions,
    // text or CDATA is never counted, even 70 times.
    const Case cases[] = {
        {"64 on an entry",
         "<punctavo_medica><a" + attributes(64, "\"1\"") + ">1</a></punctavo_medica>",
         Outcome::Read},
        {"65 on an entry",
         "<punctavo_medica><a" + attributes(65, "\"1\"") + ">1</a></punctavo_medica>",
         Outcome::Refused},
        {"65 on the root",
         "<punctavo_medica" + attributes(65, "'1'") + "><a>1</a></punctavo_medica>",
         Outcome::Refused},
        {"quoted values holding = and >",
         "<punctavo_medica><a" + attributes(64, "\"=>'=\"") + ">1</a></punctavo_medica>",
         Outcome::Read},
        {"= in text, comments, CDATA and instructions",
         "<punctavo_medica><!--" + attributes(70, "1") + "--><?pi" + attributes(70, "1") + "?><a>" +
             attributes(70, "1") + "<![CDATA[" + attributes(70, "1") + "]]></a></punctavo_medica>",
         Outcome::Read},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SettingsXml::read(c.document, root).outcome, c.outcome) << c.name;
    }

    // Reading such a file takes time in proportion to its size, not to the square of its
    // attributes: under a millisecond of processor time, where the XML reader alone takes
    // seconds for this one.
    const QByteArray crowded =
        "<punctavo_medica><a" + attributes(60000, "\"1\"") + ">1</a></punctavo_medica>";
    // Processor time is counted from here, so building the 60000-attribute document above is not
    // part of the measure.
    const ThreadCpuTime work;
    EXPECT_EQ(SettingsXml::read(crowded, root).outcome, Outcome::Refused);
    EXPECT_LT(work.elapsedMilliseconds(), 500);
}
