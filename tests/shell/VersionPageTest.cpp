/*
 * Tests the version check, first as pure rules on VersionCheck and then through the version page
 * against a local TestHttpServer reached through WebRecorders. The rules cover turning version
 * texts into numbers, accepting a server reply, and deciding whether a newer version is announced.
 * The VersionPage fixture gives each page test a test clock, an alert recorder, a server, web
 * recorders pointed at it, an app, and a fresh parameter dictionary. Every page is built by
 * page(), which sets the app's launch state before ouvrir. The last test runs two real launches
 * per case through ShellFixture, carrying the written preferences from the first launch into the
 * second.
 */
#include "ShellFixture.h"
#include "TestClock.h"
#include "TestHttpServer.h"
#include "WebRecorders.h"
#include "controls/AlertResponder.h"
#include "controls/st_lien.h"
#include "controls/textfield_resultat.h"
#include "platform/CrLabel.h"
#include "platform/RaisingCheckBox.h"
#include "shell/VersionCheck.h"
#include "shell/app.h"
#include "shell/csp_version.h"
#include "shell/w_main.h"
#include "support/bibliotheque_v2.h"
#include "support/parametres_v2.h"
#include "support/w_web.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace {
// The titles and messages are compared exactly with what the page shows, and their line breaks are
// carriage returns.
const QString titreNouvelle = QStringLiteral("Nouvelle version disponible !");
const QString titreVersions = QStringLiteral("Versions du logiciel");
const QString defautServeur =
    QStringLiteral("Défaut du serveur Internet.\rVeuillez nous en excuser !");
const QString sansConnexion =
    QStringLiteral("Cette vérification nécessite\rune connection Internet !");
const QString aJour =
    QStringLiteral("Ce logiciel se trouve actuellement\rdans sa version la plus récente !");
const QString plusRecente =
    QStringLiteral("Une version plus récente de ce logiciel\rest disponible au téléchargement !");
// This is the only request line the page may send, path and query included, and it is compared
// with server.requestLines. Any change to the query or to the HTTP version breaks every case that
// checks it.
const QByteArray requeteAttendue =
    "GET /serveur/version.html?cp=punctavo_medica&plateforme=mac HTTP/1.1";

// The member initialiser builds web from server.base(), which works only because server is
// declared above web. The dictionary is created in the constructor body and released in the
// destructor, so each preference test starts from an empty table.
class VersionPage : public testing::Test
{
protected:
    VersionPage() : web(server.base()) { parametres_v2::createDictionary(); }
    ~VersionPage() override { parametres_v2::releaseDictionary(); }

    // A new page, opened as the tab container opens it; the launch over or still running.
    std::unique_ptr<csp_version> page(bool launchOver)
    {
        // This is set before the page is made, so page(false) stands for a check made while the
        // launch is still running and page(true) for one made from the tab afterwards.
        application.lancement_termine = launchOver;
        auto made = std::make_unique<csp_version>();
        made->ouvrir();
        return made;
    }

    TestClock clock;
    AlertResponder alerts;
    TestHttpServer server;
    WebRecorders web;
    app application;
};
} // namespace

// A trailing non-numeric part is dropped, "beta" in any case included, and whitespace is dropped
// too. Whenever the number has no fractional digits left ("3", "3.00", "3.beta", "abc"), 0.0099 is
// added. For example "3.beta" gives 3.0099, which lies above 3.0098 and below 3.01.
TEST(VersionCheckRules, VersionTextsCompareAsDecimalNumbers)
{
    struct Case
    {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"2.11", 2.11},     {"2.12.beta", 2.12}, {"2.12.BETA", 2.12}, {"2.12.00", 2.12},
        {"3", 3.0099},      {"3.0", 3.0099},     {"3.00", 3.0099},    {"3.beta", 3.0099},
        {"2.beta", 2.0099}, {"2.9", 2.9},        {"2.11\r\n", 2.11},  {"abc", 0.0099},
        {"3.0098", 3.0098}, {"3.01", 3.01},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(VersionCheck::string_to_num_betacompatible(QString::fromUtf8(c.text)),
                         c.value)
            << c.text;
    }
    const auto valeur = [](const char* texte) {
        return VersionCheck::string_to_num_betacompatible(QString::fromLatin1(texte));
    };
    // The comparison is decimal, not part by part: "2.9" reads as 2.90, which is above 2.11.
    EXPECT_GT(valeur("2.9"), valeur("2.11"));
    EXPECT_GT(valeur("3.beta"), valeur("3.0098"));
    EXPECT_LT(valeur("3.beta"), valeur("3.01"));
    EXPECT_DOUBLE_EQ(VersionCheck().version_executee(), 2.11);
}

