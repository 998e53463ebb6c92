#include "ScopedVariable.h"
#include "TestClock.h"
#include "TestHttpServer.h"
#include "Watchdog.h"
#include "controls/AlertResponder.h"
#include "platform/MouseCursor.h"
#include "support/ConnectionProbe.h"
#include "support/bibliotheque_v2.h"
#include "support/w_web.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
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

// A watchdog's rescue: the clock moves far past any deadline.
std::function<void()> farPastEveryDeadline(TestClock& clock)
{
    return [&clock] { clock.advanceTicks(24 * 3600 * 60); };
}

// Calls the action each time the widget comes up.
class WhenShown : public QObject
{
public:
    WhenShown(QWidget& widget, std::function<void()> action) : action(std::move(action))
    {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            action();
        }
        return false;
    }

private:
    std::function<void()> action;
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
            if (whenAsked) {
                whenAsked();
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
    // Called each time the connection test is asked, once it has answered or kept its answer.
    std::function<void()> whenAsked;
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
    // Should a wait never end, the watchdog passes its deadline and the case fails.
    Watchdog watchdog(farPastEveryDeadline(clock));
    for (const Case& c : cases) {
        web().resetForTests();
        server.status = c.status;
        server.headers.clear();
        if (!c.location.isEmpty()) {
            server.headers.append("Location: " + c.location);
        }
        server.body = c.body;
        server.endless = c.endless;
        watchdog.arm();
        EXPECT_EQ(web().get(server.url("v"), false, 5), c.text) << c.name;
        EXPECT_FALSE(watchdog.fired) << c.name;
    }
    EXPECT_EQ(server.requestLines.size(), std::size(cases));
    EXPECT_TRUE(elsewhere.requestLines.isEmpty());
    // The endless body was dropped once it had passed the bound, not read on.
    EXPECT_LT(server.sentBytes, 16 * 1024 * 1024);
    EXPECT_TRUE(alerts.calls().isEmpty());
}

TEST_F(Web, AServerTooSlowOrSilentGivesNothingAndNoMessage)
{
    // The clock stands still until the server has the request, so that the request always
    // gets there in time; it then passes the deadline, first stopping past the second after
    // which the wait window comes up when the call asks for it. The deadline is a minute, so
    // that the network's own time-out, which counts real time, never comes first. A late
    // server answers once the wait is over.
    TestClock clock;
    constexpr int delai = 60;
    struct Case
    {
        const char* name;
        bool late; // else never
        bool afficher;
    };
    const Case cases[] = {
        {"never answers", false, false},
        {"never answers, wait window", false, true},
        {"answers after the deadline", true, false},
    };
    server.body = "version = 2.12";
    bool windowShown = false;
    const WhenShown shown(web(), [&] {
        windowShown = true;
        clock.advanceTicks(delai * 60);
    });
    Watchdog watchdog(farPastEveryDeadline(clock));
    for (const Case& c : cases) {
        web().resetForTests();
        server.never = !c.late;
        server.holdAnswers = c.late;
        server.onRequest = [&clock, afficher = c.afficher] {
            clock.advanceTicks(afficher ? 61 : delai * 60 + 1);
        };
        windowShown = false;
        watchdog.arm();
        EXPECT_EQ(web().get(server.url("serveur/version.html"), c.afficher, delai), QString())
            << c.name;
        EXPECT_FALSE(watchdog.fired) << c.name;
        EXPECT_EQ(windowShown, c.afficher) << c.name;
        EXPECT_FALSE(web().isVisible()) << c.name;

        // Whatever the server sends afterwards is not read.
        server.sendHeldAnswers();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return server.closedConnections == server.requestLines.size(); }, 30000))
            << c.name;
    }
    EXPECT_EQ(server.requestLines.size(), std::size(cases));
    EXPECT_FALSE(web().isVisible());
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
            // From the answer on, the clock stands still: the download that follows ends
            // with its own answer, however long the server takes.
            running.stop();
            connected = true; // for the test that the download may start
            pendingAnswer(true);
        });
        EXPECT_TRUE(web().web_disponible(c.afficher, c.masquer_apres, 60));
        EXPECT_EQ(shown, c.shownBeforeTheAnswer) << c.answerAfter << c.afficher;
        EXPECT_EQ(web().isVisible(), c.visibleAfter) << c.answerAfter << c.afficher;

        // A download that follows hides the window at its end. What is left of the minute
        // is also what the network's own time-out, which counts real time, allows it.
        server.body = "x";
        EXPECT_EQ(web().get(server.url("x"), c.afficher, 60), QStringLiteral("x"));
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

