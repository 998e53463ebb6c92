#include "support/w_web.h"

#include "controls/w_alerte.h"
#include "platform/Clock.h"
#include "platform/MouseCursor.h"
#include "platform/PixelFont.h"
#include "platform/SingleInstances.h"
#include "support/ConnectionProbe.h"
#include "support/Windows1252.h"
#include "support/bibliotheque_v2.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QTimer>

#include <algorithm>

namespace {
constexpr qint64 k_ticks_par_seconde = 60;
// The connection test's answer is reused this long after the test.
constexpr qint64 k_reutilisation = 120;
// A wait longer than this brings up the wait window.
constexpr qint64 k_avant_fenetre = 60;

QString pasConnecte()
{
    return QString::fromUtf8("Vous n'êtes pas connecté à Internet !");
}

// No browser could be started for the address: the user is given it to open by hand.
QString pageNonOuverte(const QString& adresse)
{
    return QString::fromUtf8("La page\u00A0:") + bibliotheque_v2::eol(2) + QStringLiteral("  ") +
           adresse + bibliotheque_v2::eol(2) +
           QString::fromUtf8("ne peut pas être ouverte automatiquement.\r\rCopiez son adresse "
                             "dans votre navigateur.");
}

bool anInterfaceIsUp()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& interface : interfaces) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) ||
            !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack)) {
            continue;
        }
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (!address.isLoopback() && !address.isLinkLocal()) {
                return true;
            }
        }
    }
    return false;
}

// The system's network status; where the system cannot tell, a network interface that is up
// with a routable address counts as a connection.
bool systemIsConnected()
{
    static const bool backend = QNetworkInformation::loadDefaultBackend();
    if (backend && QNetworkInformation::instance()) {
        switch (QNetworkInformation::instance()->reachability()) {
        case QNetworkInformation::Reachability::Online:
            return true;
        case QNetworkInformation::Reachability::Disconnected:
            return false;
        default:
            break;
        }
    }
    return anInterfaceIsUp();
}

// The single window, and whether its waits have been abandoned: the program is quitting.
QPointer<class w_web> instance;
bool abandon = false;

// Whether the server answered the page itself: a success, not an error or a redirection.
bool pageRecue(const QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply.error() == QNetworkReply::NoError && status >= 200 && status < 300;
}

// The body in the character set the server declares; Windows ANSI by default.
QString decodedBody(const QByteArray& body, const QNetworkReply& reply)
{
    const QString type = reply.header(QNetworkRequest::ContentTypeHeader).toString().toLower();
    const qsizetype charset = type.indexOf(QLatin1String("charset="));
    if (charset >= 0) {
        QString name = type.mid(charset + 8).section(QLatin1Char(';'), 0, 0).trimmed();
        name.remove(QLatin1Char('"'));
        if (name == QLatin1String("utf-8") || name == QLatin1String("utf8")) {
            return QString::fromUtf8(body);
        }
    }
    return Windows1252::decode(body);
}
} // namespace

w_web::w_web()
    : w_secondaire(Qt::CustomizeWindowHint | Qt::WindowTitleHint), st_message(new QLabel(this)),
      pg_web(new QProgressBar(this)), reseau(new QNetworkAccessManager(this)),
      sonde(new ConnectionProbe(this))
{
    connect(sonde, &ConnectionProbe::answered, this, [this](bool connected) {
        // An answer that comes after its caller gave up stays for the calls of the next
        // 2 seconds, as a late answer of the test would.
        if (systemAnswerWanted) {
            valeur_web_disponible = connected ? 1 : -1;
            wakeWaiter();
        }
    });

    setWindowTitle(QString());
    setFixedSize(400, 70);
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(0xF2, 0xF2, 0xF2));
    setPalette(fond);

    st_message->setGeometry(0, 10, 400, 20);
    st_message->setAlignment(Qt::AlignCenter);
    st_message->setFont(PixelFont::make(kg_police, 13, true));
    st_message->setStyleSheet(QStringLiteral("color: black;"));
    st_message->setTextInteractionFlags(Qt::NoTextInteraction);
    st_message->setText(
        QString::fromUtf8("Connection Internet en cours\u00A0! Merci de patienter\u00A0!"));

    pg_web->setGeometry(120, 36, 160, 20);
    pg_web->setRange(0, 0); // no known end: a busy bar
    pg_web->setValue(0);
    pg_web->setTextVisible(false);
}

