/*
 * Answers Qt's lookups from a fixed table, matching context and source text exactly and ignoring
 * disambiguation and plural count; an empty string lets Qt ask the next translator.
 */
#include "platform/QtFrenchGaps.h"

#include <cstring>

namespace {
struct FrenchWord
{
    const char* context;
    const char* source;
    const char* french;
};

// Whatever the disambiguation: Qt gives the same word another one on other systems.
constexpr FrenchWord k_words[] = {
    {"QAbstractFileIconProvider", "Drive", "Lecteur"},
    {"QAbstractFileIconProvider", "File", "Fichier"},
    {"QAbstractFileIconProvider", "Folder", "Dossier"},
    {"QAbstractFileIconProvider", "Shortcut", "Raccourci"},
    {"QAbstractFileIconProvider", "Unknown", "Inconnu"},
};
} // namespace

QString QtFrenchGaps::translate(const char* context, const char* sourceText,
                                const char* /*disambiguation*/, int /*n*/) const
{
    // Null strings cannot go to strcmp, so they get no translation.
    if (!context || !sourceText) {
        return {};
    }
    for (const FrenchWord& word : k_words) {
        if (std::strcmp(context, word.context) == 0 && std::strcmp(sourceText, word.source) == 0) {
            return QString::fromUtf8(word.french);
        }
    }
    return {};
}

bool QtFrenchGaps::isEmpty() const
{
    // Never empty: the words sit in the table, not in a loaded file.
    return false;
}
