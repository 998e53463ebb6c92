#pragma once

#include <QString>

// Qt's own texts (file dialogs, the text fields' standard menus, standard buttons) in French,
// like the rest of the interface, from the translations Qt ships (qt6-translations-l10n).
class QtFrenchTranslations
{
public:
    // Loads Qt's French translations into the running application, with the words they lack
    // (QtFrenchGaps). Answers false, and leaves Qt's texts in English, when the translation
    // file is missing or unreadable.
    static bool install();

    // The same from the given folder.
    static bool install(const QString& folder);
};
