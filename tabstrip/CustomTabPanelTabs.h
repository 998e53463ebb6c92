#pragma once

#include "platform/Picture.h"

#include <QMenu>
#include <QPointer>
#include <QStackedWidget>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class CustomTab;
class LittleMiscButton;

// The drawn tab strip: a row (or column) of overlapping tabs along a separator band, one of
// them in front as the selected tab, with close boxes and a more-tabs button. It paints and
// handles the mouse itself and knows nothing of what its tabs stand for: it tells its owner
// through its signals, raised synchronously from inside its operations and mouse handlers.
//
// Tabs shrink, not below 80 pixels, when the strip is too short for them; a tab that still
// does not fit is hidden and reached through the owner's menu behind the more-tabs button.
// The tabs stop where that button begins, and the selected tab is never hidden: when it does
// not fit in its own place it takes the place of the last tab that fits before it, and a tab
// longer than the whole room is shortened to it. After a close the following tabs slide into
// place in seven frames one tick apart.
class CustomTabPanelTabs : public QWidget
{
    Q_OBJECT

public:
    explicit CustomTabPanelTabs(QWidget* parent = nullptr);
    ~CustomTabPanelTabs() override;

    // Removes every tab and forgets where they stood; raises nothing.
    void clear();
    // Asks CancelRemoveTab first; unless refused, removes the tab, slides the following ones
    // into its place and raises TabRemoved.
    virtual void removeTab(int index);

    // Per-tab accessors; an index out of range reads as "", false or no picture and assigning
    // to it does nothing.
    QString caption(int index) const;
    void setCaption(int index, const QString& text);
    bool closeBox(int index) const;
    void setCloseBox(int index, bool flag);
    PictureRef icon(int index) const;
    void setIcon(int index, PictureRef picture);
    bool enabled(int index) const;
    void setEnabled(int index, bool flag);
    using QWidget::setEnabled;

    int tabCount() const;
    // Redraws the whole strip before returning (when it is on screen).
    void Repaint();

    // Appends a tab built for the strip's facing; it becomes the selected tab.
    void appendTab(const QString& caption);
    void appendTab(const QString& caption, PictureRef icon);
    void appendTab(const QString& caption, bool closeBox);
    void appendTab(const QString& caption, PictureRef icon, bool closeBox);

    // The menu of the tabs that do not fit, from the first hidden one to the last, each item
    // carrying its tab's index, the front tab's item ticked. The strip never shows it by
    // itself; doContextualMissingTabs pops it up where MenuCustomTabVelmora points and selects
    // the tab chosen.
    std::unique_ptr<QMenu> missingTabsMenu() const;
    void doContextualMissingTabs();

    // A linked panel gets a page per tab and shows the selected tab's page.
    void attachPanel(QStackedWidget* panel);
    void detachPanel();

    // The selected tab's index, -1 without tabs. Assigning past either end wraps to the
    // other end; a disabled tab is not selected.
    int value() const;
    void setValue(int v);

    // 0 north (the default), 1 south, 2 east, 3 west; other values are refused. Set it before
    // appending tabs: tabs keep the facing they were made with.
    int Facing() const { return tabFacing; }
    void setFacing(int facing);

    // The tab at a position of the list (its index once laid out), or null.
    const CustomTab* tabAt(int position) const;

signals:
    // End of the strip's opening, when it is first shown.
    void Open();
    // A tab was appended (its index) or the front tab changed.
    void TabChanged(int index);
    // End of a removal; the remaining tabs are already renumbered.
    void TabRemoved(int index);
    // A tab was appended while a panel is linked, and a page was added to the panel for it.
    void PanelPageAdded(QStackedWidget* panel, int index);
    // First step of every removal request. The strip waits for the answer: connect on the
    // strip's thread (a direct connection) and set *refuse to true to keep the tab. Nothing
    // connected, or nothing set, lets the removal go on.
    void CancelRemoveTab(int index, bool* refuse);
    // The more-tabs button was pressed: the owner shows its menu of tabs at this screen point
    // (the strip's right end, level with the top of the button).
    void MenuCustomTabVelmora(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void open();
    bool mouseDown(int x, int y);
    void mouseDrag(int x, int y);
    void mouseUp(int x, int y);
    void mouseMove(int x, int y);
    void mouseExit();

    void Repaint(QPainter& g);
    void drawBand(QPainter& g, int areaWidth, int areaHeight);
    void drawMoreTabsButton(QPainter& g, int areaWidth, int areaHeight);
    void CheckBackBuffer();

    // tabAt for the strip's own changes.
    CustomTab* changeableTab(int position);
    void appendTab(std::unique_ptr<CustomTab> tab);
    void fixLocations();
    void placeAlongRow();
    void bringFrontIntoView();
    // How far along the strip tabs may reach: up to the more-tabs button.
    int roomForTabs() const;
    void moveTabToFront(int index);
    void doTabChange(int index);
    void doTabRemove(int index);
    void sizeChanged();
    bool tabFits(const CustomTab& tab) const;
    void fitSize();
    int overlap() const;
    bool isHorizontal() const;
    int lengthOf(const CustomTab& tab) const;
    int positionOf(const CustomTab& tab) const;
    void setPositionOf(CustomTab& tab, int position);
    void setLengthOf(CustomTab& tab, int length);

    void doCustomTabVelmora();
    // Where the owner's menus come up: the strip's right end, level with the button's top.
    QPoint menuPoint() const;
    void animateTabs(int first, int target);
    void releaseMoreTabsButton();

    std::vector<std::unique_ptr<CustomTab>> tabs;
    int nextLoc = 0;
    CustomTab* currentActionTab = nullptr; // cleared whenever its tab goes
    std::vector<CustomTab*> drawOrder;     // painting order: the front tab last
    // Order along the strip: the index order, except that a front tab that would not fit in
    // its own place is moved back to where it fits.
    std::vector<CustomTab*> rowOrder;
    int shownCount = 0;     // tabs of the row that fitted at the last painting
    QPoint pointer{-1, -1}; // last seen over the strip; (-1, -1) once it left
    std::unique_ptr<Picture> mBackBuffer;
    bool mDoubleBuffer = false;
    QPointer<QStackedWidget> panel;
    std::unique_ptr<LittleMiscButton> scrollRightIcn;
    int hiddenIndex = 0;
    int lastWidth = 0;
    int lastHeight = 0;
    int tabFacing = 0;
    bool opened = false;
    bool pressTaken = false;
};
