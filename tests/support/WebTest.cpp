#include "TestClock.h"
#include "TestHttpServer.h"
#include "controls/AlertResponder.h"
#include "platform/MouseCursor.h"
#include "support/ConnectionProbe.h"
#include "support/bibliotheque_v2.h"
#include "support/w_web.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPointer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <arpa/inet.h>
#include <atomic>
#include <gtest/gtest.h>
#include <map>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {
const QString pasConnecte = QString::fromUtf8("Vous n'êtes pas connecté à Internet !");

// The program's clock, moved on by the test: every 2 ms of real time it jumps ahead, so that
// deadlines of seconds pass in milliseconds. Actions run once the clock reaches their tick.
class RunningClock
{
public:
    explicit RunningClock(qint64 ticksPerTurn)
    {
        QObject::connect(&turn, &QTimer::timeout, [this, ticksPerTurn] {
            clock.advanceTicks(ticksPerTurn);
            for (auto it = actions.begin(); it != actions.end();) {
                if (clock.ticks() >= it->first) {
                    auto action = std::move(it->second);
                    it = actions.erase(it);
                    action();
                } else {
                    ++it;
                }
            }
        });
        turn.start(2);
    }

    // From now on the clock moves only when the test moves it.
    void stop() { turn.stop(); }

    // Runs the action once the clock has moved on by that many ticks from now.
    void after(qint64 ticks, std::function<void()> action)
    {
        actions.emplace(clock.ticks() + ticks, std::move(action));
    }

    TestClock clock;

private:
    QTimer turn;
    std::multimap<qint64, std::function<void()>> actions;
};

class Web : public testing::Test
{
protected:
    void SetUp() override
    {
        web().resetForTests();
        web().setConnectionTestForTests([this](std::function<void(bool)> answer) {
            ++probes;
            cursorDuringProbe = MouseCursor::application();
            if (connected) {
                answer(*connected);
            } else {
                pendingAnswer = std::move(answer);
            }
        });
        web().setBrowserForTests([this](const QUrl& url) {
            opened.append(url.toString());
            return true;
        });
    }
    void TearDown() override
    {
        web().resetForTests();
        web().setConnectionTestForTests({});
        web().setBrowserForTests({});
        MouseCursor::setApplication(CursorKind::Standard);
    }

    static class w_web& web() { return w_web(); }

    // The connection test's answer, given at once; none: kept in pendingAnswer.
    std::optional<bool> connected = true;
    std::function<void(bool)> pendingAnswer;
    int probes = 0;
    CursorKind cursorDuringProbe = CursorKind::Standard;
    QStringList opened;
    TestHttpServer server;
    AlertResponder alerts;
};
} // namespace

TEST_F(Web, APageIsReadInTheCharacterSetItsServerDeclares)
{
    TestClock clock;
    struct Case
    {
        int status;
        QByteArray contentType;
        QByteArray body;
        QString text;
    };
    const Case cases[] = {
        {200, "text/plain", "version = 2.12", QStringLiteral("version = 2.12")},
        {200, "text/plain", "\x80 \xE9t\xE9 \x85 \x9C", QStringLiteral("€ été … œ")},
        {200, "text/plain; charset=ISO-8859-1", "\xE9", QStringLiteral("é")},
        {200, "text/plain; charset=\"UTF-8\"", "\xC3\xA9t\xC3\xA9", QStringLiteral("été")},
        {200, "text/html;charset=utf-8", "<p>\xE2\x82\xAC</p>", QStringLiteral("<p>€</p>")},
        {404, "text/html", "<h1>Not Found</h1>", QString()},
        {500, "text/plain", "version = 9", QString()},
        {200, "text/plain", "", QString()},
    };
    for (const Case& c : cases) {
        server.status = c.status;
        server.contentType = c.contentType;
        server.body = c.body;
        EXPECT_EQ(web().get(server.url("serveur/version.html?cp=punctavo_medica&plateforme=mac"),
                            false, 5),
                  c.text)
            << c.body.toStdString();
    }
    EXPECT_EQ(server.requestLines.size(), std::size(cases));
    EXPECT_EQ(server.requestLines.first(),
              "GET /serveur/version.html?cp=punctavo_medica&plateforme=mac HTTP/1.1");
    // Every call came within 2 seconds of the first: one connection test.
    EXPECT_EQ(probes, 1);
    EXPECT_EQ(cursorDuringProbe, CursorKind::Wait);
    EXPECT_EQ(MouseCursor::application(), CursorKind::Standard);
    EXPECT_TRUE(alerts.calls().isEmpty());
}

