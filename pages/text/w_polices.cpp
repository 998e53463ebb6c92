/*
 * Puts the program's bundled Braille fonts on the computer. An install check first finds the
 * requested families that neither the system nor this run knows. It then picks a fonts folder,
 * asks the user in this window, writes each missing file from the program's resources, and tells
 * FontSystem about the new files. The modal question ends in validation, which stores the pressed
 * button's object name in retour_operateur, and the caller compares that name with kInstaller or
 * kEnregistrer. Plain export and folder display reuse the same file writer. The record of fonts
 * installed during the run lives on the single window.
 */
#include "pages/text/w_polices.h"

#include "controls/ShellPorts.h"
#include "controls/st_centre.h"
#include "controls/w_alerte.h"
#include "platform/FileAccess.h"
#include "platform/FontSystem.h"
#include "platform/PixelFont.h"
#include "platform/SingleInstances.h"
#include "support/bibliotheque_v2.h"
#include "support/polices_incluses.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>

using bibliotheque_v2::eol;

namespace {
constexpr QRgb kBackground = 0xF2F2F2;
constexpr QRgb kMessageColor = 0x780000;

// The object names of the question's buttons double as its answers, because validation hands back
// the pressed button's name.
const QString kInstaller = QStringLiteral("bt_installer");
const QString kEnregistrer = QStringLiteral("bt_enregistrer");
// enregistre_fichier replaces an existing file only when the alert dialog's proposal answers with
// this text.
const QString kRemplacer = QStringLiteral("Remplacer");
const QString kExtension = QStringLiteral(".ttf");

QString erreurExport()
{
    return QString::fromUtf8("Une erreur est survenue\rpendant l'export d'une police !");
}

QString erreurInstallation()
{
    return QString::fromUtf8("Une erreur est survenue\rpendant l'installation d'une police !");
}

void message(const QString& texte)
{
    w_alerte().message(texte, QString(), 0);
}

// The path of a folder as the window handles it: ending with "/".
QString asFolderPath(const QString& path)
{
    // An empty path stays empty, so callers can still test it with isEmpty; for example "/a/b"
    // becomes "/a/b/", while "/a/b/" is kept.
    if (path.isEmpty() || path.endsWith(QLatin1Char('/'))) {
        return path;
    }
    return path + QLatin1Char('/');
}

bool isFolder(const QString& path)
{
    // An empty path is refused before QFileInfo sees it, so a fonts folder the system does not
    // report never counts as a folder.
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// A missing folder can be made when the nearest folder above it that exists may be written.
bool canBeCreated(const QString& path)
{
    // Walks up from the cleaned absolute path to the nearest entry that exists; for /x/y/z with
    // only /x present, the walk stops at /x.
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).absolutePath();
        // At the root, absolutePath returns the path itself, so with nothing existing up to there
        // nothing can be made.
        if (parent == existing) {
            return false;
        }
        existing = parent;
    }
    // An existing file in the way, rather than a folder, also gives false.
    return QFileInfo(existing).isDir() && FileAccess::canWrite(existing);
}

