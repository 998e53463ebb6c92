#include "pages/text/ResultTextArea.h"

#include "pages/text/ResultDisplay.h"

#include <QTextCharFormat>

ResultTextArea::ResultTextArea(QWidget* parent) : RaisingTextArea(parent) {}

void ResultTextArea::setStyledText(const QString& text, const QFont& font)
{
    // Setting the text gives all of it the current character format in the same edit, so that
    // a long text is laid out once, in its own font.
    QTextCharFormat format;
    format.setFont(font, QTextCharFormat::FontPropertiesAll);
    setCurrentCharFormat(format);
    setText(text);
}

QString ResultTextArea::programText(const QString& documentText) const
{
    return ResultDisplay::sans_coupures(RaisingTextArea::programText(documentText));
}
