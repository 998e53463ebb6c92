/*
 * Tests textfield_saisie and textfield_reel_positif, which derives from it, through every way text
 * reaches them: the paste key, context-menu commands, the static paste into the focused field,
 * drops, middle clicks and setText. Small helpers give a field text and a selection, fill the
 * clipboard with plain and UTF-16 data, find menu commands by caption and print a selection as
 * start+length. DropTarget and MiddleClickTarget subclass the fields to call their protected drop
 * handlers and the selection-paste handler directly, since offscreen Qt delivers neither event by
 * itself. AlertResponder records complaints; table-driven cases build a fresh field for each path.
 */
#include "TestFolders.h"
#include "controls/AlertResponder.h"
#include "controls/textfield_reel_positif.h"
#include "controls/textfield_saisie.h"
#include "support/ensemble_fichiers_drop.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

namespace {
// A field holding text with a selection, as a test starts from.
void prepare(textfield_saisie& field, const QString& text, int start, int length)
{
    // The text goes in first because the selection that follows indexes into it.
    field.setText(text);
    field.setSelStart(start);
    field.setSelLength(length);
}

// A null string or byte array leaves that format out, so only the Unicode test carries both
// formats. The clipboard takes ownership of data.
void setClipboard(const QString& plain, const QByteArray& utf16 = {})
{
    auto* data = new QMimeData;
    if (!plain.isNull()) {
        data->setText(plain);
    }
    if (!utf16.isNull()) {
        data->setData(QStringLiteral("text/plain;charset=utf-16"), utf16);
    }
    QGuiApplication::clipboard()->setMimeData(data);
}

// When no action has that caption, records a non-fatal failure and returns nullptr.
QAction* command(QMenu& menu, const QString& caption)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == caption) {
            return action;
        }
    }
    ADD_FAILURE() << "no command " << caption.toStdString();
    return nullptr;
}

void choose(textfield_saisie& field, const QString& caption)
{
    // The menu is owned here and deleted after the command has run.
    const std::unique_ptr<QMenu> menu(field.createContextMenu());
    command(*menu, caption)->trigger();
}

QString selectionOf(const textfield_saisie& field)
{
    // For example, a selection from 1 spanning three characters prints as "1+3".
    return QStringLiteral("%1+%2").arg(field.selStart()).arg(field.selLength());
}

