/*
 * Checks the alert dialog w_alerte mostly through AlertResponder, which the tests script with
 * answers and read back as a list of recorded calls, one per dialog call. TestShellPorts provides
 * the self-training flag and the refresh count the dialog reads. The tests cover silencing by key,
 * the box's captions, the answer row's geometry, multi-button answers and the nesting of
 * responders. The last test drives a real modal showing with key and mouse events through
 * whileShown.
 */
#include "AlertDialogFixtures.h"
#include "TestClock.h"
#include "TestShellPorts.h"
#include "controls/AlertResponder.h"
#include "controls/w_alerte.h"
#include "platform/Beeper.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Ticks the box of a keyed message, which silences the key.
void silence(class w_alerte& dialog, const QString& clef)
{
    // While this responder lives it answers the dialog's next call, so the message below is not
    // really shown; its one scripted answer ticks the box, which silences clef.
    AlertResponder responder;
    AlertAnswer tick;
    tick.box = true;
    responder.answer(tick);
    // The table's silenced rows ask with "CLÉ" after silencing "clé" here and still expect the key
    // silenced, so keys match whatever their case.
    dialog.message(QStringLiteral("préparation"), clef, 0);
}

// Lists every control of the answer row that is not hidden, in the fixed order three, two, one,
// box, link, as "name@x,ywwidth" separated by spaces, so that one string compares the whole row; a
// lone OK gives "bt_un@375,240w80".
QString rowOf(QWidget& dialog)
{
    QString row;
    for (const char* name : {"bt_trois", "bt_deux", "bt_un", "cb_ne_plus", "lien_un"}) {
        auto* widget = dialog.findChild<QWidget*>(QLatin1String(name));
        // isHidden rather than isVisible: after a scripted answer the dialog is not on screen, so
        // isVisible would be false for every control.
        if (widget && !widget->isHidden()) {
            row += QStringLiteral("%1@%2,%3w%4 ")
                       .arg(QLatin1String(name))
                       .arg(widget->x())
                       .arg(widget->y())
                       .arg(widget->width());
        }
    }
    // Drops the space left after the last entry.
    return row.trimmed();
}
} // namespace

