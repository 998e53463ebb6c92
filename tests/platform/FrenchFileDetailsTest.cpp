#include "platform/FrenchFileDetails.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <algorithm>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
enum Column
{
    Name = 0,
    Size = 1,
    Modified = 3,
};

struct Entry
{
    const char* name;
    qint64 bytes; // -1 for a folder
    QDateTime changed;
};

// Sorted as texts, neither the sizes nor the dates come in the order of the sizes or of the
// dates themselves.
const Entry k_entries[] = {
    {"vide.txt", 0, QDateTime(QDate(2027, 1, 5), QTime(9, 5))},
    {"notice.txt", 58, QDateTime(QDate(2026, 12, 28), QTime(23, 58))},
    {"etui.pdf", 1536, QDateTime(QDate(2026, 3, 1), QTime(8, 0))},
    {"scan.tif", 1 << 20, QDateTime(QDate(2025, 11, 30), QTime(17, 45))},
    {"classeur", -1, QDateTime(QDate(2026, 7, 14), QTime(10, 30))},
};

// A dialog of Qt's own listing a folder of files whose sizes and dates the test sets, in the
// process's locale, whatever it is; its detail view shows what the user sees.
class FrenchFileDetailsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const QDir dir(folder.path());
        for (const Entry& entry : k_entries) {
            const QString path = dir.filePath(QLatin1String(entry.name));
            if (entry.bytes < 0) {
                ASSERT_TRUE(dir.mkdir(path));
            } else {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                ASSERT_TRUE(file.resize(entry.bytes));
            }
            const timespec time{entry.changed.toSecsSinceEpoch(), 0};
            const timespec times[2] = {time, time};
            ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        }
        dialog = std::make_unique<QFileDialog>(nullptr, QString(), folder.path());
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        FrenchFileDetails::apply(*dialog);
        view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return everyEntryListed(); }, 60000));
    }

    // The entries of the folder in the order the view shows them, by their names.
    QList<QModelIndex> rows() const
    {
        const QAbstractItemModel& model = *view->model();
        QList<QModelIndex> listed;
        for (int row = 0; row < model.rowCount(view->rootIndex()); ++row) {
            listed << model.index(row, Name, view->rootIndex());
        }
        return listed;
    }
    // The file model lists the folder and learns the entries' dates on a thread of its own.
    bool everyEntryListed() const
    {
        const QList<QModelIndex> listed = rows();
        return listed.size() == qsizetype(std::size(k_entries)) &&
               std::all_of(listed.cbegin(), listed.cend(), [](const QModelIndex& entry) {
                   return !entry.siblingAtColumn(Modified).data().toString().isEmpty();
               });
    }
    QModelIndex row(const char* name) const
    {
        for (const QModelIndex& listed : rows()) {
            if (listed.data().toString() == QLatin1String(name)) {
                return listed;
            }
        }
        return {};
    }
    // The files' names in the order the view shows them.
    QStringList filesInViewOrder() const
    {
        QStringList names;
        for (const QModelIndex& listed : rows()) {
            if (!listed.siblingAtColumn(Size).data().toString().isEmpty()) {
                names << listed.data().toString();
            }
        }
        return names;
    }

    QTemporaryDir folder;
    std::unique_ptr<QFileDialog> dialog;
    QTreeView* view = nullptr;
};
} // namespace

TEST_F(FrenchFileDetailsTest, SizesAndDatesAreWrittenTheFrenchWay)
{
    struct Case
    {
        const char* name;
        const char* size;
        const char* date;
    };
    const Case cases[] = {
        {"vide.txt", "0 octets", "05/01/2027 09:05"},
        {"notice.txt", "58 octets", "28/12/2026 23:58"},
        {"etui.pdf", "1,50 Kio", "01/03/2026 08:00"},
        {"scan.tif", "1,00 Mio", "30/11/2025 17:45"},
        // A folder has no size.
        {"classeur", "", "14/07/2026 10:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QModelIndex entry = row(c.name);
        ASSERT_TRUE(entry.isValid());
        EXPECT_EQ(entry.siblingAtColumn(Size).data().toString(), QString::fromUtf8(c.size));
        EXPECT_EQ(entry.siblingAtColumn(Modified).data().toString(), QString::fromUtf8(c.date));
    }
}

TEST_F(FrenchFileDetailsTest, FilesAreSortedByTheirSizesAndDatesThemselves)
{
    struct Case
    {
        int column;
        Qt::SortOrder order;
        QStringList files;
    };
    const QStringList bySize{"vide.txt", "notice.txt", "etui.pdf", "scan.tif"};
    const QStringList byDate{"scan.tif", "etui.pdf", "notice.txt", "vide.txt"};
    QStringList bySizeDown = bySize;
    std::reverse(bySizeDown.begin(), bySizeDown.end());
    QStringList byDateDown = byDate;
    std::reverse(byDateDown.begin(), byDateDown.end());
    const Case cases[] = {
        {Size, Qt::AscendingOrder, bySize},
        {Size, Qt::DescendingOrder, bySizeDown},
        {Modified, Qt::AscendingOrder, byDate},
        {Modified, Qt::DescendingOrder, byDateDown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column << ", order " << c.order);
        view->sortByColumn(c.column, c.order);
        EXPECT_EQ(filesInViewOrder(), c.files);
    }
}
