/*
 * Covers the dialog's other showings: a button with a link, two buttons with a link, text and
 * number entry and the wait notice, plus the pointer, selection, keys and copying over a message.
 * Most tests drive a real modal showing through whileShown with events sent as a user would send
 * them; others script answers with AlertResponder. messageLines finds where the message's lines
 * are drawn, and type sends keys to the window so that they reach the control with the focus.
 */
#include "AlertDialogFixtures.h"
#include "InkLines.h"
#include "MouseGestures.h"
#include "TestClock.h"
#include "TestShellPorts.h"
#include "controls/AlertResponder.h"
#include "controls/st_centre.h"
#include "controls/textfield_reel_positif.h"
#include "controls/w_alerte.h"
#include "platform/Beeper.h"
#include "platform/RaisingTextArea.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

namespace {
// Sends a left-button press, move or release at once, with the global position mapped from the
// widget; a release carries no button still held.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint at)
{
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers the event before it returns, so the colour checks right after see its
    // effect.
    QCoreApplication::sendEvent(widget, &event);
}

// The link shows its state through the WindowText colour of its palette.
QColor textColour(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}
} // namespace

// One button and a link: their places, the answer by the link's caption, and a key silenced for
// good.
TEST(AlertVariants, ButtonAndLink)
{
    TestShellPorts shell;
    class w_alerte dialog;
    auto* button = control<QPushButton>(dialog, "bt_un");
    auto* link = control<QLabel>(dialog, "lien_un");
    auto* box = control<QCheckBox>(dialog, "cb_ne_plus");
    AlertResponder responder;

    // Answers by the link's caption.
    responder.answer(QStringLiteral("en savoir plus"));
    EXPECT_EQ(dialog.proposition_bouton_lien(QStringLiteral("t"), QStringLiteral("OK"),
                                             QStringLiteral("en savoir plus"), QString()),
              QStringLiteral("en savoir plus"));
    // The button at the right, the link 16 pixels to its left and as wide as its text.
    EXPECT_EQ(button->geometry(), QRect(375, 240, 80, 20));
    EXPECT_EQ(link->y(), 240);
    // The link ends at 359, 16 pixels left of the button at 375.
    EXPECT_EQ(link->x() + link->width(), 375 - 16);
    EXPECT_GT(link->width(), 38);
    EXPECT_EQ(link->text(), QStringLiteral("en savoir plus"));
    // Without a key the box is neither visible nor merely not yet shown: it is hidden.
    EXPECT_FALSE(box->isVisible() || !box->isHidden());

    // Return gives the button; a key adds the box, and ticking it silences the key for good,
    // also during self-training.
    AlertAnswer tick;
    tick.box = true;
    // The tick has no caption, so the call is answered as Return would answer it, "OK", and the
    // key is silenced.
    responder.answer(tick);
    EXPECT_EQ(dialog.proposition_bouton_lien(QStringLiteral("t"), QStringLiteral("OK"),
                                             QStringLiteral("lien"), QStringLiteral("k")),
              QStringLiteral("OK"));
    EXPECT_EQ(box->text(), QStringLiteral("ne plus afficher"));
    EXPECT_EQ(box->x(), 16);
    shell.selfTraining = true;
    // With self-training on and "K" in another case, the call is still not shown and gives an
    // empty answer: silencing in this variant holds during self-training.
    EXPECT_EQ(dialog.proposition_bouton_lien(QStringLiteral("t"), QStringLiteral("OK"),
                                             QStringLiteral("lien"), QStringLiteral("K")),
              QString());
    EXPECT_FALSE(responder.calls().last().shown);
}

