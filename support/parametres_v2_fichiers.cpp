// The settings files: the XML writer and reader, the preferences file and the state and
// objective files the user saves and restores.

#include "support/parametres_v2.h"

#include "controls/ShellPorts.h"
#include "controls/w_alerte.h"
#include "platform/FileAccess.h"
#include "platform/Folders.h"
#include "platform/MacFileCodes.h"
#include "support/SettingsXml.h"
#include "support/bibliotheque_v2.h"
#include "support/ensemble_fichiers_drop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace parametres_v2 {

namespace {
using bibliotheque_v2::isWord;

// The preferences folder, made inside the documents folder and also looked for in the home folder.
const QString k_dossier_preferences = QStringLiteral(".Punctavo Medica");
// With the current version the preferences file is named "Punctavo Medica_2_11.prefs".
const QString k_debut_nom_preferences = QStringLiteral("Punctavo Medica_2_");
const QString k_version_courante = QStringLiteral("11");
// The versions before this one, in the order their preferences are tried.
const QString k_versions_anterieures = QStringLiteral("1,03,02,01,0");

// Set by setRestoreListener; while it is empty, importe_fichier_memo calls nothing after a
// restore.
std::function<void(const QString&)>& restoreListener()
{
    static std::function<void(const QString&)> listener;
    return listener;
}

// Empty in normal runs; writeAtomically calls it only when it is set.
std::function<bool()>& halfwayHook()
{
    static std::function<bool()> hook;
    return hook;
}

void montrer(const QString& texte)
{
    w_alerte().message(texte, QString(), 0);
}

// Example: erreurEnregistrement("2") ends with "Erreur n°2"; "1" is used when the preferences
// folder cannot be used, "2" when a file could not be written.
QString erreurEnregistrement(const char* numero)
{
    return QString::fromUtf8("Le logiciel n'a pas réussi à enregistrer son état courant dans le "
                             "dossier « Documents\u00A0» de la session courante ! Erreur n°") +
           QLatin1String(numero);
}

// A file the reader would refuse is not written: it could never be restored.
QString fichierTropGrand()
{
    // The message states 64 Mo, so the build stops if the reader's maximum no longer matches that
    // figure.
    static_assert(SettingsXml::maximumSize == 64 * 1024 * 1024);
    return QString::fromUtf8("Le logiciel n'a pas enregistré ce fichier : il dépasserait 64 Mo, "
                             "la plus grande taille qu'il sache relire ! Le texte saisi est sans "
                             "doute trop long. Le fichier déjà enregistré sous ce nom reste tel "
                             "qu'il était.");
}

ParameterDictionary& existingDictionary()
{
    // Creates the dictionary on first need, so the memo functions work even when the launch never
    // made one.
    if (!dictionnaire_parametres()) {
        createDictionary();
    }
    return *dictionnaire_parametres();
}

void clearDictionary()
{
    // Empties the dictionary but keeps it in place, and does nothing when there is none.
    if (ParameterDictionary* table = dictionnaire_parametres()) {
        table->clear();
    }
}

// The new contents replace the file only once they are completely written: until then the
// old file stays as it was, whatever happens to this process.
bool writeAtomically(const QString& path, const QByteArray& contents)
{
    // QSaveFile writes to a temporary file and only commit moves it into place; an uncommitted
    // QSaveFile discards its work when it goes out of scope, so every early return below leaves
    // the old file untouched.
    QSaveFile file(path);
    // A writable file in a folder that cannot be written (where the new contents cannot be
    // prepared beside it) is overwritten in place.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // Example: 7 bytes are written as 3 and then 4.
    const qsizetype half = contents.size() / 2;
    if (file.write(contents.constData(), half) != half) {
        return false;
    }
    if (halfwayHook() && !halfwayHook()()) {
        // Discards what was written so far, so the old file stays in place.
        file.cancelWriting();
        return false;
    }
    const qsizetype rest = contents.size() - half;
    if (file.write(contents.constData() + half, rest) != rest) {
        return false;
    }
    // commit also reports a failed flush or rename as false, so a full disk is caught here and not
    // only by the writes.
    return file.commit();
}
} // namespace

void setRestoreListener(std::function<void(const QString&)> listener)
{
    restoreListener() = std::move(listener);
}

void setHalfwayHookForTests(std::function<bool()> hook)
{
    halfwayHook() = std::move(hook);
}

