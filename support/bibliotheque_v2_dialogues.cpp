// The file and folder dialogs of bibliotheque_v2 and the folders they remember.

#include "support/bibliotheque_v2.h"

#include "controls/w_alerte.h"
#include "platform/FileAccess.h"
#include "platform/FileDialogColumns.h"
#include "platform/Folders.h"
#include "platform/FrenchFileDetails.h"
#include "support/FileType.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace bibliotheque_v2 {

namespace {
// The last folder read from, written to, and used either way; "" until a dialog sets them.
QString dossier_lecture;
// These three persist across dialogs for the whole session, until forgetRememberedFolders clears
// them.
QString dossier_ecriture;
QString dossier_courant;

// A test replacement for every dialog: when it is set, runDialog calls it instead of showing Qt's
// dialog.
FileDialogRunner& testRunner()
{
    static FileDialogRunner runner;
    return runner;
}

const QString k_titre = QStringLiteral("Punctavo Medica");

// Shows the protected-item alert, followed by a blank line and the cancelled action.
void refuser(const QString& action)
{
    w_alerte().message(QString::fromUtf8("Fichier ou répertoire protégé !") + eol(2) + action,
                       QString(), 0);
}

QString parentFolder(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

// A file that does not exist yet can be written when it can be created in its folder.
bool canWriteFile(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists()) {
        return FileAccess::canWrite(path);
    }
    return check_savefolder(info.absolutePath());
}

QString runQtDialog(const FileDialogRequest& request)
{
    // The dialog opens in request.folder, which get_dossier has already checked can be read or
    // written.
    QFileDialog dialog(request.parent, request.title, request.folder);
    // Qt's own dialog: it can show the prompt, and it behaves the same on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    switch (request.kind) {
    case FileDialogRequest::Kind::OpenFile:
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case FileDialogRequest::Kind::SaveFile:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The kind's first extension, without its leading point, becomes the suffix that Qt adds
        // to a name typed without one.
        if (request.filter && !request.filter->extensionList().isEmpty()) {
            QString suffix = request.filter->extensionList().first();
            if (suffix.startsWith(QLatin1Char('.'))) {
                suffix.remove(0, 1);
            }
            dialog.setDefaultSuffix(suffix);
        }
        dialog.selectFile(request.suggestedName);
        break;
    case FileDialogRequest::Kind::ChooseFolder:
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        if (!request.actionCaption.isEmpty()) {
            dialog.setLabelText(QFileDialog::Accept, request.actionCaption);
        }
        break;
    }
    // Folder requests from get_savefolder carry no filter, so no name filter is set for them.
    if (request.filter) {
        dialog.setNameFilter(request.filter->nameFilter());
    }
    // The prompt goes in a new row spanning every column; a layout that is not a grid gets no
    // prompt.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        auto* prompt = new QLabel(request.prompt, &dialog);
        prompt->setWordWrap(true);
        grid->addWidget(prompt, grid->rowCount(), 0, 1, grid->columnCount());
    }
    // The French sizes and dates first: the columns are fitted to them, and follow the
    // model that writes them.
    FrenchFileDetails::apply(dialog);
    FileDialogColumns::fit(dialog);
    // Cancelling, or accepting with nothing selected, gives "".
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().first();
}

// Qt's text where its French translation is loaded, else the same words in French.
QString qtText(const char* context, const char* source, const char* french)
{
    const QString translated = QCoreApplication::translate(context, source);
    // An untranslated text comes back equal to its source, which is the sign to use the French
    // wording.
    return translated == QLatin1String(source) ? QString::fromUtf8(french) : translated;
}

// The question Qt's save dialog asks before it replaces a file, asked for a name the dialog
// did not see: the one it gave with the kind's extension added.
bool confirmReplacing(QWidget* fenetre, const QString& fichier)
{
    QMessageBox question(QMessageBox::Warning, k_titre,
                         qtText("QFileDialog", "%1 already exists.\nDo you want to replace it?",
                                "Le fichier %1 existe déjà\nVoulez-vous l'écraser ?")
                             .arg(QFileInfo(fichier).fileName()),
                         QMessageBox::Yes | QMessageBox::No, fenetre);
    // No is the default, so pressing Enter never replaces a file.
    question.setDefaultButton(QMessageBox::No);
    question.button(QMessageBox::Yes)->setText(qtText("QPlatformTheme", "&Yes", "&Oui"));
    question.button(QMessageBox::No)->setText(qtText("QPlatformTheme", "&No", "&Non"));
    return question.exec() == QMessageBox::Yes;
}

