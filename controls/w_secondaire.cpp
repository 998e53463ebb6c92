/*
 * Gives every secondary window one way of being shown. montrer_modale and montrer_amodale both
 * attach the window to the main window, place it through positionner, then show it; the modal
 * showing blocks in exec until cacher or another hide ends it. habillerFenetre only dresses the
 * window and can be called once, at construction.
 */
#include "controls/w_secondaire.h"

#include "controls/ShellPorts.h"

#include <QPalette>

w_secondaire::w_secondaire(Qt::WindowFlags flags) : ButtonOnlyDialog(nullptr, Qt::Dialog | flags)
{
    // Closing never deletes the window, so the single instance lives on to be shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void w_secondaire::habillerFenetre(const QString& nom, QSize taille, QColor fond)
{
    setObjectName(nom);
    setWindowTitle(QStringLiteral("Punctavo Medica"));
    setFixedSize(taille);
    QPalette background = palette();
    background.setColor(QPalette::Window, fond);
    setPalette(background);
    setAutoFillBackground(true);
}

void w_secondaire::montrer_modale(int mode)
{
    attachToMainWindow();
    positionner(mode);
    if (isVisible()) {
        // A modeless showing still up: show again, this time modal.
        hide();
    }
    exec();
}

void w_secondaire::positionner(int mode)
{
    if (mode != 1 && mode != 2) {
        return;
    }
    const QRect main = ShellPorts::mainContentGeometry();
    int left = main.left() + 21;
    int top = main.top() + 21;
    if (mode == 1) {
        // The halves are computed in double, then truncated: a content area at left 100 and 801
        // wide with a window 300 wide gives 100 + 250.5, so left 350.
        left = static_cast<int>(main.left() + (main.width() - width()) / 2.0);
        top = static_cast<int>(main.top() + (main.height() - height()) / 2.0);
    }
    setGeometry(left, top, width(), height());
}

void w_secondaire::montrer_amodale(int mode)
{
    attachToMainWindow();
    positionner(mode);
    show();
}

void w_secondaire::cacher()
{
    ShellPorts::refreshSelfTraining();
    hide();
}

void w_secondaire::attachToMainWindow()
{
    QWidget* main = ShellPorts::mainWindow();
    // Only a hidden window is reparented, because setParent hides a visible widget and would cut
    // its showing short.
    if (main && main != this && parentWidget() != main && !isVisible()) {
        // Reparenting resets the window flags: pass them on.
        setParent(main, windowFlags());
    }
}
