#pragma once

#include <QAction>

// A menu item with a check mark that only the program sets. A checkable QAction flips its
// own mark when chosen; this one puts the mark back at once and raises chosen(), and the
// handler decides what the mark becomes.
class CheckMarkAction : public QAction
{
    Q_OBJECT

public:
    explicit CheckMarkAction(const QString& caption, QObject* parent = nullptr);

signals:
    void chosen();
};