// Each row makes one call on a fresh dialog and checks what the responder recorded, the beeps and
// the result; the rows come in pairs that differ only in self-training.
TEST(AlertDialog, SilencingTable)
{
    enum Operation
    {
        Message,
        OkCancel,
        MultiButtons,
    };
    struct Case
    {
        Operation operation;
        const char* clef;
        bool silenced;
        bool selfTraining;
        bool shown;
        bool boxTicked;
        int beeps;
        const char* result; // "" for message; "true"/"false"; a caption
    };
    const Case cases[] = {
        // No key: always shown, never a box.
        {Message, "", false, false, true, false, 0, ""},
        {Message, "", false, true, true, false, 0, ""},
        {OkCancel, "", false, false, true, false, 0, "false"},
        {OkCancel, "", false, true, true, false, 0, "false"},
        {MultiButtons, "", false, false, true, false, 0, "deux"},
        {MultiButtons, "", false, true, true, false, 0, "deux"},
        // A key not silenced: shown with the box unticked.
        {Message, "clé", false, false, true, false, 0, ""},
        {Message, "clé", false, true, true, false, 0, ""},
        {OkCancel, "clé", false, false, true, false, 0, "false"},
        {OkCancel, "clé", false, true, true, false, 0, "false"},
        {MultiButtons, "clé", false, false, true, false, 0, "deux"},
        {MultiButtons, "clé", false, true, true, false, 0, "deux"},
        // A silenced key: beeps and the default, unless self-training shows the dialog with
        // its box ticked; the multi-button question stays silent in any case.
        {Message, "CLÉ", true, false, false, false, 2, ""},
        {Message, "CLÉ", true, true, true, true, 0, ""},
        {OkCancel, "CLÉ", true, false, false, false, 2, "true"},
        {OkCancel, "CLÉ", true, true, true, true, 0, "false"},
        {MultiButtons, "CLÉ", true, false, false, false, 0, ""},
        {MultiButtons, "CLÉ", true, true, false, false, 0, ""},
    };
    // Made once, before the loop, so every row and the beeps of its silenced calls run while it
    // exists.
    TestClock clock;
    int row = 0;
    for (const Case& c : cases) {
        // Numbers the rows from 0 in the failure output; row 14, for example, is the silenced
        // OK/cancel question without self-training.
        SCOPED_TRACE(row++);
        TestShellPorts shell;
        // The elaborated "class w_alerte" names the type because a function of the same name hides
        // it; w_alerte() alone calls that function.
        class w_alerte dialog;
        if (c.silenced) {
            // Done before selfTraining is set for the row, so the key is silenced with
            // self-training off.
            silence(dialog, QStringLiteral("clé"));
        }
        shell.selfTraining = c.selfTraining;
        const QString clef = QString::fromUtf8(c.clef);
        // Beeper::count runs on across the whole program, so only the difference belongs to this
        // row.
        const qint64 beepsBefore = Beeper::count();

        AlertResponder responder;
        AlertAnswer second;
        // A message has only "OK", its first position; the other operations get their second
        // button, which is why the shown rows expect "false" and "deux".
        second.position = c.operation == Message ? 1 : 2;
        responder.answer(second);
        QString result;
        switch (c.operation) {
        case Message:
            dialog.message(QStringLiteral("texte"), clef, 2);
            break;
        case OkCancel:
            // Silenced rows without self-training expect "true" although the script answers with
            // the second button: the call returns without a showing.
            result = dialog.proposition_ok_annuler(QStringLiteral("texte"), clef, true, 2)
                         ? QStringLiteral("true")
                         : QStringLiteral("false");
            break;
        case MultiButtons:
            // An empty third caption makes a question of two buttons.
            result = dialog.proposition_multi_boutons(QStringLiteral("texte"), QStringLiteral("un"),
                                                      QStringLiteral("deux"), QString(), clef);
            break;
        }
        // Every call is recorded once, shown or not; a responder per row keeps an unused scripted
        // answer out of the next row.
        ASSERT_EQ(responder.calls().size(), 1);
        const AlertCall& call = responder.calls().first();
        EXPECT_EQ(call.shown, c.shown);
        // The box appears only for a shown call that has a key.
        EXPECT_EQ(call.boxShown, c.shown && !clef.isEmpty());
        EXPECT_EQ(call.boxTicked, c.boxTicked);
        EXPECT_EQ(Beeper::count() - beepsBefore, c.beeps);
        EXPECT_EQ(result, QString::fromUtf8(c.result));
    }
}

// Checks which caption the box takes for each operation and that a key silenced in one operation
// silences the others too.
TEST(AlertDialog, BoxCaptionsAndSharedKeys)
{
    TestShellPorts shell;
    class w_alerte dialog;
    auto* box = control<QCheckBox>(dialog, "cb_ne_plus");
    AlertResponder responder;
    AlertAnswer tick;
    tick.box = true;

    // The responder has no script yet, so this call and the next are answered as Return would
    // answer them.
    dialog.message(QStringLiteral("m"), QStringLiteral("7"), 0);
    // Message and OK/cancel mention the self-training exception, since self-training still shows
    // them when silenced.
    EXPECT_EQ(box->text(), QStringLiteral("ne plus afficher (sauf mode autoformation)"));
    dialog.proposition_ok_annuler(QStringLiteral("q"), QStringLiteral("7"), false, 0);
    EXPECT_EQ(box->text(), QStringLiteral("ne plus afficher (sauf mode autoformation)"));
    // The tick is scripted only now, so it goes to the multi-button question, call 2; the
    // multi-button question stays silent even in self-training, hence the caption without the
    // exception.
    responder.answer(tick);
    dialog.proposition_multi_boutons(QStringLiteral("q"), QStringLiteral("a"), QStringLiteral("b"),
                                     QString(), QStringLiteral("Sept"));
    EXPECT_EQ(box->text(), QStringLiteral("ne plus afficher"));

    // Ticked in a multi-button question, the key silences a message too, whatever its case;
    // another key is not touched.
    dialog.message(QStringLiteral("m"), QStringLiteral("SEPT"), 0);
    dialog.message(QStringLiteral("m"), QStringLiteral("7"), 0);
    // Three calls above and two here.
    ASSERT_EQ(responder.calls().size(), 5);
    EXPECT_FALSE(responder.calls().at(3).shown);
    EXPECT_TRUE(responder.calls().at(4).shown);
}

