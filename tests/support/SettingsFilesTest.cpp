/*
 * Tests the settings-file layer: preferences written to a hidden folder under the documents folder
 * and read back at launch, and state or objective files chosen through a file dialog, all passing
 * through one shared key/value dictionary. The fixture registers MiniProgram's single level, whose
 * transfer function moves plain variables and raising controls into and out of that dictionary. It
 * also replaces the file dialog with a runner that records each request and answers nextChoice,
 * and collects traces, restore sources and alert messages. Each test then checks file bytes,
 * restored values, the messages in order, and that the dictionary ends empty.
 */
#include "ChildEnd.h"
#include "ScopedVariable.h"
#include "TestFolders.h"
#include "TestTemporaryDir.h"
#include "UnprivilegedChild.h"
#include "controls/AlertResponder.h"
#include "platform/FileAccess.h"
#include "platform/Folders.h"
#include "platform/RaisingCheckBox.h"
#include "platform/RaisingPopupMenu.h"
#include "platform/RaisingTextArea.h"
#include "support/SettingsXml.h"
#include "support/bibliotheque_v2.h"
#include "support/ensemble_fichiers_drop.h"
#include "support/parametres_v2.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace parametres_v2;

namespace {
// Expected alert texts, compared verbatim with what messages() collects, so the no-break space
// before each closing guillemet must match exactly. This one is shown when the preferences cannot
// even be written into their folder.
const QString erreur1 =
    QString::fromUtf8("Le logiciel n'a pas réussi à enregistrer son état courant dans le dossier « "
                      "Documents\u00A0» de la session courante ! Erreur n°1");
// Shown when the write fails partway, as when the halfway hook returns false.
const QString erreur2 =
    QString::fromUtf8("Le logiciel n'a pas réussi à enregistrer son état courant dans le dossier « "
                      "Documents\u00A0» de la session courante ! Erreur n°2");
// Shown when the preferences path exists but cannot be read as a file, as when a folder has taken
// its name.
const QString erreurLire = QString::fromUtf8(
    "Erreur : le logiciel n'a pas réussi à lire son état courant depuis le dossier « "
    "Documents\u00A0» de la session courante !");
const QString erreurDetruire = QString::fromUtf8(
    "Erreur : le logiciel n'a pas réussi à détruire son fichier de préférences dans le "
    "dossier « Documents\u00A0» de la session courante !");
const QString etatEnregistre =
    QString::fromUtf8("L'état du logiciel a été correctement enregistré !");
const QString objectifEnregistre =
    QString::fromUtf8("Le paramétrage du logiciel a été correctement enregistré !");
const QString partiel =
    QString::fromUtf8("Le paramétrage du logiciel a été partiellement restauré !");
const QString total = QString::fromUtf8("Le paramétrage du logiciel a été totalement restauré !");
// The text names the real 64 Mo limit even when a test lowers the limit, since the same text is
// expected under a 64 KiB limit.
const QString tropGrand = QString::fromUtf8(
    "Le logiciel n'a pas enregistré ce fichier : il dépasserait 64 Mo, la plus grande taille "
    "qu'il sache relire ! Le texte saisi est sans doute trop long. Le fichier déjà enregistré "
    "sous ce nom reste tel qu'il était.");
// Shown once for each file given to importe_fichier_memo that yields no value.
const QString pasUnEtat =
    QString::fromUtf8("Ce fichier ne semble pas être un état enregistré de cette application !");

// A program in miniature: values that go only to the preferences, and an objective and a
// text page that also go to state files, moved by the typed transfers like the real levels.
struct MiniProgram
{
    // Object names are set before the level is registered because the control transfers build
    // their keys from them: the text area in section "unique" is stored as "unique_ch_entree".
    MiniProgram()
    {
        cb_ebu_avec.setObjectName(QStringLiteral("cb_ebu_avec"));
        popup_prescription_unique.setObjectName(QStringLiteral("popup_prescription_unique"));
        popup_affichage.setObjectName(QStringLiteral("popup_affichage"));
        ch_entree.setObjectName(QStringLiteral("ch_entree"));
        // Ten rows, so that index 8, set by fill, is a valid choice.
        for (int i = 0; i < 10; ++i) {
            popup_prescription_unique.addRow(QString::number(i));
        }
        // Three rows: index 2 is the last row, and index 0 is the one a popup falls back to when a
        // file holds no value for it.
        for (const char* row : {"matrices", "vue", "embossage"}) {
            popup_affichage.addRow(QString::fromUtf8(row));
        }
        // The plain variables move only for the "init" nature, so they reach the preferences but
        // never a state file. Their keys join section and name, so "main" and "contenu" give
        // "main_contenu". The objective controls and the two "unique" controls move for every
        // nature.
        registerLevel(&owner, [this](const QString& nature, const QString& sens) {
            if (nature == QLatin1String("init")) {
                parametre_boolean(aide, sens, QStringLiteral("globale"), QStringLiteral("aide"));
                parametre_integer(contenu, sens, QStringLiteral("main"), QStringLiteral("contenu"));
                parametre_tableau_integer(onglets, sens, QStringLiteral("onglets"),
                                          QStringLiteral("contenu"));
                parametre_double(version, sens, QStringLiteral("version"),
                                 QStringLiteral("derniere_version_disponible_observee"));
            }
            transferObjective(sens);
            parametre_popup(&popup_affichage, sens, QStringLiteral("unique"));
            parametre_textarea(&ch_entree, sens, QStringLiteral("unique"));
        });
    }

