#pragma once

#include <QObject>
#include <QPointer>
#include <QPushButton>

class QWidget;

// The default button of a page that is not a dialog (Qt's default buttons work in dialogs
// only): Return or Enter pressed anywhere in the page presses it, unless the keyboard focus is
// in a multi-line text area (where Return starts a new line) or a control of the page has used
// the key, or the button is disabled or hidden. The button carries the default mark the style
// draws. Owned by the page.
class PageDefaultButton : public QObject
{
    Q_OBJECT

public:
    PageDefaultButton(QWidget* page, QPushButton* button);

    QPushButton* button() const { return defaultButton; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QPushButton> defaultButton;
};