bool exporte_xml(const QString& fichier)
{
    bool ecrit = false;
    bool tropGrand = false;
    try {
        const ParameterDictionary* table = dictionnaire_parametres();
        if (!table) {
            bibliotheque_v2::msgdebug(QStringLiteral("Exception dans parametres_v2.exporte_xml"));
        } else {
            QList<SettingsXml::Entry> entries;
            for (int i = 0; i < table->count(); ++i) {
                const QString cle = table->keyAt(i);
                // Entries with an empty key are left out of the file.
                if (!cle.isEmpty()) {
                    entries.append({cle, table->value(cle)});
                }
            }
            const QByteArray document =
                SettingsXml::write(bibliotheque_v2::nom_standard(), entries);
            // Measured on the whole document before anything is written, so a state that is too
            // large leaves the earlier file as it was.
            tropGrand = document.size() > SettingsXml::sizeLimit();
            ecrit = !tropGrand && writeAtomically(fichier, document);
            if (tropGrand) {
                bibliotheque_v2::msgdebug(QStringLiteral(
                    "Exception dans parametres_v2.exporte_xml : fichier trop grand"));
            } else if (!ecrit) {
                bibliotheque_v2::msgdebug(
                    QStringLiteral("Exception dans parametres_v2.exporte_xml : IOException"));
            }
        }
    } catch (...) {
        bibliotheque_v2::msgdebug(QStringLiteral("Exception dans parametres_v2.exporte_xml"));
        ecrit = false;
    }
    // The messages come after the try, so an exception inside it, like a missing dictionary, still
    // ends with the "Erreur n°2" message.
    if (tropGrand) {
        montrer(fichierTropGrand());
    } else if (!ecrit) {
        montrer(erreurEnregistrement("2"));
    }
    return ecrit;
}

int importe_xml(const QString& fichier)
{
    try {
        ParameterDictionary* table = dictionnaire_parametres();
        // Without a dictionary nothing is read; importe_preferences and importe_fichier_memo
        // create one first.
        if (!table) {
            bibliotheque_v2::msgdebug(QStringLiteral("Exception dans parametres_v2.importe_xml"));
            return 0;
        }
        QFile file(fichier);
        // Only a regular file (or a link to one) is opened: opening a named pipe or a device
        // would wait for a writer that may never come.
        if (!FileAccess::canRead(fichier) || !QFileInfo(fichier).isFile() ||
            !file.open(QIODevice::ReadOnly)) {
            bibliotheque_v2::msgdebug(
                QStringLiteral("Exception dans parametres_v2.importe_xml : TextInputStream.Open"));
            return 0;
        }
        // One byte more than a settings file may hold tells a file that is too large.
        const QByteArray contents = file.read(SettingsXml::sizeLimit() + 1);
        if (file.error() != QFileDevice::NoError) {
            bibliotheque_v2::msgdebug(
                QStringLiteral("Exception dans parametres_v2.importe_xml : TextInputStream.Open"));
            return 0;
        }
        const SettingsXml::Reading lecture =
            SettingsXml::read(contents, bibliotheque_v2::nom_standard());
        // NotXml and Refused leave a file-error trace, a foreign root returns 0 silently, and
        // EmptyElement still applies the entries read before it.
        switch (lecture.outcome) {
        case SettingsXml::Outcome::NotXml:
        case SettingsXml::Outcome::Refused:
            bibliotheque_v2::erreur_fichier(QStringLiteral("importe_xml : XmlException"));
            return 0;
        case SettingsXml::Outcome::ForeignRoot:
            return 0;
        case SettingsXml::Outcome::EmptyElement:
        case SettingsXml::Outcome::Read:
            break;
        }
        for (const SettingsXml::Entry& entry : lecture.entries) {
            table->setValue(entry.first, entry.second);
        }
        // An element without content ends the reading as a failure; what came before stays.
        return lecture.outcome == SettingsXml::Outcome::Read ? table->count() : 0;
    } catch (...) {
        bibliotheque_v2::msgdebug(QStringLiteral("Exception dans parametres_v2.importe_xml"));
    }
    return 0;
}

