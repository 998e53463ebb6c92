#pragma once

#include <QByteArray>
#include <QList>
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

class QLocalSocket;

// One running copy of a program per user. The first start listens on a local socket in each of
// the user's runtime folders (see RuntimeFolder), named after the program and the user's id; a
// later start knocks at each of its own folders in turn, hands the files it was given to the
// copy that answers and ends. So two starts whose environments name different runtime folders
// still meet where their folders are the same. The sockets admit their user alone, and each end
// checks that the other runs as the same user. A socket left behind by a copy that crashed is
// replaced; a folder where the lock or the socket cannot be made is left out, and the next one
// serves. Without a folder that serves, the program runs alone.
//
// A hand-over is the files' absolute paths in UTF-8, each followed by a NUL byte, at most
// k_taille_max bytes, sent within k_delai_ms of the connection; anything else is refused
// whole. A start sends only paths that a hand-over may carry (canHandOver), leaving the others
// out, and the files that do not fit in one hand-over go in as many as they need, in their
// order, each on a connection of its own to the same running copy.
class RunningInstance : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype k_taille_max = 64 * 1024;
    static constexpr int k_delai_ms = 2000;

    // The sockets go into the folders, in their order; none without a folder.
    RunningInstance(const QStringList& folders, const QString& programName,
                    QObject* parent = nullptr);

    // The socket's name in a folder: the program's and the user's id.
    static QString socketName(const QString& programName);

    // How long start() waits at most for another start deciding at the same moment, and for the
    // running copy to take a hand-over. A test lengthens them so that a hold-up shows.
    struct Waits
    {
        int lockMs = 3000;
        int handOverMs = 2000;
    };
    void setWaits(Waits longest) { waits = longest; }

    // The socket's path in each folder, in the folders' order.
    QStringList socketPaths() const { return paths; }
    // Those it listens on, once it has become the running copy.
    QStringList listeningPaths() const;
    // Why a folder was left out, in words for the trace, one line a folder.
    QStringList refusals() const { return leftOut; }

    // Either hands the files over to the copy that runs and returns false (this start should
    // end), or becomes the running copy and returns true.
    bool start(const QStringList& files);

    // Whether a hand-over may carry this path: an absolute one, without a NUL, that fits in a
    // hand-over alone (no file anyone can open has a longer one).
    static bool canHandOver(const QString& file);
    // The hand-overs of these files, in their order, each with as many whole paths as fit; one
    // without any when none may be carried. The paths that may not be carried are left out.
    static QList<QByteArray> encode(const QStringList& files);
    // The files of a hand-over, none for a message that is not one.
    static std::optional<QStringList> decode(const QByteArray& message);
    // Whether the process at the other end of a connected local socket runs as this one's user.
    static bool peerIsSameUser(qintptr socketDescriptor);

signals:
    // A later start handed these files over, in one signal for each of its hand-overs; none
    // when it was started without files that may be handed over.
    void handedOver(const QStringList& files);

private:
    enum class Outcome
    {
        HandedOver,
        NoneRunning,
        Foreign, // a socket of another user's: left alone
    };
    Outcome handOver(const QString& socketPath, const QByteArray& message) const;
    void listen(const QString& socketPath);
    void receive(QLocalSocket* socket);

    QStringList paths;
    QStringList leftOut;
    Waits waits;
    std::deque<QLocalServer> servers;
};
