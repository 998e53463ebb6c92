#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// A table from text keys to text values. Keys are enumerated in the order they were first
// set, so a settings file lists its values in the order the program exported them.
class ParameterDictionary
{
public:
    bool hasKey(const QString& key) const { return values.contains(key); }
    // The value of the key, "" when the key is absent.
    QString value(const QString& key) const { return values.value(key); }
    // Adds the key or replaces its value; a replaced key keeps its place.
    void setValue(const QString& key, const QString& value);

    int count() const { return static_cast<int>(order.size()); }
    // The key at a position from 0 to count() - 1; "" outside.
    QString keyAt(int index) const;

    void clear();

private:
    QStringList order;
    QHash<QString, QString> values;
};
