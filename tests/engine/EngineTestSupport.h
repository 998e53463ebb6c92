#pragma once

#include <QString>
#include <QStringList>

// Cells written as in the engine's documentation: "3456 15 0 1" (a tab or carriage return as
// itself between blanks).
QStringList cells(const char* spaced);

// The text from UTF-8.
QString text(const char* utf8);

// Transcribes the text for the prescription, answering its questions in order, and returns
// the cells; the transcription must succeed and use every answer.
QStringList transcribe(const char* utf8, int prescription, const QStringList& answers = {});
