#pragma once

#include <QTextEdit>

// A multi-line text area that speaks the program's text: its text comes out with every
// line end as CR and with its no-break spaces kept (Qt's plain-text getter turns them into
// blanks), CR is accepted on input, and setting the text always raises textChange() once,
// before the setter returns, also when the text does not change. The user's edits raise it
// once per change of the text; changes of style alone raise nothing.
//
// No-break spaces also survive copy, cut, paste and drag, inside the area and out of it: the
// clipboard receives the selection as plain text with LF line ends, and text coming in may
// use any line end.
class RaisingTextArea : public QTextEdit
{
    Q_OBJECT

public:
    explicit RaisingTextArea(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);

    // Selection in characters of text(), counted as the engine counts them: a line end is
    // one character, and so is a character outside the 16-bit range (an emoji). A selection
    // set never splits such a character, and any length beyond the text selects to its end.
    int selStart() const;
    int selLength() const;
    void setSelection(int start, int length);

signals:
    void textChange();

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;

    // The program's text for a stretch of the document's own text: every line end as CR. An
    // area that puts characters into its document for the layout alone takes them out here,
    // so that neither text() nor what is copied or dragged out holds them.
    virtual QString programText(const QString& documentText) const;

private:
    void documentChanged();

    QString lastText;
    bool settingText = false;
};
