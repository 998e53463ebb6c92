#pragma once

#include "ScopedVariable.h"
#include "support/w_web.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>
#include <utility>

// The web window's connection test and browser replaced by recorders, the web base pointed at
// the test's server when one is given; everything put back afterwards.
class WebRecorders
{
public:
    WebRecorders()
    {
        w_web().resetForTests();
        w_web().setConnectionTestForTests([this](std::function<void(bool)> answer) {
            ++probes;
            if (connected) {
                answer(*connected);
            } else {
                pendingAnswer = std::move(answer);
            }
        });
        w_web().setBrowserForTests([this](const QUrl& url) {
            opened << url.toString();
            return true;
        });
    }
    explicit WebRecorders(const QString& base) : WebRecorders() { setBase(base); }
    ~WebRecorders()
    {
        w_web().resetForTests();
        w_web().setConnectionTestForTests({});
        w_web().setBrowserForTests({});
    }
    WebRecorders(const WebRecorders&) = delete;
    WebRecorders& operator=(const WebRecorders&) = delete;

    static void setBase(const QString& base) { qputenv("PUNCTAVO_WEB_BASE", base.toUtf8()); }

    // The connection test's answer, given at once; none: kept in pendingAnswer.
    std::optional<bool> connected = true;
    std::function<void(bool)> pendingAnswer;
    int probes = 0;
    QStringList opened;

private:
    // Whatever the test sets the web base to, it is put back as it was.
    const ScopedVariable webBase{"PUNCTAVO_WEB_BASE", qgetenv("PUNCTAVO_WEB_BASE")};
};
