#pragma once

#include <QComboBox>
#include <QVariant>

// A popup menu of rows, each with a tag, where -1 means no row selected. Unlike a bare
// QComboBox it stays without selection when rows are added, and every selection set by the
// program raises changed() before the setter returns, also when it repeats the current row.
// The mouse wheel changes the row only of a popup that has the keyboard focus: a turn of the
// wheel on its way over the window changes nothing.
class RaisingPopupMenu : public QComboBox
{
    Q_OBJECT

public:
    explicit RaisingPopupMenu(QWidget* parent = nullptr);

    void addRow(const QString& text, const QVariant& tag = {});
    // Removes every row; raises changed(-1) when a row was selected.
    void removeAllRows();

    int rowCount() const { return count(); }
    QString rowText(int row) const { return itemText(row); }
    QVariant rowTag(int row) const { return itemData(row); }
    void setRowTag(int row, const QVariant& tag) { setItemData(row, tag); }

    int listIndex() const { return currentIndex(); }
    // Any value outside the rows selects none.
    void setListIndex(int row);
    // The caption of the selected row, "" when none is.
    QString text() const { return currentIndex() < 0 ? QString() : currentText(); }

protected:
    void wheelEvent(QWheelEvent* event) override;

signals:
    // The selected row after a change by the user or a set by the program.
    void changed(int listIndex);

private:
    void selectQuietly(int row);
};