    // What the objective page puts in the dictionary before saving an objective.
    void transferObjective(const QString& sens)
    {
        // Reused by the level, so the objective page and a whole-state save write the same keys
        // for these two controls.
        parametre_checkbox(&cb_ebu_avec, sens, QStringLiteral("objectif"));
        parametre_popup(&popup_prescription_unique, sens, QStringLiteral("objectif"));
    }

    // Each value differs from its default and from scramble. The text mixes markup characters, a
    // no-break space, bare carriage returns, leading blanks and a character outside the basic
    // plane, so a round trip must escape and decode each of them.
    void fill()
    {
        aide = true;
        contenu = 4;
        onglets = {0, 1, 4};
        version = 2.11;
        cb_ebu_avec.setValue(true);
        popup_prescription_unique.setListIndex(8);
        popup_affichage.setListIndex(2);
        ch_entree.setText(QStringLiteral("Amoxicilline <500\u00A0mg> & co\r\r  \U0001F48A"));
    }

    // Every field gets a value other than fill's, so a restore visibly changes it; a field that
    // still holds its scrambled value after a restore was not in the file read.
    void scramble()
    {
        aide = false;
        contenu = 0;
        onglets = {7};
        version = 0;
        cb_ebu_avec.setValue(false);
        popup_prescription_unique.setListIndex(1);
        popup_affichage.setListIndex(1);
        ch_entree.setText(QStringLiteral("autre"));
    }

    // Owns the registered level; TearDown clears the levels before the dictionary is released.
    QObject owner;
    bool aide = false;
    qint32 contenu = 0;
    QList<qint32> onglets;
    double version = 0;
    RaisingCheckBox cb_ebu_avec;
    RaisingPopupMenu popup_prescription_unique;
    RaisingPopupMenu popup_affichage;
    RaisingTextArea ch_entree;
};

// Fixture that gives every test fresh folders, a fresh dictionary, and hooks that record dialogs,
// traces, restores and alerts instead of showing anything.
class SettingsFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        ensemble_fichiers_drop::Initialize();
        createDictionary();
        bibliotheque_v2::forgetRememberedFolders();
        // Each trace line is appended to traces, so a test can tell a silent rejection from a
        // traced one.
        bibliotheque_v2::definir_recepteur_trace([this](const QString& t) { traces.append(t); });
        // No dialog is shown: the request is recorded and nextChoice is returned, and an empty
        // nextChoice stands for a cancelled dialog.
        bibliotheque_v2::setFileDialogRunnerForTests(
            [this](const bibliotheque_v2::FileDialogRequest& request) {
                requests.append(request);
                return nextChoice;
            });
        // Records the source passed on each restore; a file import reports "memo".
        setRestoreListener([this](const QString& source) { restored.append(source); });
    }

    // Undoes every hook installed by SetUp and by the tests, so that no test inherits another's
    // size limit, halfway hook, dialog runner or level. A size limit of 0 brings back the real
    // limit.
    void TearDown() override
    {
        SettingsXml::setSizeLimitForTests(0);
        setRestoreListener({});
        setHalfwayHookForTests({});
        bibliotheque_v2::setFileDialogRunnerForTests({});
        bibliotheque_v2::definir_recepteur_trace({});
        bibliotheque_v2::forgetRememberedFolders();
        // The levels go before the dictionary, since their transfers write into it.
        clearLevels();
        releaseDictionary();
        ensemble_fichiers_drop::Release();
    }

    QString preferencesFolder() const
    {
        return QDir(folders.documents()).filePath(QStringLiteral(".Punctavo Medica"));
    }
    // The version text is appended verbatim, so "03" and "3" name different files; the default
    // "11" is the name that writing uses.
    QString preferences(const char* version = "11") const
    {
        return QDir(preferencesFolder())
            .filePath(QStringLiteral("Punctavo Medica_2_") + QLatin1String(version) +
                      QStringLiteral(".prefs"));
    }
    // Creates the parent folders first and returns the path, so a test can write a file and keep
    // its name in one expression.
    QString writeFile(const QString& path, const QByteArray& contents) const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(contents);
        return path;
    }
    // A file that cannot be opened reads as an empty array, so a missing file compares equal to
    // empty contents.
    static QByteArray contentsOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Every alert raised so far must be a plain message with no key and no beeps. The texts come
    // back in order and build up over the whole test, so a second failure appends a second entry.
    QStringList messages() const
    {
        QStringList texts;
        for (const AlertCall& call : alerts.calls()) {
            EXPECT_EQ(call.operation, AlertOperation::Message);
            EXPECT_EQ(call.clef, QString());
            EXPECT_EQ(call.nb_bips, 0);
            texts.append(call.texte);
        }
        return texts;
    }
    // Tests expect 0 after each read or write, so no stale value can reach the next file written.
    int dictionaryCount() const { return dictionnaire_parametres()->count(); }

    TestFolders folders;
    AlertResponder alerts;
    MiniProgram program;
    QStringList traces;
    QList<bibliotheque_v2::FileDialogRequest> requests;
    QString nextChoice;
    QStringList restored;
};
} // namespace

