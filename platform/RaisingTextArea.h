#pragma once

#include <QTextEdit>

// A multi-line text area that speaks the program's text: its text comes out with every
// line end as CR and with its no-break spaces kept (Qt's plain-text getter turns them into
// blanks), CR is accepted on input, and setting the text always raises textChange() once,
// before the setter returns, also when the text does not change. The user's edits raise it
// once per change of the text; changes of style alone raise nothing.
class RaisingTextArea : public QTextEdit
{
    Q_OBJECT

public:
    explicit RaisingTextArea(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);

    // Selection in characters of text(): a line end counts as one character.
    int selStart() const;
    int selLength() const;
    void setSelection(int start, int length);

signals:
    void textChange();

private:
    void documentChanged();

    QString lastText;
    bool settingText = false;
};
