#pragma once

#include "platform/Picture.h"

#include <QByteArray>

// The pictures and fonts that come with the program, read from its resources folder.

// The About page's backdrop "apropos.jpg" (640 x 430), or none while the file is missing.
PictureRef apropos();
// The alert dialog's logo "Icone_64.jpg" (64 x 64), or none while the file is missing.
PictureRef Icone_64();
// The raw bytes of "Ponctil View 24.ttf" and "Ponctil Embo 24.ttf"; empty when missing.
QByteArray PonctilView24();
QByteArray PonctilEmbo24();

// Closing pass: drops the font bytes, the embossing font's first.
void liberer_polices();