TEST_F(SettingsFiles, PreferencesComeBackAsTheyWereSaved)
{
    // First launch: no folder yet, nothing to read and nothing to say.
    EXPECT_FALSE(importe_preferences());
    EXPECT_FALSE(QFileInfo::exists(preferencesFolder()));

    // The controls and variables get distinct values before the quit write.
    program.fill();
    exporte_preferences();
    EXPECT_TRUE(QFileInfo(preferences()).isFile());
    EXPECT_TRUE(messages().isEmpty());

    program.scramble();
    // The scrambled values must all come back from the file, which proves it was read rather than
    // left alone.
    ASSERT_TRUE(importe_preferences());
    EXPECT_TRUE(program.aide);
    EXPECT_EQ(program.contenu, 4);
    EXPECT_EQ(program.onglets, (QList<qint32>{0, 1, 4}));
    EXPECT_EQ(program.version, 2.11);
    EXPECT_TRUE(program.cb_ebu_avec.value());
    EXPECT_EQ(program.popup_prescription_unique.listIndex(), 8);
    EXPECT_EQ(program.popup_affichage.listIndex(), 2);
    EXPECT_EQ(program.ch_entree.text(),
              QStringLiteral("Amoxicilline <500\u00A0mg> & co\r\r  \U0001F48A"));
    // Reading empties the dictionary again after handing its values out.
    EXPECT_EQ(dictionaryCount(), 0);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(SettingsFiles, AnEmptyValueIsNotWrittenAndLeavesItsVariableOnReading)
{
    // An empty list is written as no element at all.
    program.onglets.clear();
    exporte_preferences();
    EXPECT_FALSE(contentsOf(preferences()).contains("onglets_contenu"));
    // A reader that found no element must leave the variable alone, so it is set beforehand to a
    // value a read could not produce.
    program.onglets = {1};
    ASSERT_TRUE(importe_preferences());
    EXPECT_EQ(program.onglets, QList<qint32>{1});
}

TEST_F(SettingsFiles, EarlierVersionsPreferencesAreReadInTurn)
{
    struct Case
    {
        QStringList present;
        qint32 read; // the main_contenu of the file read; -1: none
    };
    // Reading picks the first name it finds among the versions it knows: "11" wins over "1", "1"
    // over "03", and "01" and "02" over "0". "2" and "12" are not among them, so that case reads
    // nothing. The expected 01 is the integer 1, which is what the text "01" in that file parses
    // to.
    const Case cases[] = {
        {{"03"}, 3},       {{"1", "03"}, 1}, {{"0", "01"}, 01}, {{"02", "0"}, 2},
        {{"11", "1"}, 11}, {{"0"}, 0},       {{"2", "12"}, -1}, {{}, -1},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty preferences folder, so only its own files are present.
        QDir(preferencesFolder()).removeRecursively();
        for (const QString& version : c.present) {
            writeFile(preferences(version.toLatin1().constData()),
                      "<punctavo_medica><main_contenu>" + version.toLatin1() +
                          "</main_contenu></punctavo_medica>");
        }
        // The -1 sentinel matches the table's "none", so an unread file shows as an unchanged
        // variable.
        program.contenu = -1;
        // The result must be true exactly when some file was read.
        EXPECT_EQ(importe_preferences(), c.read >= 0) << c.present.join(',').toStdString();
        EXPECT_EQ(program.contenu, c.read) << c.present.join(',').toStdString();
    }
    EXPECT_TRUE(messages().isEmpty());

    // Writing always uses the current name; the older file stays as it was.
    QDir(preferencesFolder()).removeRecursively();
    const QByteArray older = "<punctavo_medica><main_contenu>3</main_contenu></punctavo_medica>";
    writeFile(preferences("03"), older);
    // Reading the older file puts 3 into contenu, which the next write then carries into the
    // current name.
    ASSERT_TRUE(importe_preferences());
    exporte_preferences();
    EXPECT_EQ(contentsOf(preferences("03")), older);
    EXPECT_TRUE(contentsOf(preferences()).contains("<main_contenu>3</main_contenu>"));
}

TEST_F(SettingsFiles, APreferencesNameTakenByAFolderIsReported)
{
    // A folder now stands where the preferences file would be.
    QDir().mkpath(preferences());
    EXPECT_FALSE(importe_preferences());
    // The delete command on such a path returns an empty string and raises the delete error after
    // the read error.
    EXPECT_EQ(fi_preferences(QStringLiteral("detruit")), QString());
    EXPECT_EQ(messages(), (QStringList{erreurLire, erreurDetruire}));
}

TEST_F(SettingsFiles, AnUnwritableDocumentsFolderStopsTheQuitWriteWithAMessage)
{
    // Write access to the documents folder is denied through FileAccess, so the hidden folder
    // cannot be created.
    FileAccess::denyWriteForTests(folders.documents());
    program.fill();
    exporte_preferences();
    EXPECT_EQ(messages(), QStringList{erreur1});
    EXPECT_FALSE(QFileInfo::exists(preferencesFolder()));

    // Also when the preferences folder exists but cannot be written.
    FileAccess::clearTestRules();
    QDir().mkpath(preferencesFolder());
    // This time the hidden folder exists, but the file inside it cannot be created.
    FileAccess::denyWriteForTests(preferencesFolder());
    exporte_preferences();
    EXPECT_EQ(messages(), (QStringList{erreur1, erreur1}));
    EXPECT_FALSE(QFileInfo::exists(preferences()));
}

TEST_F(SettingsFiles, FilesThatAreNotOursGiveNoValuesAndLeaveNoneBehind)
{
    struct Case
    {
        const char* name;
        QByteArray contents;
        bool traced;
    };
    // traced tells whether the reader must leave a trace. A foreign root, an empty root, and an
    // element without content after a valid one are rejected silently. The too-large case goes
    // past maximumSize through its filler alone.
    const Case cases[] = {
        {"foreign root", "<autre><main_contenu>2</main_contenu></autre>", false},
        {"empty root", "<punctavo_medica></punctavo_medica>", false},
        {"document type",
         "<!DOCTYPE punctavo_medica><punctavo_medica><main_contenu>2</main_contenu>"
         "</punctavo_medica>",
         true},
        {"cut short", "<punctavo_medica><main_contenu>2</main_contenu><objectif_cb", true},
        {"element without content after a good one",
         "<punctavo_medica><main_contenu>2</main_contenu><globale_aide/></punctavo_medica>", false},
        {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), true},
        {"too large",
         "<punctavo_medica><main_contenu>2</main_contenu><x>" +
             QByteArray(SettingsXml::maximumSize, 'x') + "</x></punctavo_medica>",
         true},
    };
    for (const Case& c : cases) {
        // The same path is overwritten for every case, so no earlier case's file can be read in
        // its place.
        writeFile(preferences(), c.contents);
        traces.clear();
        // 9 is set before each read, so any value taken from a rejected file would show.
        program.contenu = 9;
        EXPECT_FALSE(importe_preferences()) << c.name;
        EXPECT_EQ(program.contenu, 9) << c.name;
        // No stray value may reach the next file written.
        EXPECT_EQ(dictionaryCount(), 0) << c.name;
        EXPECT_EQ(!traces.isEmpty(), c.traced) << c.name;

        // The state-file path must reject the same bytes and leave nothing behind either.
        importe_fichier_memo(preferences());
        EXPECT_EQ(program.contenu, 9) << c.name;
        EXPECT_EQ(dictionaryCount(), 0) << c.name;
    }
    // Only the state-file import speaks: one message per case, and none from the silent
    // preferences read.
    EXPECT_EQ(messages(), QStringList(std::size(cases), pasUnEtat));
    // No restore listener call is made for a file that gave no value.
    EXPECT_TRUE(restored.isEmpty());
}