// Qt delivers drop events only in the course of a real drag: the test hands them over itself.
class DropTarget : public textfield_saisie
{
public:
    void drop(QMimeData* data)
    {
        // QDropEvent only borrows the data, so drop deletes it once the handler returns; each call
        // needs freshly allocated data.
        QDropEvent event(QPointF(2, 2), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        dropEvent(&event);
        delete data;
    }

    // Whether the field takes a drag of that data coming in.
    bool takesDrag(const QMimeData& data)
    {
        // The data is only borrowed here; the caller keeps ownership.
        QDragEnterEvent event(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        dragEnterEvent(&event);
        return event.isAccepted();
    }
};

QMimeData* textData(const QString& text)
{
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

// Middle-clicks the field at its right end with the text in the X11 selection. Where the
// platform has no selection (offscreen), the text is handed to the handler that the middle
// click runs with the selection's data.
template <class Field> class MiddleClickTarget : public Field
{
public:
    void middleClick(const QString& text)
    {
        // The caret goes to the end, so the pasted text lands after the existing text: "XY" plus
        // "a\nb\rc" gives "XYabc".
        this->setCursorPosition(static_cast<int>(this->text().size()));
        QClipboard* clipboard = QGuiApplication::clipboard();
        // The selection exists only on platforms such as X11; elsewhere the handler is called
        // directly.
        if (clipboard->supportsSelection()) {
            // The field is widened so that the click at (195, 12) falls inside it, near its right
            // end.
            this->resize(200, 24);
            clipboard->setText(text, QClipboard::Selection);
            QTest::mouseClick(this, Qt::MiddleButton, {}, QPoint(195, 12));
        } else {
            const std::unique_ptr<QMimeData> data(textData(text));
            // `this->` is needed because the members belong to the dependent base Field; the
            // unique_ptr frees the data afterwards.
            this->collerSelection(data.get());
        }
    }
};

// Captions are compared as the actions show them, with Copier keeping its & mnemonic.
const QString kCopier = QStringLiteral("&Copier");
const QString kToutSelectionner = QString::fromUtf8("Tout s\xC3\xA9lectionner");
} // namespace

// The caret ends just after the pasted text, e.g. "X" plus "abcd" leaves it at 5, and "X" plus the
// eight accented and no-break characters leaves it at 9.
TEST(TextEntryField, PasteTable)
{
    struct Case
    {
        const char* text;
        int start;
        int length;
        const char* clipboard;
        const char* expected;
        const char* selection;
    };
    const Case cases[] = {
        {"XY", 1, 0, "ab\r\ncd", "XabcdY", "5+0"}, // line ends out, caret after the paste
        {"Hello", 1, 3, "Z", "HZo", "2+0"},        // over a selection
        {"Hello", 1, 3, "", "Ho", "1+0"},          // an empty clipboard removes the selection
        {"", 0, 0, "a\nb", "ab", "2+0"},
        // Accented and no-break characters come through as they are, decoded once.
        {"XY", 1, 0, "\xC3\xA9\r\n\xC3\xA0 \xC2\xAB\xC2\xA0\xC3\xA7\xC2\xA0\xC2\xBB",
         "X\xC3\xA9\xC3\xA0 \xC2\xAB\xC2\xA0\xC3\xA7\xC2\xA0\xC2\xBBY", "9+0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // The key sequence, the context menu and the Edit menu's command paste alike.
        for (int path = 0; path < 3; ++path) {
            textfield_saisie field;
            prepare(field, QString::fromUtf8(c.text), c.start, c.length);
            setClipboard(QString::fromUtf8(c.clipboard));
            switch (path) {
            case 0:
                QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
                break;
            case 1: // the menu's command, disabled for an empty clipboard
                // Coller is disabled for an empty clipboard, so the key stands in; an empty paste
                // over "Hello" 1+3 must still remove the selection, giving "Ho".
                if (!QGuiApplication::clipboard()->text().isEmpty()) {
                    choose(field, QStringLiteral("Coller"));
                } else {
                    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
                }
                break;
            case 2:
                field.show();
                QApplication::setActiveWindow(&field);
                field.setFocus();
                ASSERT_TRUE(QTest::qWaitFor([&] { return field.hasFocus(); }));
                // It returns true once it has pasted into a focused entry field.
                EXPECT_TRUE(textfield_saisie::pasteIntoFocusedField());
                break;
            }
            EXPECT_EQ(field.text(), QString::fromUtf8(c.expected)) << "path " << path;
            EXPECT_EQ(selectionOf(field), QString::fromLatin1(c.selection)) << "path " << path;
        }
    }
}

TEST(TextEntryField, PastePrefersUnicodeTextAndNeedsAnEditableFocusedField)
{
    textfield_saisie field;
    // A little-endian byte-order mark and four UTF-16 code units; the explicit length of 10 keeps
    // the embedded zero bytes, which would otherwise end the string.
    setClipboard(QStringLiteral("plain"), QByteArray("\xFF\xFE"
                                                     "u\0n\0i\0\xE9\0",
                                                     10));
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    // The UTF-16 data wins over the plain "plain".
    EXPECT_EQ(field.text(), QString::fromUtf8("uni\xC3\xA9"));

    // On a read-only field the paste key leaves the text as it was.
    field.setReadOnly(true);
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.text(), QString::fromUtf8("uni\xC3\xA9"));

    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    QApplication::setActiveWindow(&other);
    other.setFocus();
    // With an ordinary widget holding the focus there is no field to paste into, so the call
    // returns false.
    EXPECT_FALSE(textfield_saisie::pasteIntoFocusedField());
}

// Each case starts from "Hello", 1+3, with "avant" on the clipboard. Couper moves "ell" to the
// clipboard and leaves the caret at 1; Effacer removes it without touching the clipboard; Copier
// changes only the clipboard; Tout sélectionner gives 0+5.
TEST(TextEntryField, MenuCommandsOnASelection)
{
    struct Case
    {
        QString caption;
        const char* text;
        const char* selection;
        const char* clipboard;
    };
    const Case cases[] = {
        {QStringLiteral("Couper"), "Ho", "1+0", "ell"},
        {QStringLiteral("Effacer"), "Ho", "1+0", "avant"},
        {kCopier, "Hello", "1+3", "ell"},
        {kToutSelectionner, "Hello", "0+5", "avant"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        textfield_saisie field;
        prepare(field, QStringLiteral("Hello"), 1, 3);
        setClipboard(QStringLiteral("avant"));
        choose(field, c.caption);
        EXPECT_EQ(field.text(), QString::fromLatin1(c.text));
        EXPECT_EQ(selectionOf(field), QString::fromLatin1(c.selection));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromLatin1(c.clipboard));
    }
}

// Checks the menu's fixed order and one enabled letter per command; for example, "Hello" with a
// caret at 2 and "x" on the clipboard enables only Coller and Tout sélectionner, giving "--V-A".
TEST(TextEntryField, MenuItemsAndTheirEnabling)
{
    struct Case
    {
        const char* text;
        int start;
        int length;
        const char* clipboard;
        const char* enabled; // one letter per item: Couper, Copier, Coller, Effacer, Tout
    };
    const Case cases[] = {
        {"", 0, 0, "", "-----"},
        {"", 0, 0, "x", "--V--"},
        {"Hello", 1, 3, "", "CC-EA"},
        {"Hello", 2, 0, "x", "--V-A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enabled);
        textfield_saisie field;
        prepare(field, QString::fromUtf8(c.text), c.start, c.length);
        setClipboard(QString::fromUtf8(c.clipboard));
        const std::unique_ptr<QMenu> menu(field.createContextMenu());
        QStringList captions;
        QString enabled;
        // enabled grows by one character for each non-separator item, so its size is the index of
        // the current command's letter.
        const char letters[] = "CCVEA";
        for (QAction* action : menu->actions()) {
            captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
            if (!action->isSeparator()) {
                enabled +=
                    action->isEnabled() ? QLatin1Char(letters[enabled.size()]) : QLatin1Char('-');
            }
        }
        EXPECT_EQ(captions,
                  (QStringList{QStringLiteral("Couper"), kCopier, QStringLiteral("Coller"),
                               QStringLiteral("Effacer"), QStringLiteral("-"), kToutSelectionner}));
        EXPECT_EQ(enabled, QString::fromLatin1(c.enabled));
        EXPECT_EQ(command(*menu, QStringLiteral("Couper"))->shortcut(),
                  QKeySequence(Qt::CTRL | Qt::Key_X));
        // Effacer has no shortcut, whereas Couper has Ctrl+X.
        EXPECT_TRUE(command(*menu, QStringLiteral("Effacer"))->shortcut().isEmpty());
    }
}

TEST(TextEntryField, ContextualClickKeepsTheSelectionForTheMenu)
{
    textfield_saisie field;
    field.resize(200, 24);
    prepare(field, QStringLiteral("Hello"), 1, 3);
    setClipboard(QStringLiteral("avant"));
    // The right press happens while 1+3 is selected; the field is expected to remember that
    // selection.
    QTest::mousePress(&field, Qt::RightButton, {}, QPoint(150, 12));
    // Even with the caret moved, the menu's commands must still act on the remembered "ell".
    field.setCursorPosition(5); // as a platform may move the caret on a contextual click

    const std::unique_ptr<QMenu> menu(field.createContextMenu());
    EXPECT_TRUE(command(*menu, QStringLiteral("Couper"))->isEnabled());
    EXPECT_TRUE(command(*menu, kCopier)->isEnabled());
    EXPECT_TRUE(command(*menu, QStringLiteral("Effacer"))->isEnabled());
    command(*menu, QStringLiteral("Couper"))->trigger();
    EXPECT_EQ(field.text(), QStringLiteral("Ho"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("ell"));

    // The remembered selection is spent once a command has run.
    field.setCursorPosition(2);
    const std::unique_ptr<QMenu> next(field.createContextMenu());
    // After a command has run, the new menu follows the current caret, 2+0, and no longer the old
    // selection.
    EXPECT_EQ(selectionOf(field), QStringLiteral("2+0"));
}

TEST(TextEntryField, Drops)
{
    // ensemble_fichiers_drop::Initialize runs before any drop is judged.
    ensemble_fichiers_drop::Initialize();
    TestFolders folders;
    // LF, CRLF and a trailing CR all drop out, so the file's content inserts as "undeuxtrois".
    const QString lines = folders.write(QStringLiteral("lignes.txt"), "un\ndeux\r\ntrois\r");
    const QString upper = folders.write(QStringLiteral("MAJ.TXT"), "maj");
    const QString pdf = folders.write(QStringLiteral("notice.pdf"), "%PDF");
    // A folder whose name ends in .txt shows that the extension alone does not get a drop
    // accepted.
    QDir(folders.root()).mkpath(QStringLiteral("dossier.txt"));
    const QString folder = QDir(folders.root()).filePath(QStringLiteral("dossier.txt"));

    struct Case
    {
        const char* name;
        std::function<QMimeData*()> data;
        bool accepted;
        const char* expected;
    };
    // It returns a factory rather than data because the probe and the drop each need their own
    // QMimeData; drop deletes the one it receives.
    auto files = [](const QString& path, const QString& text = QString()) {
        return [path, text] {
            auto* data = new QMimeData;
            data->setUrls({QUrl::fromLocalFile(path)});
            if (!text.isNull()) {
                data->setText(text);
            }
            return data;
        };
    };
    const Case cases[] = {
        {"text",
         [] {
             auto* d = new QMimeData;
             d->setText(QStringLiteral("Z"));
             return d;
         },
         true, "HZello"},
        {"text with line ends",
         [] {
             auto* d = new QMimeData;
             d->setText(QStringLiteral("a\r\nb"));
             return d;
         },
         true, "Habello"},
        {"text file", files(lines), true, "Hundeuxtroisello"},
        {"extension in capitals", files(upper), true, "Hmajello"},
        {"other kind, even with text", files(pdf, QStringLiteral("chemin")), false, "Hello"},
        {"folder", files(folder), false, "Hello"},
        {"web address carries its text",
         [] {
             auto* d = new QMimeData;
             d->setUrls({QUrl(QStringLiteral("https://example.org/a.txt"))});
             d->setText(QStringLiteral("W"));
             return d;
         },
         true, "HWello"},
        {"nothing usable", [] { return new QMimeData; }, false, "Hello"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QMimeData> probe(c.data());
        // acceptsDrop is static and judges the data alone, matching what the drop below does.
        EXPECT_EQ(textfield_saisie::acceptsDrop(probe.get()), c.accepted);

        DropTarget field;
        prepare(field, QStringLiteral("Hello"), 1, 3);
        field.drop(c.data());
        EXPECT_EQ(field.text(), QString::fromLatin1(c.expected));
        if (c.accepted) {
            // Inserted before the selection, which it does not replace; the caret follows it.
            EXPECT_EQ(field.selLength(), 0);
            // The insertion goes before the selection at 1 and the caret follows it, so "ello"
            // stays after it: in "HZello" the caret is at 6 - 4 = 2.
            EXPECT_EQ(field.selStart(), static_cast<int>(field.text().size()) - 4);
        }
    }
}

TEST(TextEntryField, LineEndsLeaveEveryOtherChangeBeforeUsersHearOfIt)
{
    textfield_saisie field;
    QStringList heard;
    QObject::connect(&field, &textfield_saisie::TextChange, [&] { heard.append(field.text()); });

    // The CR is removed before TextChange fires, so every notification already sees "ab".
    field.setText(QStringLiteral("a\rb"));
    EXPECT_EQ(field.text(), QStringLiteral("ab"));
    EXPECT_FALSE(heard.isEmpty());
    for (const QString& text : heard) {
        EXPECT_EQ(text, QStringLiteral("ab"));
    }
    EXPECT_EQ(field.selLength(), 0);

    // A line feed set by the program stays: only pastes and drops remove them.
    field.setText(QStringLiteral("a\nb"));
    EXPECT_EQ(field.text(), QStringLiteral("a\nb"));

    // Typed text is heard once per change.
    field.clear();
    heard.clear();
    // Each key brings one notification with the text as it then stands.
    QTest::keyClicks(&field, QStringLiteral("xy"));
    EXPECT_EQ(heard, (QStringList{QStringLiteral("x"), QStringLiteral("xy")}));
}

TEST(TextEntryField, MiddleClickPastesTheSelectionThroughTheFieldsOwnPaste)
{
    struct Case
    {
        const char* name;
        bool number;
        bool readOnly;
        const char* text;
        const char* selection;
        const char* expected;
        int complaints;
    };
    const Case cases[] = {
        {"line ends out", false, false, "XY", "a\nb\rc", "XYabc", 0},
        {"read-only", false, true, "XY", "z", "XY", 0},
        {"number, line ends out first", true, false, "12", "3\r\n4", "1234", 0},
        {"number check", true, false, "12", "3 4", "12", 1},
    };
    // The note tells a reader of the log which route the test took on this platform.
    if (!QGuiApplication::clipboard()->supportsSelection()) {
        std::cout << "No X11 selection on this platform: the middle click's handler is driven "
                     "with the selection's data\n";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AlertResponder responder;
        std::unique_ptr<textfield_saisie> field;
        std::function<void(const QString&)> middleClick;
        // MiddleClickTarget is a template, so the field type is fixed at compile time; the lambda
        // keeps the typed pointer while the unique_ptr to the base owns the field.
        if (c.number) {
            auto* number = new MiddleClickTarget<textfield_reel_positif>;
            middleClick = [number](const QString& text) { number->middleClick(text); };
            field.reset(number);
        } else {
            auto* plain = new MiddleClickTarget<textfield_saisie>;
            middleClick = [plain](const QString& text) { plain->middleClick(text); };
            field.reset(plain);
        }
        field->setText(QString::fromLatin1(c.text));
        field->setReadOnly(c.readOnly);
        middleClick(QString::fromLatin1(c.selection));
        EXPECT_EQ(field->text(), QString::fromLatin1(c.expected));
        // The number field refuses "3 4" as a whole, keeps "12" and complains exactly once.
        EXPECT_EQ(responder.calls().size(), c.complaints);
    }
}

TEST(TextEntryField, ReadOnlyFieldRefusesEveryChange)
{
    struct Case
    {
        const char* name;
        std::function<void(DropTarget&)> act;
        const char* editableResult; // what the same act does to an editable field
    };
    // Builds one act per caption. A command must be disabled on a read-only field, yet it is
    // triggered anyway to show that it still changes nothing.
    auto menuCommand = [](const QString& caption) {
        return [caption](DropTarget& field) {
            const std::unique_ptr<QMenu> menu(field.createContextMenu());
            QAction* action = command(*menu, caption);
            EXPECT_EQ(action->isEnabled(), !field.isReadOnly());
            action->trigger();
        };
    };
    const Case cases[] = {
        {"Couper", menuCommand(QStringLiteral("Couper")), "Ho"},
        {"Effacer", menuCommand(QStringLiteral("Effacer")), "Ho"},
        {"Coller", menuCommand(QStringLiteral("Coller")), "HZo"},
        {"paste key",
         [](DropTarget& field) { QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier); }, "HZo"},
        {"drop", [](DropTarget& field) { field.drop(textData(QStringLiteral("Z"))); }, "HZello"},
        {"drag coming in",
         [](DropTarget& field) {
             const std::unique_ptr<QMimeData> data(textData(QStringLiteral("Z")));
             // A read-only field must turn down an incoming drag; the editable field's text stays
             // "Hello" because nothing is dropped.
             EXPECT_EQ(field.takesDrag(*data), !field.isReadOnly());
         },
         "Hello"},
    };
    for (const Case& c : cases) {
        for (const bool readOnly : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (readOnly ? ", read-only" : ""));
            DropTarget field;
            prepare(field, QStringLiteral("Hello"), 1, 3);
            field.setReadOnly(readOnly);
            setClipboard(QStringLiteral("Z"));
            c.act(field);
            EXPECT_EQ(field.text(),
                      readOnly ? QStringLiteral("Hello") : QString::fromLatin1(c.editableResult));
            if (readOnly) {
                // On a read-only field nothing reaches the clipboard either; not even Couper
                // copies.
                EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Z"));
            }
        }
    }
}
