#include "AlertDialogFixtures.h"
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
#include <gtest/gtest.h>

namespace {
void sendMouse(QWidget* widget, QEvent::Type type, QPoint at)
{
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

QColor textColour(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}
} // namespace

TEST(AlertVariants, ButtonAndLink)
{
    TestShellPorts shell;
    class w_alerte dialog;
    auto* button = control<QPushButton>(dialog, "bt_un");
    auto* link = control<QLabel>(dialog, "lien_un");
    auto* box = control<QCheckBox>(dialog, "cb_ne_plus");
    AlertResponder responder;

    responder.answer(QStringLiteral("en savoir plus"));
    EXPECT_EQ(dialog.proposition_bouton_lien(QStringLiteral("t"), QStringLiteral("OK"),
                                             QStringLiteral("en savoir plus"), QString()),
              QStringLiteral("en savoir plus"));
    // The button at the right, the link 16 pixels to its left and as wide as its text.
    EXPECT_EQ(button->geometry(), QRect(375, 240, 80, 20));
    EXPECT_EQ(link->y(), 240);
    EXPECT_EQ(link->x() + link->width(), 375 - 16);
    EXPECT_GT(link->width(), 38);
    EXPECT_EQ(link->text(), QStringLiteral("en savoir plus"));
    EXPECT_FALSE(box->isVisible() || !box->isHidden());

    // Return gives the button; a key adds the box, and ticking it silences the key for good,
    // also during self-training.
    AlertAnswer tick;
    tick.box = true;
    responder.answer(tick);
    EXPECT_EQ(dialog.proposition_bouton_lien(QStringLiteral("t"), QStringLiteral("OK"),
                                             QStringLiteral("lien"), QStringLiteral("k")),
              QStringLiteral("OK"));
    EXPECT_EQ(box->text(), QStringLiteral("ne plus afficher"));
    EXPECT_EQ(box->x(), 16);
    shell.selfTraining = true;
    EXPECT_EQ(dialog.proposition_bouton_lien(QStringLiteral("t"), QStringLiteral("OK"),
                                             QStringLiteral("lien"), QStringLiteral("K")),
              QString());
    EXPECT_FALSE(responder.calls().last().shown);
}

TEST(AlertVariants, TwoButtonsAndLink)
{
    TestShellPorts shell;
    class w_alerte dialog;
    AlertResponder responder;
    auto ask = [&] {
        return dialog.proposition_2_boutons_lien(QStringLiteral("t"), QStringLiteral("un"),
                                                 QStringLiteral("deux"), QStringLiteral("lien"));
    };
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
    EXPECT_EQ(deux->x(), 279);
    EXPECT_EQ(link->x() + link->width(), 279 - 16);
}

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
        const Release releases[] = {
            {{-1, 5}, false},    {{5, -1}, false}, {{w + 1, 5}, false},
            {{5, h + 1}, false}, {{w, h}, true}, // the edges count
        };
        for (const Release& release : releases) {
            sendMouse(link, QEvent::MouseButtonPress, QPoint(2, 2));
            if (textColour(link) != QColor(0x780000)) {
                notes.append(QStringLiteral("not dark red while pressed"));
            }
            sendMouse(link, QEvent::MouseButtonRelease, release.at);
            if (textColour(link) != QColor(0x262626)) {
                notes.append(QStringLiteral("colour not back"));
            }
            if (dialog.isVisible() == release.chooses) {
                notes.append(
                    QStringLiteral("release at %1,%2").arg(release.at.x()).arg(release.at.y()));
            }
        }
    });
    EXPECT_EQ(dialog.proposition_bouton_lien(QStringLiteral("t"), QStringLiteral("OK"),
                                             QStringLiteral("le lien"), QString()),
              QStringLiteral("le lien"));
    EXPECT_TRUE(notes.isEmpty()) << notes.join(QStringLiteral("; ")).toStdString();
}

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
            QTest::keyClick(area, Qt::Key_Return, Qt::ShiftModifier);
            shownAfterShiftReturn = dialog.isVisible();
            area->setText(QStringLiteral("une ligne"));
            QTest::keyClick(area, Qt::Key_Return);
        });
        EXPECT_TRUE(dialog.saisie_texte(QStringLiteral("t"), chaine));
        EXPECT_TRUE(shownAfterShiftReturn);
        EXPECT_EQ(chaine, QStringLiteral("une ligne"));
    }

    AlertResponder responder;
    AlertAnswer typed;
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
    EXPECT_TRUE(dialog.saisie_nombre(QStringLiteral("Combien ?"), nombre, chaine)); // Return
    EXPECT_EQ(chaine, QStringLiteral("12"));
    EXPECT_EQ(nombre, 12);

    EXPECT_TRUE(field->isReadOnly());
    EXPECT_EQ(field->y(), 297);
    EXPECT_EQ(centre->geometry(), QRect(99, 0, 372, 226));
    EXPECT_EQ(lower->y(), 484);
}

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
        whileShown(dialog, [&] {
            QApplication::setActiveWindow(&dialog);
            deux->setFocus();
            deux->click();
        });
        c.before();

        QStringList reached; // where the focus goes, first and then by Tab
        whileShown(dialog, [&] {
            QApplication::setActiveWindow(&dialog);
            for (int tab = 0; tab < 4; ++tab) {
                QWidget* focused = dialog.focusWidget();
                reached.append(focused ? focused->objectName() : QStringLiteral("none"));
                QTest::keyClick(focused ? focused : &dialog, Qt::Key_Tab);
            }
            un->click();
        });
        dialog.message(QStringLiteral("m"), QString(), 0);
        ASSERT_FALSE(reached.isEmpty());
        EXPECT_EQ(reached.first(), QStringLiteral("bt_un"));
        EXPECT_FALSE(reached.contains(area->objectName()) || reached.contains(field->objectName()))
            << reached.join(QLatin1Char(' ')).toStdString();
    }
}