TEST_F(SettingsFiles, AFileThatCannotBeOpenedGivesNoValues)
{
    const QString path = writeFile(QDir(folders.documents()).filePath(QStringLiteral("x.punctavo")),
                                   "<punctavo_medica><a>1</a></punctavo_medica>");
    FileAccess::denyReadForTests(path);
    // A file denied reading, a missing name and a folder each give 0 values and the same trace
    // text.
    EXPECT_EQ(importe_xml(path), 0);
    EXPECT_EQ(importe_xml(QDir(folders.documents()).filePath(QStringLiteral("missing"))), 0);
    EXPECT_EQ(importe_xml(folders.documents()), 0);
    EXPECT_EQ(traces, QStringList(3, QStringLiteral("Exception dans parametres_v2.importe_xml : "
                                                    "TextInputStream.Open")));
    EXPECT_EQ(dictionaryCount(), 0);
}

TEST_F(SettingsFiles, AFileHoldsEveryValueAsItWasInTheDictionary)
{
    // Cases that a plain XML round trip would change. Readers normalize a lone CR and a CRLF to
    // LF, so the exact comparison requires those line ends to be written escaped.
    const QList<QPair<QString, QString>> values{
        {QStringLiteral("markup"), QStringLiteral("<b> & </b>")},
        {QStringLiteral("line_ends"), QStringLiteral("cr\rlf\ncrlf\r\n")},
        {QStringLiteral("empty_area"), QStringLiteral("\u007F")},
        {QStringLiteral("nbsp"), QStringLiteral("500\u00A0mg")},
        {QStringLiteral("astral"), QStringLiteral("\U0001F48A")},
        {QStringLiteral("blanks"), QStringLiteral(" \t ")},
    };
    for (const auto& value : values) {
        dictionnaire_parametres()->setValue(value.first, value.second);
    }
    const QString path = QDir(folders.documents()).filePath(QStringLiteral("valeurs.punctavo"));
    ASSERT_TRUE(exporte_xml(path));
    dictionnaire_parametres()->clear();
    // The import returns how many keys it put into the dictionary.
    ASSERT_EQ(importe_xml(path), values.size());
    for (const auto& value : values) {
        EXPECT_EQ(dictionnaire_parametres()->value(value.first), value.second)
            << value.first.toStdString();
    }
}

