#pragma once

#include <QString>

// General helpers of every subsystem.
namespace bibliotheque_v2 {

// The ordinal of rang: French for "fr" (1er, 2e, 21e), English otherwise (1st, 2nd, 3rd, 4th).
QString format_rang(int rang, const QString& langue);

} // namespace bibliotheque_v2
