/*
 * Tests parametres_v2, which moves values between controls or variables and a string dictionary.
 * Each parametre_* call takes a direction: "export" writes the dictionary and "import" reads from
 * it. The key is the prefix, an underscore and the control's object name or the given name. The
 * fixture creates the dictionary, clears the registered levels and collects traces, and teardown
 * undoes this in reverse. import_export_parametres walks the registered levels.
 */
#include "platform/RaisingCheckBox.h"
#include "platform/RaisingPopupMenu.h"
#include "platform/RaisingTextArea.h"
#include "support/bibliotheque_v2.h"
#include "support/parametres_v2.h"

#include <QLocale>
#include <QObject>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <stdexcept>

using namespace parametres_v2;

namespace {
class Parametres : public testing::Test
{
protected:
    void SetUp() override
    {
        createDictionary();
        clearLevels();
        bibliotheque_v2::definir_recepteur_trace([this](const QString& t) { traces.append(t); });
    }
    void TearDown() override
    {
        bibliotheque_v2::definir_recepteur_trace({});
        clearLevels();
        releaseDictionary();
    }

    // Dereferences the current dictionary, so it is valid only between createDictionary and
    // releaseDictionary.
    ParameterDictionary& table() { return *dictionnaire_parametres(); }

    QStringList traces;
};

const QString exporter = QStringLiteral("export");
const QString importer = QStringLiteral("import");
} // namespace

TEST_F(Parametres, CheckBoxesTakeTrueInAnyCaseAndAnythingElseAsFalse)
{
    RaisingCheckBox box;
    box.setObjectName(QStringLiteral("cb_ebu_avec"));
    int actions = 0;
    QObject::connect(&box, &RaisingCheckBox::action, [&] { ++actions; });

    box.setValue(true);
    parametre_checkbox(&box, exporter, QStringLiteral("objectif"));
    EXPECT_EQ(table().value(QStringLiteral("objectif_cb_ebu_avec")), QStringLiteral("True"));

    struct Case
    {
        const char* stored;
        bool ticked;
    };
    // Only "true" in any case ticks the box: a leading space, "yes" and "1" all untick it.
    const Case cases[] = {{"True", true}, {"TRUE", true}, {"true", true},   {"False", false},
                          {"yes", false}, {"1", false},   {" True", false}, {"", false}};
    for (const Case& c : cases) {
        // The box starts opposite to the expected value, so each import must change it.
        box.setValue(!c.ticked);
        actions = 0;
        table().setValue(QStringLiteral("objectif_cb_ebu_avec"), QString::fromUtf8(c.stored));
        parametre_checkbox(&box, importer, QStringLiteral("objectif"));
        EXPECT_EQ(box.value(), c.ticked) << c.stored;
        // The pages update what depends on the box through its action.
        EXPECT_EQ(actions, 1) << c.stored;
    }

    // A missing key leaves the box and raises nothing.
    table().clear();
    actions = 0;
    parametre_checkbox(&box, importer, QStringLiteral("objectif"));
    EXPECT_EQ(actions, 0);
}

// Exported as "True". On import, "faux" reads as false like any text other than "true", and a
// missing key leaves the variable as it was.
TEST_F(Parametres, BooleansReadLikeCheckBoxes)
{
    bool aide = true;
    parametre_boolean(aide, exporter, QStringLiteral("globale"), QStringLiteral("aide"));
    EXPECT_EQ(table().value(QStringLiteral("globale_aide")), QStringLiteral("True"));
    table().setValue(QStringLiteral("globale_aide"), QStringLiteral("faux"));
    parametre_boolean(aide, importer, QStringLiteral("globale"), QStringLiteral("aide"));
    EXPECT_FALSE(aide);
    table().clear();
    aide = true;
    parametre_boolean(aide, importer, QStringLiteral("globale"), QStringLiteral("aide"));
    EXPECT_TRUE(aide);
}

