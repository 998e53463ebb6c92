/*
 * Line entry whose every text change, typed or set, passes through onTextChanged. That method
 * strips CRs and then calls the virtual textChangeEvent, which raises TextChange, so subclasses
 * can check or undo a change first. Pastes, drops and cuts rebuild the text around the selection,
 * the pastes and drops through inserer_sans_eol, which also drops LFs. A right press saves the
 * selection in memo_selstart and memo_sellength for the context menu built next; both go back to
 * zero once it closes.
 */
#include "controls/textfield_saisie.h"

#include "platform/FileAccess.h"
#include "support/bibliotheque_v2.h"
#include "support/ensemble_fichiers_drop.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QStringDecoder>
#include <QUrl>
#include <memory>

namespace {
// The clipboard's Unicode text in UTF-16, preferred to its plain text when both are there.
const QString kUtf16Text = QStringLiteral("text/plain;charset=utf-16");

// The text a paste takes from clipboard data: its UTF-16 text when it has some, else its
// plain text; "" for none.
QString pastedText(const QMimeData* data)
{
    // No clipboard data gives an empty paste.
    if (!data) {
        return QString();
    }
    if (data->hasFormat(kUtf16Text)) {
        // The raw bytes of that format are decoded as UTF-16 text.
        QStringDecoder utf16(QStringConverter::Utf16);
        return utf16(data->data(kUtf16Text));
    }
    return data->text();
}

QString clipboardText()
{
    return pastedText(QGuiApplication::clipboard()->mimeData());
}

// A local regular file of the program's plain-text kind.
bool isTextFile(const QString& path)
{
    // When the program has no text type, no file drop is taken; directories and other non-regular
    // paths are refused too.
    const FileType* texte = ensemble_fichiers_drop::type_texte();
    return texte && QFileInfo(path).isFile() && ensemble_fichiers_drop::kindOf(path) == texte;
}
} // namespace

textfield_saisie::textfield_saisie(QWidget* parent) : QLineEdit(parent)
{
    setAcceptDrops(true);
    connect(this, &QLineEdit::textChanged, this, &textfield_saisie::onTextChanged);
}

bool textfield_saisie::pasteIntoFocusedField()
{
    // qobject_cast also matches subclasses, such as the number entry.
    auto* field = qobject_cast<textfield_saisie*>(QApplication::focusWidget());
    if (!field) {
        return false;
    }
    field->coller();
    return true;
}

int textfield_saisie::selStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int textfield_saisie::selLength() const
{
    return selectionLength();
}

void textfield_saisie::setSelStart(int start)
{
    const int length = static_cast<int>(text().size());
    // Out of range goes to the end: with "abc", both -1 and 7 give 3. Setting the caret drops any
    // selection.
    setCursorPosition(start < 0 || start > length ? length : start);
}

void textfield_saisie::setSelLength(int length)
{
    const int start = selStart();
    // The length is cut to what lies after the start: text of 5, start 3 and length 10 give 2; 0
    // or less leaves just the caret.
    length = std::clamp(length, 0, static_cast<int>(text().size()) - start);
    if (length == 0) {
        setCursorPosition(start);
    } else {
        setSelection(start, length);
    }
}

void textfield_saisie::onTextChanged()
{
    const QString current = text();
    QString cleaned = current;
    cleaned.remove(QLatin1Char('\r'));
    // Only when a CR was found, so the nested call finds none and goes no deeper.
    if (cleaned.size() < current.size()) {
        // Itself a change: runs this again on the cleaned text, which raises TextChange.
        setText(cleaned);
        setSelStart(-1);
        setSelLength(0);
    }
    textChangeEvent();
}

void textfield_saisie::textChangeEvent()
{
    emit TextChange();
}

void textfield_saisie::inserer_sans_eol(QString texte)
{
    // Unlike a typed change, which loses only its CRs, both CR and LF go here.
    texte.remove(QLatin1Char('\r'));
    texte.remove(QLatin1Char('\n'));
    const int start = selStart();
    const int length = selLength();
    const QString current = text();
    // The selection is replaced: "abcdef" with start 2, length 3 and "XY" gives "abXYf", caret at
    // 4.
    setText(current.left(start) + texte + current.mid(start + length));
    setSelStart(start + static_cast<int>(texte.size()));
    setSelLength(0);
}

void textfield_saisie::coller()
{
    if (!isReadOnly()) {
        inserer_sans_eol(clipboardText());
    }
}

void textfield_saisie::collerSelection(const QMimeData* selection)
{
    if (!isReadOnly()) {
        // Pasted at the caret that the press put under the mouse, as the platform's own
        // middle-click paste does, not over a selection.
        setSelLength(0);
        inserer_sans_eol(pastedText(selection));
    }
}

void textfield_saisie::copier()
{
    // Also in read-only fields; with nothing selected the clipboard gets an empty text.
    QGuiApplication::clipboard()->setText(selectedText());
}

void textfield_saisie::couper()
{
    if (isReadOnly()) {
        return;
    }
    copier();
    const int start = selStart();
    const int length = selLength();
    const QString current = text();
    // "abcdef" with start 1 and length 2 becomes "adef", with the caret back at 1.
    setText(current.left(start) + current.mid(start + length));
    setSelLength(0);
    setSelStart(start);
}

void textfield_saisie::effacer()
{
    if (!isReadOnly()) {
        // An empty insertion removes the selection and leaves the caret at its start.
        inserer_sans_eol(QString());
    }
}

