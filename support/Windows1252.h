#pragma once

#include <QByteArray>
#include <QString>

// The Windows ANSI character set of Western Europe, in which the maker's web server answers.
// Qt only decodes it through ICU, which a build may lack: the table is small enough to keep.
class Windows1252
{
public:
    static QString decode(const QByteArray& bytes);
};
