#pragma once

#include <QString>

// The pictures of the tab strip.
bool writeTabPictures(const QString& folder);
