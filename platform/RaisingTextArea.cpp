#include "platform/RaisingTextArea.h"

#include "platform/LineEnds.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

RaisingTextArea::RaisingTextArea(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    connect(this, &QTextEdit::textChanged, this, &RaisingTextArea::documentChanged);
}

QString RaisingTextArea::text() const
{
    return LineEnds::toSystem(document()->toRawText());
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
    return textCursor().selectionStart();
}

int RaisingTextArea::selLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void RaisingTextArea::setSelection(int start, int length)
{
    const int end = document()->characterCount() - 1;
    start = std::clamp(start, 0, end);
    QTextCursor cursor(document());
    cursor.setPosition(start);
    cursor.setPosition(std::clamp(start + std::max(length, 0), 0, end), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}
