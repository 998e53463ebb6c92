#pragma once

#include <QString>

// Where a program's runtime folders put its socket, as a path below the folder that holds them,
// for a test that makes such a folder where the socket's path fits a local socket's name.
namespace RuntimeSockets {

// Below a temporary folder: in the runtime folder made there.
QString belowTemporaryFolder(const QString& programName);
// Below a cache folder: in the runtime folder made there.
QString belowCacheFolder(const QString& programName);

} // namespace RuntimeSockets
