#pragma once

#include "controls/w_secondaire.h"

#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class ConnectionProbe;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;

// All of the program's network use: whether the Internet can be reached, downloading a page,
// and opening a page in the browser. The caller waits, with the wait cursor, until the answer
// or the deadline it gives; meanwhile the event loop runs. What the user may do during a wait
// is the shell's to decide: the window tells when a wait begins and ends (attente), and a quit
// abandons the waits (abandonner). When the caller asks for it, the window itself comes up as
// a small wait window once the wait has lasted a second.
//
// The connection test's answer is kept for 2 seconds, and a download that follows a test
// shares that test's deadline: asking whether the Internet is there and then downloading
// costs one test and at most one deadline. A page is read from the server asked, without
// following a redirection, and only up to k_taille_max_page bytes.
class w_web : public w_secondaire
{
    Q_OBJECT

public:
    // The longest page read; a longer one counts as no answer.
    static constexpr qsizetype k_taille_max_page = 4096;

    w_web();
    ~w_web() override;

    // The program is quitting: the waits under way end at once, and every later call returns
    // at once as well, with no page, no connection and no message.
    static void abandonner();

    // Opens the page in the default browser when the Internet can be reached (wait window
    // after a second), else tells the user there is no connection. When no browser can be
    // started for it, tells the user so with the address, to be copied into a browser.
    virtual void furete(const QString& url, int delai);
    // Whether the Internet can be reached, answered within delai seconds. afficher: wait
    // window after a second; masquer_apres: hide it again at the end (else it stays up for
    // the download that follows). Asked again within 2 seconds, the last answer is returned
    // at once.
    virtual bool web_disponible(bool afficher, bool masquer_apres, int delai);
    // The page's body, or "" when the Internet cannot be reached (with a message when
    // afficher is true), the server fails, answers anything but a success (a redirection
    // included), sends more than k_taille_max_page bytes, or the deadline passes. The body is
    // read in the character set the server declares, Windows ANSI when it declares none.
    virtual QString get(const QString& url, bool afficher, int delai);

    // Test hooks. The connection test is given a function to call with its answer, at once,
    // later or never. Without one, the system's network status is asked on a thread of its
    // own (ConnectionProbe); a test may give the status to ask there instead. The browser
    // receives the address to open and tells whether it opened it. Empty functions restore
    // the system's. resetForTests forgets the last connection test and an abandon.
    using ConnectionTest = std::function<void(std::function<void(bool connected)> answer)>;
    using NetworkStatus = std::function<bool()>;
    using Browser = std::function<bool(const QUrl& url)>;
    void setConnectionTestForTests(ConnectionTest test);
    void setNetworkStatusForTests(NetworkStatus status);
    void setBrowserForTests(Browser browser);
    void resetForTests();

signals:
    // A wait begins (true) or ends (false); a wait inside another counts as part of it.
    void attente(bool enCours);

private:
    // Starts the connection test; its answer sets valeur_web_disponible.
    void startConnectionTest();
    // Starts downloading valeur_get; the answer replaces it.
    void startDownload();
    // The download's answer: the body, or none when it failed or went past its bounds.
    void downloadAnswer(const std::optional<QString>& body);
    void dropDownload();
    // Runs the event loop until done() or the deadline, bringing up or refreshing the wait
    // window when afficher is true.
    void attendre(bool afficher, const std::function<bool()>& done);
    void wakeWaiter();

    QLabel* st_message;
    QProgressBar* pg_web;

    // 1 connected, -1 not, 0 while the test runs or when it gave no answer in time.
    int valeur_web_disponible = 0;
    // When the last connection test started (or its wait window was hidden); none before.
    std::optional<qint64> ticks_initial;
    // When the current test and the download after it stop waiting.
    qint64 ticks_final = 0;
    // The address being fetched, then the body received.
    QString valeur_get;
    bool downloadAnswered = false;
    QByteArray bodyReceived;
    int waitDepth = 0;

    quint64 connectionTestNumber = 0;
    ConnectionTest connectionTest;
    NetworkStatus networkStatus;
    // The system's answer is awaited: it counts for the latest connection test.
    bool systemAnswerWanted = false;
    Browser browser;
    QNetworkAccessManager* reseau;
    ConnectionProbe* sonde;
    QPointer<QNetworkReply> reponse;
    const std::function<void()>* waiter = nullptr; // the innermost wait's check
};

// The single web window, made hidden on first use.
class w_web& w_web();