// Two paths of one folder: the same file-system entry, letter case counting.
bool sameFolder(const QString& a, const QString& b)
{
    // Canonical paths resolve links and ".." but are empty for entries that do not exist, so the
    // cleaned text paths are compared when either one is missing.
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    const QString canonicalB = QFileInfo(b).canonicalFilePath();
    if (!canonicalA.isEmpty() && !canonicalB.isEmpty()) {
        return canonicalA == canonicalB;
    }
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

// The sub-folders in which the fonts go, outermost first: the second only below the first.
QStringList subFolders(const QString& sous_dossier_1, const QString& sous_dossier_2)
{
    // Without a first sub-folder there are none at all, even when a second is given.
    if (sous_dossier_1.isEmpty()) {
        return {};
    }
    if (sous_dossier_2.isEmpty()) {
        return {sous_dossier_1};
    }
    return {sous_dossier_1, sous_dossier_2};
}

QString withSubFolders(QString folder, const QStringList& names)
{
    for (const QString& name : names) {
        folder += name + QLatin1Char('/');
    }
    return folder;
}

// Appends the sub-folder to the path and makes it, or keeps the one there, for every user to
// read; false when it cannot be made.
bool enterSubFolder(QString& folder, const QString& name)
{
    // The path grows even when making the folder fails; the caller stops at the first failure.
    folder += name + QLatin1Char('/');
    return FontSystem::makeFontFolder(folder);
}

// A fonts folder that exists can take the fonts when it may be written, and so may each of
// the sub-folders on the way that is there already.
bool canTakeFonts(const QString& fontsFolder, const QStringList& names)
{
    // Sub-folders still missing do not count against the folder, since they will be made under one
    // that may be written; an existing one that may not be written rules the whole fonts folder
    // out.
    if (!FileAccess::canWrite(fontsFolder)) {
        return false;
    }
    QString folder = fontsFolder;
    for (const QString& name : names) {
        folder += name + QLatin1Char('/');
        if (isFolder(folder) && !FileAccess::canWrite(folder)) {
            return false;
        }
    }
    return true;
}

// Which fonts folder chooseFontsFolder picked; question words its offer according to it.
enum class FontsFolder
{
    None,
    MachineWide,
    User,
};

// Where an installation goes: the machine-wide fonts folder when it and the sub-folders of
// the fonts that it holds may be written, else the user's when so, or when it can be made,
// else none.
FontsFolder chooseFontsFolder(FontSystem& system, const QStringList& names, QString& path)
{
    // The machine-wide folder must already exist; the user's may be missing, and is then made at
    // install time when the nearest folder above it may be written.
    path = system.machineFontsFolder();
    if (isFolder(path) && canTakeFonts(path, names)) {
        return FontsFolder::MachineWide;
    }
    path = system.userFontsFolder();
    if (!path.isEmpty() && (isFolder(path) ? canTakeFonts(path, names) : canBeCreated(path))) {
        return FontsFolder::User;
    }
    // On None the path is emptied, so it never holds a refused folder.
    path.clear();
    return FontsFolder::None;
}

QString messageAdministrateur(const QStringList& manquantes)
{
    // A single missing font is named in the message; several are not listed.
    if (manquantes.size() == 1) {
        return QString::fromUtf8("L'installation de la police :") + eol(2) + QStringLiteral("  ") +
               manquantes.first() + eol(2) +
               QString::fromUtf8(
                   "est nécessaire, mais nécessite de posséder\rdes droits d'administration de "
                   "cet ordinateur.\r\rQuitttez ce logiciel, ouvrez une session en\rtant "
                   "qu'administrateur puis relancez ce logiciel.");
    }
    return QString::fromUtf8(
        "L'installation de polices est nécessaire,\rmais nécessite de posséder des "
        "droits\rd'administration de cet ordinateur.\r\rQuitttez ce logiciel, ouvrez une "
        "session en\rtant qu'administrateur puis relancez ce logiciel.");
}

QString question(const QStringList& manquantes, FontsFolder dossier)
{
    // The wording follows the count of missing fonts and where the install would go; the folder's
    // path itself is not shown.
    const bool une = manquantes.size() == 1;
    QString texte;
    if (une) {
        texte = QString::fromUtf8("L'installation de la police :") + eol(2) + QStringLiteral("  ") +
                manquantes.first() + eol(2) +
                QString::fromUtf8("est nécessaire !\r\rVoulez-vous l'installer automatiquement ");
    } else {
        texte = QString::fromUtf8("L'installation de quelques polices est nécessaire !\r\rVoulez-"
                                  "vous les installer automatiquement ");
    }
    texte += dossier == FontsFolder::MachineWide
                 ? QString::fromUtf8("sur cet ordinateur ?")
                 : QString::fromUtf8("dans cette session opérateur ?");
    texte += eol(2);
    if (une) {
        texte += QString::fromUtf8(
            "Préférez-vous l'enregistrer sur disque et l'installer ensuite manuellement ");
    } else {
        texte += QString::fromUtf8("Préférez-vous les enregistrer sur disque pour les installer "
                                   "ensuite manuellement") +
                 QStringLiteral(" ");
    }
    return texte + QString::fromUtf8("(ce logiciel devra être relancé) ") + QStringLiteral("?");
}

QPushButton* questionButton(QWidget* parent, const QString& name, const QString& caption, int left)
{
    // The buttons share one row and one size; none is auto-default, so focusing one does not make
    // it the default button.
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFont(PixelFont::interface(13, true));
    button->setText(caption);
    button->setGeometry(left, 238, 102, 20);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}
} // namespace