// Shows that unticking the box of a silenced key during self-training lifts the silence, while
// ticking it holds even when the answer is "Annuler".
TEST(AlertDialog, UntickingDuringSelfTrainingShowsTheKeyAgain)
{
    TestShellPorts shell;
    class w_alerte dialog;
    silence(dialog, QStringLiteral("k"));

    shell.selfTraining = true;
    AlertResponder responder;
    AlertAnswer untickAndCancel;
    untickAndCancel.box = false;
    untickAndCancel.caption = QStringLiteral("Annuler");
    // Answers by the caption "Annuler" with the box unticked.
    responder.answer(untickAndCancel);
    EXPECT_FALSE(dialog.proposition_ok_annuler(QStringLiteral("q"), QStringLiteral("k"), true, 0));
    // The key was silenced, so self-training shows the question with its box ticked.
    EXPECT_TRUE(responder.calls().at(0).boxTicked);

    shell.selfTraining = false;
    // Self-training is off now, yet the message is shown: the untick lifted the silence.
    dialog.message(QStringLiteral("m"), QStringLiteral("k"), 0);
    EXPECT_TRUE(responder.calls().at(1).shown);

    // Ticking the box and answering "Annuler" silences the question all the same.
    AlertAnswer tickAndCancel = untickAndCancel;
    // Copies the cancel answer and only ticks the box.
    tickAndCancel.box = true;
    responder.answer(tickAndCancel);
    EXPECT_FALSE(dialog.proposition_ok_annuler(QStringLiteral("q"), QStringLiteral("k"), true, 0));
    // Now silenced with self-training off, the question returns true without a showing, and call 3
    // records it as not shown.
    EXPECT_TRUE(dialog.proposition_ok_annuler(QStringLiteral("q"), QStringLiteral("k"), true, 0));
    EXPECT_FALSE(responder.calls().at(3).shown);
}

// Checks the answer row laid out for each operation, with 16 pixels of margin and spacing and
// buttons at least 80 wide.
TEST(AlertDialog, AnswerRowGeometry)
{
    TestShellPorts shell;
    class w_alerte dialog;
    AlertResponder responder;

    dialog.message(QStringLiteral("m"), QString(), 0);
    // 375 + 80 + 16 = 471, the dialog's width: OK keeps a 16-pixel margin on the right.
    EXPECT_EQ(rowOf(dialog), QStringLiteral("bt_un@375,240w80"));
    EXPECT_EQ(control<QPushButton>(dialog, "bt_un")->text(), QStringLiteral("OK"));
    EXPECT_EQ(dialog.size(), QSize(471, 276));
    // Centred over the main window: 100 + (640 - 471) / 2 = 184.5, truncated to 184.
    EXPECT_EQ(dialog.geometry().topLeft(), QPoint(184, 127));

    // Short captions make buttons of the minimum width, 16 pixels apart.
    dialog.proposition_multi_boutons(QStringLiteral("q"), QStringLiteral("Oui"),
                                     QStringLiteral("Non"), QString(), QString());
    // 279 + 80 + 16 = 375: the second button stands 16 pixels left of OK.
    EXPECT_EQ(rowOf(dialog), QStringLiteral("bt_deux@279,240w80 bt_un@375,240w80"));

    // A caption wider than the minimum widens its button by half its height on each side.
    dialog.proposition_ok_annuler(QStringLiteral("q"), QStringLiteral("k"), false, 0);
    auto* annuler = control<QPushButton>(dialog, "bt_deux");
    auto* box = control<QCheckBox>(dialog, "cb_ne_plus");
    EXPECT_EQ(annuler->text(), QStringLiteral("Annuler"));
    EXPECT_GE(annuler->width(), 80);
    auto* ok = control<QPushButton>(dialog, "bt_un");
    // OK's right edge keeps the 16-pixel margin whatever the width of "Annuler".
    EXPECT_EQ(ok->x() + ok->width(), dialog.width() - 16);
    EXPECT_EQ(annuler->x(), ok->x() - annuler->width() - 16);
    EXPECT_EQ(box->x(), 16);
    EXPECT_EQ(box->y(), 240);
    // The box, at the left margin, keeps at least 16 pixels from the buttons.
    EXPECT_GE(annuler->x() - (box->x() + box->width()), 16);

    dialog.proposition_multi_boutons(QStringLiteral("q"), QStringLiteral("un"),
                                     QStringLiteral("deux"), QStringLiteral("trois"), QString());
    // 183 + 80 + 16 = 279, the same spacing once more.
    EXPECT_EQ(rowOf(dialog),
              QStringLiteral("bt_trois@183,240w80 bt_deux@279,240w80 bt_un@375,240w80"));

    // A blank second caption still makes a button of the minimum width.
    dialog.proposition_multi_boutons(QStringLiteral("q"), QStringLiteral("un"), QString(),
                                     QString(), QString());
    // An empty caption still counts as a second button.
    EXPECT_EQ(rowOf(dialog), QStringLiteral("bt_deux@279,240w80 bt_un@375,240w80"));
}