TEST_F(Web, APageIsReadOnlyFromTheServerAskedAndUpToItsLength)
{
    TestClock clock; // stands still: only the answer, or its refusal, ends a wait
    TestHttpServer elsewhere;
    elsewhere.body = "version = 7.5";
    const QByteArray longest(w_web::k_taille_max_page, 'v');
    struct Case
    {
        const char* name;
        int status;
        QByteArray location; // where a redirection leads
        QByteArray body;
        bool endless;
        QString text;
    };
    const Case cases[] = {
        {"the longest page", 200, {}, longest, false, QString::fromLatin1(longest)},
        {"a byte longer", 200, {}, longest + "v", false, QString()},
        {"a body that never ends", 200, {}, {}, true, QString()},
        {"found elsewhere", 302, elsewhere.url("v").toUtf8(), {}, false, QString()},
        {"moved elsewhere for good", 301, elsewhere.url("v").toUtf8(), {}, false, QString()},
        {"moved on the same server", 307, server.url("w").toUtf8(), "version = 2.12", false,
         QString()},
    };
    // Should a wait never end, the clock passes its deadline after 20 s and the case fails.
    bool deadlinePassed = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        deadlinePassed = true;
        clock.advanceTicks(3600);
    });
    for (const Case& c : cases) {
        web().resetForTests();
        server.status = c.status;
        server.headers.clear();
        if (!c.location.isEmpty()) {
            server.headers.append("Location: " + c.location);
        }
        server.body = c.body;
        server.endless = c.endless;
        deadlinePassed = false;
        watchdog.start(20000);
        EXPECT_EQ(web().get(server.url("v"), false, 5), c.text) << c.name;
        EXPECT_FALSE(deadlinePassed) << c.name;
    }
    EXPECT_EQ(server.requestLines.size(), std::size(cases));
    EXPECT_TRUE(elsewhere.requestLines.isEmpty());
    // The endless body was dropped once it had passed the bound, not read on.
    EXPECT_LT(server.sentBytes, 16 * 1024 * 1024);
    EXPECT_TRUE(alerts.calls().isEmpty());
}

TEST_F(Web, AServerTooSlowOrSilentGivesNothingAndNoMessage)
{
    RunningClock running(10);
    struct Case
    {
        const char* name;
        int delayMilliseconds;
        bool never;
        bool afficher;
    };
    const Case cases[] = {
        {"never answers", 0, true, false},
        {"never answers, wait window", 0, true, true},
        {"answers after the deadline", 3000, false, false},
    };
    server.body = "version = 2.12";
    for (const Case& c : cases) {
        web().resetForTests();
        server.never = c.never;
        server.delayMilliseconds = c.delayMilliseconds;
        EXPECT_EQ(web().get(server.url("serveur/version.html"), c.afficher, 2), QString())
            << c.name;
        EXPECT_FALSE(web().isVisible()) << c.name;
    }
    EXPECT_EQ(server.requestLines.size(), std::size(cases));
    EXPECT_TRUE(alerts.calls().isEmpty());
    EXPECT_EQ(MouseCursor::application(), CursorKind::Standard);
}

TEST_F(Web, WithoutConnectionNothingIsFetchedAndTheUserIsToldOnlyWhenAsked)
{
    TestClock clock;
    server.body = "version = 2.12";
    ASSERT_EQ(web().get(server.url("v"), false, 5), QStringLiteral("version = 2.12"));

    connected = false;
    clock.advanceTicks(121);
    EXPECT_EQ(web().get(server.url("v"), false, 5), QString()) << "nothing of an earlier call";
    EXPECT_TRUE(alerts.calls().isEmpty());

    clock.advanceTicks(121);
    MouseCursor::setApplication(CursorKind::PointingHand);
    EXPECT_EQ(web().get(server.url("v"), true, 5), QString());
    ASSERT_EQ(alerts.calls().size(), 1);
    EXPECT_EQ(alerts.calls().first().texte, pasConnecte);
    EXPECT_EQ(alerts.calls().first().clef, QString());
    EXPECT_EQ(alerts.calls().first().nb_bips, 0);
    EXPECT_EQ(MouseCursor::application(), CursorKind::PointingHand);
    EXPECT_EQ(server.requestLines.size(), 1);
    EXPECT_EQ(probes, 3);
}

