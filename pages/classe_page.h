#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

class QPainter;

// The base of every page of the main window: a container of controls that adds three things
// to it.
// - The self-training walk: step 0 is the page's introduction, steps 1 to N its explained
//   controls in the order the page registers them. maj_formation moves, re-validates or
//   resets the step and hands its text, documentation page and arrow state to the
//   self-training window (ShellPorts).
// - The highlight frame: a dark-red band 4 pixels wide just outside the control of the
//   current step, drawn while the walk is being shown.
// - The contextual help: the same texts as tooltips of the page and of its registered
//   controls while the contextual-help menu item is ticked (ShellPorts).
//
// A page makes its controls in its constructor and overrides init_formation_page (its
// introduction) and init_formation_controles (ajout_controle_formation once per control).
// Opening: whoever embeds a page calls ouvrir() once, after construction and before showing
// it; that records the steps, sets the tooltips and then calls the page's Open().
// A shown page hears through Activate() and Deactivate() when its window becomes the active
// window and when it stops being it; Qt tells only the window itself of ActivationChange.
class classe_page : public QWidget
{
    Q_OBJECT

public:
    explicit classe_page(QWidget* parent = nullptr);

    // The opening sequence; later calls do nothing.
    void ouvrir();
    bool ouverte() const { return estOuverte; }

    // One step of the walk: "+" next visible control, "-" previous one, "=" (and any other
    // non-empty command) re-validates the current step and shows the frame, "" goes back to
    // the introduction and hides the frame. Hidden controls are skipped forward, or backward
    // for "-"; skipping forward past the last control lands on the introduction.
    void maj_formation(const QString& commande);
    // Sets or clears the tooltips from the contextual-help menu item's check mark; a failure
    // is traced and leaves the tooltips already set.
    void maj_aide_contextuelle();

    // The current step (0: the introduction).
    int stade_formation() const { return stade; }
    // Whether the frame is to be drawn.
    bool affichage_formation() const { return affichage; }
    // N, the last step: -1 before the opening, 0 for a page without registered control.
    int derniere_etape() const { return static_cast<int>(controles_formation.size()) - 1; }
    // The text of a step, "" outside the steps.
    QString message_formation(int etape) const;
    // The frame's rectangle in the page's coordinates, or an empty rectangle when no frame is
    // drawn (introduction, frame off, control gone).
    QRect cadre_formation() const;

protected:
    // Registers the next explained control, with its explanation and documentation page.
    void ajout_controle_formation(QWidget* controle, const QString& texte_formation,
                                  const QString& nom_documentation);

    // The page's introduction: both strings arrive empty.
    virtual void init_formation_page(QString& texte_formation, QString& nom_documentation);
    // The page registers its controls here, in walk order.
    virtual void init_formation_controles();
    // The last step of the opening.
    virtual void Open();
    // The page's own drawing, under the frame.
    virtual void Paint(QPainter& graphique);
    // The page's window has become the active window; the page is shown.
    virtual void Activate();
    // The page's window has stopped being the active window; the page is shown.
    virtual void Deactivate();

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The control of a step; none for step 0, outside the steps or once it is gone.
    QWidget* controle(int etape) const;
    bool visible(int etape) const;

    QStringList messages_formation;
    QList<QPointer<QWidget>> controles_formation;
    int stade = 0;
    QStringList nom_documentation;
    bool affichage = false;
    bool estOuverte = false;
};