// Two buttons and a link: answers by position, the link's being third.
TEST(AlertVariants, TwoButtonsAndLink)
{
    TestShellPorts shell;
    class w_alerte dialog;
    AlertResponder responder;
    auto ask = [&] {
        return dialog.proposition_2_boutons_lien(QStringLiteral("t"), QStringLiteral("un"),
                                                 QStringLiteral("deux"), QStringLiteral("lien"));
    };
    // Queues positions 1 to 4: the two buttons, the link, and a position with nothing there.
    for (int position = 1; position <= 4; ++position) {
        AlertAnswer answer;
        answer.position = position;
        responder.answer(answer);
    }
    EXPECT_EQ(ask(), QStringLiteral("un"));
    EXPECT_EQ(ask(), QStringLiteral("deux"));
    EXPECT_EQ(ask(), QStringLiteral("lien"));
    EXPECT_EQ(ask(), QString()); // ended without an answer
    auto* deux = control<QPushButton>(dialog, "bt_deux");
    auto* link = control<QLabel>(dialog, "lien_un");
    // With two buttons the link ends 16 pixels left of the second one, at 263.
    EXPECT_EQ(deux->x(), 279);
    EXPECT_EQ(link->x() + link->width(), 279 - 16);
}

// A link chooses only when the release falls on it, its far edges included, and its colour changes
// while it is pressed.
TEST(AlertVariants, LinkCountsOnlyWhenReleasedOverIt)
{
    TestShellPorts shell;
    class w_alerte dialog;
    auto* link = control<QLabel>(dialog, "lien_un");
    QStringList notes;
    whileShown(dialog, [&] {
        const int w = link->width();
        const int h = link->height();
        struct Release
        {
            QPoint at;
            bool chooses;
        };
        // Four releases one pixel past an edge do not choose; (w, h) does, so the counted range
        // runs from 0 to w and from 0 to h inclusive. The choosing release comes last because it
        // ends the showing.
        const Release releases[] = {
            {{-1, 5}, false},    {{5, -1}, false}, {{w + 1, 5}, false},
            {{5, h + 1}, false}, {{w, h}, true}, // the edges count
        };
        for (const Release& release : releases) {
            // Every press is inside the link, at 2,2.
            sendMouse(link, QEvent::MouseButtonPress, QPoint(2, 2));
            if (textColour(link) != QColor(0x780000)) {
                notes.append(QStringLiteral("not dark red while pressed"));
            }
            sendMouse(link, QEvent::MouseButtonRelease, release.at);
            if (textColour(link) != QColor(0x262626)) {
                notes.append(QStringLiteral("colour not back"));
            }
            // A fault when the dialog is still up after a choosing release, or gone after one that
            // should not choose.
            if (dialog.isVisible() == release.chooses) {
                notes.append(
                    QStringLiteral("release at %1,%2").arg(release.at.x()).arg(release.at.y()));
            }
        }
    });
    // The showing ends with the link's caption.
    EXPECT_EQ(dialog.proposition_bouton_lien(QStringLiteral("t"), QStringLiteral("OK"),
                                             QStringLiteral("le lien"), QString()),
              QStringLiteral("le lien"));
    EXPECT_TRUE(notes.isEmpty()) << notes.join(QStringLiteral("; ")).toStdString();
}

