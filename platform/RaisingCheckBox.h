#pragma once

#include <QCheckBox>

// A check box whose action event follows every change the program makes, as the user's
// clicks do. By default setting it raises the event even when the value does not change;
// a box can be told to raise only real changes (boxes that mirror each other rely on that
// to stop after one pass).
class RaisingCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    enum class SetRule
    {
        RaiseAlways,
        RaiseOnChange,
    };

    explicit RaisingCheckBox(QWidget* parent = nullptr);
    explicit RaisingCheckBox(const QString& caption, QWidget* parent = nullptr);

    bool value() const { return isChecked(); }
    // Raises action() before returning, as the rule says.
    void setValue(bool value);
    void setSetRule(SetRule rule) { setRule = rule; }

signals:
    // A click of the user or a set by the program.
    void action();

private:
    SetRule setRule = SetRule::RaiseAlways;
};