TEST_F(Web, TheConnectionAnswerIsReusedForTwoSeconds)
{
    TestClock clock;
    EXPECT_TRUE(web().web_disponible(false, false, 5));
    connected = false;
    clock.advanceTicks(120);
    EXPECT_TRUE(web().web_disponible(true, true, 5)) << "the answer of 2 seconds ago";
    EXPECT_EQ(probes, 1);
    clock.advanceTicks(1);
    EXPECT_FALSE(web().web_disponible(false, false, 5));
    EXPECT_EQ(probes, 2);
}

TEST_F(Web, AConnectionTestWithoutAnswerInTimeCountsAsOffline)
{
    RunningClock running(10);
    connected.reset();
    // The clock stops where the 1 s deadline falls, so that however late the wait notices
    // it on a loaded machine, the next calls still come within the 2 seconds of reuse.
    running.after(60, [&running] { running.stop(); });
    EXPECT_FALSE(web().web_disponible(false, false, 1));
    ASSERT_TRUE(pendingAnswer);

    // The late answer stays, and serves the calls of the next 2 seconds.
    pendingAnswer(true);
    EXPECT_TRUE(web().web_disponible(false, false, 1));
    EXPECT_EQ(probes, 1);

    // Once a newer test has started, an older one's answer no longer counts.
    auto oldAnswer = pendingAnswer;
    running.clock.advanceTicks(200);
    connected = false;
    EXPECT_FALSE(web().web_disponible(false, false, 1));
    oldAnswer(true);
    EXPECT_FALSE(web().web_disponible(false, false, 1));
    EXPECT_EQ(probes, 2);
}

TEST_F(Web, TheWaitWindowComesUpAfterASecondWhenAsked)
{
    struct Case
    {
        qint64 answerAfter; // ticks
        bool afficher;
        bool masquer_apres;
        bool shownBeforeTheAnswer;
        bool visibleAfter;
    };
    // The clock runs many turns between 60 and 300 ticks: the window has time to come up.
    const Case cases[] = {
        {30, true, true, false, false},  {300, true, true, true, false},
        {300, true, false, true, true},  {300, false, false, false, false},
        {30, true, false, false, false},
    };
    for (const Case& c : cases) {
        web().resetForTests();
        RunningClock running(5);
        connected.reset();
        bool shown = false;
        running.after(c.answerAfter, [&] {
            shown = web().isVisible();
            connected = true; // for the test that the download may start
            pendingAnswer(true);
        });
        EXPECT_TRUE(web().web_disponible(c.afficher, c.masquer_apres, 10));
        EXPECT_EQ(shown, c.shownBeforeTheAnswer) << c.answerAfter << c.afficher;
        EXPECT_EQ(web().isVisible(), c.visibleAfter) << c.answerAfter << c.afficher;

        // A download that follows hides the window at its end.
        server.body = "x";
        EXPECT_EQ(web().get(server.url("x"), c.afficher, 10), QStringLiteral("x"));
        EXPECT_FALSE(web().isVisible());
    }
}

TEST_F(Web, ADownloadAfterATestWhoseDeadlineHasPassedReturnsAtOnce)
{
    TestClock clock;
    EXPECT_TRUE(web().web_disponible(false, false, 1));
    clock.advanceTicks(61);
    server.body = "x";
    EXPECT_EQ(web().get(server.url("x"), true, 5), QString());
    EXPECT_TRUE(server.requestLines.isEmpty());
    EXPECT_EQ(probes, 1);
    EXPECT_TRUE(alerts.calls().isEmpty());
}

TEST_F(Web, PagesOpenInTheBrowserOnlyWhenConnected)
{
    TestClock clock;
    web().furete(QStringLiteral("https://example.org/a?b=c#d"), 5);
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://example.org/a?b=c#d")});
    EXPECT_TRUE(alerts.calls().isEmpty());

    clock.advanceTicks(200);
    connected = false;
    web().furete(QStringLiteral("https://example.org/"), 5);
    EXPECT_EQ(opened.size(), 1);
    ASSERT_EQ(alerts.calls().size(), 1);
    EXPECT_EQ(alerts.calls().first().texte, pasConnecte);
}