// Text entry: the layout for messages of one and two lines, "Annuler" and Return, a scripted
// entry, and the controls put back afterwards.
TEST(AlertVariants, TextEntry)
{
    TestShellPorts shell;
    class w_alerte dialog;
    auto* area = control<RaisingTextArea>(dialog, "ch_texte");
    auto* lower = control<QWidget>(dialog, "st_message_bas");
    auto* centre = control<QWidget>(dialog, "st_message_centre");

    // The layout during the showing, for a message of one and of two lines.
    struct Case
    {
        QString texte;
        QRect lower;
        QRect area;
    };
    // Each extra line, "\r" in the text, adds 13 pixels to the message (26 to 39); the area starts
    // 6 pixels below it (32, 45) and shrinks by as much, so it always ends at 225.
    const Case cases[] = {
        {QStringLiteral("Votre texte :"), {99, 0, 372, 26}, {99, 32, 362, 193}},
        {QStringLiteral("Votre texte\rsur deux lignes :"), {99, 0, 372, 39}, {99, 45, 362, 180}},
    };
    for (const Case& c : cases) {
        QString chaine = QStringLiteral("avant");
        QRect lowerSeen;
        QRect areaSeen;
        bool editable = false;
        whileShown(dialog, [&] {
            lowerSeen = lower->geometry();
            areaSeen = area->geometry();
            editable = !area->isReadOnly() && area->text() == QStringLiteral("avant");
            // Text typed before "Annuler" must not reach chaine.
            area->setText(QStringLiteral("apr\u00E8s\rdeux"));
            control<QPushButton>(dialog, "bt_deux")->click(); // Annuler
        });
        EXPECT_FALSE(dialog.saisie_texte(c.texte, chaine));
        EXPECT_EQ(chaine, QStringLiteral("avant"));
        EXPECT_EQ(lowerSeen, c.lower);
        EXPECT_EQ(areaSeen, c.area);
        EXPECT_TRUE(editable);
    }

    // Return answers "OK" from the text area itself; Shift+Return does not answer.
    {
        QString chaine = QStringLiteral("avant");
        bool shownAfterShiftReturn = false;
        whileShown(dialog, [&] {
            area->setText(QStringLiteral("une ligne"));
            area->moveCursor(QTextCursor::End);
            // Shift+Return does not answer; the dialog is still up right after.
            QTest::keyClick(area, Qt::Key_Return, Qt::ShiftModifier);
            shownAfterShiftReturn = dialog.isVisible();
            // Sets the text again, since Shift+Return may have added a line break.
            area->setText(QStringLiteral("une ligne"));
            // Return in the area answers "OK" with the area's text.
            QTest::keyClick(area, Qt::Key_Return);
        });
        EXPECT_TRUE(dialog.saisie_texte(QStringLiteral("t"), chaine));
        EXPECT_TRUE(shownAfterShiftReturn);
        EXPECT_EQ(chaine, QStringLiteral("une ligne"));
    }

    AlertResponder responder;
    AlertAnswer typed;
    // A scripted entry keeps its "\r" line break.
    typed.entry = QStringLiteral("nouveau\rtexte");
    responder.answer(typed);
    QString chaine = QStringLiteral("ancien");
    EXPECT_TRUE(dialog.saisie_texte(QStringLiteral("t"), chaine));
    EXPECT_EQ(chaine, QStringLiteral("nouveau\rtexte"));

    // Everything is back in place for the next message.
    EXPECT_TRUE(area->isReadOnly());
    EXPECT_EQ(area->y(), 329);
    EXPECT_EQ(lower->y(), 484);
    EXPECT_EQ(lower->height(), 100);
    EXPECT_EQ(centre->geometry(), QRect(99, 0, 372, 226));
}

