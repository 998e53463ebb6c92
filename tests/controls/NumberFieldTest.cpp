#include "TestClock.h"
#include "controls/AlertResponder.h"
#include "controls/textfield_reel_positif.h"
#include "platform/Beeper.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
const QString kComplaint = QString::fromUtf8("Ce champ n'accepte qu'un nombre\xC2\xA0!");
}

TEST(NumberField, TypedSequences)
{
    struct Case
    {
        const char* typed;
        int maxIntegers;
        int maxDecimals;
        const char* expected;
        int messages;
        int beeps;
    };
    const Case cases[] = {
        {"123,45", 12, 12, "123,45", 0, 0},
        {"123.45", 12, 12, "123.45", 0, 0},
        {",5", 12, 12, ",5", 0, 0},        // no integer digit, one decimal
        {"12,3,4", 12, 12, "12,34", 1, 0}, // a second separator is refused, typing goes on
        {"1-2", 12, 12, "12", 1, 0},       // a sign
        {"1 2", 12, 12, "12", 1, 0},       // a blank
        {"1a", 12, 12, "1", 1, 0},         // a letter
        {"1+", 12, 12, "1", 1, 0},         // any other character
        {"12,3", 12, 0, "12,", 0, 1},      // no decimal allowed: the digit beeps
        {"1234567890123", 12, 12, "123456789012", 0, 1},
    };
    TestClock clock;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        AlertResponder responder;
        textfield_reel_positif field;
        field.nb_maxi_chiffres_entiers = c.maxIntegers;
        field.nb_maxi_chiffes_decimaux = c.maxDecimals;
        const qint64 beepsBefore = Beeper::count();
        QTest::keyClicks(&field, QString::fromUtf8(c.typed));
        EXPECT_EQ(field.text(), QString::fromUtf8(c.expected));
        EXPECT_EQ(field.cursorPosition(), field.text().size()); // the caret came back too
        EXPECT_EQ(responder.calls().size(), c.messages);
        for (const AlertCall& call : responder.calls()) {
            EXPECT_EQ(call.texte, kComplaint);
            EXPECT_EQ(call.clef, QString());
            EXPECT_EQ(call.nb_bips, 0);
        }
        EXPECT_EQ(Beeper::count() - beepsBefore, c.beeps);
    }
}

TEST(NumberField, ValueAndAcceptedChangesOnly)
{
    AlertResponder responder;
    textfield_reel_positif field;
    QStringList heard;
    QObject::connect(&field, &textfield_saisie::TextChange, [&] { heard.append(field.text()); });

    field.setText(QStringLiteral("123,45"));
    EXPECT_DOUBLE_EQ(field.valeur(), 123.45);
    field.setText(QStringLiteral("1\r2")); // the line end goes first, then the check passes
    EXPECT_EQ(field.text(), QStringLiteral("12"));
    field.setText(QString()); // an empty text is accepted
    EXPECT_DOUBLE_EQ(field.valeur(), 0);
    EXPECT_TRUE(responder.calls().isEmpty());

    field.setText(QStringLiteral("3"));
    field.setText(QString::fromUtf8("3\xC3\xA9")); // a letter beyond ASCII
    EXPECT_EQ(field.text(), QStringLiteral("3"));
    EXPECT_EQ(responder.calls().size(), 1);

    heard.clear();
    field.setText(QStringLiteral("7"));
    field.setText(QStringLiteral("x7"));
    // The refused text never reaches users; the text that comes back does.
    EXPECT_EQ(heard, (QStringList{QStringLiteral("7"), QStringLiteral("7")}));
    EXPECT_EQ(field.text(), QStringLiteral("7"));
}

TEST(NumberField, RefusedPasteBringsBackTheTextAndKeepsTheSavedSelection)
{
    AlertResponder responder;
    textfield_reel_positif field;
    field.setText(QStringLiteral("5"));
    field.setCursorPosition(0);
    QTest::keyClicks(&field, QStringLiteral("4")); // accepted: "45", caret 1
    QGuiApplication::clipboard()->setText(QStringLiteral("1 2"));
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(responder.calls().size(), 1);
    EXPECT_EQ(field.text(), QStringLiteral("45"));
    // The insertion puts the caret after the pasted text, at most at the end.
    EXPECT_EQ(field.cursorPosition(), 2);

    // A refused typing afterwards brings back the selection saved with "45".
    QTest::keyClicks(&field, QStringLiteral("x"));
    EXPECT_EQ(field.text(), QStringLiteral("45"));
    EXPECT_EQ(field.cursorPosition(), 1);
}

TEST(NumberField, EachFieldGoesBackToItsOwnText)
{
    AlertResponder responder;
    textfield_reel_positif first;
    textfield_reel_positif second;
    first.setText(QStringLiteral("11"));
    second.setText(QStringLiteral("22"));
    first.setText(QStringLiteral("1x"));
    EXPECT_EQ(first.text(), QStringLiteral("11"));
    EXPECT_EQ(second.text(), QStringLiteral("22"));
}
