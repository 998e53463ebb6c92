#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class w_alerte;

// The alert dialog's operations, as a responder records them.
enum class AlertOperation
{
    Message,
    OkCancel,
    MultiButtons,
    ButtonLink,
    TwoButtonsLink,
    TextEntry,
    NumberEntry,
    Wait,
};

// One call of the alert dialog, as a test sees it.
struct AlertCall
{
    AlertOperation operation;
    QString texte;
    QStringList captions; // the answers the call offers, right to left: buttons, then the link
    QString clef;
    int nb_bips = 0;
    bool shown = false;     // the dialog was put up (false when the key silenced the call)
    bool boxShown = false;  // the "ne plus afficher" box was offered
    bool boxTicked = false; // and was ticked when the dialog came up
    QString answer;         // the caption of the control that answered; "" for none
};

// One scripted answer.
struct AlertAnswer
{
    // The control to choose: the one captioned so when the caption is not empty, else the
    // one at that 1-based position in the answer row (1: the first button, as Return).
    QString caption;
    int position = 1;
    // Ticks or unticks the "ne plus afficher" box first, when the showing has one.
    std::optional<bool> box;
    // Typed into the text or number entry first.
    std::optional<QString> entry;
};

// For tests: while a responder lives, the alert dialog (every instance of it) is never shown.
// Each showing is placed as usual and then answered from the script, in order (the modeless
// wait notice is only recorded); once the
// script is spent, a showing answers as Return would (the first button); an answer that
// names no control of the showing ends it without an answer. Every call of the
// dialog is recorded, also those that a silenced key ends without showing. Responders nest:
// the newest one answers, and the previous one comes back when it goes.
class AlertResponder
{
public:
    AlertResponder();
    ~AlertResponder();
    AlertResponder(const AlertResponder&) = delete;
    AlertResponder& operator=(const AlertResponder&) = delete;

    AlertResponder& answer(AlertAnswer scripted);
    AlertResponder& answer(const QString& caption);

    const QList<AlertCall>& calls() const { return recorded; }
    // The calls that put the dialog up.
    QList<AlertCall> shownCalls() const;
    // Scripted answers not used yet.
    qsizetype pendingAnswers() const { return script.size(); }

private:
    friend class w_alerte;

    int record(AlertCall call);
    void recordShowing(const class w_alerte& dialog, int recordedCall);
    // Answers the showing in progress from the script.
    void respond(class w_alerte& dialog, int recordedCall);

    QList<AlertCall> recorded;
    QList<AlertAnswer> script;
    AlertResponder* previous = nullptr;
};
