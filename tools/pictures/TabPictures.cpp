#include "TabPictures.h"

bool writeTabPictures(const QString&)
{
    return true;
}
