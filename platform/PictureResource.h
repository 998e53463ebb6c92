#pragma once

#include "platform/Picture.h"

#include <QString>

// A picture of the resources folder, read on the first call that finds it and then kept,
// unchanged and shared, for the rest of the run. While the file is missing every call looks
// again and gives no picture; nothing is reported.
class PictureResource
{
public:
    explicit PictureResource(QString fileName) : name(std::move(fileName)) {}

    PictureRef get();
    const QString& fileName() const { return name; }
    // Drops the cached picture (closing pass and tests).
    void release() { cached.reset(); }

private:
    QString name;
    PictureRef cached;
};