TEST_F(SettingsFiles, AKeyWrittenTwiceKeepsItsLastValueAndCountsOnce)
{
    const QString path = writeFile(QDir(folders.documents()).filePath(QStringLiteral("x")),
                                   "<punctavo_medica><main_contenu>1</main_contenu>"
                                   "<main_contenu>2</main_contenu></punctavo_medica>");
    // The duplicated key counts once, and the later value replaces the earlier one.
    EXPECT_EQ(importe_xml(path), 1);
    EXPECT_EQ(dictionnaire_parametres()->value(QStringLiteral("main_contenu")),
              QStringLiteral("2"));
}

TEST_F(SettingsFiles, AStateFileRestoresTheWholeStateAndAnObjectiveFilePartOfIt)
{
    program.fill();
    // No extension is given, so the writer must add one.
    nextChoice = QDir(folders.documents()).filePath(QStringLiteral("Mon état"));
    exporte_fichier_memo(QStringLiteral("tout"));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().kind, bibliotheque_v2::FileDialogRequest::Kind::SaveFile);
    EXPECT_EQ(requests.first().suggestedName, QStringLiteral("????"));
    EXPECT_EQ(requests.first().filter, ensemble_fichiers_drop::type_etat());
    EXPECT_EQ(requests.first().folder, folders.documents());
    // The kind's extension is added, so that the file shows in the open dialog.
    const QString etat = nextChoice + QStringLiteral(".punctavo");
    const QByteArray saved = contentsOf(etat);
    // The init-only values are absent, because the whole-state save calls the level with a nature
    // other than "init".
    EXPECT_FALSE(saved.contains("main_contenu")) << "a state file holds no preference";
    EXPECT_TRUE(saved.contains("unique_ch_entree"));
    // The save empties the dictionary once the file is written.
    EXPECT_EQ(dictionaryCount(), 0);

    // The objective page empties the dictionary and puts in its own values alone.
    dictionnaire_parametres()->clear();
    program.transferObjective(QStringLiteral("export"));
    nextChoice = QDir(folders.documents()).filePath(QStringLiteral("Objectif de Jean"));
    exporte_fichier_memo(QStringLiteral("objectif"));
    // An objective file is offered under a fixed name prefix and its own type, and gets the
    // objective extension.
    EXPECT_EQ(requests.last().suggestedName, QStringLiteral("Objectif de "));
    EXPECT_EQ(requests.last().filter, ensemble_fichiers_drop::type_objectif());
    const QString objectif = nextChoice + QStringLiteral(".objectif_punctavo");
    EXPECT_TRUE(QFileInfo(objectif).isFile());
    EXPECT_EQ(dictionaryCount(), 0);

    program.scramble();
    // A whole-state file restores every control it holds. The plain variable keeps its scrambled
    // value.
    importe_fichier_memo(etat);
    EXPECT_TRUE(program.cb_ebu_avec.value());
    EXPECT_EQ(program.popup_prescription_unique.listIndex(), 8);
    EXPECT_EQ(program.popup_affichage.listIndex(), 2);
    EXPECT_EQ(program.ch_entree.text(),
              QStringLiteral("Amoxicilline <500\u00A0mg> & co\r\r  \U0001F48A"));
    EXPECT_EQ(program.contenu, 0) << "preferences are not restored from a state file";

    program.scramble();
    // An objective file holds only the objective controls. The popup missing from it falls back to
    // row 0, while the missing text area keeps its scrambled text.
    importe_fichier_memo(objectif);
    EXPECT_TRUE(program.cb_ebu_avec.value());
    EXPECT_EQ(program.popup_prescription_unique.listIndex(), 8);
    EXPECT_EQ(program.popup_affichage.listIndex(), 0) << "a missing popup takes its first row";
    EXPECT_EQ(program.ch_entree.text(), QStringLiteral("autre"));

    // One message per save and one per restore, in the order they happened: "total" for the state
    // file and "partiel" for the objective file.
    EXPECT_EQ(messages(), (QStringList{etatEnregistre, objectifEnregistre, total, partiel}));
    EXPECT_EQ(restored, (QStringList{QStringLiteral("memo"), QStringLiteral("memo")}));
    EXPECT_EQ(dictionaryCount(), 0);
}