namespace {
// The web base pointed at the test's own server for the length of a test, then put back.
class WebBaseOnTestServer
{
public:
    explicit WebBaseOnTestServer(const QString& base)
        : wasSet(qEnvironmentVariableIsSet(name)), before(qgetenv(name))
    {
        qputenv(name, base.toUtf8());
    }
    ~WebBaseOnTestServer()
    {
        if (wasSet) {
            qputenv(name, before);
        } else {
            qunsetenv(name);
        }
    }
    WebBaseOnTestServer(const WebBaseOnTestServer&) = delete;
    WebBaseOnTestServer& operator=(const WebBaseOnTestServer&) = delete;

private:
    static constexpr const char* name = "PUNCTAVO_WEB_BASE";
    const bool wasSet;
    const QByteArray before;
};
} // namespace

TEST_F(Web, DocumentationPagesGetTheLanguageBeforeTheAnchor)
{
    // The documentation is on the same web base as the program's other pages.
    const WebBaseOnTestServer onTestServer(server.base());
    const QString base = server.base() + QStringLiteral("utiliser/punctavo/");
    struct Case
    {
        const char* page;
        const char* address;
    };
    const Case cases[] = {
        {"index.html", "index.html?lg=fr"},
        {"prescriptions.html#ebu", "prescriptions.html?lg=fr#ebu"},
        {"a.html#b#c", "a.html?lg=fr#b#c"},
        {"", "?lg=fr"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bibliotheque_v2::documentationAddress(QLatin1String(c.page)),
                  base + QLatin1String(c.address));
    }

    TestClock clock;
    bibliotheque_v2::lance_documentation_html(QStringLiteral("historique.html"));
    EXPECT_EQ(opened, QStringList{base + QStringLiteral("historique.html?lg=fr")});
    EXPECT_TRUE(alerts.calls().isEmpty());
}

TEST_F(Web, AnAddressNoBrowserCanOpenIsGivenToTheUser)
{
    const WebBaseOnTestServer onTestServer(server.base());
    const QString address =
        server.base() + QStringLiteral("utiliser/punctavo/prescriptions.html?lg=fr#ebu");
    const QString notOpened =
        QString::fromUtf8("La page\u00A0:\r\r  ") + address +
        QString::fromUtf8("\r\rne peut pas être ouverte automatiquement.\r\rCopiez son adresse "
                          "dans votre navigateur.");
    for (const bool browserOpens : {true, false}) {
        SCOPED_TRACE(browserOpens ? "the browser opens the page" : "no browser can be started");
        web().resetForTests();
        web().setBrowserForTests([this, browserOpens](const QUrl& url) {
            opened.append(url.toString());
            return browserOpens;
        });
        opened.clear();
        AlertResponder answered;
        TestClock clock;
        bibliotheque_v2::lance_documentation_html(QStringLiteral("prescriptions.html#ebu"));
        EXPECT_EQ(opened, QStringList{address});
        if (browserOpens) {
            EXPECT_TRUE(answered.calls().isEmpty());
            continue;
        }
        ASSERT_EQ(answered.calls().size(), 1);
        const AlertCall& call = answered.calls().first();
        EXPECT_EQ(call.operation, AlertOperation::Message);
        EXPECT_EQ(call.texte, notOpened);
        EXPECT_EQ(call.clef, QString());
        EXPECT_EQ(call.nb_bips, 0);
        EXPECT_TRUE(call.shown);
    }
    EXPECT_TRUE(alerts.calls().isEmpty());
}

