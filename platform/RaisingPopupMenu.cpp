#include "platform/RaisingPopupMenu.h"

#include <QSignalBlocker>
#include <QWheelEvent>

RaisingPopupMenu::RaisingPopupMenu(QWidget* parent) : QComboBox(parent)
{
    // Qt's own index signal reaches us only for the user's choices: every change made here
    // is made with Qt's signals blocked.
    connect(this, &QComboBox::currentIndexChanged, this, &RaisingPopupMenu::changed);
    // Qt's combo box takes the focus from the wheel, which would let any turn change it.
    setFocusPolicy(Qt::StrongFocus);
}

void RaisingPopupMenu::selectQuietly(int row)
{
    const QSignalBlocker blocker(this);
    setCurrentIndex(row);
}

void RaisingPopupMenu::addRow(const QString& text, const QVariant& tag)
{
    const int selected = currentIndex();
    {
        const QSignalBlocker blocker(this);
        addItem(text, tag);
    }
    // QComboBox selects the first row it receives; the menu keeps what it had.
    if (currentIndex() != selected) {
        selectQuietly(selected);
    }
}

void RaisingPopupMenu::removeAllRows()
{
    const bool hadSelection = currentIndex() >= 0;
    {
        const QSignalBlocker blocker(this);
        clear();
    }
    if (hadSelection) {
        emit changed(-1);
    }
}

void RaisingPopupMenu::setListIndex(int row)
{
    if (row < 0 || row >= count()) {
        row = -1;
    }
    selectQuietly(row);
    emit changed(currentIndex());
}

void RaisingPopupMenu::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        event->ignore(); // left to the window, which may scroll
        return;
    }
    QComboBox::wheelEvent(event);
}