// The title bar carries no system buttons, so the question ends only through the window's own
// buttons.
w_polices::w_polices() : w_secondaire(Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    habillerFenetre(QStringLiteral("w_polices"), QSize(471, 276), QColor(kBackground));

    // Made in tab order.
    QPushButton* installer = questionButton(this, kInstaller, QStringLiteral("Installer"), 352);
    QPushButton* enregistrer =
        questionButton(this, kEnregistrer, QStringLiteral("Enregistrer"), 230);
    QPushButton* annuler =
        questionButton(this, QStringLiteral("bt_annuler"), QStringLiteral("Annuler"), 108);

    // Bold text, the message colour and the background are given in st_message_Open, once
    // st_centre emits Open.
    auto* message = new st_centre(this);
    message->setObjectName(QStringLiteral("st_message"));
    message->setGeometry(99, 0, 362, 233);
    message->marge = 0;
    message->TextSize = 0;
    message->TextColor = QColor(Qt::black);
    message->BackColor = QColor(Qt::black);
    message->centrage_vertical = QStringLiteral("center");

    auto* logo = new QWidget(this);
    logo->setObjectName(QStringLiteral("canvas_logo"));
    logo->setGeometry(20, 20, 50, 63);

    connect(installer, &QPushButton::clicked, this, &w_polices::bt_installer_Action);
    connect(enregistrer, &QPushButton::clicked, this, &w_polices::bt_enregistrer_Action);
    connect(annuler, &QPushButton::clicked, this, &w_polices::bt_annuler_Action);
    connect(message, &st_centre::Open, this, &w_polices::st_message_Open);
}

class w_polices& w_polices()
{
    // The QPointer becomes null if the window is destroyed; SingleInstances::get is handed it to
    // obtain the window.
    static QPointer<class w_polices> instance;
    return SingleInstances::get(instance);
}

// The controls are found by the object names the constructor gave them, so renaming a button means
// renaming it here and in the constants too.
QPushButton* w_polices::bt_installer() const
{
    return findChild<QPushButton*>(kInstaller);
}

QPushButton* w_polices::bt_enregistrer() const
{
    return findChild<QPushButton*>(kEnregistrer);
}

QPushButton* w_polices::bt_annuler() const
{
    return findChild<QPushButton*>(QStringLiteral("bt_annuler"));
}

st_centre* w_polices::st_message() const
{
    return findChild<st_centre*>(QStringLiteral("st_message"));
}

QWidget* w_polices::canvas_logo() const
{
    return findChild<QWidget*>(QStringLiteral("canvas_logo"));
}

void w_polices::bt_installer_Action()
{
    // Each handler passes its own button, whose name becomes the answer to the question.
    validation(bt_installer());
}

void w_polices::bt_enregistrer_Action()
{
    validation(bt_enregistrer());
}

void w_polices::bt_annuler_Action()
{
    validation(bt_annuler());
}

void w_polices::st_message_Open()
{
    st_centre* canvas = st_message();
    canvas->Bold = true;
    canvas->TextColor = QColor(kMessageColor);
    canvas->BackColor = QColor(kBackground);
    canvas->update();
}

