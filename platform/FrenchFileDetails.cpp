#include "platform/FrenchFileDetails.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>

namespace {
// The columns of Qt's file model that hold a size and a date.
constexpr int k_sizeColumn = 1;
constexpr int k_dateColumn = 3;

// Looked up once: the views ask for every size and date each time they paint.
const QLocale& french()
{
    static const QLocale locale(QLocale::French, QLocale::France);
    return locale;
}
} // namespace

void FrenchFileDetails::apply(QFileDialog& dialog)
{
    // A dialog of the desktop's own takes no model: it then only owns this one.
    dialog.setProxyModel(new FrenchFileDetails(dialog));
}

FrenchFileDetails::FrenchFileDetails(QFileDialog& dialog) : QIdentityProxyModel(&dialog) {}

QString FrenchFileDetails::size(qint64 bytes)
{
    return french().formattedDataSize(bytes);
}

QString FrenchFileDetails::date(const QDateTime& time)
{
    return french().toString(time, QLocale::ShortFormat);
}

QVariant FrenchFileDetails::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (files && role == Qt::DisplayRole) {
        const QModelIndex file = mapToSource(index);
        // A folder keeps the file model's size: none.
        if (index.column() == k_sizeColumn && !files->isDir(file)) {
            return size(files->size(file));
        }
        if (index.column() == k_dateColumn) {
            return date(files->lastModified(file));
        }
    }
    return QIdentityProxyModel::data(index, role);
}