QString fi_preferences(const QString& mode)
{
    try {
        const bool exporter = isWord(mode, "export");
        const bool importer = isWord(mode, "import");
        const bool detruire = isWord(mode, "detruit");
        const QString documents = Folders::documents();

        if (exporter) {
            const QString dossier = QDir(documents).filePath(k_dossier_preferences);
            // The folder is made only when the documents folder is writable; check_savefolder then
            // decides whether the folder can be used.
            if (!QFileInfo::exists(dossier) && FileAccess::canWrite(documents)) {
                QDir(documents).mkdir(k_dossier_preferences);
            }
            if (bibliotheque_v2::check_savefolder(dossier)) {
                return QDir(dossier).filePath(k_debut_nom_preferences + k_version_courante +
                                              QStringLiteral(".prefs"));
            }
            // An unusable folder shows "Erreur n°1" and gives no file name, so exporte_preferences
            // neither gathers nor writes anything.
            montrer(erreurEnregistrement("1"));
            return {};
        }
        if (!importer && !detruire) {
            return {};
        }

        // Found where they were written: in the documents folder, else in the home folder,
        // where they went while the documents folder was missing.
        QStringList parents{documents};
        const QString xdgDocuments =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The home folder is searched only when Folders::documents() is the standard documents
        // location and that location is not the home folder itself.
        if (documents == xdgDocuments && QDir::homePath() != xdgDocuments) {
            parents.append(QDir::homePath());
        }
        QStringList noms{k_version_courante};
        // The names are tried in this order: the current "11", then the pieces of the earlier list
        // as written: "1", "03", "02", "01" and "0".
        noms.append(k_versions_anterieures.split(QLatin1Char(',')));

        bool trouve = false;
        for (const QString& parent : parents) {
            const QString dossier = QDir(parent).filePath(k_dossier_preferences);
            // Reading needs a readable folder and deleting needs a writable one; a folder that
            // fails this is skipped, as if it were absent.
            const bool utilisable =
                QFileInfo(dossier).isDir() &&
                (importer ? FileAccess::canRead(dossier) : FileAccess::canWrite(dossier));
            if (!utilisable) {
                continue;
            }
            for (const QString& version : noms) {
                const QString candidat = QDir(dossier).filePath(k_debut_nom_preferences + version +
                                                                QStringLiteral(".prefs"));
                const QFileInfo fichier(candidat);
                // The first name that exists decides: a file is returned at once, while a folder
                // with that name stops the whole search and leads to the error message below.
                if (fichier.exists()) {
                    if (!fichier.isDir()) {
                        return candidat;
                    }
                    trouve = true;
                    break;
                }
            }
            if (trouve) {
                break;
            }
        }

        // When nothing was found in any folder, the result is "" and no message is shown.
        if (trouve && importer) {
            montrer(QString::fromUtf8("Erreur : le logiciel n'a pas réussi à lire son état "
                                      "courant depuis le dossier « Documents\u00A0» de la "
                                      "session courante !"));
        } else if (trouve) {
            montrer(QString::fromUtf8("Erreur : le logiciel n'a pas réussi à détruire son "
                                      "fichier de préférences dans le dossier « "
                                      "Documents\u00A0» de la session courante !"));
        }
    } catch (...) {
        bibliotheque_v2::msgdebug(QStringLiteral("Exception en parametres_v2.fi_preferences"));
    }
    return {};
}

bool importe_preferences()
{
    try {
        // A fresh dictionary, so nothing left over from earlier reaches the restore.
        createDictionary();
        const QString fichier = fi_preferences(QStringLiteral("import"));
        if (fichier.isEmpty()) {
            return false;
        }
        // Below 1 covers an unreadable or foreign file, an empty one, and a reading stopped by an
        // element without content, which importe_xml reports as 0.
        if (importe_xml(fichier) < 1) {
            // Keys of a half-read file must not end up in the next file written.
            clearDictionary();
            return false;
        }
        import_export_parametres(QStringLiteral("init"), QStringLiteral("import"));
        clearDictionary();
        return true;
    } catch (...) {
        bibliotheque_v2::msgdebug(
            QStringLiteral("Exception dans parametres_v2.importe_preferences"));
        clearDictionary();
    }
    return false;
}

void exporte_preferences()
{
    try {
        // Asked first: when no file name can be had, the export walk is not run at all.
        const QString fichier = fi_preferences(QStringLiteral("export"));
        if (fichier.isEmpty()) {
            return;
        }
        // Emptied, or made, before the walk, so the file holds only what the levels export now.
        existingDictionary().clear();
        import_export_parametres(QStringLiteral("init"), QStringLiteral("export"));
        // The program ends next: the values stay in the dictionary.
        exporte_xml(fichier);
    } catch (...) {
        bibliotheque_v2::msgdebug(QStringLiteral("Exception parametres_v2.exporte_preferences"));
    }
}