TEST_F(Parametres, IntegersDropTheFractionAndStayWithin32Bits)
{
    const qint32 maximum = std::numeric_limits<qint32>::max();
    const qint32 minimum = std::numeric_limits<qint32>::min();
    struct Case
    {
        const char* stored;
        qint32 value;
    };
    // The leading number is read like a double, truncated toward zero and clamped to the 32-bit
    // range. "1e3" gives 1000, "2,5" stops at the comma to give 2, leading spaces are skipped and
    // trailing text is ignored. Text without a number gives 0, and "1e400" clamps to the maximum.
    const Case cases[] = {
        {"12.9", 12},
        {"-12.9", -12},
        {"abc", 0},
        {"-3", -3},
        {"  7 pages", 7},
        {"+4", 4},
        {"1e3", 1000},
        {"2,5", 2},
        {".9", 0},
        {"", 0},
        {"-", 0},
        {"2147483647", maximum},
        {"2147483648", maximum},
        {"99999999999", maximum},
        {"-99999999999", minimum},
        {"1e400", maximum},
        {"-1e400", minimum},
    };
    for (const Case& c : cases) {
        qint32 valeur = 55;
        table().setValue(QStringLiteral("main_contenu"), QString::fromUtf8(c.stored));
        parametre_integer(valeur, importer, QStringLiteral("main"), QStringLiteral("contenu"));
        EXPECT_EQ(valeur, c.value) << c.stored;
    }

    // The minimum is written as the literal -2147483647 - 1 and exported in full.
    qint32 valeur = -2147483647 - 1;
    parametre_integer(valeur, exporter, QStringLiteral("main"), QStringLiteral("contenu"));
    EXPECT_EQ(table().value(QStringLiteral("main_contenu")), QStringLiteral("-2147483648"));

    table().clear();
    // A missing key leaves the variable unchanged.
    valeur = 4;
    parametre_integer(valeur, importer, QStringLiteral("main"), QStringLiteral("contenu"));
    EXPECT_EQ(valeur, 4);
}

TEST_F(Parametres, DoublesAreWrittenWithAPointWhateverTheLocale)
{
    // setDefault is process-wide, so the previous default is restored after the loop.
    const QLocale previous;
    for (const QLocale::Language language : {QLocale::C, QLocale::French, QLocale::German}) {
        QLocale::setDefault(QLocale(language));
        for (const double value : {2.11, 0.1, -1e-7, 1e21, 123456.789, 0.0, 7.0}) {
            double out = value;
            parametre_double(out, exporter, QStringLiteral("version"), QStringLiteral("vu"));
            double back = -99;
            parametre_double(back, importer, QStringLiteral("version"), QStringLiteral("vu"));
            // The comparison is exact, so the written text must round-trip every value, including
            // 1e21 and -1e-7.
            EXPECT_EQ(back, value) << table().value(QStringLiteral("version_vu")).toStdString();
        }
        double version = 2.11;
        parametre_double(version, exporter, QStringLiteral("version"), QStringLiteral("vu"));
        EXPECT_EQ(table().value(QStringLiteral("version_vu")), QStringLiteral("2.11"));
    }
    QLocale::setDefault(previous);

    // Reading stops at a comma: files always hold a point.
    table().setValue(QStringLiteral("version_vu"), QStringLiteral("2,11"));
    double version = 0;
    parametre_double(version, importer, QStringLiteral("version"), QStringLiteral("vu"));
    EXPECT_EQ(version, 2.0);
}

