#pragma once

#include <QLabel>

// A label that shows the program's text: each CR (the program's line end) starts a new line,
// which Qt's label does not do, and the text is always shown as plain text. text() gives back
// the text exactly as set.
class CrLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CrLabel(QWidget* parent = nullptr);
    explicit CrLabel(const QString& text, QWidget* parent = nullptr);

    // These hide QLabel's own: use them through a CrLabel.
    QString text() const { return crText; }
    void setText(const QString& text);

private:
    QString crText;
};