w_web::~w_web()
{
    dropDownload();
}

void w_web::setConnectionTestForTests(ConnectionTest test)
{
    connectionTest = std::move(test);
}

void w_web::setNetworkStatusForTests(NetworkStatus status)
{
    networkStatus = std::move(status);
}

void w_web::setBrowserForTests(Browser newBrowser)
{
    browser = std::move(newBrowser);
}

void w_web::abandonner()
{
    abandon = true;
    if (instance) {
        instance->wakeWaiter();
    }
}

void w_web::resetForTests()
{
    abandon = false;
    dropDownload();
    ++connectionTestNumber;
    systemAnswerWanted = false;
    ticks_initial.reset();
    ticks_final = 0;
    valeur_web_disponible = 0;
    valeur_get.clear();
    hide();
}

void w_web::furete(const QString& url, int delai)
{
    if (!web_disponible(true, true, delai)) {
        if (!abandon) {
            w_alerte().message(pasConnecte(), QString(), 0);
        }
        return;
    }
    const QUrl adresse(url, QUrl::TolerantMode);
    const bool ouverte = browser ? browser(adresse) : QDesktopServices::openUrl(adresse);
    if (!ouverte && !abandon) {
        // Fully encoded, the address holds no blank: it stays one word to select and copy.
        w_alerte().message(pageNonOuverte(adresse.toString(QUrl::FullyEncoded)), QString(), 0);
    }
}

bool w_web::web_disponible(bool afficher, bool masquer_apres, int delai)
{
    if (abandon) {
        return false;
    }
    const qint64 maintenant = Clock::ticks();
    if (ticks_initial && maintenant - *ticks_initial <= k_reutilisation) {
        return valeur_web_disponible == 1;
    }
    const CursorKind curseur = MouseCursor::application();
    MouseCursor::setApplication(CursorKind::Wait);

    ticks_initial = maintenant;
    ticks_final = maintenant + static_cast<qint64>(delai) * k_ticks_par_seconde;
    valeur_web_disponible = 0;
    startConnectionTest();
    attendre(afficher, [this] { return valeur_web_disponible != 0; });

    if (afficher && masquer_apres) {
        hide();
        // The reuse counts from the end of this wait.
        ticks_initial = Clock::ticks();
    }
    MouseCursor::setApplication(curseur);
    return !abandon && valeur_web_disponible == 1;
}

QString w_web::get(const QString& url, bool afficher, int delai)
{
    if (abandon) {
        return {};
    }
    const CursorKind curseur = MouseCursor::application();
    downloadAnswered = false;
    if (web_disponible(afficher, false, delai)) {
        valeur_get = url;
        // The download gets what is left of the connection test's deadline.
        if (ticks_final - Clock::ticks() > 0) {
            startDownload();
            attendre(afficher, [this] { return downloadAnswered; });
        }
        hide();
    } else if (afficher && !abandon) {
        hide();
        MouseCursor::setApplication(CursorKind::Arrow);
        w_alerte().message(pasConnecte(), QString(), 0);
    }
    if (!downloadAnswered || abandon) {
        // No answer in time, or no download at all: nothing from an earlier call is returned.
        dropDownload();
        valeur_get.clear();
    }
    MouseCursor::setApplication(curseur);
    return valeur_get;
}