TEST_F(SettingsFiles, OpeningAskedForAKindOpensItInTheCurrentFolder)
{
    program.fill();
    const QString path = QDir(folders.documents()).filePath(QStringLiteral("a.objectif_punctavo"));
    // nextChoice already ends with the objective extension and is reused as the answer to both
    // open dialogs below.
    nextChoice = path;
    program.transferObjective(QStringLiteral("export"));
    exporte_fichier_memo(QStringLiteral("objectif"));
    EXPECT_EQ(dictionaryCount(), 0);

    program.scramble();
    // With a type, the open dialog filters on that type; with nullptr, it falls back to the state
    // type. Both dialogs open in the documents folder.
    choisit_importe_fichier_memo(ensemble_fichiers_drop::type_objectif());
    choisit_importe_fichier_memo(nullptr);
    // One save request followed by two open requests.
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests.at(1).kind, bibliotheque_v2::FileDialogRequest::Kind::OpenFile);
    EXPECT_EQ(requests.at(1).filter, ensemble_fichiers_drop::type_objectif());
    EXPECT_EQ(requests.at(2).filter, ensemble_fichiers_drop::type_etat());
    EXPECT_EQ(requests.at(2).folder, folders.documents());
    // Whatever the kind asked for, a file is restored as far as its values go.
    EXPECT_EQ(messages(), (QStringList{objectifEnregistre, partiel, partiel}));
    EXPECT_EQ(program.popup_prescription_unique.listIndex(), 8);
}

TEST_F(SettingsFiles, ACancelledSaveWritesAndSaysNothing)
{
    program.fill();
    // An empty answer cancels: no file, no message, and yet the dictionary is still emptied.
    nextChoice.clear();
    exporte_fichier_memo(QStringLiteral("tout"));
    EXPECT_EQ(requests.size(), 1);
    EXPECT_TRUE(QDir(folders.documents()).isEmpty());
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(dictionaryCount(), 0);

    // Another word has no kind: no dialog at all.
    program.transferObjective(QStringLiteral("export"));
    // The dictionary filled just above is emptied even though no dialog is shown.
    exporte_fichier_memo(QStringLiteral("autre"));
    EXPECT_EQ(requests.size(), 1);
    EXPECT_EQ(dictionaryCount(), 0);
}

TEST_F(SettingsFiles, AFailedWriteLeavesTheOldFileAsItWas)
{
    program.fill();
    exporte_preferences();
    const QByteArray before = contentsOf(preferences());
    ASSERT_FALSE(before.isEmpty());

    program.ch_entree.setText(QStringLiteral("nouveau texte bien plus long que l'ancien"));
    // The hook returns false, so the write stops partway after the new contents were started.
    setHalfwayHookForTests([] { return false; });
    exporte_preferences();
    EXPECT_EQ(contentsOf(preferences()), before);
    EXPECT_EQ(messages(), QStringList{erreur2});
    // Only the original file remains; nothing written partway is left beside it.
    EXPECT_EQ(QDir(preferencesFolder()).entryList(QDir::Files),
              QStringList{QStringLiteral("Punctavo Medica_2_11.prefs")});
}

