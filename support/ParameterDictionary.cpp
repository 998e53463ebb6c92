/*
 * order and values stay in step: a key enters order only when it is first set, and clear empties
 * both.
 */
#include "support/ParameterDictionary.h"

void ParameterDictionary::setValue(const QString& key, const QString& value)
{
    auto found = values.find(key);
    if (found == values.end()) {
        order.append(key);
        values.insert(key, value);
    } else {
        found.value() = value;
    }
}

QString ParameterDictionary::keyAt(int index) const
{
    return index >= 0 && index < order.size() ? order.at(index) : QString();
}

void ParameterDictionary::clear()
{
    order.clear();
    values.clear();
}
