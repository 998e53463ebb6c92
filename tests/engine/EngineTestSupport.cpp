/*
 * Shared helpers for the engine tests: `cells` splits a blank-separated cell list, `text` reads
 * UTF-8, and `transcribe` runs `creer_braille` with scripted answers and returns the cells before
 * the script checks its unused answers.
 */
#include "EngineTestSupport.h"

#include "ScriptedQuestions.h"
#include "engine/braille.h"

#include <gtest/gtest.h>

QStringList cells(const char* spaced)
{
    return QString::fromUtf8(spaced).split(u' ', Qt::SkipEmptyParts);
}

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QStringList transcribe(const char* utf8, int prescription, const QStringList& answers)
{
    ScriptedQuestions questions(answers);
    EXPECT_EQ(braille::creer_braille(text(utf8), prescription), 0) << utf8;
    return braille::tableau_matrices();
}