bool w_polices::verifie_exporte_installe_polices(const QStringList& polices,
                                                 const QString& sous_dossier_1,
                                                 const QString& sous_dossier_2)
{
    FontSystem& system = FontSystem::current();
    // A family installed earlier in this run may not yet be listed by the system, so the window's
    // own record counts as installed too; names match regardless of letter case.
    const QStringList connues = system.installedFamilies() + polices_installees_par_session;
    QStringList manquantes;
    for (const QString& nom : polices) {
        if (!connues.contains(nom, Qt::CaseInsensitive)) {
            manquantes.append(nom);
        }
    }
    if (manquantes.isEmpty()) {
        return true;
    }

    const QStringList sous_dossiers = subFolders(sous_dossier_1, sous_dossier_2);
    QString dossier_polices;
    const FontsFolder choix = chooseFontsFolder(system, sous_dossiers, dossier_polices);
    // Neither folder may be written: the user is told to restart with administration rights, and
    // nothing is asked.
    if (choix == FontsFolder::None) {
        message(messageAdministrateur(manquantes));
        return false;
    }

    // Blocks until a button is pressed; any answer other than the two handled below, such as
    // Annuler, returns false with nothing written.
    QString reponse = affiche_question(question(manquantes, choix));
    QString chemin_cible = dossier_polices;
    QString texte_erreur;
    if (reponse == kEnregistrer) {
        texte_erreur = erreurExport();
        const QString choisi = bibliotheque_v2::get_savefolder(
            ShellPorts::mainWindow(), QStringLiteral("ecriture"), QString());
        // An empty choice means the folder dialog was cancelled.
        if (choisi.isEmpty()) {
            return false;
        }
        // The files then go straight into the fonts folder, because chemin_cible is still
        // dossier_polices without sous_dossiers, and they are notified as an install.
        if (sameFolder(choisi, dossier_polices)) {
            // The fonts folder itself: an installation, without the sub-folders.
            reponse = kInstaller;
        } else {
            chemin_cible = asFolderPath(choisi);
        }
    } else if (reponse == kInstaller) {
        texte_erreur = erreurInstallation();
        // The user's fonts folder is made only now, when something goes into it.
        if (!isFolder(chemin_cible) && !QDir().mkpath(chemin_cible)) {
            message(texte_erreur);
            return false;
        }
        // Each sub-folder is made inside the previous one, for example fonts/A/ and then
        // fonts/A/B/, so chemin_cible ends at the innermost.
        for (const QString& nom : sous_dossiers) {
            if (!enterSubFolder(chemin_cible, nom)) {
                message(texte_erreur);
                return false;
            }
        }
    } else {
        return false;
    }

    QStringList fichiers;
    // Stops at the first file not written: files already written stay on disk, and nothing is
    // notified or recorded.
    for (const QString& nom : manquantes) {
        const QString fichier = chemin_cible + nom + kExtension;
        if (!enregistre_fichier(nom, fichier, texte_erreur)) {
            return false;
        }
        fichiers.append(fichier);
    }

    // A save returns false even when every file was written, since the fonts are on disk but not
    // installed; the folder is opened so the user can install them.
    if (reponse == kEnregistrer) {
        montre_dossier(chemin_cible);
        return false;
    }
    // The system is told of the fonts folder and the new files; when it refuses, an installation
    // error is shown and the fonts are not recorded.
    if (!system.notify(dossier_polices, fichiers)) {
        message(erreurInstallation());
        return false;
    }
    // The fonts are recorded only after notification, so later checks during this run skip them
    // even while the system's list lags.
    polices_installees_par_session += manquantes;
    return true;
}

bool w_polices::exporte_polices(const QStringList& polices)
{
    // No question is asked here: every listed font is written, installed or not, and the folder is
    // shown only when all of them were written.
    const QString choisi = bibliotheque_v2::get_savefolder(ShellPorts::mainWindow(),
                                                           QStringLiteral("ecriture"), QString());
    if (choisi.isEmpty()) {
        return false;
    }
    const QString dossier = asFolderPath(choisi);
    for (const QString& nom : polices) {
        if (!enregistre_fichier(nom, dossier + nom + kExtension, erreurExport())) {
            return false;
        }
    }
    montre_dossier(dossier);
    return true;
}

