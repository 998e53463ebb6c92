#include "platform/FileDialogColumns.h"

#include <QAbstractFileIconProvider>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <algorithm>

namespace {
// The columns of Qt's file model.
enum Column
{
    Name = 0,
    Size = 1,
    Kind = 2,
    Modified = 3,
};

// The sizes and dates as the file model writes them: in the system's locale, sizes with
// three digits before the decimal point, dates with a two-digit day (every month, for the
// formats that name it).
QStringList sizeSamples()
{
    const qint64 gibibyte = qint64(1) << 30;
    return {QLocale::system().formattedDataSize(128 * gibibyte + 88 * gibibyte / 100)};
}

QStringList dateSamples()
{
    QStringList dates;
    for (int month = 1; month <= 12; ++month) {
        dates << QLocale::system().toString(QDateTime(QDate(2026, month, 28), QTime(23, 58, 58)),
                                            QLocale::ShortFormat);
    }
    return dates;
}
} // namespace

void FileDialogColumns::fit(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view || !view->header()) {
        return;
    }
    QString folderKind;
    if (const QAbstractFileIconProvider* provider = dialog.iconProvider()) {
        folderKind = provider->type(QFileInfo(QDir::homePath()));
    }
    auto* columns = new FileDialogColumns(*view, folderKind);
    view->viewport()->installEventFilter(columns);
}

FileDialogColumns::FileDialogColumns(QTreeView& view, QString folderKind)
    : QObject(&view), view(view), folderKind(std::move(folderKind))
{}

bool FileDialogColumns::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view.viewport() &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        sizeColumns();
    }
    return QObject::eventFilter(watched, event);
}

void FileDialogColumns::sizeColumns()
{
    QHeaderView& header = *view.header();
    int details = 0;
    for (int column = Name + 1; column < header.count(); ++column) {
        if (!header.isSectionHidden(column)) {
            header.resizeSection(column, columnWidth(column));
            details += header.sectionSize(column);
        }
    }
    header.resizeSection(
        Name, std::max(header.sectionSizeHint(Name), view.viewport()->width() - details));
}

int FileDialogColumns::columnWidth(int column) const
{
    QStringList entries;
    switch (column) {
    case Size:
        entries = sizeSamples();
        break;
    case Kind:
        entries = QStringList{folderKind};
        break;
    case Modified:
        entries = dateSamples();
        break;
    default:
        break;
    }
    int width = view.header()->sectionSizeHint(column);
    for (const QString& entry : entries) {
        width = std::max(width, entryWidth(entry));
    }
    return width;
}

// The width an entry takes in the view, its margins included.
int FileDialogColumns::entryWidth(const QString& text) const
{
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.font = view.font();
    option.fontMetrics = QFontMetrics(view.font());
    option.text = text;
    option.features = QStyleOptionViewItem::HasDisplay;
    return view.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &view).width();
}
