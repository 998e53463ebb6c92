/*
 * Inline PrintTo overloads that GoogleTest uses to show these Qt types; being inline, they can be
 * included in many test sources without clashing.
 */
#pragma once

// Lets GoogleTest print Qt values in failure messages. Included in every test source.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << '[';
    // The separator comes before each item after the first, so an empty list prints [].
    for (qsizetype i = 0; i < list.size(); ++i) {
        *out << (i ? ", \"" : "\"") << list.at(i).toStdString() << '"';
    }
    *out << ']';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << "bytes[" << bytes.size() << "] " << bytes.toHex(' ').left(96).toStdString();
}

inline void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << 'x' << size.height();
}