QString w_polices::path_dossier_polices(const QString& nom_police, const QString& sous_dossier_1,
                                        const QString& sous_dossier_2)
{
    FontSystem& system = FontSystem::current();
    // The machine-wide folder comes first, so a font present in both folders is found there;
    // folders that are missing or cannot be read are skipped.
    for (const QString& dossier_polices : {system.machineFontsFolder(), system.userFontsFolder()}) {
        if (!isFolder(dossier_polices) || !FileAccess::canRead(dossier_polices)) {
            continue;
        }
        const QString dossier =
            withSubFolders(dossier_polices, subFolders(sous_dossier_1, sous_dossier_2));
        // With an empty font name the test is on the sub-folder itself, which is returned when it
        // exists.
        const QString element = nom_police.isEmpty() ? dossier : dossier + nom_police + kExtension;
        if (QFileInfo::exists(element)) {
            return dossier;
        }
    }
    return {};
}

bool w_polices::verifie_polices_au_lancement(const QStringList& polices)
{
    // Unlike the install check, fonts installed by this window during the run are not counted, and
    // nothing is shown.
    const QStringList installees = FontSystem::current().installedFamilies();
    bool toutes = true;
    for (const QString& nom : polices) {
        if (!installees.contains(nom, Qt::CaseInsensitive)) {
            toutes = false;
        }
    }
    return toutes;
}

QString w_polices::affiche_question(const QString& question)
{
    st_message()->Text = question;
    st_message()->update();
    // Cleared before the modal show, so a question that ends without a button press comes back
    // empty, which the caller treats as no answer.
    retour_operateur.clear();
    montrer_modale(1);
    return retour_operateur;
}

bool w_polices::enregistre_fichier(const QString& nom_police, const QString& chemin,
                                   const QString& texte_erreur)
{
    const QFileInfo fichier(chemin);
    // A missing target folder gives false without a message.
    if (chemin.isEmpty() || !fichier.absoluteDir().exists()) {
        return false;
    }
    // A font that cannot be read from the program's resources is never written.
    const QByteArray octets = polices_incluses::desincorpore_police(nom_police);
    if (octets.isEmpty()) {
        message(texte_erreur);
        return false;
    }
    // isSymLink also catches a broken link, which exists() misses, so replacing it too needs the
    // user's consent.
    if (fichier.exists() || fichier.isSymLink()) {
        const QString texte = QString::fromUtf8("La police :") + eol(2) + QStringLiteral("  ") +
                              nom_police + kExtension + eol(2) +
                              QString::fromUtf8("est déjà présente à cet emplacement.\r\rSouhaitez-"
                                                "vous la remplacer ?");
        // Declining the replacement is not an error: false, with no message.
        if (w_alerte().proposition_multi_boutons(texte, kRemplacer, QStringLiteral("Annuler"),
                                                 QString(), QString()) != kRemplacer) {
            return false;
        }
    }
    // Write permission on the folder is checked before writing; either failure shows texte_erreur.
    if (!FileAccess::canWrite(fichier.absolutePath()) ||
        !FontSystem::current().writeFontFile(chemin, octets)) {
        message(texte_erreur);
        return false;
    }
    return true;
}

void w_polices::montre_dossier(const QString& dossier)
{
    // When the desktop opens the folder nothing more is shown; otherwise the message gives the
    // cleaned path with native separators.
    if (FontSystem::current().openFolder(dossier)) {
        return;
    }
    message(QString::fromUtf8("Le dossier\u00A0:") + eol(2) + QStringLiteral("  ") +
            QDir::toNativeSeparators(QDir::cleanPath(dossier)) + eol(2) +
            QString::fromUtf8("ne peut pas être ouvert automatiquement.\r\rOuvrez-le depuis "
                              "votre gestionnaire de fichiers."));
}

void w_polices::validation(QWidget* controle)
{
    // The button's object name is the answer that affiche_question returns once hiding the window
    // ends the modal show.
    retour_operateur = controle->objectName();
    cacher();
}
