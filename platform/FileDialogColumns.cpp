/*
 * Attaches a helper, owned by the dialog's tree view, that follows the view's model, the dialog's
 * folder changes and the viewport's resize and show events. Model and folder changes restart a
 * zero-interval single-shot timer, so a burst of signals in one pass leads to one sizing; viewport
 * events size at once. A sizing takes each visible detail column's width from the user or from
 * samples and the header hint. It then widens the kind column toward the listed kinds while the
 * details stay within half the viewport. The name column gets the rest. Resizes made during a
 * sizing are ignored; all others are kept as the user's widths.
 */
#include "platform/FileDialogColumns.h"

#include "platform/FrenchFileDetails.h"

#include <QAbstractFileIconProvider>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QSet>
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

// The widest sizes and dates the dialog lists (FrenchFileDetails): in each unit the largest
// count, written with four digits and a group separator ("1 023 octets", "1 024,00 Mio"), and
// dates with a two-digit day, in every month.
QStringList sizeSamples()
{
    QStringList sizes;
    for (int unit = 1; unit <= 6; ++unit) {
        // For units 1 to 6 this takes the largest count below the next power of 1024: 1023,
        // 1048575, and so on up to 2^60 − 1.
        sizes << FrenchFileDetails::size((qint64(1) << (10 * unit)) - 1);
    }
    return sizes;
}

QStringList dateSamples()
{
    QStringList dates;
    for (int month = 1; month <= 12; ++month) {
        // Day 28 exists in every month, so each month gives a valid date with a two-digit day.
        dates << FrenchFileDetails::date(QDateTime(QDate(2026, month, 28), QTime(23, 58, 58)));
    }
    return dates;
}
} // namespace

void FileDialogColumns::fit(QFileDialog& dialog)
{
    // Unless a view of that name with a header and a model is found, nothing is made.
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (view && view->header() && view->model()) {
        // The helper's parent is the view, which owns it and deletes it with itself.
        new FileDialogColumns(dialog, *view);
    }
}

FileDialogColumns::FileDialogColumns(QFileDialog& dialog, QTreeView& view)
    : QObject(&view), view(view), list(view.viewport())
{
    // The home folder serves as a sample folder, and its kind from the icon provider is taken as
    // the text for folders. Without a provider, folderKind stays empty and the Kind column falls
    // back to its header hint.
    if (const QAbstractFileIconProvider* provider = dialog.iconProvider()) {
        folderKind = provider->type(QFileInfo(QDir::homePath()));
    }
    list->installEventFilter(this);

    listChanged.setSingleShot(true);
    listChanged.setInterval(0);
    connect(&listChanged, &QTimer::timeout, this, &FileDialogColumns::sizeColumns);
    const auto relist = [this] { listChanged.start(); };
    const QAbstractItemModel* model = view.model();
    connect(model, &QAbstractItemModel::rowsInserted, this, relist);
    connect(model, &QAbstractItemModel::dataChanged, this, relist);
    connect(model, &QAbstractItemModel::layoutChanged, this, relist);
    connect(model, &QAbstractItemModel::modelReset, this, relist);
    connect(&dialog, &QFileDialog::directoryEntered, this, relist);
    // Resizes made by sizeColumns arrive while sizing is true and are not stored. The name column
    // is never stored either, since it always takes the remaining width.
    connect(view.header(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (!sizing && column != Name) {
            userWidths.insert(column, width);
        }
    });
}

bool FileDialogColumns::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: the view may be half destroyed when its list's last events come.
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Show) && watched == list) {
        sizeColumns();
    }
    return QObject::eventFilter(watched, event);
}

void FileDialogColumns::sizeColumns()
{
    // Sets sizing for this call and restores its former value on return, so the header's resize
    // signals raised below are not recorded as the user's.
    const QScopedValueRollback<bool> ours(sizing, true);
    QHeaderView& header = *view.header();
    QHash<int, int> widths;
    int details = 0;
    for (int column = Name + 1; column < header.count(); ++column) {
        // Hidden columns get no width and take none of the list's width.
        if (!header.isSectionHidden(column)) {
            widths.insert(column, userWidths.value(column, columnWidth(column)));
            details += widths.value(column);
        }
    }
    const int listWidth = list->width();
    if (widths.contains(Kind) && !userWidths.contains(Kind)) {
        // The kind column grows toward its widest listed kind only until the details fill half the
        // list. For example, with a list 600 wide and details of 250, it may grow by at most 600 −
        // 300 − 250 = 50.
        const int wider =
            std::min(widestListedKind() - widths.value(Kind), listWidth - listWidth / 2 - details);
        // Zero or less means the kinds already fit or the details already fill half the list, so
        // the column keeps its width.
        if (wider > 0) {
            widths[Kind] += wider;
            details += wider;
        }
    }
    for (auto width = widths.cbegin(); width != widths.cend(); ++width) {
        header.resizeSection(width.key(), width.value());
    }
    // The name column gets the rest, but never less than its header hint; in that case the details
    // extend past the list's right edge.
    header.resizeSection(Name, std::max(header.sectionSizeHint(Name), listWidth - details));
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
    // The header text's hint is the minimum width, and any wider sample raises it. The Name column
    // and any other column get no samples.
    int width = view.header()->sectionSizeHint(column);
    for (const QString& entry : entries) {
        width = std::max(width, entryWidth(entry));
    }
    return width;
}

// The widest of the kinds that the model gives the files listed now.
int FileDialogColumns::widestListedKind() const
{
    const QAbstractItemModel& model = *view.model();
    const QModelIndex folder = view.rootIndex();
    QSet<QString> kinds;
    // Reads the Kind cell of each row under the view's root, so only the folder shown counts; the
    // set measures each distinct kind once.
    for (int row = 0; row < model.rowCount(folder); ++row) {
        kinds.insert(model.index(row, Kind, folder).data().toString());
    }
    int width = 0;
    for (const QString& kind : kinds) {
        width = std::max(width, entryWidth(kind));
    }
    return width;
}

// The width an entry takes in the view, its margins included.
int FileDialogColumns::entryWidth(const QString& text) const
{
    // Measured the way the style sizes a display-only item in the view's font, so the margins the
    // style adds are included.
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.font = view.font();
    option.fontMetrics = QFontMetrics(view.font());
    option.text = text;
    option.features = QStyleOptionViewItem::HasDisplay;
    return view.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &view).width();
}
