#pragma once

#include <QLabel>

// A text label that behaves like a hyperlink: bold, underlined, size 13, the pointing-hand
// cursor while the mouse is over it (when enabled), dark red while pressed, and Action when
// the mouse button is released over it (edges included). It shows its text as plain text.
// It opens once, when it is first polished (with its window, before the first show): it then
// becomes bold, underlined and size 13, whatever its owner set before, and raises Open last.
class st_lien : public QLabel
{
    Q_OBJECT

public:
    explicit st_lien(const QString& text = QString(), QWidget* parent = nullptr);

    QColor textColor() const;
    void setTextColor(const QColor& color);

signals:
    void Open();
    void Action();

protected:
    bool event(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool opened = false;
};
