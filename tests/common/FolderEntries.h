#pragma once

#include <QString>
#include <QStringList>

// Every entry of a folder, hidden ones included, sorted by name; none for a folder that cannot
// be listed.
QStringList entriesOf(const QString& folder);