TEST_F(SettingsFiles, AWriterKilledHalfwayLeavesTheOldFileAsItWas)
{
    program.fill();
    exporte_preferences();
    const QByteArray before = contentsOf(preferences());
    ASSERT_FALSE(before.isEmpty());

    program.ch_entree.setText(QStringLiteral("nouveau"));
    // EXPECT_EXIT runs the write in a child process, and the hook ends that child abruptly with
    // code 7 in the middle of the write. The parent then finds the earlier file unchanged, so the
    // new contents cannot have been written over it in place.
    setHalfwayHookForTests([] {
        std::_Exit(7);
        return true;
    });
    // The fast style forks the child straight from the running test, keeping the fixture's hooks
    // in place.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(exporte_preferences(), testing::ExitedWithCode(7), "");
    EXPECT_EQ(contentsOf(preferences()), before);
}

TEST_F(SettingsFiles, TheLargestFileTheWriterAcceptsReadsBackWhole)
{
    // The boundary, under a lower limit that keeps the test fast.
    SettingsXml::setSizeLimitForTests(64 * 1024);
    const QString path = QDir(folders.documents()).filePath(QStringLiteral("grand.punctavo"));
    const QString cle = QStringLiteral("unique_ch_entree");
    dictionnaire_parametres()->setValue(cle, QStringLiteral("x"));
    ASSERT_TRUE(exporte_xml(path));
    // around is the file's size without the one-character value. For example, an 80-byte file
    // gives 79.
    const qint64 around = QFileInfo(path).size() - 1;

    // Typed text that fills the file to the byte, then one character more.
    const QString largest =
        QString(SettingsXml::sizeLimit() - around - 5, QLatin1Char('x')) + QLatin1Char('&');
    dictionnaire_parametres()->setValue(cle, largest);
    ASSERT_TRUE(exporte_xml(path));
    EXPECT_EQ(QFileInfo(path).size(), SettingsXml::sizeLimit());
    dictionnaire_parametres()->clear();
    ASSERT_EQ(importe_xml(path), 1);
    EXPECT_EQ(dictionnaire_parametres()->value(cle), largest);

    // One more character puts the file one byte over the limit, so the write is refused with the
    // size message and the earlier file is kept.
    dictionnaire_parametres()->setValue(cle, largest + QLatin1Char('x'));
    EXPECT_FALSE(exporte_xml(path));
    EXPECT_EQ(messages(), QStringList{tropGrand});
    dictionnaire_parametres()->clear();
    ASSERT_EQ(importe_xml(path), 1) << "the file written before stays whole";
    EXPECT_EQ(dictionnaire_parametres()->value(cle), largest);

    // A file of the real limit's size is read whole.
    SettingsXml::setSizeLimitForTests(0);
    const QByteArray start = "<punctavo_medica><unique_ch_entree>";
    const QByteArray end = "</unique_ch_entree></punctavo_medica>";
    writeFile(path,
              start + QByteArray(SettingsXml::maximumSize - start.size() - end.size(), 'x') + end);
    ASSERT_EQ(QFileInfo(path).size(), SettingsXml::maximumSize);
    dictionnaire_parametres()->clear();
    ASSERT_EQ(importe_xml(path), 1);
    EXPECT_EQ(dictionnaire_parametres()->value(cle).size(),
              SettingsXml::maximumSize - start.size() - end.size());
}