QString runDialog(const FileDialogRequest& request)
{
    // Both real and test choices are made absolute, so a relative path from a test runner resolves
    // against the current folder.
    const QString chosen = testRunner() ? testRunner()(request) : runQtDialog(request);
    return chosen.isEmpty() ? QString() : QFileInfo(chosen).absoluteFilePath();
}

bool looksLikeAnExtension(const QString& fileName)
{
    const qsizetype point = fileName.lastIndexOf(QLatin1Char('.'));
    // No point, or only a leading one as in ".profile", means no extension.
    if (point <= 0) {
        return false;
    }
    const QString suffix = fileName.mid(point + 1);
    // A name ending with "." has an empty suffix; a suffix longer than 12 characters is taken as
    // part of the name.
    if (suffix.isEmpty() || suffix.size() > 12) {
        return false;
    }
    bool letter = false;
    for (const QChar c : suffix) {
        // Non-ASCII or punctuation rejects the suffix: "v1.2-b" has none, and "notes.123", being
        // all digits, has none either.
        if (c.unicode() >= 128 || !c.isLetterOrNumber()) {
            return false;
        }
        letter = letter || c.isLetter();
    }
    return letter;
}
} // namespace

// Falls back in steps: the remembered folder of the usage, then for "lecture" and "ecriture" the
// current folder (checked for writing, since its usage is not "lecture"), then Documents. An
// unknown usage word goes straight to Documents.
QString get_dossier(const QString& usage_dossier)
{
    try {
        const bool lecture = isWord(usage_dossier, "lecture");
        const bool ecriture = isWord(usage_dossier, "ecriture");
        QString dossier;
        if (lecture) {
            dossier = dossier_lecture;
        } else if (ecriture) {
            dossier = dossier_ecriture;
        } else if (isWord(usage_dossier, "courant")) {
            dossier = dossier_courant;
        }
        if (!dossier.isEmpty()) {
            const bool utilisable =
                QFileInfo(dossier).isDir() &&
                (lecture ? FileAccess::canRead(dossier) : FileAccess::canWrite(dossier));
            if (!utilisable) {
                dossier.clear();
            }
        }
        // A recursive call with "courant", which itself falls back to Documents.
        if (dossier.isEmpty() && (lecture || ecriture)) {
            dossier = get_dossier(QStringLiteral("courant"));
        }
        if (dossier.isEmpty()) {
            dossier = Folders::documents();
        }
        return dossier;
    } catch (...) {
        erreur_fichier(QStringLiteral("bibliotheque : get_dossier"));
    }
    return {};
}

QString get_readfolderitem(QWidget* fenetre, const FileType* type_fichier,
                           const QString& usage_dossier)
{
    try {
        FileDialogRequest request;
        request.kind = FileDialogRequest::Kind::OpenFile;
        request.parent = fenetre;
        request.folder = get_dossier(usage_dossier);
        request.title = k_titre;
        request.prompt = QString::fromUtf8("Sélectionnez le fichier à ouvrir !");
        request.filter = type_fichier;
        const QString fichier = runDialog(request);
        if (fichier.isEmpty()) {
            return {};
        }
        // The folder is remembered even when the file is refused.
        dossier_courant = parentFolder(fichier);
        dossier_lecture = dossier_courant;
        // A regular file only, or a link to one: a named pipe or a device would hold the
        // program waiting when it is read.
        if (!QFileInfo(fichier).isFile() || !FileAccess::canRead(fichier)) {
            refuser(QString::fromUtf8("Ouverture annulée !"));
            return {};
        }
        return fichier;
    } catch (...) {
        erreur_fichier(QStringLiteral("bibliotheque : get_readfolderitem"));
    }
    return {};
}

