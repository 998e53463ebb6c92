/*
 * Puts back the mark that a checkable action flips by itself when triggered, then raises chosen()
 * so that the handler sets it.
 */
#include "platform/CheckMarkAction.h"

#include <QSignalBlocker>

CheckMarkAction::CheckMarkAction(const QString& caption, QObject* parent) : QAction(caption, parent)
{
    setCheckable(true);
    connect(this, &QAction::triggered, this, [this](bool flippedTo) {
        {
            // The blocker stops this action's own signals while the mark is put back, so undoing
            // the flip raises none of them.
            const QSignalBlocker blocker(this);
            setChecked(!flippedTo);
        }
        emit chosen();
    });
}