// A reply is accepted only as "version = " (the word in any case, one blank on each side of the
// sign), then a positive number, then at most one line end (CR LF, LF or CR). The shown text has
// the line end removed. "2.12.beta" passes, but "2.12abc", a second line, zero and "0.0.beta" are
// refused.
TEST(VersionCheckRules, OnlyVersionEqualsAPositiveNumberIsAccepted)
{
    struct Case
    {
        const char* reply;
        const char* shown; // nullptr: refused
    };
    const Case cases[] = {
        {"version = 2.12", "2.12"},
        {"Version = 2.12", "2.12"},
        {"VERSION = 3", "3"},
        {"version = 2.12.beta", "2.12.beta"},
        {"version = 2.12\r\n", "2.12"},
        {"version = 2.12\n", "2.12"},
        {"version = 2.12\r", "2.12"},
        {"version=2.12", nullptr},
        {"version  = 2.12", nullptr},
        {"version = 2.12 ", nullptr},
        {" version = 2.12", nullptr},
        {"version = \r\n2.12", nullptr},
        {"version = 2.12\r\nversion = 9", nullptr},
        {"", nullptr},
        {"version = abc", nullptr},
        {"version = -2", nullptr},
        {"version = 0", nullptr},
        {"version = 0.0.beta", nullptr},
        {"version = 2.12abc", nullptr},
        {"version : 2.12", nullptr},
        {"<html><body>Not Found</body></html>", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<QString> shown = VersionCheck::numeroRecu(QString::fromUtf8(c.reply));
        if (c.shown) {
            EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << c.reply;
        } else {
            EXPECT_EQ(shown, std::nullopt) << c.reply;
        }
    }
}

// A lastSeen of 0 means no version seen yet. In "every launch" mode, any published version above
// the running 2.11 is announced. In "once" mode, a version is announced only when it exceeds a
// version already seen, so the first sighting is only recorded. After every accepted reply, the
// last seen version equals the available one.
TEST(VersionCheckRules, TheLaunchAnnouncesANewerVersionAtEveryLaunchOrOnce)
{
    struct Case
    {
        const char* name;
        const char* published;
        double lastSeen;
        bool once;
        bool announced;
    };
    const Case cases[] = {
        {"never seen, every launch", "2.12", 0, false, true},
        {"never seen, once: recorded silently", "2.12", 0, true, false},
        {"newer than the last seen, every launch", "2.12", 2.115, false, true},
        {"newer than the last seen, once", "2.12", 2.115, true, true},
        {"already seen, every launch", "2.12", 2.12, false, true},
        {"already seen, once", "2.12", 2.12, true, false},
        {"same version", "2.11", 0, false, false},
        {"same version, newer than the last seen", "2.11", 2.1, true, false},
        {"older version", "2.10", 0, false, false},
        {"3.beta is newer", "3.beta", 0, false, true},
        {"2.beta is older", "2.beta", 0, false, false},
    };
    for (const Case& c : cases) {
        VersionCheck check;
        check.setDerniereVersionObservee(c.lastSeen);
        check.connexionTrouvee();
        ASSERT_TRUE(
            check.prendreReponse(QStringLiteral("version = ") + QLatin1String(c.published), c.once))
            << c.name;
        EXPECT_EQ(check.prevenir_version_web(), c.announced) << c.name;
        EXPECT_DOUBLE_EQ(check.derniere_version_disponible_observee(), check.version_disponible())
            << c.name;
    }

    // A refused reply announces nothing and leaves the last version seen.
    VersionCheck refused;
    // A refused reply leaves version_disponible at -1 and keeps the earlier last seen value of
    // 2.1.
    refused.setDerniereVersionObservee(2.1);
    refused.connexionTrouvee();
    EXPECT_FALSE(refused.prendreReponse(QStringLiteral("version = -2"), false));
    EXPECT_FALSE(refused.prevenir_version_web());
    EXPECT_DOUBLE_EQ(refused.version_disponible(), -1);
    EXPECT_DOUBLE_EQ(refused.derniere_version_disponible_observee(), 2.1);
}

// For each case the server is set up again, the web state is reset, and a new page is shown twice
// with 600 ticks between the two showings. The second showing must neither send a request nor
// change the message.
TEST_F(VersionPage, TheTabShowsWhatTheServerAnswers)
{
    struct Case
    {
        const char* name;
        QByteArray body;
        bool slow; // the answer comes after the deadline
        bool noServer;
        QString title;
        QString field;
        QString message;
        bool downloadLink;
        bool movedElsewhere = false; // a redirection to another server, which answers 7.5
    };
    // The body starts with a valid line but then holds k_taille_max_page more bytes, so it goes
    // past the page size limit and must be refused.
    const QByteArray tooLong = "version = 2.12\r\n" + QByteArray(w_web::k_taille_max_page, '\n');
    const Case cases[] = {
        {"newer", "version = 2.12", false, false, titreNouvelle, "2.12", plusRecente, true},
        {"newer, with a line end", "version = 2.12\r\n", false, false, titreNouvelle, "2.12",
         plusRecente, true},
        {"same", "version = 2.11", false, false, titreVersions, "2.11", aJour, false},
        {"older", "version = 2.10", false, false, titreVersions, "2.10", aJour, false},
        {"not a number", "version = abc", false, false, titreVersions, "?", defautServeur, true},
        {"negative", "version = -2", false, false, titreVersions, "?", defautServeur, true},
        {"no blanks", "version=2.12", false, false, titreVersions, "?", defautServeur, true},
        {"slow past the deadline", "version = 2.12", true, false, titreVersions, "?", defautServeur,
         true},
        {"no server", "", false, true, titreVersions, "?", defautServeur, true},
        {"too long", tooLong, false, false, titreVersions, "?", defautServeur, true},
        {"moved elsewhere", "", false, false, titreVersions, "?", defautServeur, true, true},
    };
    TestHttpServer elsewhere;
    elsewhere.body = "version = 7.5";
    for (const Case& c : cases) {
        server.body = c.body;
        // The 302 points at a second server that would answer 7.5. At the end,
        // elsewhere.requestLines must be empty: the redirection is not followed and the page shows
        // a server fault.
        server.status = c.movedElsewhere ? 302 : 200;
        server.headers.clear();
        if (c.movedElsewhere) {
            server.headers.append("Location: " + elsewhere.url("serveur/version.html").toUtf8());
        }
        // With never set, the server holds the request unanswered. onRequest then moves the clock
        // on by 360 ticks, so the deadline passes while the page waits.
        server.never = c.slow;
        server.requestLines.clear();
        // The deadline passes once the server has the request.
        server.onRequest =
            c.slow ? [this] { clock.advanceTicks(6 * 60); } : std::function<void()>();
        // Nothing listens on the closed port base, so no request line is recorded and requestLines
        // is not checked for that case.
        WebRecorders::setBase(c.noServer ? TestHttpServer::closedPortBase() : server.base());
        w_web().resetForTests();
        const auto p = page(true);
        p->show();

        p->montrer();
        EXPECT_EQ(p->st_titre()->text(), c.title) << c.name;
        EXPECT_EQ(p->ch_version_disponible()->text(), c.field) << c.name;
        EXPECT_EQ(p->st_message_disponible()->text(), c.message) << c.name;
        EXPECT_EQ(p->lien_telecharger()->isVisible(), c.downloadLink) << c.name;
        EXPECT_EQ(p->ch_version_executee()->text(), QStringLiteral("2.11"));
        if (!c.noServer) {
            EXPECT_EQ(server.requestLines, QList<QByteArray>{requeteAttendue}) << c.name;
        }

        // The answer, good or bad, is final for the run: the server is not asked again.
        clock.advanceTicks(10 * 60);
        p->montrer();
        EXPECT_EQ(server.requestLines.size(), c.noServer ? 0 : 1) << c.name;
        EXPECT_EQ(p->st_message_disponible()->text(), c.message) << c.name;
        // The box is unticked: a newer version is announced at every launch.
        EXPECT_EQ(p->prevenir_version_web(), c.title == titreNouvelle) << c.name;
        // "?" marks every refused case. A fresh page starts with 0 as the last version seen, and a
        // refusal must leave it there.
        if (c.field == QStringLiteral("?")) {
            // Nothing refused is recorded as seen.
            EXPECT_DOUBLE_EQ(p->derniere_version_disponible_observee(), 0) << c.name;
        }
    }
    EXPECT_TRUE(elsewhere.requestLines.isEmpty());
    // There is exactly one connection probe per case, although each page is shown twice.
    EXPECT_EQ(web.probes, static_cast<int>(std::size(cases)));
    EXPECT_TRUE(alerts.calls().isEmpty());
    EXPECT_FALSE(w_web().isVisible());
}

// With no connection at launch, nothing is asked and the page keeps its "?" state. The later
// showings probe again, and the third showing finds the connection and reaches the server.
TEST_F(VersionPage, WithoutConnectionTheLaunchStaysSilentAndTheTabAsksAgain)
{
    server.body = "version = 2.12";
    web.connected = false;
    const auto p = page(false);
    p->acquiert_version_web();
    EXPECT_EQ(p->st_titre()->text(), titreVersions);
    EXPECT_EQ(p->ch_version_disponible()->text(), QStringLiteral("?"));
    // On this page an unchecked version reads 0, whereas a bare VersionCheck that refused a reply
    // reads -1.
    EXPECT_DOUBLE_EQ(p->version_disponible(), 0);
    EXPECT_FALSE(p->prevenir_version_web());
    EXPECT_TRUE(server.requestLines.isEmpty());

    // Still no connection when the tab is first shown: the page says what the check needs.
    application.lancement_termine = true;
    clock.advanceTicks(3 * 60);
    p->montrer();
    EXPECT_EQ(p->st_message_disponible()->text(), sansConnexion);
    EXPECT_TRUE(p->lien_telecharger()->isVisibleTo(p.get()));
    // The two probes are the launch's probe and this first showing's probe.
    EXPECT_EQ(web.probes, 2);

    // Connected at the next showing: the server is asked, and a newer version is flagged,
    // though the launch is over and nothing will announce it.
    web.connected = true;
    clock.advanceTicks(3 * 60);
    p->montrer();
    EXPECT_EQ(server.requestLines, QList<QByteArray>{requeteAttendue});
    EXPECT_EQ(p->st_titre()->text(), titreNouvelle);
    EXPECT_EQ(p->ch_version_disponible()->text(), QStringLiteral("2.12"));
    EXPECT_EQ(p->st_message_disponible()->text(), plusRecente);
    EXPECT_TRUE(p->prevenir_version_web());
    EXPECT_TRUE(alerts.calls().isEmpty());
}

// connected.reset() leaves the probe's answer pending in web.pendingAnswer. The timer can only
// fire if acquiert_version_web handles events while it waits. Each tick moves the clock 10 ticks,
// so the wait ends either by the test's "no connection" answer or by the deadline.
TEST_F(VersionPage, ASlowConnectionTestShowsTheWaitWindowOnlyAfterTheLaunchAndTakesItDown)
{
    for (const bool launchOver : {false, true}) {
        web.connected.reset();
        w_web().resetForTests();
        const auto p = page(launchOver);
        bool windowSeen = false;
        // The clock runs until the wait window is up, and the test then answers "no
        // connection", or until the deadline passes without an answer.
        QTimer turn;
        QObject::connect(&turn, &QTimer::timeout, [&] {
            clock.advanceTicks(10);
            if (w_web().isVisible() && web.pendingAnswer) {
                windowSeen = true;
                // The stored answer is cleared before it is called, so a later tick cannot answer
                // the same probe twice.
                std::exchange(web.pendingAnswer, {})(false);
            }
        });
        turn.start(5);
        p->acquiert_version_web();
        turn.stop();
        // The wait window appears only after the launch. During the launch the clock simply runs
        // to the deadline, and in both cases the window is gone afterwards and no server request
        // is made.
        EXPECT_EQ(windowSeen, launchOver);
        EXPECT_FALSE(w_web().isVisible()) << launchOver;
        EXPECT_EQ(p->st_titre()->text(), titreVersions);
        EXPECT_DOUBLE_EQ(p->version_disponible(), 0);
    }
    EXPECT_TRUE(server.requestLines.isEmpty());
    EXPECT_TRUE(alerts.calls().isEmpty());
}

TEST_F(VersionPage, LinksOpenTheHistoryAndTheDownloadPageWhenConnected)
{
    const auto p = page(true);
    p->show();
    QTest::mouseClick(p->lien_historique(), Qt::LeftButton);
    QTest::mouseClick(p->lien_telecharger(), Qt::LeftButton);
    EXPECT_EQ(
        web.opened,
        (QStringList{bibliotheque_v2::documentationAddress(QStringLiteral("historique.html")),
                     server.base() + QStringLiteral("telecharger/telecharger_punctavo.html")}));
    // The history link goes to the documentation address, not to the test server.
    EXPECT_TRUE(
        web.opened.first().endsWith(QStringLiteral("/utiliser/punctavo/historique.html?lg=fr")));
    EXPECT_TRUE(alerts.calls().isEmpty());

    // The reset makes the next click probe the connection again. That probe now fails, so the
    // download page is not opened and exactly one alert is raised.
    web.connected = false;
    w_web().resetForTests();
    QTest::mouseClick(p->lien_telecharger(), Qt::LeftButton);
    EXPECT_EQ(web.opened.size(), 2);
    ASSERT_EQ(alerts.calls().size(), 1);
    EXPECT_EQ(alerts.calls().first().texte,
              QStringLiteral("Vous n'êtes pas connecté à Internet !"));
    EXPECT_TRUE(server.requestLines.isEmpty());
}

// The level name decides what is written. "memo" (state files) exports and imports nothing for
// this page. "init" exports the box and the last version seen. The import with "INIT" shows that
// the level name is matched without regard to case.
TEST_F(VersionPage, ThePreferencesKeepTheBoxAndTheLastVersionSeen)
{
    server.body = "version = 2.12";
    const auto first = page(false);
    first->cb_prevenir_une_fois()->setValue(true);
    first->acquiert_version_web();
    ParameterDictionary& table = *parametres_v2::dictionnaire_parametres();

    // State files hold nothing of this page.
    first->import_export_parametres(QStringLiteral("memo"), QStringLiteral("export"));
    EXPECT_EQ(table.count(), 0);

    first->import_export_parametres(QStringLiteral("init"), QStringLiteral("export"));
    EXPECT_EQ(table.value(QStringLiteral("version_cb_prevenir_une_fois")), QStringLiteral("True"));
    EXPECT_DOUBLE_EQ(parametres_v2::readDouble(table.value(
                         QStringLiteral("version_derniere_version_disponible_observee"))),
                     2.12);

    const auto second = page(false);
    second->import_export_parametres(QStringLiteral("memo"), QStringLiteral("import"));
    EXPECT_FALSE(second->cb_prevenir_une_fois()->value());
    EXPECT_DOUBLE_EQ(second->derniere_version_disponible_observee(), 0);
    second->import_export_parametres(QStringLiteral("INIT"), QStringLiteral("import"));
    EXPECT_TRUE(second->cb_prevenir_une_fois()->value());
    EXPECT_DOUBLE_EQ(second->derniere_version_disponible_observee(), 2.12);

    // Missing keys leave the values as they are.
    table.clear();
    // After table.clear() the import finds no keys, and the values imported before must survive.
    second->import_export_parametres(QStringLiteral("init"), QStringLiteral("import"));
    EXPECT_TRUE(second->cb_prevenir_une_fois()->value());
    EXPECT_DOUBLE_EQ(second->derniere_version_disponible_observee(), 2.12);
}

// Step 0 describes the whole page and frames no control, hence the nullptr at that position. Step
// 3's text is built by the page, so it is only checked for being non-empty and free of "previsu".
TEST_F(VersionPage, SelfTrainingWalksTheSixControlsInOrder)
{
    const auto p = page(true);
    const QStringList texts = {
        QStringLiteral("Cet écran vérifie la version du logiciel en cours d'exécution, la dernière "
                       "version disponible et permet la mise à jour."),
        QStringLiteral("Ce champ indique le numéro de version du logiciel en cours d'exécution."),
        QStringLiteral("Ce champ indique le numéro de la plus récente version disponible de ce "
                       "logiciel."),
        QString(), // the status message: the page's own words
        QStringLiteral("Ce lien mène à un historique précisant les apports des nouvelles "
                       "versions."),
        QStringLiteral("Ce lien mène à la page de téléchargement de la dernière version."),
        QStringLiteral("Ce bouton vous permet d'être informé d'une nouvelle version à chaque "
                       "lancement de ce logiciel ou une seule fois, à sa mise à disposition."),
    };
    ASSERT_EQ(p->derniere_etape(), 6);
    const QList<QWidget*> controls = {nullptr,
                                      p->ch_version_executee(),
                                      p->ch_version_disponible(),
                                      p->st_message_disponible(),
                                      p->lien_historique(),
                                      p->lien_telecharger(),
                                      p->cb_prevenir_une_fois()};
    for (int step = 0; step <= 6; ++step) {
        if (!texts.at(step).isEmpty()) {
            EXPECT_EQ(p->message_formation(step), texts.at(step)) << step;
        } else {
            EXPECT_FALSE(p->message_formation(step).isEmpty());
            EXPECT_FALSE(p->message_formation(step).contains(QStringLiteral("previsu")));
        }
    }
    // Each step frames its own control.
    p->show();
    for (int step = 1; step <= 6; ++step) {
        // Each "+" moves one step forward, so step n must frame the geometry of controls[n].
        p->maj_formation(QStringLiteral("+"));
        EXPECT_TRUE(p->cadre_formation().contains(controls.at(step)->geometry())) << step;
    }
}

// Two launches in a row with the real version page in the settings walk: the announcement over
// the welcome page, and the version seen carried from one launch to the next by the
// preferences.
TEST(VersionLaunch, ANewerVersionIsAnnouncedOnceOrAtEveryLaunchAsChosen)
{
    // Each case runs two launches. The second launch starts from the preferences the first one
    // wrote, so a "once" announcement must not come back on it.
    struct Case
    {
        const char* name;
        QList<QPair<QString, QString>> preferences; // none: the first run
        bool firstLaunchWarned;
        bool secondLaunchWarned;
    };
    const QString cleCase = QStringLiteral("version_cb_prevenir_une_fois");
    const QString cleVue = QStringLiteral("version_derniere_version_disponible_observee");
    const Case cases[] = {
        {"first run, every launch", {}, true, true},
        {"once, never seen: recorded silently", {{cleCase, "True"}}, false, false},
        {"once, older version seen", {{cleCase, "True"}, {cleVue, "2.115"}}, true, false},
        {"every launch, version seen", {{cleCase, "False"}, {cleVue, "2.12"}}, true, true},
    };
    TestHttpServer server;
    server.body = "version = 2.12";
    for (const Case& c : cases) {
        QByteArray preferences;
        for (const bool warned : {c.firstLaunchWarned, c.secondLaunchWarned}) {
            ShellFixture f;
            WebRecorders web(server.base());
            // After the first launch, the preferences read at its end are written into this
            // launch's fixture folders under the program's preferences file name. Before that, the
            // case's own keys are written, if it has any.
            if (!preferences.isEmpty()) {
                f.folders.write(
                    QStringLiteral("Documents/.Punctavo Medica/Punctavo Medica_2_11.prefs"),
                    preferences);
            } else if (!c.preferences.isEmpty()) {
                f.writePreferences(c.preferences);
            }
            csp_version version;
            version.ouvrir();
            // Registering the page as a parameter level lets the launch's preference import and
            // CancelClose's export reach its import_export_parametres.
            parametres_v2::registerLevel(&version, [&version](const QString& n, const QString& s) {
                version.import_export_parametres(n, s);
            });
            // The hook runs the page's check and hands its decision to prevenirVersion, which
            // decides whether Open shows the version alert.
            f.pages.duringVersionCheck = [&] {
                version.acquiert_version_web();
                f.pages.prevenirVersion = version.prevenir_version_web();
            };

            f.application().Open();
            const QList<AlertCall> shown = f.alerts.shownCalls();
            EXPECT_EQ(shown.size(), warned ? 1 : 0) << c.name;
            if (warned && !shown.isEmpty()) {
                EXPECT_EQ(shown.first().texte, app::alerte_version()) << c.name;
                // When the announcement is shown, content 4 is recorded as the previous tab.
                EXPECT_EQ(f.fenetre().contenu_onglet_precedent, 4) << c.name;
            }
            EXPECT_EQ(f.fenetre().contenu_a_lancer, 5) << c.name;
            EXPECT_FALSE(w_web().isVisible());

            // Once CancelClose has run, the preferences read back must record 2.12 as seen in
            // every case, including those where nothing was announced.
            f.application().CancelClose();
            preferences = f.readPreferences().toUtf8();
            EXPECT_TRUE(preferences.contains("<version_derniere_version_disponible_observee>2.12<"))
                << c.name;
        }
    }
}
