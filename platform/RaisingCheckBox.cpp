#include "platform/RaisingCheckBox.h"

RaisingCheckBox::RaisingCheckBox(QWidget* parent) : RaisingCheckBox(QString(), parent) {}

RaisingCheckBox::RaisingCheckBox(const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent)
{
    // clicked() comes from the user only (mouse or keyboard), never from setChecked().
    connect(this, &QCheckBox::clicked, this, &RaisingCheckBox::action);
}

void RaisingCheckBox::setValue(bool newValue)
{
    const bool changed = newValue != isChecked();
    setChecked(newValue);
    if (changed || setRule == SetRule::RaiseAlways) {
        emit action();
    }
}
