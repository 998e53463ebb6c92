/*
 * Checks that installing the French translations makes Qt's own widgets speak French: the line
 * edit's context menu, the non-native save dialog's labels and buttons, and the file icon
 * provider's type words. It also checks that install reports failure when it is given a folder
 * without a translation file. Each test that needs French installs it first.
 */
#include "platform/QtFrenchTranslations.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

namespace {
// Returns the text of each action that is not a separator. Anything after a tab, such as a
// shortcut, is dropped, so "Co&uper" followed by a tab and a shortcut gives "Co&uper".
QStringList captions(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator()) {
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
        }
    }
    return texts;
}
} // namespace

TEST(QtFrenchTranslations, QtsOwnTextsAreFrench)
{
    ASSERT_TRUE(QtFrenchTranslations::install());

    QLineEdit field(QStringLiteral("texte"));
    field.selectAll();
    // Qt hands the caller ownership of the standard context menu, and the unique_ptr deletes it.
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    const QStringList commands = captions(*menu);
    // The expected captions keep their '&' mnemonic marks, as the translated actions carry them.
    for (const char* french : {"Co&uper", "Cop&ier", "Co&ller", "Tout sélectionner"}) {
        EXPECT_TRUE(commands.contains(QString::fromUtf8(french))) << french;
    }

    QFileDialog dialog;
    // Only the Qt-built dialog has QLabel and QPushButton children for findChildren to read.
    // AcceptSave makes the accept button read "&Enregistrer".
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        labels << label->text();
    }
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        labels << button->text();
    }
    for (const char* french : {"&Enregistrer", "Annuler", "Fichiers de type :"}) {
        EXPECT_TRUE(labels.contains(QString::fromUtf8(french))) << french;
    }
}

// The words of the file dialogs' "Type" column that Qt's own French translation lacks.
TEST(QtFrenchTranslations, TheFileModelNamesEveryKindOfEntryInFrench)
{
    ASSERT_TRUE(QtFrenchTranslations::install());
    const QTemporaryDir folder;
    const QDir dir(folder.path());
    ASSERT_TRUE(dir.mkdir(QStringLiteral("classeur")));
    // The link points at a name that does not exist, so it is a dangling link, and it is expected
    // to be typed "Raccourci".
    ASSERT_TRUE(
        QFile::link(dir.filePath(QStringLiteral("absent")), dir.filePath(QStringLiteral("lien"))));
    // A named pipe is neither a file nor a folder nor a link, so the provider is expected to fall
    // back to "Inconnu".
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("tube"))).constData(), 0600), 0);
    struct Case
    {
        QString path;
        const char* kind;
    };
    const Case cases[] = {
        {dir.filePath(QStringLiteral("classeur")), "Dossier"},
        {QDir::rootPath(), "Lecteur"},
        {dir.filePath(QStringLiteral("lien")), "Raccourci"},
        {dir.filePath(QStringLiteral("tube")), "Inconnu"},
    };
    const QFileIconProvider provider;
    for (const Case& c : cases) {
        EXPECT_EQ(provider.type(QFileInfo(c.path)), QString::fromUtf8(c.kind))
            << c.path.toStdString();
    }
}

TEST(QtFrenchTranslations, AMissingFileLeavesQtInEnglish)
{
    // The empty temporary folder holds no translation file, so install(path) must return false.
    const QTemporaryDir empty;
    EXPECT_FALSE(QtFrenchTranslations::install(empty.path()));
}
