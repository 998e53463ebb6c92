/*
 * Queues the steps on the dialog's event loop, then waits up to 30 s for the showing to end, else
 * hides the dialog and fails.
 */
#include "AlertDialogFixtures.h"

#include "controls/w_alerte.h"

#include <QTest>
#include <QTimer>
#include <utility>

void whileShown(class w_alerte& dialog, std::function<void()> steps)
{
    QTimer::singleShot(0, &dialog, [&dialog, steps = std::move(steps)] {
        steps();
        if (!QTest::qWaitFor([&dialog] { return !dialog.isVisible(); }, 30000)) {
            ADD_FAILURE() << "the dialog was still shown";
            dialog.hide();
        }
    });
}
