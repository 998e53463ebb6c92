/*
 * Lets tests answer the alert dialog in place of a user. Constructing a responder installs it as
 * w_alerte::responder, and the destructor restores the one it replaced, so responders nest in
 * creation order. The dialog logs each call through record and passes the index it returns to
 * recordShowing or respond. respond marks the call shown, applies the next scripted answer's box
 * and entry, then passes one control of the answer row to the dialog's validation.
 */
#include "controls/AlertResponder.h"

#include "controls/w_alerte.h"
#include "platform/RaisingCheckBox.h"

AlertResponder::AlertResponder() : previous(w_alerte::responder)
{
    w_alerte::responder = this;
}

AlertResponder::~AlertResponder()
{
    w_alerte::responder = previous;
}

AlertResponder& AlertResponder::answer(AlertAnswer scripted)
{
    script.append(std::move(scripted));
    return *this;
}

AlertResponder& AlertResponder::answer(const QString& caption)
{
    AlertAnswer scripted;
    scripted.caption = caption;
    return answer(std::move(scripted));
}

QList<AlertCall> AlertResponder::shownCalls() const
{
    QList<AlertCall> shown;
    for (const AlertCall& call : recorded) {
        if (call.shown) {
            shown.append(call);
        }
    }
    return shown;
}

int AlertResponder::record(AlertCall call)
{
    recorded.append(std::move(call));
    // Entries are only appended, so this index stays valid for the later recordShowing and respond
    // calls.
    return static_cast<int>(recorded.size()) - 1;
}

void AlertResponder::recordShowing(const class w_alerte& dialog, int recordedCall)
{
    // The box counts as offered only when it is among this showing's controls.
    const bool withBox = dialog.controles.contains(dialog.cb_ne_plus);
    recorded[recordedCall].shown = true;
    recorded[recordedCall].boxShown = withBox;
    recorded[recordedCall].boxTicked = withBox && dialog.cb_ne_plus->isChecked();
}

void AlertResponder::respond(class w_alerte& dialog, int recordedCall)
{
    recordShowing(dialog, recordedCall);
    const bool withBox = recorded[recordedCall].boxShown;

    // Once the script is spent, the default answer applies: empty caption, position 1, the first
    // button.
    const AlertAnswer scripted = script.isEmpty() ? AlertAnswer{} : script.takeFirst();
    if (scripted.box && withBox) {
        dialog.cb_ne_plus->setValue(*scripted.box);
    }
    if (scripted.entry) {
        dialog.typeEntry(*scripted.entry);
    }

    // The answer row: every control of the showing but the box, in the order added.
    QList<QWidget*> answers;
    QStringList captions;
    for (qsizetype i = 0; i < dialog.controles.size(); ++i) {
        if (dialog.controles.at(i) != dialog.cb_ne_plus) {
            answers.append(dialog.controles.at(i));
            captions.append(dialog.libelles.at(i));
        }
    }
    // A non-empty caption wins over position. Position is 1-based, so 2 picks answers[1]. An
    // unknown caption (indexOf gives -1) or a position of 0 or less falls into the early return.
    const qsizetype chosen =
        scripted.caption.isEmpty() ? scripted.position - 1 : captions.indexOf(scripted.caption);
    if (chosen < 0 || chosen >= answers.size()) {
        return; // no such control: the showing ends without an answer
    }
    // The caption is recorded before the chosen control goes to the dialog's validation.
    recorded[recordedCall].answer = captions.at(chosen);
    dialog.validation(answers.at(chosen));
}