void exporte_fichier_memo(const QString& perimetre)
{
    try {
        const FileType* type_fichier = nullptr;
        QString nom_propose;
        QString confirmation;
        if (isWord(perimetre, "tout")) {
            type_fichier = ensemble_fichiers_drop::type_etat();
            // For the whole state, every level's memo export refills the emptied dictionary.
            existingDictionary().clear();
            import_export_parametres(QStringLiteral("memo"), QStringLiteral("export"));
            nom_propose = QStringLiteral("????");
            confirmation = QString::fromUtf8("L'état du logiciel a été correctement enregistré !");
        } else if (isWord(perimetre, "objectif")) {
            // The objective page has put its values in the dictionary.
            type_fichier = ensemble_fichiers_drop::type_objectif();
            // Only makes sure a dictionary exists; its contents are written as the objective page
            // left them.
            existingDictionary();
            nom_propose = QStringLiteral("Objectif de ");
            confirmation =
                QString::fromUtf8("Le paramétrage du logiciel a été correctement enregistré !");
        }
        const QString fichier = bibliotheque_v2::get_savefolderitem(
            ShellPorts::mainWindow(), type_fichier, QStringLiteral("courant"), nom_propose);
        // With an empty file name nothing is written and no confirmation is shown; the
        // confirmation follows only a successful write.
        if (!fichier.isEmpty() && exporte_xml(fichier)) {
            // The written file receives the type and creator codes of its kind.
            MacFileCodes::set(fichier, type_fichier->MacType(), type_fichier->MacCreator());
            montrer(confirmation);
        }
    } catch (...) {
        bibliotheque_v2::msgdebug(
            QStringLiteral("Exception dans parametres_v2.exporte_fichier_memo"));
    }
    // Reached on every path, the exception path included, so the saved values never stay behind
    // for the next save.
    clearDictionary();
}

void choisit_importe_fichier_memo(const FileType* type_fichier)
{
    try {
        if (!type_fichier) {
            // With no kind given, the dialog offers state files.
            type_fichier = ensemble_fichiers_drop::type_etat();
        }
        const QString fichier = bibliotheque_v2::get_readfolderitem(
            ShellPorts::mainWindow(), type_fichier, QStringLiteral("courant"));
        if (!fichier.isEmpty()) {
            importe_fichier_memo(fichier);
        }
    } catch (...) {
        bibliotheque_v2::erreur_fichier(
            QStringLiteral("parametres_v2.choisit_importe_fichier_memo"));
    }
}

void importe_fichier_memo(const QString& fichier)
{
    try {
        ParameterDictionary& table = existingDictionary();
        table.clear();
        // The number of values of the current state tells a partial restore from a total one.
        import_export_parametres(QStringLiteral("memo"), QStringLiteral("export"));
        // Example: a current state that exports 40 values and a file that gives 25 lead to the
        // partial message; a file with 40 or more leads to the total one.
        const int etat_courant = table.count();
        table.clear();
        // The dictionary was emptied just before, so lus counts only the keys taken from the file.
        const int lus = importe_xml(fichier);
        // Zero covers an unreadable file, a foreign root and a reading stopped by an empty
        // element: no level is then asked to import.
        if (lus != 0) {
            import_export_parametres(QStringLiteral("memo"), QStringLiteral("import"));
            montrer(lus < etat_courant
                        ? QString::fromUtf8("Le paramétrage du logiciel a été partiellement "
                                            "restauré !")
                        : QString::fromUtf8("Le paramétrage du logiciel a été totalement "
                                            "restauré !"));
            // The pages hear of the restore once the user has read its report: what they say
            // of it (an objective that cannot be used) then comes last.
            if (restoreListener()) {
                restoreListener()(QStringLiteral("memo"));
            }
        } else {
            montrer(QString::fromUtf8("Ce fichier ne semble pas être un état enregistré de cette "
                                      "application !"));
        }
    } catch (...) {
        bibliotheque_v2::msgdebug(
            QStringLiteral("Exception dans parametres_v2.importe_fichier_memo"));
    }
    // Reached on every path, so the restored values do not linger in the dictionary and end up in
    // the next file written.
    clearDictionary();
}

} // namespace parametres_v2
