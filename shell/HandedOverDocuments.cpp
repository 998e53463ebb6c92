#include "shell/HandedOverDocuments.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>

namespace {
// How often a document kept waiting by a dialog or a wait looks again.
constexpr int k_nouvel_essai_ms = 100;
} // namespace

HandedOverDocuments::HandedOverDocuments(Opener ouvrir, QObject* parent)
    : QObject(parent), ouvrir(std::move(ouvrir))
{
    later.setSingleShot(true);
    connect(&later, &QTimer::timeout, this, &HandedOverDocuments::openWhenIdle);
}

QStringList HandedOverDocuments::fromCommandLine(const QStringList& arguments,
                                                 const QString& folder)
{
    QStringList documents;
    for (const QString& argument : arguments) {
        if (!argument.isEmpty()) {
            documents.append(QFileInfo(QDir(folder), argument).absoluteFilePath());
        }
    }
    return documents;
}

void HandedOverDocuments::add(const QStringList& fichiers)
{
    if (stopped) {
        return;
    }
    waiting += fichiers;
    if (launched && !waiting.isEmpty()) {
        // After the event that brought them.
        later.start(0);
    }
}

void HandedOverDocuments::launchEnded()
{
    launched = true;
    if (!waiting.isEmpty()) {
        // After the first page has been drawn.
        later.start(0);
    }
}

void HandedOverDocuments::stop()
{
    stopped = true;
    waiting.clear();
    later.stop();
}

void HandedOverDocuments::openWhenIdle()
{
    if (stopped || !launched || opening) {
        return;
    }
    // The main event loop is the first; a dialog, a menu or a wait runs one inside it.
    if (QThread::currentThread()->loopLevel() > 1) {
        later.start(k_nouvel_essai_ms);
        return;
    }
    // Opening may ask the user things; documents that come meanwhile join the queue.
    opening = true;
    const auto fin = qScopeGuard([this] { opening = false; });
    while (!waiting.isEmpty() && !stopped) {
        ouvrir(waiting.takeFirst());
    }
}
