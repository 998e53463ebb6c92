#include "platform/QtFrenchTranslations.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {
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
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    const QStringList commands = captions(*menu);
    for (const char* french : {"Co&uper", "Cop&ier", "Co&ller", "Tout sélectionner"}) {
        EXPECT_TRUE(commands.contains(QString::fromUtf8(french))) << french;
    }

    QFileDialog dialog;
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

TEST(QtFrenchTranslations, AMissingFileLeavesQtInEnglish)
{
    const QTemporaryDir empty;
    EXPECT_FALSE(QtFrenchTranslations::install(empty.path()));
}