TEST_F(SettingsFiles, PreferencesAreFoundWhereTheyWereWritten)
{
    // The real documents folder of a home of the test's own, without a Documents folder yet.
    const QString home = QDir(folders.root()).filePath(QStringLiteral("home"));
    const QString config = QDir(folders.root()).filePath(QStringLiteral("config"));
    QDir().mkpath(config);
    QDir().mkpath(home);
    const ScopedVariable homeVariable("HOME", QFile::encodeName(home));
    const ScopedVariable configHome("XDG_CONFIG_HOME", QFile::encodeName(config));
    // Clears the test override, so the documents folder is looked up for real under that home.
    Folders::setDocumentsForTests({});

    program.contenu = 4;
    exporte_preferences();
    // With no Documents folder, the hidden folder is created directly in the home.
    EXPECT_TRUE(QFileInfo::exists(home + QStringLiteral("/.Punctavo Medica")));

    // Once the Documents folder exists, the preferences written before it are still read,
    // and the next ones go into it and are read first.
    QDir(home).mkdir(QStringLiteral("Documents"));
    program.contenu = 0;
    // The home's file is still found after Documents appears.
    EXPECT_TRUE(importe_preferences());
    EXPECT_EQ(program.contenu, 4);
    program.contenu = 2;
    exporte_preferences();
    // The next write goes into Documents, and the read after it returns 2 rather than the home's
    // 4, so Documents is searched first.
    EXPECT_TRUE(QFileInfo::exists(home + QStringLiteral("/Documents/.Punctavo Medica")));
    program.contenu = 0;
    EXPECT_TRUE(importe_preferences());
    EXPECT_EQ(program.contenu, 2);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(SettingsFiles, ATextOfCharactersAFileCannotHoldRestoresAsAnEmptyText)
{
    program.fill();
    // Control characters such as U+0001 cannot appear in XML 1.0 text.
    program.ch_entree.setText(QStringLiteral("\u0001\u0002"));
    nextChoice = QDir(folders.documents()).filePath(QStringLiteral("vide.punctavo"));
    exporte_fichier_memo(QStringLiteral("tout"));
    program.scramble();
    // nextChoice already carries the state extension, and the file is read back at that exact
    // path, so the extension is not added a second time.
    importe_fichier_memo(nextChoice);
    EXPECT_EQ(program.ch_entree.text(), QString());
    // The save and the restore both report success even though the text comes back empty.
    EXPECT_EQ(messages(), (QStringList{etatEnregistre, total}));
}

TEST_F(SettingsFiles, ANamedPipeIsNotRead)
{
    const QString pipe = QDir(folders.documents()).filePath(QStringLiteral("x.punctavo"));
    // A named pipe in the documents folder; opening it for reading would wait for a writer, so the
    // test ending at all shows it is never opened.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(importe_xml(pipe), 0);
    importe_fichier_memo(pipe);
    EXPECT_EQ(messages(), QStringList{pasUnEtat});
}

// Where a file can be written but not its folder, the file is overwritten in place. The file
// system's own permissions decide, so the suite, run as root, saves as an unprivileged user:
// this test runs itself again in a child process started through setpriv.
TEST_F(SettingsFiles, AWritableFileInAReadOnlyFolderIsSaved)
{
    // The parent passes the file path to the child in this variable; in the child, it alone
    // decides that only the save runs.
    const char* childVariable = "PUNCTAVO_TEST_READ_ONLY_FOLDER_FILE";
    // Saves a single value, then expects success and no alert.
    const auto save = [this](const QString& path) {
        dictionnaire_parametres()->setValue(QStringLiteral("main_contenu"), QStringLiteral("7"));
        EXPECT_TRUE(exporte_xml(path));
        EXPECT_TRUE(messages().isEmpty());
    };
    if (qEnvironmentVariableIsSet(childVariable)) {
        save(qEnvironmentVariable(childVariable));
        return;
    }

    // Where the unprivileged user can reach the file.
    TestTemporaryDir root({.reachable = true});
    const QString folder = QDir(root.path()).filePath(QStringLiteral("lecture_seule"));
    const QString path = writeFile(QDir(folder).filePath(QStringLiteral("etat.punctavo")), "avant");
    // The file itself may be written by anyone, including the child's user.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                    QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup);
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                        QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup;
    QFile::setPermissions(root.path(), readOnly | QFile::WriteOwner); // others may pass
    // No write access to the folder, so no second file can be created beside the target.
    QFile::setPermissions(folder, readOnly);
    // Gives the owner write access back on exit, so the temporary tree can be removed.
    const auto writableAgain =
        qScopeGuard([&] { QFile::setPermissions(folder, readOnly | QFile::WriteOwner); });

    // Without root, the file system's permissions already apply to this process.
    if (geteuid() != 0) {
        save(path);
    } else {
        if (!UnprivilegedChild::available()) {
            GTEST_SKIP() << "setpriv is missing: no unprivileged user to save as";
        }
        QProcess child;
        // Output goes to a single channel, so the child's failure text can be printed below.
        child.setProcessChannelMode(QProcess::MergedChannels);
        ASSERT_TRUE(UnprivilegedChild::start(child, root.path(), childVariable, path));
        // The child gets up to 60 seconds to finish.
        ASSERT_TRUE(waitForEnd(child, 60000));
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
    }
    // The new value is in the same file, and no other file was left in the folder.
    EXPECT_TRUE(contentsOf(path).contains("<main_contenu>7</main_contenu>"));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("etat.punctavo")});
}