void textfield_saisie::selectAllText()
{
    setSelStart(0);
    setSelLength(static_cast<int>(text().size()));
}

bool textfield_saisie::event(QEvent* event)
{
    // Open comes once, on the first Polish, before the base class handles that event.
    if (event->type() == QEvent::Polish && !opened) {
        opened = true;
        emit Open();
    }
    return QLineEdit::event(event);
}

void textfield_saisie::keyPressEvent(QKeyEvent* event)
{
    // Whatever keys the platform binds to paste go through the field's own paste, which keeps line
    // ends out.
    if (event->matches(QKeySequence::Paste)) {
        coller();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void textfield_saisie::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        // Saved before the base class moves the caret under the mouse; createContextMenu puts it
        // back.
        memo_selstart = selStart();
        memo_sellength = selLength();
    }
    QLineEdit::mousePressEvent(event);
}

void textfield_saisie::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the X11 selection: through the field's own paste, never
    // through Qt's, which would keep the line ends.
    if (event->button() == Qt::MiddleButton) {
        // Without a selection clipboard the middle click is still taken and does nothing.
        if (QGuiApplication::clipboard()->supportsSelection()) {
            collerSelection(QGuiApplication::clipboard()->mimeData(QClipboard::Selection));
        }
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

QMenu* textfield_saisie::createContextMenu()
{
    // A contextual click may have moved the caret: the commands act on the selection as it
    // stood when the click came.
    if (memo_selstart > 0 || memo_sellength > 0) {
        // A saved caret at 0 with nothing selected equals the reset state, so nothing is put back
        // then.
        setSelStart(memo_selstart);
        setSelLength(memo_sellength);
    }
    const bool selection = selLength() > 0;
    const bool editable = !isReadOnly();
    struct Command
    {
        QString caption;
        QKeySequence shortcut;
        bool enabled;
        void (textfield_saisie::*run)();
    };
    // Enabled states are fixed when the menu is built: Coller asks the clipboard now, not when
    // chosen.
    const Command commands[] = {
        {QStringLiteral("Couper"), QKeySequence(Qt::CTRL | Qt::Key_X), selection && editable,
         &textfield_saisie::couper},
        {QStringLiteral("&Copier"), QKeySequence(Qt::CTRL | Qt::Key_C), selection,
         &textfield_saisie::copier},
        {QStringLiteral("Coller"), QKeySequence(Qt::CTRL | Qt::Key_V),
         editable && !clipboardText().isEmpty(), &textfield_saisie::coller},
        {QStringLiteral("Effacer"), QKeySequence(), selection && editable,
         &textfield_saisie::effacer},
        {QString::fromUtf8("Tout s\xC3\xA9lectionner"), QKeySequence(Qt::CTRL | Qt::Key_A),
         !text().isEmpty(), &textfield_saisie::selectAllText},
    };
    auto* menu = new QMenu(this);
    for (const Command& command : commands) {
        // The separator goes before the last command only.
        if (command.run == &textfield_saisie::selectAllText) {
            menu->addSeparator(); // as in the application's Edit menu
        }
        QAction* action = menu->addAction(command.caption);
        action->setShortcut(command.shortcut);
        action->setEnabled(command.enabled);
        connect(action, &QAction::triggered, this, [this, run = command.run] {
            (this->*run)();
            // Reset after the command so a later menu does not reuse this selection.
            memo_selstart = 0;
            memo_sellength = 0;
        });
    }
    return menu;
}

void textfield_saisie::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(createContextMenu());
    // exec blocks until the menu closes; the menu is deleted when this method returns.
    menu->exec(event->globalPos());
    // Also reset when the menu is dismissed without a choice.
    memo_selstart = 0;
    memo_sellength = 0;
}

bool textfield_saisie::acceptsDrop(const QMimeData* data)
{
    if (!data) {
        return false;
    }
    // Only the first URL counts; data whose first URL is not local falls back to its text.
    if (data->hasUrls() && data->urls().first().isLocalFile()) {
        return isTextFile(data->urls().first().toLocalFile());
    }
    return data->hasText();
}

void textfield_saisie::dragEnterEvent(QDragEnterEvent* event)
{
    if (!isReadOnly() && acceptsDrop(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void textfield_saisie::dragMoveEvent(QDragMoveEvent* event)
{
    // The drop goes in at the selection start: the caret does not follow the mouse.
    if (!isReadOnly() && acceptsDrop(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void textfield_saisie::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (isReadOnly() || !acceptsDrop(data)) {
        event->ignore();
        return;
    }
    QString texte;
    if (data->hasUrls() && data->urls().first().isLocalFile()) {
        const QString path = data->urls().first().toLocalFile();
        QFile file(path);
        // A failed access check or open brings a debug message, and the drop is refused.
        if (!FileAccess::canRead(path) || !file.open(QIODevice::ReadOnly)) {
            bibliotheque_v2::msgdebug(
                QStringLiteral("Erreur de lecture en textfield_saisie.DropObject"));
            event->ignore();
            return;
        }
        QStringDecoder systemEncoding(QStringConverter::System);
        // The whole file is decoded with the system encoding; inserer_sans_eol then joins its
        // lines, so a file of the two lines "a" and "b" goes in as "ab".
        texte = systemEncoding(file.readAll());
    } else {
        texte = data->text();
    }
    // The drop goes in before the selection, which it does not replace.
    setSelLength(0);
    inserer_sans_eol(texte);
    event->acceptProposedAction();
}
