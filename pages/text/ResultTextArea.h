#pragma once

#include "platform/RaisingTextArea.h"

// The text area that shows a transcription. Its text keeps the engine's carriage returns,
// which it shows as line breaks; what is copied or dragged out of it holds them too, so that
// the Braille text leaves the program cell for cell as the engine made it.
class ResultTextArea : public RaisingTextArea
{
    Q_OBJECT

public:
    explicit ResultTextArea(QWidget* parent = nullptr);

    // Puts the text in, in one font and pixel size over the whole text.
    void setStyledText(const QString& text, const QFont& font);

protected:
    QMimeData* createMimeDataFromSelection() const override;
};
