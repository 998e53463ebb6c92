#pragma once

#include <QHash>
#include <QObject>
#include <QTimer>

class QFileDialog;
class QTreeView;
class QWidget;

// Qt's own file dialog sizes the columns of its detail view from fixed English samples
// ("10/29/81 02:02PM" for the date), so that a French header such as "Dernière modification"
// and a French date are cut short, and at the dialog's usual width the last columns lie
// beyond the list. This sizes the size, type and date columns for their header texts and for
// the widest entries the dialog lists there (the French sizes and dates of FrenchFileDetails),
// with the view's font, widens the type column for the kinds of the listed files as long as
// the names keep half of the list, and gives the names the rest of the list's width: whenever
// the list changes width or other files are listed. A column that the user widens or narrows
// keeps the user's width.
class FileDialogColumns : public QObject
{
public:
    // Takes the detail view of a dialog of Qt's own (not the desktop's) in hand for the
    // dialog's lifetime; does nothing to a dialog without one.
    static void fit(QFileDialog& dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FileDialogColumns(QFileDialog& dialog, QTreeView& view);

    void sizeColumns();
    int columnWidth(int column) const;
    int widestListedKind() const;
    int entryWidth(const QString& text) const;

    QTreeView& view;
    QWidget* list;              // the view's viewport, whose width the columns share
    QString folderKind;         // what the dialog's model writes in the type column for a folder
    QTimer listChanged;         // gathers the model's news of one listing into one sizing
    QHash<int, int> userWidths; // by column, the widths the user gave while the dialog is open
    bool sizing = false;
};
