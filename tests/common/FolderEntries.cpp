/*
 * A single QDir listing; NoDotAndDotDot leaves out only "." and "..".
 */
#include "FolderEntries.h"

#include <QDir>

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}
