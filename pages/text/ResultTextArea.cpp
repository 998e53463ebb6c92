#include "pages/text/ResultTextArea.h"

#include "platform/LineEnds.h"

#include <QMimeData>
#include <QTextCharFormat>
#include <QTextCursor>

ResultTextArea::ResultTextArea(QWidget* parent) : RaisingTextArea(parent) {}

void ResultTextArea::setStyledText(const QString& text, const QFont& font)
{
    setText(text);
    QTextCharFormat format;
    format.setFont(font, QTextCharFormat::FontPropertiesAll);
    QTextCursor whole(document());
    whole.select(QTextCursor::Document);
    whole.setCharFormat(format);
}

QMimeData* ResultTextArea::createMimeDataFromSelection() const
{
    QMimeData* data = RaisingTextArea::createMimeDataFromSelection();
    data->setText(LineEnds::toSystem(data->text()));
    return data;
}
