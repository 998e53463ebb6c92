#pragma once

#include <QObject>

class QFileDialog;
class QTreeView;

// Qt's own file dialog sizes the columns of its detail view from fixed English samples
// ("10/29/81 02:02PM" for the date), so that a French header such as "Dernière modification"
// and a French date are cut short, and at the dialog's usual width the last columns lie
// beyond the list. This sizes the size, type and date columns for their header texts and for
// the widest entries the file model writes there, with the view's font, and gives the names
// what is left of the list's width; again whenever the list changes width.
class FileDialogColumns : public QObject
{
public:
    // Takes the detail view of a dialog of Qt's own (not the desktop's) in hand for the
    // dialog's lifetime; does nothing to a dialog without one.
    static void fit(QFileDialog& dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FileDialogColumns(QTreeView& view, QString folderKind);

    void sizeColumns();
    int columnWidth(int column) const;
    int entryWidth(const QString& text) const;

    QTreeView& view;
    QString folderKind; // what the dialog's model writes in the type column for a folder
};
