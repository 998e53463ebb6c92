#include "platform/FileDialogColumns.h"

#include "FolderEntries.h"
#include "platform/FrenchFileDetails.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {
// Gives the files the kind a test chooses; folders keep Qt's.
class KindOfFiles : public QFileIconProvider
{
public:
    explicit KindOfFiles(QString kind) : kind(std::move(kind)) {}
    QString type(const QFileInfo& info) const override
    {
        return info.isFile() ? kind : QFileIconProvider::type(info);
    }

private:
    QString kind;
};

constexpr int k_sizeColumn = 1;
constexpr int k_kindColumn = 2;
constexpr int k_dateColumn = 3;

// A dialog of Qt's own at its usual size, listing a folder and a file (and what else a test
// puts in the folder), in detail view, with the French sizes and dates.
class FileDialogColumnsTest : public testing::Test
{
protected:
    void open(const QString& kindOfFiles)
    {
        kindOfTheFile = kindOfFiles;
        provider = std::make_unique<KindOfFiles>(kindOfFiles);
        QDir(folder.path()).mkdir(QStringLiteral("classeur"));
        QFile file(QDir(folder.path()).filePath(QStringLiteral("etat.punctavo")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        dialog = std::make_unique<QFileDialog>(nullptr, QString(), folder.path());
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setIconProvider(provider.get());
        dialog->setViewMode(QFileDialog::Detail);
        FrenchFileDetails::apply(*dialog);
        FileDialogColumns::fit(*dialog);
        dialog->resize(627, 410);
        dialog->show();
        view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(view, nullptr);
        // The model lists the entries and learns their kinds on a thread of its own.
        ASSERT_TRUE(QTest::qWaitFor([&] { return everyKindListed() && kindShown() > 0; }, 60000));
    }
    bool everyKindListed() const
    {
        const QModelIndex root = view->rootIndex();
        const int entries = int(entriesOf(folder.path()).size());
        if (view->model()->rowCount(root) != entries) {
            return false;
        }
        for (int row = 0; row < entries; ++row) {
            if (view->model()->index(row, k_kindColumn, root).data().toString().isEmpty()) {
                return false;
            }
        }
        return true;
    }
    // The width the view's delegate needs to show the file's kind whole.
    int kindShown() const
    {
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row) {
            const QModelIndex kind = view->model()->index(row, k_kindColumn, root);
            if (kind.data().toString() == kindOfTheFile) {
                return view->sizeHintForIndex(kind).width();
            }
        }
        return 0;
    }
    int section(int column) const { return view->header()->sectionSize(column); }
    int listWidth() const { return view->viewport()->width(); }
    void resizeDialog(int width)
    {
        dialog->resize(width, dialog->height());
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->width() == width; }, 60000));
        // What the list hears of its new width and the sizing that follows wait in the event
        // queue and among the zero timers: they are handed out now.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    QTemporaryDir folder;
    QString kindOfTheFile;
    std::unique_ptr<KindOfFiles> provider;
    std::unique_ptr<QFileDialog> dialog;
    QTreeView* view = nullptr;
};
} // namespace

TEST_F(FileDialogColumnsTest, TheKindOfTheListedFilesIsShownWholeWhereTheNamesKeepHalfTheList)
{
    struct Case
    {
        const char* kind;
        int dialogWidth;
        bool whole;
    };
    const Case cases[] = {
        {"document XML", 627, false},
        {"document XML", 800, true},
        {"fichier d'état de Punctavo Medica", 800, false},
        {"fichier d'état de Punctavo Medica", 1100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(c.dialogWidth));
        open(QString::fromUtf8(c.kind));
        resizeDialog(c.dialogWidth);
        EXPECT_EQ(kindShown() <= section(k_kindColumn), c.whole);
        if (c.whole) {
            EXPECT_GE(section(0), listWidth() / 2) << "the names are not squeezed for the kinds";
        }
        const QHeaderView& header = *view->header();
        EXPECT_EQ(header.sectionViewportPosition(3) + section(3), listWidth());
    }
}

TEST_F(FileDialogColumnsTest, AColumnTheUserSizedKeepsItsWidth)
{
    open(QStringLiteral("document XML"));
    view->header()->resizeSection(k_kindColumn, 150);
    resizeDialog(800);
    EXPECT_EQ(section(k_kindColumn), 150);
    EXPECT_EQ(view->header()->sectionViewportPosition(3) + section(3), listWidth())
        << "the names take the rest of the list";
}

// The sizes that take the most room in each unit are written with four digits and a group
// separator; the dates with every digit.
TEST_F(FileDialogColumnsTest, TheSizesAndDatesAreShownWhole)
{
    for (const qint64 bytes :
         {qint64(58), qint64(1023), (qint64(1) << 20) - 1, (qint64(1) << 30) - 1}) {
        QFile file(QDir(folder.path()).filePath(QString::number(bytes)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(bytes)); // a sparse file: no room taken on the disk
    }
    open(QStringLiteral("document"));
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row) {
        for (const int column : {k_sizeColumn, k_dateColumn}) {
            const QModelIndex entry = view->model()->index(row, column, root);
            EXPECT_LE(view->sizeHintForIndex(entry).width(), section(column))
                << entry.data().toString().toStdString();
        }
    }
}
