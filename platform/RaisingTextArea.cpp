#include "platform/RaisingTextArea.h"

#include "platform/CodePoints.h"
#include "platform/LineEnds.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>

// A document position counts UTF-16 units, with one unit between paragraphs; text() has the
// same units, a CR standing for each paragraph or line break.

RaisingTextArea::RaisingTextArea(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    connect(this, &QTextEdit::textChanged, this, &RaisingTextArea::documentChanged);
}

QString RaisingTextArea::text() const
{
    return programText(document()->toRawText());
}

QString RaisingTextArea::programText(const QString& documentText) const
{
    return LineEnds::toSystem(documentText);
}

void RaisingTextArea::setText(const QString& newText)
{
    settingText = true;
    setPlainText(LineEnds::toQt(newText));
    settingText = false;
    lastText = text();
    emit textChange();
}

void RaisingTextArea::documentChanged()
{
    if (settingText) {
        return;
    }
    const QString current = text();
    if (current == lastText) {
        return; // a change of style only
    }
    lastText = current;
    emit textChange();
}

int RaisingTextArea::selStart() const
{
    return static_cast<int>(
        CodePoints::characterCount(document()->toRawText(), textCursor().selectionStart()));
}

int RaisingTextArea::selLength() const
{
    const QString raw = document()->toRawText();
    const QTextCursor cursor = textCursor();
    return static_cast<int>(CodePoints::characterCount(raw, cursor.selectionEnd()) -
                            CodePoints::characterCount(raw, cursor.selectionStart()));
}

void RaisingTextArea::setSelection(int start, int length)
{
    const QString raw = document()->toRawText();
    const qint64 first = std::max(start, 0);
    const qint64 last = first + std::max(length, 0); // no overflow for any int length
    QTextCursor cursor(document());
    cursor.setPosition(static_cast<int>(CodePoints::unitIndex(raw, first)));
    cursor.setPosition(static_cast<int>(CodePoints::unitIndex(raw, last)), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QMimeData* RaisingTextArea::createMimeDataFromSelection() const
{
    // Qt's own plain text of a selection turns no-break spaces into blanks.
    const QString selection = textCursor().selection().toRawText();
    auto* data = new QMimeData;
    data->setText(LineEnds::toQt(programText(selection)));
    return data;
}

void RaisingTextArea::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText()) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    // One paragraph break per line end, whichever kind the text uses.
    textCursor().insertText(LineEnds::toQt(source->text()));
    ensureCursorVisible();
}
