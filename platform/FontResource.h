#pragma once

#include <QByteArray>
#include <QString>

// A font file of the resources folder, read whole and undecoded at most once per run: the
// first call reads it (or finds it missing) and every later call returns the same bytes,
// which stay empty for the whole run when the file was missing at that first call.
class FontResource
{
public:
    explicit FontResource(QString fileName) : name(std::move(fileName)) {}

    QByteArray get();
    // Drops the cached bytes (closing pass); the file is not read again afterwards.
    void release() { bytes.clear(); }

private:
    QString name;
    QByteArray bytes;
    bool loaded = false;
};