// Long captions widen every button and the window, with and without a key, and the next call
// brings back the usual width.
TEST(AlertDialog, LongCaptionsWidenTheWindowUntilTheNextCall)
{
    TestShellPorts shell;
    class w_alerte dialog;
    AlertResponder responder;
    const QString longCaption = QStringLiteral("une réponse au libellé vraiment très long");

    for (const bool withKey : {false, true}) {
        SCOPED_TRACE(withKey);
        dialog.proposition_multi_boutons(QStringLiteral("q"), longCaption, longCaption, longCaption,
                                         withKey ? QStringLiteral("k") : QString());
        auto* un = control<QPushButton>(dialog, "bt_un");
        auto* deux = control<QPushButton>(dialog, "bt_deux");
        auto* trois = control<QPushButton>(dialog, "bt_trois");
        auto* box = control<QCheckBox>(dialog, "cb_ne_plus");
        // Buttons wider than 80 cannot fit the 471-pixel window, which therefore grows.
        ASSERT_GT(un->width(), 80);
        EXPECT_GT(dialog.width(), 471);
        EXPECT_EQ(dialog.width() - (un->x() + un->width()), 16);
        EXPECT_EQ(un->x() - (deux->x() + deux->width()), 16);
        EXPECT_EQ(deux->x() - (trois->x() + trois->width()), 16);
        if (withKey) {
            EXPECT_EQ(box->x(), 16);
            EXPECT_EQ(trois->x() - (box->x() + box->width()), 16);
        } else {
            // Without a key, the third button takes the left margin the box would use.
            EXPECT_EQ(trois->x(), 16);
        }
        EXPECT_EQ(un->y(), 240);
        // The widened window is centred over the main window.
        EXPECT_EQ(dialog.geometry().left(), static_cast<int>(100 + (640 - dialog.width()) / 2.0));
    }

    // The widened window does not last: a plain message brings back 471 and the usual row.
    dialog.message(QStringLiteral("m"), QString(), 0);
    EXPECT_EQ(dialog.width(), 471);
    EXPECT_EQ(rowOf(dialog), QStringLiteral("bt_un@375,240w80"));
}

// Checks that a multi-button answer is given as its caption, with the fallbacks when the script is
// spent or names no button.
TEST(AlertDialog, MultiButtonAnswers)
{
    TestShellPorts shell;
    class w_alerte dialog;
    AlertResponder responder;
    const QString un = QStringLiteral("un séparateur décimal");
    const QString deux = QStringLiteral("un séparateur de milliers");
    const QString trois = QStringLiteral("rien");
    auto ask = [&] {
        return dialog.proposition_multi_boutons(QStringLiteral("?"), un, deux, trois, QString());
    };

    // Scripted answers chain and are used in order, one per call.
    responder.answer(trois).answer(deux);
    EXPECT_EQ(ask(), trois);
    EXPECT_EQ(ask(), deux);
    // With no answer left, Return picks the first caption.
    EXPECT_EQ(ask(), un); // the script is spent: Return
    AlertAnswer none;
    none.caption = QStringLiteral("absent");
    // A caption that no button carries ends the showing without an answer.
    responder.answer(none);
    EXPECT_EQ(ask(), trois); // a showing ended without an answer gives the third caption
    EXPECT_EQ(responder.calls().last().answer, QString());
    // The captions are recorded in order of position, first to third.
    EXPECT_EQ(responder.calls().first().captions, (QStringList{un, deux, trois}));
}

