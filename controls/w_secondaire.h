#pragma once

#include "platform/ButtonOnlyDialog.h"

#include <QColor>
#include <QSize>

// The base of the program's secondary windows (the alert dialog, the web wait window, the
// font window). Each is a single instance made hidden on first use, shown modal or modeless
// as often as needed and hidden again, never closed. Every showing first places the window
// relative to the main window (see ShellPorts), whose window then also parents it.
//
// As a ButtonOnlyDialog, the user ends a secondary window only through its own controls:
// Escape and the window manager's close do nothing, and Return calls returnPressed(). A close
// made by the program (the closing of every window at quit) ends a showing. A subclass that
// wants another behaviour overrides reject() or closeEvent().
class w_secondaire : public ButtonOnlyDialog
{
    Q_OBJECT

public:
    explicit w_secondaire(Qt::WindowFlags flags = {});

    // Places the window, shows it modally and returns once it has been hidden again.
    virtual void montrer_modale(int mode);
    // Places the window with the same modes as positionner; changes only its position:
    //   1: centred over the main window's content area (fractions dropped);
    //   2: 21 pixels right of and below the main window's top-left corner;
    //   any other value: the window stays where it is.
    virtual void positionner(int mode);
    // Places the window and shows it without blocking.
    virtual void montrer_amodale(int mode);
    // Refreshes the self-training window, then hides this one, which ends a modal showing.
    virtual void cacher();

protected:
    // Dresses the window as a question window of the program: its name, the product's name
    // as title, a fixed size and a plain background colour.
    void habillerFenetre(const QString& nom, QSize taille, QColor fond);

private:
    void attachToMainWindow();
};