TEST_F(Web, AQuitEndsEveryWaitAtOnceAndLeavesNoMessage)
{
    TestClock clock; // stands still: only an answer, or the quit, ends a wait
    server.never = true;
    struct Case
    {
        const char* name;
        bool testAnswers;
        bool afficher;
    };
    const Case cases[] = {
        {"during the connection test", false, false},
        {"during the connection test, wait window", false, true},
        {"during the download", true, false},
        {"during the download, wait window", true, true},
    };
    // Should the quit not end a wait, the clock passes its deadline after 10 s.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&clock] { clock.advanceTicks(3600); });
    for (const Case& c : cases) {
        web().resetForTests();
        connected = c.testAnswers ? std::optional<bool>(true) : std::nullopt;
        QSignalSpy waits(&web(), &w_web::attente);
        QTimer::singleShot(50, [] { w_web::abandonner(); });
        watchdog.start(10000);
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(web().get(server.url("v"), c.afficher, 5), QString()) << c.name;
        EXPECT_LT(timer.elapsed(), 5000) << c.name;
        EXPECT_EQ(waits, (QList<QList<QVariant>>{{true}, {false}})) << c.name;
        EXPECT_FALSE(web().isVisible()) << c.name;

        // From then on every call returns at once, asks nothing and says nothing.
        EXPECT_FALSE(web().web_disponible(true, true, 5)) << c.name;
        EXPECT_EQ(web().get(server.url("v"), true, 5), QString()) << c.name;
        web().furete(QStringLiteral("https://example.org/"), 5);
        EXPECT_EQ(waits.size(), 2) << c.name;
    }
    EXPECT_EQ(probes, std::size(cases));
    EXPECT_EQ(server.requestLines.size(), 2);
    EXPECT_TRUE(alerts.calls().isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(MouseCursor::application(), CursorKind::Standard);
}

TEST(ConnectionProbe, AnswersAndNeverHoldsItsEndForAQuestionTheSystemLeavesOpen)
{
    auto probe = std::make_unique<ConnectionProbe>();
    QSignalSpy answers(probe.get(), &ConnectionProbe::answered);
    probe->ask([] { return true; });
    ASSERT_TRUE(answers.wait(5000));
    EXPECT_EQ(answers.takeFirst(), QList<QVariant>{true});

    // The system keeps the question open for 3 s; the probe goes meanwhile.
    struct Question
    {
        QSemaphore asked;
        QSemaphore answer;
        std::atomic<bool> returned = false;
    };
    const auto question = std::make_shared<Question>();
    probe->ask([question] {
        question->asked.release();
        question->answer.tryAcquire(1, 3000);
        question->returned = true;
        return false;
    });
    ASSERT_TRUE(question->asked.tryAcquire(1, 5000));
    QElapsedTimer timer;
    timer.start();
    probe.reset();
    EXPECT_LT(timer.elapsed(), 1500);

    // The system answers at last: the answer goes nowhere.
    question->answer.release();
    QDeadlineTimer deadline(5000);
    while (!question->returned && !deadline.hasExpired()) {
        QTest::qWait(10);
    }
    EXPECT_TRUE(question->returned);
    QTest::qWait(50);
}

TEST_F(Web, EveryWebCallEndsWithinItsDeadlineAndASecond)
{
    // A port that never accepts: its queue of connections waiting to be accepted is full, so
    // the system drops every further attempt to connect, as a black hole would.
    const int blackHole = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(blackHole, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(blackHole, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(::listen(blackHole, 0), 0);
    ASSERT_EQ(::getsockname(blackHole, reinterpret_cast<sockaddr*>(&address), &length), 0);
    std::vector<int> waiting;
    for (int i = 0; i < 3; ++i) {
        waiting.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
        ::connect(waiting.back(), reinterpret_cast<sockaddr*>(&address), length);
    }
    const QString blackHoled =
        QStringLiteral("http://127.0.0.1:%1/version.html").arg(ntohs(address.sin_port));

    server.never = true; // accepts, reads the request and never answers
    const auto slowStatus = [] {
        QThread::msleep(2500);
        return true;
    };
    const auto quickStatus = [] { return true; };
    struct Case
    {
        const char* name;
        std::function<bool()> status;
        QString url;
    };
    const Case cases[] = {
        {"server that never answers", quickStatus, server.url("version.html")},
        {"server that is black-holed", quickStatus, blackHoled},
        {"status that keeps the system waiting", slowStatus, server.url("version.html")},
    };
    web().setConnectionTestForTests({});
    for (const Case& c : cases) {
        for (const bool afficher : {false, true}) {
            web().resetForTests();
            web().setNetworkStatusForTests(c.status);
            QElapsedTimer timer;
            timer.start();
            EXPECT_EQ(web().get(c.url, afficher, 1), QString()) << c.name;
            EXPECT_LE(timer.elapsed(), 2000) << c.name;
        }
    }
    EXPECT_EQ(server.requestLines.size(), 2) << "the server that never answers was asked";
    web().setNetworkStatusForTests({});
    for (const int socket : waiting) {
        ::close(socket);
    }
    ::close(blackHole);
}
