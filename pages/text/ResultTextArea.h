#pragma once

#include "platform/RaisingTextArea.h"

// The text area that shows a transcription. Its text keeps the engine's carriage returns,
// which it shows as line breaks; what is copied or dragged out of it has the desktop's line
// ends, as the input area gives them, so that a label of several lines reaches other programs
// as several lines.
//
// A display is put in as laid out, with ResultDisplay's break marks where its lines may break.
// The marks belong to the layout alone: text() and everything copied or dragged out are without
// them. The selection counts the document's characters, marks included.
class ResultTextArea : public RaisingTextArea
{
    Q_OBJECT

public:
    explicit ResultTextArea(QWidget* parent = nullptr);

    // Puts the text in, in one font and pixel size over the whole text.
    void setStyledText(const QString& text, const QFont& font);

protected:
    QString programText(const QString& documentText) const override;
};
