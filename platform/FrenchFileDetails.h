#pragma once

#include <QIdentityProxyModel>

class QDateTime;
class QFileDialog;

// Qt's file model writes the sizes and dates of the files in the system's locale: under
// LANG=C.UTF-8 a French file dialog would list "58 bytes" and "28 Dec 2026 23:58:00". Set
// between a dialog of Qt's own and its file model, this writes them the French way in every
// locale ("58 octets", "28/12/2026 23:58"), from each file's own size and date. The rest is the
// file model's: the other columns and the headers, a folder's blank size, and the order of the
// files, sorted by their sizes and dates themselves, not by these texts. The program's locale
// is left as it is.
class FrenchFileDetails : public QIdentityProxyModel
{
public:
    // Takes the dialog's file model in hand for the dialog's lifetime; does nothing to a
    // dialog that uses the desktop's own.
    static void apply(QFileDialog& dialog);

    // A size and a date as the dialog lists them.
    static QString size(qint64 bytes);
    static QString date(const QDateTime& time);

    QVariant data(const QModelIndex& index, int role) const override;

private:
    explicit FrenchFileDetails(QFileDialog& dialog);
};