// Shows that the innermost responder takes the calls while it lives, and the outer one takes them
// after it ends.
TEST(AlertDialog, ResponderRecordsEveryCallAndNests)
{
    TestClock clock;
    class w_alerte dialog;
    silence(dialog, QStringLiteral("k"));
    AlertResponder outer;
    {
        AlertResponder inner;
        // The key is silenced, so the message is not shown and only beeps its 3 times.
        dialog.message(QStringLiteral("t"), QStringLiteral("k"), 3);
        ASSERT_EQ(inner.calls().size(), 1);
        EXPECT_EQ(inner.calls().first().texte, QStringLiteral("t"));
        EXPECT_EQ(inner.calls().first().clef, QStringLiteral("k"));
        EXPECT_EQ(inner.calls().first().nb_bips, 3);
        EXPECT_EQ(inner.calls().first().captions, QStringList{QStringLiteral("OK")});
        EXPECT_FALSE(inner.calls().first().shown);
        // shownCalls leaves out the calls that were not shown.
        EXPECT_TRUE(inner.shownCalls().isEmpty());
    }
    dialog.message(QStringLiteral("u"), QString(), 0);
    ASSERT_EQ(outer.calls().size(), 1);
    // Unscripted, the outer responder answers with OK, the message's one caption.
    EXPECT_EQ(outer.calls().first().answer, QStringLiteral("OK"));
    // The only beeps in this test are the three of the silenced message, and the clock counts 900
    // ms slept.
    EXPECT_EQ(clock.sleptMilliseconds(), 900);
}

namespace {
// Runs the steps once the dialog is up, modal; see whileShown.
void whileShownModal(class w_alerte& dialog, std::function<void()> steps)
{
    // Checks, before the steps, that the showing is modal and already up.
    whileShown(dialog, [&dialog, steps = std::move(steps)] {
        EXPECT_TRUE(dialog.isVisible() && dialog.isModal());
        steps();
    });
}
} // namespace

// No responder: a real modal showing that only the dialog's buttons and the box can end.
TEST(AlertDialog, RealShowingEndsOnlyThroughItsControls)
{
    TestShellPorts shell;
    class w_alerte dialog;
    auto* un = control<QPushButton>(dialog, "bt_un");
    auto* deux = control<QPushButton>(dialog, "bt_deux");
    auto* box = control<QCheckBox>(dialog, "cb_ne_plus");

    // Escape and a reject do nothing; "Annuler" answers false.
    whileShownModal(dialog, [&] {
        // Escape and reject leave the dialog up; only the click on "Annuler" ends it.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        dialog.reject();
        EXPECT_TRUE(dialog.isVisible());
        // The real showing stands where the scripted ones were laid out.
        EXPECT_EQ(dialog.geometry().topLeft(), QPoint(184, 127));
        QTest::mouseClick(deux, Qt::LeftButton);
    });
    // "Annuler" answers false although true is passed.
    EXPECT_FALSE(dialog.proposition_ok_annuler(QStringLiteral("q"), QString(), true, 0));
    EXPECT_EQ(shell.refreshes, 1);

    // Return presses "OK" whatever button has the focus. "OK" carries the default mark, and
    // no other button takes it as the focus moves.
    whileShownModal(dialog, [&] {
        // Makes the dialog the active window so that focus can move in it.
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(un->isDefault());
        deux->setFocus();
        // Waits for the focus, which may follow only on a later pass of the event loop.
        EXPECT_TRUE(QTest::qWaitFor([&] { return deux->hasFocus(); }));
        EXPECT_FALSE(deux->isDefault());
        EXPECT_TRUE(un->isDefault());
        // Return on the focused "Annuler" still answers "OK", hence true below.
        QTest::keyClick(deux, Qt::Key_Return);
    });
    EXPECT_TRUE(dialog.proposition_ok_annuler(QStringLiteral("q"), QString(), false, 0));

    // The user ticks the box of a keyed message and presses "OK": the key is silenced.
    whileShownModal(dialog, [&] {
        // Clicks 5 pixels from the box's left edge, half way down, where its indicator lies.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QTest::mouseClick(un, Qt::LeftButton);
    });
    // The key is now silenced, so this call returns at once without a showing; the responder then
    // confirms it was not shown.
    dialog.message(QStringLiteral("m"), QStringLiteral("clé"), 0);
    AlertResponder responder;
    dialog.message(QStringLiteral("m"), QStringLiteral("clé"), 0);
    EXPECT_FALSE(responder.calls().first().shown);
}