TEST_F(Web, DocumentationPagesGetTheLanguageBeforeTheAnchor)
{
    // The documentation is on the same web base as the program's other pages.
    const ScopedVariable onTestServer("PUNCTAVO_WEB_BASE", server.base().toUtf8());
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
    const ScopedVariable onTestServer("PUNCTAVO_WEB_BASE", server.base().toUtf8());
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
    // The program quits while the connection test has not answered, from the wait's own event
    // loop; or once the server has the request. The deadline is a minute, so that the
    // network's own time-out, which counts real time, cannot end the wait before the watchdog.
    const auto quit = [] { w_web::abandonner(); };
    Watchdog watchdog(farPastEveryDeadline(clock));
    for (const Case& c : cases) {
        web().resetForTests();
        connected = c.testAnswers ? std::optional<bool>(true) : std::nullopt;
        whenAsked = [testAnswers = c.testAnswers, quit] {
            if (!testAnswers) {
                QMetaObject::invokeMethod(qApp, quit, Qt::QueuedConnection);
            }
        };
        server.onRequest = quit;
        QSignalSpy waits(&web(), &w_web::attente);
        watchdog.arm();
        EXPECT_EQ(web().get(server.url("v"), c.afficher, 60), QString()) << c.name;
        EXPECT_FALSE(watchdog.fired) << c.name;
        EXPECT_EQ(waits, (QList<QList<QVariant>>{{true}, {false}})) << c.name;
        EXPECT_FALSE(web().isVisible()) << c.name;

        // From then on every call returns at once, asks nothing and says nothing.
        watchdog.arm();
        EXPECT_FALSE(web().web_disponible(true, true, 5)) << c.name;
        EXPECT_EQ(web().get(server.url("v"), true, 5), QString()) << c.name;
        web().furete(QStringLiteral("https://example.org/"), 5);
        EXPECT_EQ(waits.size(), 2) << c.name;
        EXPECT_FALSE(watchdog.fired) << c.name;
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
    ASSERT_TRUE(answers.wait(30000));
    EXPECT_EQ(answers.takeFirst(), QList<QVariant>{true});

    // The system keeps the question open until the test lets it answer, after the probe has
    // gone; the probe goes meanwhile. Were the probe to wait for the answer, the question
    // would only end after a minute, and would have returned by the time the probe had gone.
    struct Question
    {
        QSemaphore asked;
        QSemaphore answer;
        std::atomic<bool> returned = false;
    };
    const auto question = std::make_shared<Question>();
    probe->ask([question] {
        question->asked.release();
        question->answer.tryAcquire(1, 60000);
        question->returned = true;
        return false;
    });
    ASSERT_TRUE(question->asked.tryAcquire(1, 30000));
    probe.reset();
    EXPECT_FALSE(question->returned);
    // Until the system answers, the end of the process must not tear Qt down under the thread.
    EXPECT_TRUE(ConnectionProbe::aThreadIsStillAsking());

    // The system answers at last: the answer goes nowhere, and the thread lets go of the
    // question once it has seen that the probe is gone.
    question->answer.release();
    EXPECT_TRUE(QTest::qWaitFor([&question] { return question.use_count() == 1; }, 30000));
    EXPECT_TRUE(question->returned);
    EXPECT_TRUE(QTest::qWaitFor([] { return !ConnectionProbe::aThreadIsStillAsking(); }, 30000));
    // Whatever the thread posted before letting go is delivered now.
    QCoreApplication::sendPostedEvents();
}

TEST_F(Web, EveryWebCallEndsAtItsDeadlineWhateverHoldsItUp)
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
    const auto closeSockets = qScopeGuard([&] {
        for (const int socket : waiting) {
            ::close(socket);
        }
        ::close(blackHole);
    });
    const QString blackHoled =
        QStringLiteral("http://127.0.0.1:%1/version.html").arg(ntohs(address.sin_port));

    // The clock stands still until the call is held where the case holds it, and then passes
    // the deadline. The deadline is a minute: a wait held by what it waits for, or ended only
    // by the network's own time-out, would last that minute at least.
    TestClock clock;
    constexpr int delai = 60;
    const auto passTheDeadline = [&clock] { clock.advanceTicks(delai * 60 + 1); };
    server.never = true; // accepts, reads the request and never answers
    // A system status that does not answer until the test lets it, at the end.
    struct Question
    {
        QSemaphore asked;
        QSemaphore answer;
        std::atomic<bool> returned = false;
    };
    const auto question = std::make_shared<Question>();
    const auto heldStatus = [question] {
        question->asked.release();
        question->answer.tryAcquire(1, delai * 1000);
        question->returned = true;
        return true;
    };
    enum class Holder
    {
        Server,     // the deadline passes once the server has the request
        Connection, // once the download's wait has begun
        Status,     // once the connection test's wait has begun
    };
    struct Case
    {
        const char* name;
        QString url;
        Holder holder;
    };
    const Case cases[] = {
        {"server that never answers", server.url("version.html"), Holder::Server},
        {"server that is black-holed", blackHoled, Holder::Connection},
        // Last: from then on the connection test asks the system.
        {"status that keeps the system waiting", server.url("version.html"), Holder::Status},
    };
    bool testAnswered = false;
    whenAsked = [&testAnswered, this] { testAnswered = connected.has_value(); };
    Watchdog watchdog(farPastEveryDeadline(clock));
    for (const Case& c : cases) {
        if (c.holder == Holder::Status) {
            web().setConnectionTestForTests({});
            web().setNetworkStatusForTests(heldStatus);
        }
        for (const bool afficher : {false, true}) {
            web().resetForTests();
            testAnswered = false;
            server.onRequest =
                c.holder == Holder::Server ? passTheDeadline : std::function<void()>();
            const QObject thisCase;
            QObject::connect(&web(), &w_web::attente, &thisCase, [&](bool enCours) {
                if (enCours && (c.holder == Holder::Status ||
                                (c.holder == Holder::Connection && testAnswered))) {
                    passTheDeadline();
                }
            });
            watchdog.arm();
            QElapsedTimer timer;
            timer.start();
            EXPECT_EQ(web().get(c.url, afficher, delai), QString()) << c.name;
            // A minute per case for a faulty program is enough.
            ASSERT_LT(timer.elapsed(), delai * 1000 / 2) << c.name;
            EXPECT_FALSE(watchdog.fired) << c.name;
        }
    }
    EXPECT_EQ(server.requestLines.size(), 2) << "the server that never answers was asked";
    // The system had the question, and every wait ended while it still held it.
    EXPECT_TRUE(question->asked.tryAcquire(1, 30000));
    EXPECT_FALSE(question->returned) << "a wait was held by the system's status";
    question->answer.release();
    EXPECT_TRUE(QTest::qWaitFor([&question] { return question->returned.load(); }, 30000));
    web().setNetworkStatusForTests({});
}