TEST(AlertVariants, ComplaintOfTheNumberEntryLeavesTheSharedDialogAlone)
{
    TestShellPorts shell;
    AlertResponder responder;
    class w_alerte& shared = w_alerte();
    EXPECT_EQ(&w_alerte::availableInstance(), &shared);

    // A text that is not a number, typed in the shared dialog's own entry: the complaint comes
    // from the second dialog, and the entry goes on with its text back and its answer row.
    AlertAnswer typed;
    typed.entry = QStringLiteral("1 3");
    responder.answer(typed);
    QString chaine = QStringLiteral("12");
    double nombre = 0;
    EXPECT_TRUE(shared.saisie_nombre(QStringLiteral("Combien ?"), nombre, chaine));
    ASSERT_EQ(responder.calls().size(), 2);
    EXPECT_EQ(responder.calls().at(1).operation, AlertOperation::Message);
    EXPECT_EQ(responder.calls().at(0).answer, QStringLiteral("OK"));
    EXPECT_EQ(chaine, QStringLiteral("12"));
    EXPECT_EQ(nombre, 12);
    EXPECT_FALSE(control<QPushButton>(shared, "bt_deux")->isHidden());
    EXPECT_NE(control<st_centre>(shared, "st_message_centre")->Text, responder.calls().at(1).texte);
    EXPECT_FALSE(shared.isBusy());
    EXPECT_EQ(&w_alerte::availableInstance(), &shared);
}

TEST(AlertVariants, TheMessageCanBeCopiedAndReturnStillAnswers)
{
    TestShellPorts shell;
    class w_alerte dialog;
    auto* canvas = control<st_centre>(dialog, "st_message_centre");
    const QString texte = QString::fromUtf8("La page\u00A0:\r\r  http://127.0.0.1:9/a.html\r\rne "
                                            "peut pas être ouverte automatiquement.");
    QGuiApplication::clipboard()->clear();
    // A click puts the keys on the message: Ctrl+A and Ctrl+C copy it, and Return goes on
    // to the dialog, which it answers as always.
    whileShown(dialog, [&] {
        QApplication::setActiveWindow(&dialog);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, canvas->rect().center());
        EXPECT_TRUE(QTest::qWaitFor([&] { return canvas->hasFocus(); }));
        for (const auto& [key, modifiers] :
             {std::pair(Qt::Key_A, Qt::ControlModifier), std::pair(Qt::Key_C, Qt::ControlModifier),
              std::pair(Qt::Key_Return, Qt::NoModifier)}) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        }
    });
    dialog.message(texte, QString(), 0);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString(texte).replace(QLatin1Char('\r'), '\n'));

    // The next showing, even of the same message, starts with nothing selected.
    AlertResponder responder;
    dialog.message(texte, QString(), 0);
    EXPECT_EQ(canvas->selectedText(), QString());
}

TEST(AlertVariants, WaitNoticeStaysUpWithoutButtons)
{
    TestShellPorts shell;
    class w_alerte dialog;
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
    EXPECT_FALSE(dialog.isVisible());
}