// Number entry: the starting text, its place and focus, "Annuler", Return, and the controls put
// back afterwards.
TEST(AlertVariants, NumberEntry)
{
    TestShellPorts shell;
    TestClock clock;
    class w_alerte dialog;
    auto* field = control<textfield_reel_positif>(dialog, "ch_nombre");
    auto* lower = control<QWidget>(dialog, "st_message_bas");
    auto* centre = control<QWidget>(dialog, "st_message_centre");

    // The starting text: chaine, else nombre when not 0, else nothing. A number with a
    // fraction does not fit the whole-number field, which beeps and stays empty.
    struct Case
    {
        const char* chaine;
        double nombre;
        const char* shown;
        int beeps;
    };
    // The last row puts 2.5, which the whole-number field refuses with one beep and an empty
    // field.
    const Case cases[] = {
        {"", 0, "", 0},
        {"12", 7, "12", 0},
        {"", 12, "12", 0},
        {"", 2.5, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chaine);
        QString chaine = QString::fromLatin1(c.chaine);
        double nombre = c.nombre;
        QString seen;
        QRect fieldSeen;
        QRect lowerSeen;
        bool ready = false;
        const qint64 beepsBefore = Beeper::count();
        whileShown(dialog, [&] {
            seen = field->text();
            fieldSeen = field->geometry();
            lowerSeen = lower->geometry();
            // Ready to type: editable, focused, with the cursor after the last character.
            ready = !field->isReadOnly() && dialog.focusWidget() == field &&
                    field->cursorPosition() == field->text().size();
            control<QPushButton>(dialog, "bt_deux")->click(); // Annuler leaves both unchanged
        });
        EXPECT_FALSE(dialog.saisie_nombre(QStringLiteral("Combien ?"), nombre, chaine));
        EXPECT_EQ(seen, QString::fromLatin1(c.shown));
        EXPECT_EQ(Beeper::count() - beepsBefore, c.beeps);
        EXPECT_EQ(chaine, QString::fromLatin1(c.chaine));
        EXPECT_EQ(nombre, c.nombre);
        EXPECT_EQ(fieldSeen, QRect(227, 119, 116, 22));
        EXPECT_EQ(lowerSeen, QRect(99, 0, 372, 113));
        EXPECT_TRUE(ready);
    }

    AlertResponder responder;
    QString chaine = QStringLiteral("12");
    double nombre = 0;
    // No script: Return answers "OK" and the text "12" sets nombre to 12.
    EXPECT_TRUE(dialog.saisie_nombre(QStringLiteral("Combien ?"), nombre, chaine)); // Return
    EXPECT_EQ(chaine, QStringLiteral("12"));
    EXPECT_EQ(nombre, 12);

    // Afterwards the field is read-only again at 297, below the dialog.
    EXPECT_TRUE(field->isReadOnly());
    EXPECT_EQ(field->y(), 297);
    EXPECT_EQ(centre->geometry(), QRect(99, 0, 372, 226));
    EXPECT_EQ(lower->y(), 484);
}

