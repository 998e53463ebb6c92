/*
 * Keeps the caller's CR text for text() and gives QLabel the form that LineEnds::toQt returns.
 */
#include "platform/CrLabel.h"

#include "platform/LineEnds.h"

CrLabel::CrLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

CrLabel::CrLabel(const QString& text, QWidget* parent) : CrLabel(parent)
{
    setText(text);
}

void CrLabel::setText(const QString& text)
{
    crText = text;
    QLabel::setText(LineEnds::toQt(text));
}
