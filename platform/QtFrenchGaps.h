#pragma once

#include <QTranslator>

// The French words that Qt's own French translation lacks (Qt 6.4): the kinds that the file
// model writes in the "Type" column of the file dialogs for a folder, a drive, a link and an
// entry of no known kind. Installed beneath Qt's translation, so that a Qt whose translation
// has the words keeps its own.
class QtFrenchGaps : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override;
};