TEST_F(Parametres, IntegerArraysAreJoinedWithCommasAndRefilledPieceByPiece)
{
    struct Case
    {
        const char* stored;
        QList<qint32> values;
    };
    // The list is resized to the number of comma-separated pieces, so five nines become three
    // values for "4,0,1". Each piece is read like an integer: an empty or unreadable piece gives
    // 0, "," gives two zeros and "" gives one.
    const Case cases[] = {
        {"4,0,1", {4, 0, 1}},   {"4,,1", {4, 0, 1}},  {"7", {7}}, {",", {0, 0}}, {"", {0}},
        {"1,x,-2", {1, 0, -2}}, {"3.7,1e1", {3, 10}},
    };
    for (const Case& c : cases) {
        QList<qint32> valeurs{9, 9, 9, 9, 9};
        table().setValue(QStringLiteral("onglets_contenu"), QString::fromUtf8(c.stored));
        parametre_tableau_integer(valeurs, importer, QStringLiteral("onglets"),
                                  QStringLiteral("contenu"));
        EXPECT_EQ(valeurs, c.values) << c.stored;
    }

    QList<qint32> valeurs{0, -1, 4};
    parametre_tableau_integer(valeurs, exporter, QStringLiteral("onglets"),
                              QStringLiteral("contenu"));
    EXPECT_EQ(table().value(QStringLiteral("onglets_contenu")), QStringLiteral("0,-1,4"));
    valeurs.clear();
    parametre_tableau_integer(valeurs, exporter, QStringLiteral("onglets"),
                              QStringLiteral("contenu"));
    // An empty list exports as an empty string.
    EXPECT_EQ(table().value(QStringLiteral("onglets_contenu")), QString());

    table().clear();
    valeurs = {1, 4};
    parametre_tableau_integer(valeurs, importer, QStringLiteral("onglets"),
                              QStringLiteral("contenu"));
    // A missing key leaves the list unchanged.
    EXPECT_EQ(valeurs, (QList<qint32>{1, 4}));
}

TEST_F(Parametres, PopupsSelectOnlyRowsTheyHaveAndTheFirstRowForAMissingKey)
{
    RaisingPopupMenu popup;
    popup.setObjectName(QStringLiteral("popup_affichage"));
    for (const char* row : {"a", "b", "c"}) {
        popup.addRow(QString::fromUtf8(row));
    }
    QList<int> changes;
    QObject::connect(&popup, &RaisingPopupMenu::changed, [&](int row) { changes.append(row); });

    struct Case
    {
        const char* stored; // nullptr: no key
        int before;
        int after;
        bool raised;
    };
    // A stored row is applied only when it lies within 0..2; "-1" and "3" leave the index and
    // raise nothing. "abc" reads as row 0 and "1.8" truncates to 1. A missing key selects row 0
    // and raises a change even from -1.
    const Case cases[] = {
        {"2", 0, 2, true},   {"0", 2, 0, true},   {"-1", 1, 1, false},   {"3", 1, 1, false},
        {"abc", 2, 0, true}, {"1.8", 0, 1, true}, {nullptr, 2, 0, true}, {nullptr, -1, 0, true},
    };
    for (const Case& c : cases) {
        popup.setListIndex(c.before);
        changes.clear();
        table().clear();
        if (c.stored) {
            table().setValue(QStringLiteral("unique_popup_affichage"), QString::fromUtf8(c.stored));
        }
        parametre_popup(&popup, importer, QStringLiteral("unique"));
        EXPECT_EQ(popup.listIndex(), c.after) << (c.stored ? c.stored : "(no key)");
        EXPECT_EQ(!changes.isEmpty(), c.raised) << (c.stored ? c.stored : "(no key)");
    }

    popup.setListIndex(-1);
    parametre_popup(&popup, exporter, QStringLiteral("unique"));
    // Export writes the index as it is, even -1.
    EXPECT_EQ(table().value(QStringLiteral("unique_popup_affichage")), QStringLiteral("-1"));

    // A popup without rows has no first row to fall back to.
    RaisingPopupMenu empty;
    empty.setObjectName(QStringLiteral("popup_vide"));
    table().clear();
    parametre_popup(&empty, importer, QStringLiteral("unique"));
    // A popup without rows stays at -1 when its key is missing.
    EXPECT_EQ(empty.listIndex(), -1);
}