QString get_savefolderitem(QWidget* fenetre, const FileType* type_fichier,
                           const QString& usage_dossier, const QString& nom_propose)
{
    try {
        // A missing kind is traced and no dialog is shown.
        if (!type_fichier) {
            erreur_fichier(QStringLiteral("bibliotheque : get_savefolderitem"));
            return {};
        }
        QString nom = nom_propose.isEmpty() ? QStringLiteral("sans titre") : nom_propose;
        const QStringList extensions = type_fichier->extensionList();
        // For these two kinds the suggested name already carries its extension: "rapport" becomes
        // "rapport.pdf".
        if (!extensions.isEmpty() &&
            (isWord(extensions.first(), ".pdf") || isWord(extensions.first(), ".eps"))) {
            nom += extensions.first();
        }
        FileDialogRequest request;
        request.kind = FileDialogRequest::Kind::SaveFile;
        request.parent = fenetre;
        request.folder = get_dossier(usage_dossier);
        request.title = k_titre;
        request.prompt =
            QString::fromUtf8("Choisissez un nom et un répertoire pour le fichier à enregistrer !");
        request.filter = type_fichier;
        request.suggestedName = nom;
        QString fichier;
        // The loop repeats only when the user declines to replace the file whose name had the
        // extension added.
        for (;;) {
            const QString choisi = runDialog(request);
            if (choisi.isEmpty()) {
                return {};
            }
            fichier = withKindExtension(choisi, *type_fichier);
            const QFileInfo existant(fichier);
            // When nothing was added, the name is exactly what the dialog returned, so no question
            // is asked here. A folder of that name is not asked about either; the check below
            // refuses it.
            if (fichier == choisi || !existant.exists() || existant.isDir() ||
                confirmReplacing(fenetre, fichier)) {
                break;
            }
            // Not to be replaced: the dialog comes back where the user was, with the name typed.
            request.folder = parentFolder(fichier);
            request.suggestedName = QFileInfo(choisi).fileName();
        }
        // The folder is remembered before the checks, so a refused place is still where the next
        // save dialog opens.
        dossier_courant = parentFolder(fichier);
        dossier_ecriture = dossier_courant;
        // A folder of the chosen name, or a file that cannot be written or created, cancels the
        // save with an alert.
        if (QFileInfo(fichier).isDir() || !canWriteFile(fichier)) {
            refuser(QString::fromUtf8("Enregistrement annulé !"));
            return {};
        }
        return fichier;
    } catch (...) {
        erreur_fichier(QStringLiteral("bibliotheque : get_savefolderitem"));
    }
    return {};
}

QString get_savefolder(QWidget* fenetre, const QString& usage_dossier, const QString& legende)
{
    try {
        FileDialogRequest request;
        request.kind = FileDialogRequest::Kind::ChooseFolder;
        request.parent = fenetre;
        request.folder = get_dossier(usage_dossier);
        request.title = k_titre;
        request.prompt =
            QString::fromUtf8("Choisissez un répertoire pour le ou les fichiers à enregistrer !");
        request.actionCaption = legende;
        const QString dossier = runDialog(request);
        if (dossier.isEmpty()) {
            return {};
        }
        // Unlike the file dialogs, a refused folder is not remembered.
        if (!check_savefolder(dossier)) {
            refuser(QString::fromUtf8("Enregistrement annulé !"));
            return {};
        }
        dossier_courant = dossier;
        dossier_ecriture = dossier;
        return dossier;
    } catch (...) {
        erreur_fichier(QStringLiteral("bibliotheque : get_savefolder"));
    }
    return {};
}

bool check_savefolder(const QString& dossier)
{
    try {
        // An empty path is refused before any file system query.
        return !dossier.isEmpty() && QFileInfo(dossier).isDir() && FileAccess::canWrite(dossier);
    } catch (...) {
        erreur_fichier(QStringLiteral("bibliotheque : check_savefolder"));
    }
    return false;
}

QString withKindExtension(const QString& chemin, const FileType& type_fichier)
{
    const QStringList extensions = type_fichier.extensionList();
    const QString nom = QFileInfo(chemin).fileName();
    // The path is unchanged when the kind has no extension, when the kind's own pattern matches
    // the name, or when the name already looks like it has an extension: with kind extension
    // ".abc", "notes" becomes "notes.abc" and "notes.txt" stays as it is.
    if (extensions.isEmpty() || nom.isEmpty() || type_fichier.matches(nom) ||
        looksLikeAnExtension(nom)) {
        return chemin;
    }
    const QString extension = extensions.first();
    return chemin +
           (extension.startsWith(QLatin1Char('.')) ? extension : QLatin1Char('.') + extension);
}

// Once these are cleared, get_dossier falls through to Documents for every usage.
void forgetRememberedFolders()
{
    dossier_lecture.clear();
    dossier_ecriture.clear();
    dossier_courant.clear();
}

void setFileDialogRunnerForTests(FileDialogRunner runner)
{
    // An empty function switches runDialog back to Qt's dialog.
    testRunner() = std::move(runner);
}

} // namespace bibliotheque_v2
