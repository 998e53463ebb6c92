/*
 * Turns SIGTERM and SIGINT into a close request made from the event loop. The handler writes a
 * byte to one end of a socket pair, and a socket notifier on the other end calls signalRecu. Every
 * event delivery goes through app::livrer, and a Quit event also asks the app to close.
 */
#include "shell/PunctavoApplication.h"

#include "shell/app.h"

#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// The signal handler only writes a byte here; the event loop reads it.
int signalSockets[2] = {-1, -1};

// Only write() is called here, since it may be called in a signal handler; a failed write is
// ignored.
void surSignal(int)
{
    const char octet = 1;
    [[maybe_unused]] const ssize_t ecrit = ::write(signalSockets[0], &octet, 1);
}
} // namespace

PunctavoApplication::PunctavoApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setQuitOnLastWindowClosed(false);
    // Without the socket pair no handler is installed, and the signals keep their default action.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalSockets) != 0) {
        return;
    }
    notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &PunctavoApplication::signalRecu);
    struct sigaction action = {};
    action.sa_handler = surSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

// The signals get their default action back before the sockets close, so a late signal never
// writes to a closed one.
PunctavoApplication::~PunctavoApplication()
{
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGINT, SIG_DFL);
    delete notifier;
    for (int& socket : signalSockets) {
        if (socket >= 0) {
            ::close(socket);
            socket = -1;
        }
    }
}

bool PunctavoApplication::notify(QObject* receiver, QEvent* event)
{
    return app::livrer([&] { return QApplication::notify(receiver, event); });
}

bool PunctavoApplication::event(QEvent* event)
{
    if (event->type() == QEvent::Quit) {
        if (app* application = App()) {
            application->demande_fermeture();
            return true;
        }
    }
    return QApplication::event(event);
}

void PunctavoApplication::signalRecu()
{
    char octet = 0;
    // The byte is read so that the notifier stops firing for it.
    [[maybe_unused]] const ssize_t lu = ::read(signalSockets[1], &octet, 1);
    if (app* application = App()) {
        application->demande_fermeture();
    } else {
        quit();
    }
}