TEST_F(Parametres, TextAreasMarkTheEmptyTextAndComeBackWithCarriageReturns)
{
    RaisingTextArea area;
    area.setObjectName(QStringLiteral("ch_entree"));
    const QString cle = QStringLiteral("unique_ch_entree");

    struct Export
    {
        QString text;
        QString stored;
    };
    // Empty text exports as the single marker U+007F. Control characters and U+FFFF are dropped
    // first, so text made only of them also becomes the marker.
    const Export exports[] = {
        {QString(), QStringLiteral("\u007F")},
        {QStringLiteral("Doliprane\r500\u00A0mg"), QStringLiteral("Doliprane\r500\u00A0mg")},
        // Characters a settings file cannot hold are left out before the text counts as empty.
        {QStringLiteral("\u0001\u001F"), QStringLiteral("\u007F")},
        {QStringLiteral("a\u0002b\uFFFF"), QStringLiteral("ab")},
    };
    for (const Export& e : exports) {
        area.setText(e.text);
        parametre_textarea(&area, exporter, QStringLiteral("unique"));
        EXPECT_EQ(table().value(cle), e.stored) << e.text.toStdString();
    }

    struct Case
    {
        QString stored;
        QString genre;
        QString text;
    };
    // On import the marker alone gives empty text, while a marker inside text is kept. Every line
    // break form becomes \r. The genre "chiffres", in any case, keeps only the 1 and 3 of
    // "a1\r²3٤", dropping the superscript and Arabic-Indic digits.
    const Case cases[] = {
        {QStringLiteral("\u007F"), QString(), QString()},
        {QStringLiteral("\u007F"), QStringLiteral("chiffres"), QString()},
        {QStringLiteral("a\nb\r\nc\rd"), QString(), QStringLiteral("a\rb\rc\rd")},
        {QStringLiteral("\r\n\r\n"), QString(), QStringLiteral("\r\r")},
        {QStringLiteral("   "), QString(), QStringLiteral("   ")},
        {QStringLiteral("a1 b2"), QStringLiteral("chiffres"), QStringLiteral("12")},
        {QStringLiteral("a1\r²3٤"), QStringLiteral("CHIFFRES"), QStringLiteral("13")},
        {QStringLiteral("x\u007F"), QString(), QStringLiteral("x\u007F")},
    };
    for (const Case& c : cases) {
        area.setText(QStringLiteral("avant"));
        int changes = 0;
        // Connected per case and disconnected before changes goes out of scope; each import raises
        // textChange once.
        const auto connection =
            QObject::connect(&area, &RaisingTextArea::textChange, [&] { ++changes; });
        table().setValue(cle, c.stored);
        parametre_textarea(&area, importer, QStringLiteral("unique"), c.genre);
        QObject::disconnect(connection);
        EXPECT_EQ(area.text(), c.text) << c.stored.toStdString();
        EXPECT_EQ(changes, 1) << c.stored.toStdString();
    }
}

// "EXPORT" works because the direction is compared case-blind. Near names such as "exporter",
// "importe", "out" or an empty one touch neither the dictionary, the variable nor the box, and
// leave no trace.
TEST_F(Parametres, DirectionsAreCaseBlindAndUnknownOnesDoNothing)
{
    qint32 valeur = 3;
    parametre_integer(valeur, QStringLiteral("EXPORT"), QStringLiteral("main"),
                      QStringLiteral("contenu"));
    EXPECT_EQ(table().value(QStringLiteral("main_contenu")), QStringLiteral("3"));

    RaisingCheckBox box;
    box.setObjectName(QStringLiteral("bt_lancement"));
    int actions = 0;
    QObject::connect(&box, &RaisingCheckBox::action, [&] { ++actions; });
    table().clear();
    for (const char* sens : {"exporter", "", "importe", "out"}) {
        valeur = 5;
        parametre_integer(valeur, QString::fromUtf8(sens), QStringLiteral("main"),
                          QStringLiteral("contenu"));
        parametre_checkbox(&box, QString::fromUtf8(sens), QStringLiteral("accueil"));
        EXPECT_EQ(valeur, 5);
    }
    EXPECT_EQ(table().count(), 0);
    EXPECT_EQ(actions, 0);
    EXPECT_TRUE(traces.isEmpty());
}