// After any showing answered by its second button, entries included, the next message's focus
// starts on "OK", and Tab never reaches the hidden entry controls.
TEST(AlertVariants, AfterAnEntryTheNextShowingFocusesTheFirstAnswer)
{
    TestShellPorts shell;
    class w_alerte dialog;
    auto* un = control<QPushButton>(dialog, "bt_un");
    auto* deux = control<QPushButton>(dialog, "bt_deux");
    auto* area = control<RaisingTextArea>(dialog, "ch_texte");
    auto* field = control<textfield_reel_positif>(dialog, "ch_nombre");
    struct Case
    {
        const char* name;
        std::function<void()> before; // a showing answered with "Annuler"
    };
    const Case cases[] = {
        {"text entry",
         [&] {
             QString chaine;
             dialog.saisie_texte(QStringLiteral("Texte ?"), chaine);
         }},
        {"number entry",
         [&] {
             QString chaine;
             double nombre = 0;
             dialog.saisie_nombre(QStringLiteral("Combien ?"), nombre, chaine);
         }},
        {"question answered by its second button",
         [&] { dialog.proposition_ok_annuler(QStringLiteral("q"), QString(), true, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This first queued run ends the showing that before makes, clicking "Annuler" with the
        // focus on it.
        whileShown(dialog, [&] {
            QApplication::setActiveWindow(&dialog);
            deux->setFocus();
            deux->click();
        });
        c.before();

        QStringList reached; // where the focus goes, first and then by Tab
        // This second one runs during the message below.
        whileShown(dialog, [&] {
            QApplication::setActiveWindow(&dialog);
            for (int tab = 0; tab < 4; ++tab) {
                QWidget* focused = dialog.focusWidget();
                reached.append(focused ? focused->objectName() : QStringLiteral("none"));
                // With nothing focused, the Tab goes to the dialog itself.
                QTest::keyClick(focused ? focused : &dialog, Qt::Key_Tab);
            }
            // Ends the message after four Tabs.
            un->click();
        });
        dialog.message(QStringLiteral("m"), QString(), 0);
        ASSERT_FALSE(reached.isEmpty());
        EXPECT_EQ(reached.first(), QStringLiteral("bt_un"));
        EXPECT_FALSE(reached.contains(area->objectName()) || reached.contains(field->objectName()))
            << reached.join(QLatin1Char(' ')).toStdString();
    }
}

// A number entry in the shared dialog whose text is not a number: the complaint is shown by
// another dialog, and the shared one stays as the entry left it.
TEST(AlertVariants, ComplaintOfTheNumberEntryLeavesTheSharedDialogAlone)
{
    TestShellPorts shell;
    AlertResponder responder;
    // w_alerte() gives the shared dialog; the elaborated "class w_alerte" names the type, which
    // the function's name hides.
    class w_alerte& shared = w_alerte();
    EXPECT_EQ(&w_alerte::availableInstance(), &shared);
    // Whatever an earlier showing left in the shared dialog's message is not the complaint.
    control<st_centre>(shared, "st_message_centre")->Text.clear();

    // A text that is not a number, typed in the shared dialog's own entry: the complaint comes
    // from the second dialog, and the entry goes on with its text back and its answer row.
    AlertAnswer typed;
    // "1 3" is not a number, so the entry brings a complaint, call 1; the entry, call 0, was
    // answered with "OK".
    typed.entry = QStringLiteral("1 3");
    responder.answer(typed);
    QString chaine = QStringLiteral("12");
    double nombre = 0;
    // The script is then spent, so the entry goes on and ends with Return and its text back, "12".
    EXPECT_TRUE(shared.saisie_nombre(QStringLiteral("Combien ?"), nombre, chaine));
    ASSERT_EQ(responder.calls().size(), 2);
    EXPECT_EQ(responder.calls().at(1).operation, AlertOperation::Message);
    EXPECT_EQ(responder.calls().at(0).answer, QStringLiteral("OK"));
    EXPECT_EQ(chaine, QStringLiteral("12"));
    EXPECT_EQ(nombre, 12);
    EXPECT_FALSE(control<QPushButton>(shared, "bt_deux")->isHidden());
    // The shared dialog's message is not the complaint's text.
    EXPECT_NE(control<st_centre>(shared, "st_message_centre")->Text, responder.calls().at(1).texte);
    EXPECT_FALSE(shared.isBusy());
    EXPECT_EQ(&w_alerte::availableInstance(), &shared);
}

namespace {
// A message of several lines, as the text page gives for a character it refuses.
const QString kRefused = QString::fromUtf8(
    "Le caractère «\u00A0¤\u00A0» n'est pas accepté par la prescription souhaitée. Supprimez "
    "le 3e caractère !");

// The lines of the message as they show.
QList<QRect> messageLines(st_centre* canvas)
{
    // The rectangles inkLines finds in a grab of the canvas, measured against its background
    // 0xF2F2F2.
    return inkLines(canvas->grab().toImage(), 0xF2F2F2);
}

// A key typed as the user types it: to the dialog's window, which hands it to the control that
// has the focus.
void type(class w_alerte& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Sent to the QWindow as real input would be, so the dialog hands the key to the control with
    // the focus instead of the test picking one.
    QTest::keyClick(dialog.windowHandle(), key, modifiers);
}
} // namespace

// The pointer is an I-beam over the message's lines and an arrow elsewhere on the canvas.
TEST(AlertVariants, TheIBeamShowsOnlyOverTheMessagesLines)
{
    TestShellPorts shell;
    class w_alerte dialog;
    auto* canvas = control<st_centre>(dialog, "st_message_centre");
    QStringList faults;
    int iBeams = 0;
    int arrows = 0;
    qsizetype lineCount = 0;
    whileShown(dialog, [&] {
        QApplication::setActiveWindow(&dialog);
        const QList<QRect> lines = messageLines(canvas);
        lineCount = lines.size();
        // A grid over the whole message area, and the middle of every line.
        QList<QPoint> points;
        for (int row = 0; row < 9; ++row) {
            for (int column = 0; column < 9; ++column) {
                // The centres of a 9 by 9 grid: with a width of 372, column 0 lies at 372 / 18 =
                // 20.
                points.append(QPoint((2 * column + 1) * canvas->width() / 18,
                                     (2 * row + 1) * canvas->height() / 18));
            }
        }
        for (const QRect& line : lines) {
            points.append(line.center());
        }
        // The pointer moves as the user moves it, from a place off the message.
        QTest::mouseMove(&dialog, QPoint(5, 5));
        for (const QPoint& point : points) {
            QTest::mouseMove(canvas, point);
            const Qt::CursorShape shape = canvas->cursor().shape();
            const auto near = [&](int dx, int dy) {
                return std::any_of(lines.cbegin(), lines.cend(), [&](const QRect& line) {
                    return line.adjusted(-dx, -dy, dx, dy).contains(point);
                });
            };
            // Where the ink is the text; a few pixels around its lines are either.
            if (near(-1, -1)) {
                ++iBeams;
                if (shape != Qt::IBeamCursor) {
                    faults.append(
                        QStringLiteral("arrow on text at %1,%2").arg(point.x()).arg(point.y()));
                }
            } else if (!near(4, 6)) {
                ++arrows;
                if (shape != Qt::ArrowCursor) {
                    faults.append(
                        QStringLiteral("no arrow off text at %1,%2").arg(point.x()).arg(point.y()));
                }
            }
        }
        // Return ends the showing.
        type(dialog, Qt::Key_Return);
    });
    dialog.message(kRefused, QString(), 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("; ")).toStdString();
    EXPECT_GE(lineCount, 2);
    EXPECT_GE(iBeams, lineCount);
    // Of the 81 grid points, more than 60 must fall far from any line.
    EXPECT_GT(arrows, 60);
}

// Every gesture over the message, followed by every key case: the keys still answer as the focused
// button would, and only a drag or a multiple click selects text.
TEST(AlertVariants, TheKeysStillAnswerAfterAClickOrASelectionInTheMessage)
{
    TestShellPorts shell;
    class w_alerte dialog;
    auto* canvas = control<st_centre>(dialog, "st_message_centre");
    enum Gesture
    {
        None,
        Click,
        Drag,
        DoubleClick,
        TripleClick,
    };
    struct Keys
    {
        const char* name;
        QList<QPair<Qt::Key, Qt::KeyboardModifiers>> keys;
        bool ok; // "OK" answers, else "Annuler"
    };
    const Keys keyCases[] = {
        {"Space", {{Qt::Key_Space, Qt::NoModifier}}, true},
        {"Return", {{Qt::Key_Return, Qt::NoModifier}}, true},
        {"keypad Enter", {{Qt::Key_Enter, Qt::KeypadModifier}}, true},
        {"Tab then Space", {{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier}}, false},
    };
    for (const Gesture gesture : {None, Click, Drag, DoubleClick, TripleClick}) {
        for (const Keys& keys : keyCases) {
            SCOPED_TRACE(testing::Message() << "gesture " << gesture << ", " << keys.name);
            bool selected = false;
            whileShown(dialog, [&] {
                QApplication::setActiveWindow(&dialog);
                const QRect line = messageLines(canvas).at(0);
                const QPoint middle = line.center();
                switch (gesture) {
                case None:
                    break;
                case Click:
                    QTest::mouseClick(canvas, Qt::LeftButton, {}, middle);
                    break;
                case Drag:
                    QTest::mousePress(canvas, Qt::LeftButton, {}, line.topLeft());
                    QTest::mouseMove(canvas, middle);
                    QTest::mouseRelease(canvas, Qt::LeftButton, {}, middle);
                    break;
                case DoubleClick:
                    doubleClick(canvas, middle);
                    break;
                case TripleClick:
                    tripleClick(canvas, middle);
                    break;
                }
                selected = !canvas->selectedText().isEmpty();
                // Sent through the window, so they reach the button that has the focus, not the
                // canvas.
                for (const auto& [key, modifiers] : keys.keys) {
                    type(dialog, key, modifiers);
                }
            });
            // The flag passed is the opposite of the expected result, so the result can only come
            // from the keys typed.
            EXPECT_EQ(dialog.proposition_ok_annuler(kRefused, QString(), !keys.ok, 0), keys.ok);
            // A single click selects nothing; a drag, a double click or a triple click does.
            EXPECT_EQ(selected, gesture != None && gesture != Click);
        }
    }
}

// Ctrl+C copies the selection, else the whole message with "\r" turned to "\n"; a new showing
// starts with nothing selected, and during a text entry nothing is copied.
TEST(AlertVariants, CtrlCCopiesTheSelectionElseTheWholeMessage)
{
    TestShellPorts shell;
    class w_alerte dialog;
    auto* canvas = control<st_centre>(dialog, "st_message_centre");
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString folder = QStringLiteral("/home/utilisatrice/.local/share/fonts/Punctavo Medica");
    const QString texte = QString::fromUtf8("Le dossier\u00A0:\r\r  ") + folder +
                          QString::fromUtf8("\r\rne peut pas être ouvert automatiquement.");
    const QString whole = QString(texte).replace(QLatin1Char('\r'), QLatin1Char('\n'));

    // With the focus where the showing puts it, on "OK": Ctrl+C copies the whole message; a
    // triple click on the folder's line and Ctrl+C, the folder alone; Ctrl+A and Ctrl+C, the
    // whole message again. Space then answers.
    QStringList copied;
    clipboard->clear();
    whileShown(dialog, [&] {
        QApplication::setActiveWindow(&dialog);
        type(dialog, Qt::Key_C, Qt::ControlModifier);
        copied.append(clipboard->text());
        const QPoint onFolder = messageLines(canvas).at(1).center();
        tripleClick(canvas, onFolder);
        type(dialog, Qt::Key_C, Qt::ControlModifier);
        copied.append(clipboard->text());
        type(dialog, Qt::Key_A, Qt::ControlModifier);
        type(dialog, Qt::Key_C, Qt::ControlModifier);
        copied.append(clipboard->text());
        // Space presses the focused "OK" and ends the showing.
        type(dialog, Qt::Key_Space);
    });
    dialog.message(texte, QString(), 0);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(copied, (QStringList{whole, folder, whole}));

    // The next showing, even of the same message, starts with nothing selected.
    {
        AlertResponder responder;
        // A scripted showing of the same message, to see that no selection is left over.
        dialog.message(texte, QString(), 0);
        EXPECT_EQ(canvas->selectedText(), QString());
    }

    // During a text entry the message stands elsewhere: Ctrl+C on a button copies nothing.
    clipboard->setText(QStringLiteral("avant"));
    whileShown(dialog, [&] {
        QApplication::setActiveWindow(&dialog);
        control<QPushButton>(dialog, "bt_deux")->setFocus();
        type(dialog, Qt::Key_C, Qt::ControlModifier);
        // Space on "Annuler" ends the entry with false.
        type(dialog, Qt::Key_Space);
    });
    QString chaine;
    EXPECT_FALSE(dialog.saisie_texte(QStringLiteral("Votre texte :"), chaine));
    EXPECT_EQ(clipboard->text(), QStringLiteral("avant"));
}

// The wait notice shows without blocking, not modal and with no answer controls, until the next
// call takes the dialog over.
TEST(AlertVariants, WaitNoticeStaysUpWithoutButtons)
{
    TestShellPorts shell;
    class w_alerte dialog;
    // Returns at once, with the dialog left up.
    dialog.attente(QStringLiteral("Patientez\u2026"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.isModal());
    for (const char* name : {"bt_un", "bt_deux", "bt_trois", "cb_ne_plus", "lien_un"}) {
        EXPECT_TRUE(control<QWidget>(dialog, name)->isHidden()) << name;
    }
    EXPECT_EQ(control<st_centre>(dialog, "st_message_centre")->Text,
              QStringLiteral("Patientez\u2026"));

    // The next call takes the dialog over, modal this time.
    whileShown(dialog, [&] {
        EXPECT_TRUE(dialog.isModal());
        control<QPushButton>(dialog, "bt_un")->click();
    });
    dialog.message(QStringLiteral("Fini"), QString(), 0);
    // Answered with "OK", the dialog is gone; the notice did not come back.
    EXPECT_FALSE(dialog.isVisible());
}
