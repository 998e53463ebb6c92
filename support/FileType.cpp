/*
 * Splits the ";"-separated extension text into a list, which both the file-dialog filter and the
 * name match are built from.
 */
#include "support/FileType.h"

FileType::FileType(QString name, QString extensions, QString macType, QString macCreator)
    : nom(std::move(name)), extensionsText(std::move(extensions)), typeMac(std::move(macType)),
      createurMac(std::move(macCreator))
{}

QStringList FileType::extensionList() const
{
    QStringList list;
    // Example: " .a; ;b" gives ".a" and "b"; blank pieces are dropped.
    for (const QString& piece : extensionsText.split(QLatin1Char(';'))) {
        const QString extension = piece.trimmed();
        if (!extension.isEmpty()) {
            list.append(extension);
        }
    }
    return list;
}

QString FileType::nameFilter() const
{
    QStringList patterns;
    for (const QString& extension : extensionList()) {
        // An extension without a leading dot gets one, so "txt" and ".txt" both give "*.txt".
        patterns.append(QLatin1Char('*') + (extension.startsWith(QLatin1Char('.'))
                                                ? extension
                                                : QLatin1Char('.') + extension));
    }
    // A kind without extensions gets the filter "*", which shows every file.
    if (patterns.isEmpty()) {
        patterns.append(QStringLiteral("*"));
    }
    return nom + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

bool FileType::matches(const QString& fileName) const
{
    for (const QString& extension : extensionList()) {
        const QString ending =
            extension.startsWith(QLatin1Char('.')) ? extension : QLatin1Char('.') + extension;
        // The name must be longer than the ending, so a file named only ".txt" does not match; a
        // kind without extensions matches nothing.
        if (fileName.endsWith(ending, Qt::CaseInsensitive) && fileName.size() > ending.size()) {
            return true;
        }
    }
    return false;
}