void w_web::startConnectionTest()
{
    // Only the latest test may answer: a late answer of an abandoned one is ignored.
    const quint64 numero = ++connectionTestNumber;
    QPointer<class w_web> self(this);
    auto answer = [self, numero](bool connected) {
        if (!self || numero != self->connectionTestNumber) {
            return;
        }
        self->valeur_web_disponible = connected ? 1 : -1;
        self->wakeWaiter();
    };
    systemAnswerWanted = !connectionTest;
    if (connectionTest) {
        connectionTest(answer);
    } else {
        // Asked on the probe's thread, so that the wait's deadline bounds it too.
        sonde->ask(networkStatus ? networkStatus : systemIsConnected);
    }
}

void w_web::startDownload()
{
    dropDownload();
    bodyReceived.clear();
    QNetworkRequest requete{QUrl(valeur_get, QUrl::TolerantMode)};
    const qint64 secondes = (ticks_final - Clock::ticks()) / k_ticks_par_seconde;
    // Qt's own time-out backs the deadline up; it is never zero, which would mean none.
    requete.setTransferTimeout(static_cast<int>(std::clamp<qint64>(secondes, 1, 3600) * 1000));
    // The page comes from the server asked or not at all: a redirection is no answer.
    requete.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = reseau->get(requete);
    // Qt holds no more of the body than one byte past the longest page.
    reply->setReadBufferSize(k_taille_max_page + 1);
    reponse = reply;
    const auto lire = [this, reply] {
        bodyReceived += reply->read(k_taille_max_page + 1 - bodyReceived.size());
        return bodyReceived.size() <= k_taille_max_page;
    };
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, lire] {
        if (reply == reponse && !lire()) {
            downloadAnswer(std::nullopt);
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, lire] {
        reply->deleteLater();
        if (reply != reponse) {
            return;
        }
        reponse = nullptr;
        if (pageRecue(*reply) && lire()) {
            downloadAnswer(decodedBody(bodyReceived, *reply));
        } else {
            downloadAnswer(std::nullopt);
        }
    });
}

void w_web::downloadAnswer(const std::optional<QString>& body)
{
    dropDownload();
    bodyReceived.clear();
    valeur_get = body.value_or(QString());
    downloadAnswered = true;
    wakeWaiter();
}

void w_web::dropDownload()
{
    if (QNetworkReply* reply = reponse.data()) {
        reponse = nullptr;
        reply->abort();
        reply->deleteLater();
    }
}

void w_web::attendre(bool afficher, const std::function<bool()>& done)
{
    const auto fini = [&] { return abandon || done() || ticks_final - Clock::ticks() <= 0; };
    if (fini()) {
        return;
    }
    QEventLoop boucle;
    const std::function<void()> verifier = [&] {
        if (fini()) {
            boucle.quit();
            return;
        }
        const qint64 maintenant = Clock::ticks();
        if (!afficher) {
            return;
        }
        if (isVisible()) {
            pg_web->update();
        } else if (ticks_initial && maintenant - *ticks_initial > k_avant_fenetre) {
            montrer_amodale(1);
        }
    };
    // One turn per tick: no busy loop, and the deadline is met within a tick.
    QTimer tour;
    tour.setInterval(1000 / k_ticks_par_seconde);
    connect(&tour, &QTimer::timeout, &boucle, verifier);
    const std::function<void()>* outer = waiter;
    waiter = &verifier;
    if (waitDepth++ == 0) {
        emit attente(true);
    }
    tour.start();
    // Every event is delivered, the user's input too: under X11, input held back would also
    // hold back the window manager's close and the quit command. Whoever listens to attente
    // keeps the user from starting anything else meanwhile.
    boucle.exec();
    tour.stop();
    waiter = outer;
    if (--waitDepth == 0) {
        emit attente(false);
    }
    if (abandon) {
        hide();
    }
}

void w_web::wakeWaiter()
{
    // An answer ends the innermost wait at once when it was what that wait expected; an
    // outer wait sees it at its next turn.
    if (waiter) {
        (*waiter)();
    }
}

class w_web& w_web()
{
    return SingleInstances::get(instance);
}
