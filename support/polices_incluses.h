#pragma once

#include <QByteArray>
#include <QString>

// The two Braille fonts that come with the program, handed out by font name.
namespace polices_incluses {

// The whole font file of "Ponctil View 24" or "Ponctil Embo 24" (letter case ignored), as read
// from the resources; empty for any other name or when the file is missing.
QByteArray desincorpore_police(const QString& nom_police);

} // namespace polices_incluses