// Without a dictionary, an import leaves the variable and traces the cause and the function name;
// a null popup is traced the same way without writing anything.
TEST_F(Parametres, ATransferWithoutDictionaryOrControlOnlyLeavesATrace)
{
    releaseDictionary();
    qint32 valeur = 8;
    parametre_integer(valeur, importer, QStringLiteral("main"), QStringLiteral("contenu"));
    EXPECT_EQ(valeur, 8);
    createDictionary();
    parametre_popup(nullptr, exporter, QStringLiteral("unique"));
    EXPECT_EQ(table().count(), 0);

    ASSERT_EQ(traces.size(), 2);
    EXPECT_EQ(traces.at(0), QString::fromUtf8("erreur en entree-sortie de parametre integer\r"
                                              "erreur dictionnaire_parametres inconnue\r\r"
                                              "Pour en savoir plus, développez un debug dans "
                                              "fonction parametre_integer"));
    EXPECT_TRUE(
        traces.at(1).startsWith(QStringLiteral("erreur en entree-sortie de parametre popup\r")));
}

TEST_F(Parametres, TransferTracesNameTheKindOfError)
{
    struct Case
    {
        ParameterError error;
        const char* cause;
    };
    // Each error kind supplies its own cause line in the trace; the nature given ("checkbox") is
    // used both in the heading and in the function name.
    const Case cases[] = {
        {ParameterError::MissingKey, "Key not in the dictionary"},
        {ParameterError::IndexOutOfBounds, "The index of the key is out of bounds!"},
        {ParameterError::Other, "erreur dictionnaire_parametres inconnue"},
    };
    for (const Case& c : cases) {
        traces.clear();
        erreur_parametre(c.error, QStringLiteral("checkbox"));
        ASSERT_EQ(traces.size(), 1);
        EXPECT_EQ(traces.first(),
                  QStringLiteral("erreur en entree-sortie de parametre checkbox\r") +
                      QLatin1String(c.cause) +
                      QString::fromUtf8("\r\rPour en savoir plus, développez un debug dans "
                                        "fonction parametre_checkbox"));
    }
}

// Levels are visited in registration order, each getting the nature and direction. A level whose
// owner is destroyed drops out, while a level without owner stays.
TEST_F(Parametres, TheWalkVisitsTheLevelsInOrderWhileTheirOwnersLive)
{
    QStringList visits;
    auto level = [&](const char* name) {
        return [&visits, name](const QString& nature, const QString& sens) {
            visits.append(QLatin1String(name) + QLatin1Char(' ') + nature + QLatin1Char(' ') +
                          sens);
        };
    };
    registerLevel(nullptr, level("app"));
    auto window = std::make_unique<QObject>();
    registerLevel(window.get(), level("main"));

    import_export_parametres(QStringLiteral("init"), QStringLiteral("export"));
    EXPECT_EQ(visits,
              (QStringList{QStringLiteral("app init export"), QStringLiteral("main init export")}));

    window.reset();
    visits.clear();
    import_export_parametres(QStringLiteral("memo"), QStringLiteral("import"));
    EXPECT_EQ(visits, QStringList{QStringLiteral("app memo import")});
}

// The exception from the first level ends the walk before the second runs, and leaves a single
// trace.
TEST_F(Parametres, AFailingLevelEndsTheWalkWithATrace)
{
    QStringList visits;
    registerLevel(nullptr,
                  [](const QString&, const QString&) { throw std::runtime_error("level failed"); });
    registerLevel(nullptr, [&](const QString&, const QString&) { visits.append("main"); });
    import_export_parametres(QStringLiteral("init"), QStringLiteral("import"));
    EXPECT_TRUE(visits.isEmpty());
    EXPECT_EQ(traces,
              QStringList{QStringLiteral("Exception en parametres_v2.import_export_parametres")});
}
