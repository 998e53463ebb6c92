#include "tabstrip/CustomTabPanelTabs.h"

#include "platform/Clock.h"
#include "platform/SystemVersion.h"
#include "platform/ToolWindowActivation.h"
#include "support/bibliotheque_v2.h"
#include "tabstrip/CustomTab.h"
#include "tabstrip/CustomTabGlobals.h"
#include "tabstrip/LittleMiscButton.h"
#include "tabstrip/TabPictures.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {
const QColor bandEdge(0xAA, 0xAA, 0xAA);
// The more-tabs button: its left edge this far from the strip's right edge, this far from the
// strip's edges across it.
constexpr int moreTabsInset = 17;
constexpr int moreTabsMargin = 2;
// Systems before this version do not compose windows themselves: paint through a buffer.
constexpr int bufferedBelowVersion = 0x1000;
constexpr int slideFrames = 7;
} // namespace

CustomTabPanelTabs::CustomTabPanelTabs(QWidget* parent) : QWidget(parent)
{
    // Close boxes light up under the pointer without a button held.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

CustomTabPanelTabs::~CustomTabPanelTabs() = default;

// --- Opening ---

void CustomTabPanelTabs::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!opened) {
        open();
    }
}

void CustomTabPanelTabs::open()
{
    opened = true;
    if (const std::optional<int> version = SystemVersion::macStyle()) {
        mDoubleBuffer = *version < bufferedBelowVersion;
    }
    if (mDoubleBuffer) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    fitSize();
    using namespace TabPictures;
    scrollRightIcn = std::make_unique<LittleMiscButton>(moreTabsData(), moreTabsMask(),
                                                        moreTabsMaskOver(), moreTabsMaskClicked());
    lastWidth = width();
    lastHeight = height();
    // Tabs appended before the strip was first shown were laid out for a size it did not
    // have yet.
    if (!tabs.empty()) {
        sizeChanged();
    }
    emit Open();
}

// --- Geometry helpers ---

bool CustomTabPanelTabs::isHorizontal() const
{
    return tabFacing == facingNorth || tabFacing == facingSouth;
}

int CustomTabPanelTabs::lengthOf(const CustomTab& tab) const
{
    return isHorizontal() ? tab.width() : tab.height();
}

int CustomTabPanelTabs::positionOf(const CustomTab& tab) const
{
    return isHorizontal() ? tab.x() : tab.y();
}

void CustomTabPanelTabs::setPositionOf(CustomTab& tab, int position)
{
    if (isHorizontal()) {
        tab.setX(position);
    } else {
        tab.setY(position);
    }
}

void CustomTabPanelTabs::setLengthOf(CustomTab& tab, int length)
{
    if (isHorizontal()) {
        tab.setWidth(length);
    } else {
        tab.setHeight(length);
    }
}

int CustomTabPanelTabs::roomForTabs() const
{
    if (isHorizontal()) {
        return width() - moreTabsInset;
    }
    return height() - moreTabsMargin -
           TabPictures::heightOf(&TabPictures::moreTabsData, "CustomTabPanelTabs.roomForTabs");
}

int CustomTabPanelTabs::overlap() const
{
    return TabPictures::widthOf(&TabPictures::rightTabOutline, "CustomTabPanelTabs.overlap");
}

const CustomTab* CustomTabPanelTabs::tabAt(int position) const
{
    if (position < 0 || position >= tabCount()) {
        return nullptr;
    }
    return tabs[position].get();
}

CustomTab* CustomTabPanelTabs::changeableTab(int position)
{
    return const_cast<CustomTab*>(std::as_const(*this).tabAt(position));
}

// --- Facing and thickness ---

void CustomTabPanelTabs::setFacing(int facing)
{
    if (!isValidFacing(facing)) {
        bibliotheque_v2::msgdebug(
            QStringLiteral("Orientation refusée en CustomTabPanelTabs.Facing : %1").arg(facing));
        return;
    }
    if (facing != tabFacing) {
        tabFacing = facing;
        fitSize();
    }
}

void CustomTabPanelTabs::fitSize()
{
    const char* place = "CustomTabPanelTabs.fitSize";
    const PictureRef body = TabPictures::need(&TabPictures::tabBackground, place);
    const PictureRef band = TabPictures::need(&TabPictures::tabSeparator, place);
    if (!body || !band) {
        return;
    }
    const int thickness = body->height() + band->height();
    if (isHorizontal()) {
        resize(width(), thickness);
    } else {
        resize(thickness, height());
    }
}

// --- Tab list ---

int CustomTabPanelTabs::tabCount() const
{
    return static_cast<int>(tabs.size());
}

void CustomTabPanelTabs::clear()
{
    tabs.clear();
    drawOrder.clear();
    rowOrder.clear();
    currentActionTab = nullptr;
    // The next tab is laid out from the strip's start at its natural length.
    nextLoc = 0;
    hiddenIndex = 0;
    shownCount = 0;
    Repaint();
}

void CustomTabPanelTabs::appendTab(const QString& caption)
{
    appendTab(caption, PictureRef(), false);
}

void CustomTabPanelTabs::appendTab(const QString& caption, PictureRef icon)
{
    appendTab(caption, std::move(icon), false);
}

void CustomTabPanelTabs::appendTab(const QString& caption, bool closeBox)
{
    appendTab(caption, PictureRef(), closeBox);
}

void CustomTabPanelTabs::appendTab(const QString& caption, PictureRef icon, bool closeBox)
{
    appendTab(std::make_unique<CustomTab>(caption, std::move(icon), closeBox, tabFacing,
                                          std::max(roomForTabs(), 1)));
}

void CustomTabPanelTabs::appendTab(std::unique_ptr<CustomTab> tab)
{
    const char* place = "CustomTabPanelTabs.appendTab";
    switch (tabFacing) {
    case facingNorth:
        tab->setX(nextLoc);
        tab->setY(0);
        break;
    case facingSouth:
        tab->setX(nextLoc);
        tab->setY(TabPictures::heightOf(&TabPictures::tabSeparatorS, place));
        break;
    case facingEast:
        tab->setX(TabPictures::widthOf(&TabPictures::tabSeparatorE, place));
        tab->setY(nextLoc);
        break;
    default:
        tab->setX(0);
        tab->setY(nextLoc);
        break;
    }
    CustomTab* added = tab.get();
    tabs.push_back(std::move(tab));
    drawOrder.push_back(added);
    rowOrder.push_back(added);
    added->setIndex(tabCount() - 1);
    sizeChanged();
    Repaint();
    if (panel) {
        panel->addWidget(new QWidget(panel));
        emit PanelPageAdded(panel, value());
    }
    if (!tabs.empty()) {
        doTabChange(value());
    }
}

void CustomTabPanelTabs::removeTab(int index)
{
    bool refuse = false;
    emit CancelRemoveTab(index, &refuse);
    if (refuse || index < 0 || index >= tabCount()) {
        return;
    }
    std::unique_ptr<CustomTab> removed = std::move(tabs[index]);
    tabs.erase(tabs.begin() + index);
    drawOrder.erase(std::find(drawOrder.begin(), drawOrder.end(), removed.get()));
    const auto place = std::find(rowOrder.begin(), rowOrder.end(), removed.get());
    const int slot = static_cast<int>(place - rowOrder.begin());
    rowOrder.erase(place);
    if (currentActionTab == removed.get()) {
        currentActionTab = nullptr;
    }
    removed.reset();

    // The tabs after it along the strip slide to where it began: the end of the tab before
    // it, less the overlap.
    int target = 0;
    if (slot > 0) {
        const CustomTab& before = *rowOrder[slot - 1];
        target = positionOf(before) + lengthOf(before) - overlap();
    }
    animateTabs(slot, target);
    doTabRemove(index);
}

void CustomTabPanelTabs::doTabRemove(int index)
{
    if (panel) {
        if (QWidget* page = panel->widget(index)) {
            panel->removeWidget(page);
            page->deleteLater();
        }
    }
    sizeChanged();
    if (panel) {
        panel->setCurrentIndex(value());
    }
    emit TabRemoved(index);
}

QString CustomTabPanelTabs::caption(int index) const
{
    const CustomTab* tab = tabAt(index);
    return tab ? tab->caption() : QString();
}

void CustomTabPanelTabs::setCaption(int index, const QString& text)
{
    if (CustomTab* tab = changeableTab(index)) {
        tab->setCaption(text);
        sizeChanged();
        Repaint();
    }
}

bool CustomTabPanelTabs::closeBox(int index) const
{
    const CustomTab* tab = tabAt(index);
    return tab && tab->closeBox();
}

void CustomTabPanelTabs::setCloseBox(int index, bool flag)
{
    if (CustomTab* tab = changeableTab(index)) {
        tab->setCloseBox(flag);
        sizeChanged();
        Repaint();
    }
}

PictureRef CustomTabPanelTabs::icon(int index) const
{
    const CustomTab* tab = tabAt(index);
    return tab ? tab->icon() : PictureRef();
}

void CustomTabPanelTabs::setIcon(int index, PictureRef picture)
{
    if (CustomTab* tab = changeableTab(index)) {
        tab->setIcon(std::move(picture));
        sizeChanged();
        Repaint();
    }
}

bool CustomTabPanelTabs::enabled(int index) const
{
    const CustomTab* tab = tabAt(index);
    return tab && tab->enabled();
}

void CustomTabPanelTabs::setEnabled(int index, bool flag)
{
    if (CustomTab* tab = changeableTab(index)) {
        tab->setEnabled(flag);
        Repaint();
    }
}

void CustomTabPanelTabs::attachPanel(QStackedWidget* newPanel)
{
    if (newPanel) {
        panel = newPanel;
    }
}

void CustomTabPanelTabs::detachPanel()
{
    panel = nullptr;
}

// --- Selection ---

int CustomTabPanelTabs::value() const
{
    return drawOrder.empty() ? -1 : drawOrder.back()->index();
}

void CustomTabPanelTabs::setValue(int v)
{
    const int last = tabCount() - 1;
    const int current = value();
    int target = 0;
    bool changes = false;
    if (v >= 0 && v <= last && v != current) {
        target = v;
        changes = true;
    } else if (v > last) {
        // Past the end wraps to the first tab; compared before the wrap, so it raises
        // TabChanged again even when the first tab is already in front.
        target = 0;
        changes = v != current;
    } else if (v < 0) {
        target = last;
        changes = v != current;
    }
    if (!changes) {
        return;
    }
    if (enabled(target)) {
        moveTabToFront(target);
        // The new front tab may have been out of view.
        fixLocations();
        doTabChange(target);
    }
    Repaint();
}

void CustomTabPanelTabs::moveTabToFront(int index)
{
    CustomTab* tab = changeableTab(index);
    if (!tab) {
        return;
    }
    drawOrder.erase(std::find(drawOrder.begin(), drawOrder.end(), tab));
    drawOrder.push_back(tab);
}

void CustomTabPanelTabs::doTabChange(int index)
{
    if (panel) {
        panel->setCurrentIndex(index);
    }
    emit TabChanged(index);
}

// --- Layout ---

void CustomTabPanelTabs::fixLocations()
{
    rowOrder.clear();
    for (int i = 0; i < tabCount(); ++i) {
        tabs[i]->setIndex(i);
        rowOrder.push_back(tabs[i].get());
    }
    placeAlongRow();
    bringFrontIntoView();
}

void CustomTabPanelTabs::placeAlongRow()
{
    nextLoc = 0;
    const int shared = overlap();
    for (CustomTab* tab : rowOrder) {
        setPositionOf(*tab, nextLoc);
        nextLoc += lengthOf(*tab) - shared;
    }
}

void CustomTabPanelTabs::bringFrontIntoView()
{
    // Before the strip is first shown its size means nothing yet.
    if (!opened || drawOrder.empty()) {
        return;
    }
    CustomTab* front = drawOrder.back();
    if (tabFits(*front)) {
        return;
    }
    // The front tab takes the place of the last tab before it where it fits; the tabs from
    // there on follow it, out of view. Tabs are never longer than the room, so it fits at
    // the start at least.
    const int room = roomForTabs();
    int slot = 0;
    for (int i = front->index() - 1; i > 0; --i) {
        if (positionOf(*tabs[i]) + lengthOf(*front) <= room) {
            slot = i;
            break;
        }
    }
    rowOrder.erase(std::find(rowOrder.begin(), rowOrder.end(), front));
    rowOrder.insert(rowOrder.begin() + slot, front);
    placeAlongRow();
}

void CustomTabPanelTabs::sizeChanged()
{
    // No tab is longer than the room; one that had to be shortened grows back when the room
    // does.
    const int room = roomForTabs();
    bool reshaped = false;
    for (const std::unique_ptr<CustomTab>& tab : tabs) {
        const int before = lengthOf(*tab);
        tab->setLongest(std::max(room, 1));
        reshaped = reshaped || lengthOf(*tab) != before;
    }
    if (reshaped) {
        placeAlongRow();
    }
    // Only the tabs that fitted at the last painting share the room: a tab that did not fit
    // stays hidden until the strip grows or other tabs go.
    const int counted = std::min(shownCount, static_cast<int>(rowOrder.size()));
    if (counted <= 0) {
        fixLocations();
        return;
    }
    const CustomTab& lastTab = *rowOrder[counted - 1];
    const int freeRoom = room - (positionOf(lastTab) + lengthOf(lastTab)) - overlap();
    const int step = static_cast<int>(std::lround(static_cast<double>(freeRoom) / tabCount()));
    if (step != 0) {
        for (int i = 0; i < counted; ++i) {
            CustomTab& tab = *rowOrder[i];
            setLengthOf(tab, lengthOf(tab) + step);
        }
    }
    fixLocations();
}

bool CustomTabPanelTabs::tabFits(const CustomTab& tab) const
{
    return positionOf(tab) + lengthOf(tab) <= roomForTabs();
}

// --- Painting ---

void CustomTabPanelTabs::Repaint()
{
    repaint();
}

void CustomTabPanelTabs::paintEvent(QPaintEvent*)
{
    CheckBackBuffer();
    QPainter g(this);
    if (mDoubleBuffer && mBackBuffer) {
        {
            QPainter buffer(&mBackBuffer->image());
            buffer.fillRect(rect(), palette().window());
            buffer.setPen(Qt::black);
            Repaint(buffer);
        }
        g.drawImage(rect(), mBackBuffer->image());
    } else {
        Repaint(g);
    }
}

void CustomTabPanelTabs::CheckBackBuffer()
{
    // A change of the strip's size is laid out at its next painting.
    if (mDoubleBuffer) {
        if (!mBackBuffer || mBackBuffer->size() != size()) {
            mBackBuffer = std::make_unique<Picture>(width(), height());
            sizeChanged();
        }
    } else if (width() != lastWidth || height() != lastHeight) {
        lastWidth = width();
        lastHeight = height();
        sizeChanged();
    }
}

void CustomTabPanelTabs::Repaint(QPainter& g)
{
    const int areaWidth = g.device()->width();
    const int areaHeight = g.device()->height();
    g.setPen(bandEdge);
    drawBand(g, areaWidth, areaHeight);
    if (tabs.empty()) {
        return;
    }

    // The tabs in the order of their last selection, the front tab last and over the others;
    // a tab that does not fit is hidden, and the first of them is remembered for the layout.
    // Close boxes light up under the pointer, and go out when their tab moves away or hides.
    hiddenIndex = tabCount();
    shownCount = 0;
    for (CustomTab* tab : drawOrder) {
        const bool fits = tabFits(*tab);
        tab->setVisible(fits);
        if (fits) {
            ++shownCount;
        } else if (tab->index() < hiddenIndex) {
            hiddenIndex = tab->index();
        }
        if (!pressTaken) {
            tab->mouseMove(pointer.x(), pointer.y());
        }
        tab->paint(g, tab == drawOrder.back());
    }
    drawMoreTabsButton(g, areaWidth, areaHeight);

    if (!ToolWindowActivation::isActive(this) || !isEnabled()) {
        Picture veil(width(), height());
        veil.mask().fill(QColor(0x88, 0x88, 0x88));
        veil.draw(g, 0, 0);
    }
}

void CustomTabPanelTabs::drawBand(QPainter& g, int areaWidth, int areaHeight)
{
    using namespace TabPictures;
    const char* place = "CustomTabPanelTabs.Repaint";
    const int w = width();
    const int h = height();
    PictureRef band;
    switch (tabFacing) {
    case facingNorth:
        if ((band = need(&tabSeparator, place))) {
            const int sh = band->height();
            band->draw(g, QRect(0, areaHeight - sh, w, sh), QRect(QPoint(0, 0), band->size()));
            g.drawLine(0, areaHeight, 0, areaHeight - sh);
            g.drawLine(w - 1, areaHeight, w - 1, areaHeight - sh);
        }
        break;
    case facingSouth:
        if ((band = need(&tabSeparatorS, place))) {
            const int sh = band->height();
            band->draw(g, QRect(0, 0, w, sh), QRect(QPoint(0, 0), band->size()));
            g.drawLine(0, 0, 0, sh - 1);
            g.drawLine(w - 1, 0, w - 1, sh - 1);
        }
        break;
    case facingEast:
        if ((band = need(&tabSeparatorE, place))) {
            const int sw = band->width();
            band->draw(g, QRect(0, 0, sw, h), QRect(QPoint(0, 0), band->size()));
            g.drawLine(0, 0, sw - 1, 0);
            g.drawLine(0, h - 1, sw - 1, h - 1);
        }
        break;
    case facingWest:
        if ((band = need(&tabSeparatorW, place))) {
            const int sw = band->width();
            band->draw(g, QRect(areaWidth - sw, 0, sw, h), QRect(QPoint(0, 0), band->size()));
            g.drawLine(areaWidth, 0, areaWidth - sw, 0);
            g.drawLine(areaWidth, h - 1, areaWidth - sw, h - 1);
        }
        break;
    default:
        break;
    }
}

void CustomTabPanelTabs::drawMoreTabsButton(QPainter& g, int areaWidth, int areaHeight)
{
    if (!scrollRightIcn) {
        return;
    }
    LittleMiscButton& button = *scrollRightIcn;
    int left = areaWidth - moreTabsInset;
    int top = areaHeight - button.height() - moreTabsMargin;
    if (tabFacing == facingNorth) {
        top = moreTabsMargin;
    } else if (tabFacing == facingWest) {
        left -= TabPictures::widthOf(&TabPictures::tabSeparatorW, "CustomTabPanelTabs.Repaint") + 1;
    }
    button.setX(left);
    button.setY(top);
    button.setVisible(true);
    button.paint(g, 0, 0);
}

void CustomTabPanelTabs::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The veil follows the window's activation and the strip's enabled state.
    if (event->type() == QEvent::ActivationChange || event->type() == QEvent::EnabledChange) {
        update();
    }
}

// --- Mouse ---

void CustomTabPanelTabs::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // The strip consumes the press either way; only a taken press is followed by drags and
    // a release.
    const QPoint point = event->position().toPoint();
    pointer = point;
    pressTaken = mouseDown(point.x(), point.y());
}

void CustomTabPanelTabs::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    pointer = point;
    if (event->buttons() & Qt::LeftButton) {
        if (pressTaken) {
            mouseDrag(point.x(), point.y());
        }
    } else {
        mouseMove(point.x(), point.y());
    }
}

void CustomTabPanelTabs::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressTaken) {
        return;
    }
    pressTaken = false;
    const QPoint point = event->position().toPoint();
    pointer = point;
    mouseUp(point.x(), point.y());
}

void CustomTabPanelTabs::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    pointer = QPoint(-1, -1);
    mouseExit();
}

bool CustomTabPanelTabs::mouseDown(int x, int y)
{
    if (!isEnabled()) {
        return false;
    }
    currentActionTab = nullptr;
    // The more-tabs button comes first, even over a tab; an empty strip does not draw it, so
    // it ignores presses there.
    if (scrollRightIcn && !tabs.empty() && scrollRightIcn->mouseDown(x, y)) {
        Repaint();
        doCustomTabVelmora();
        releaseMoreTabsButton();
        return true;
    }
    // Then the tabs, from the front one backwards: of overlapping tabs the one drawn later
    // takes the press.
    for (auto tab = drawOrder.rbegin(); tab != drawOrder.rend(); ++tab) {
        if ((*tab)->mouseDown(x, y)) {
            currentActionTab = *tab;
            break;
        }
    }
    if (!currentActionTab) {
        return false;
    }
    Repaint();
    return true;
}

void CustomTabPanelTabs::releaseMoreTabsButton()
{
    // The owner's menu may have taken the release: the button must not stay drawn pressed.
    if (scrollRightIcn && scrollRightIcn->isPressed()) {
        const QPoint pointer = mapFromGlobal(QCursor::pos());
        scrollRightIcn->mouseUp(pointer.x(), pointer.y());
        Repaint();
    }
}

void CustomTabPanelTabs::mouseDrag(int x, int y)
{
    if (currentActionTab && currentActionTab->mouseDrag(x, y)) {
        Repaint();
    }
}

void CustomTabPanelTabs::mouseUp(int x, int y)
{
    if (!currentActionTab) {
        if (scrollRightIcn) {
            scrollRightIcn->mouseUp(x, y);
        }
        Repaint();
        return;
    }
    // The tab stays set until the next press, unless it goes away.
    CustomTab& tab = *currentActionTab;
    const bool onCloseBox = tab.isClosing();
    const bool completed = tab.mouseUp(x, y);
    if (completed && onCloseBox) {
        removeTab(tab.index());
    } else if (completed) {
        setValue(tab.index());
    }
    Repaint();
}

void CustomTabPanelTabs::mouseMove(int x, int y)
{
    bool changed = false;
    for (const std::unique_ptr<CustomTab>& tab : tabs) {
        changed = tab->mouseMove(x, y) || changed;
    }
    if (!changed && scrollRightIcn) {
        changed = scrollRightIcn->mouseMove(x, y);
    }
    if (changed) {
        Repaint();
    }
}

void CustomTabPanelTabs::mouseExit()
{
    // Nothing stays lit once the pointer has left the strip: the more-tabs button and the
    // close boxes alike.
    bool changed = false;
    for (const std::unique_ptr<CustomTab>& tab : tabs) {
        changed = tab->mouseMove(-1, -1) || changed;
    }
    if (scrollRightIcn) {
        changed = scrollRightIcn->mouseMove(-1, -1) || changed;
    }
    if (changed) {
        Repaint();
    }
}

QPoint CustomTabPanelTabs::menuPoint() const
{
    return mapToGlobal(QPoint(width(), scrollRightIcn ? scrollRightIcn->y() : 0));
}

void CustomTabPanelTabs::doCustomTabVelmora()
{
    const QPoint point = menuPoint();
    emit MenuCustomTabVelmora(point.x(), point.y());
}

std::unique_ptr<QMenu> CustomTabPanelTabs::missingTabsMenu() const
{
    auto menu = std::make_unique<QMenu>();
    const int front = value();
    for (int index = std::max(hiddenIndex, 0); index < tabCount(); ++index) {
        QAction* item = menu->addAction(caption(index));
        item->setData(index);
        item->setCheckable(true);
        item->setChecked(index == front);
    }
    return menu;
}

void CustomTabPanelTabs::doContextualMissingTabs()
{
    const std::unique_ptr<QMenu> menu = missingTabsMenu();
    if (menu->isEmpty()) {
        return;
    }
    if (const QAction* chosen = menu->exec(menuPoint())) {
        setValue(chosen->data().toInt());
    }
}

// --- Removal animation ---

void CustomTabPanelTabs::animateTabs(int first, int target)
{
    const int count = static_cast<int>(rowOrder.size());
    if (first >= count) {
        Repaint();
        return;
    }
    // Seven equal steps, the first at once and each of the others one tick later; the
    // remainder of the distance (under seven pixels) is settled by the layout that follows.
    const int step =
        static_cast<int>((positionOf(*rowOrder[first]) - target) / double(slideFrames));
    qint64 lastTick = 0;
    for (int frame = 0; frame < slideFrames; ++frame) {
        for (int i = first; i < count; ++i) {
            setPositionOf(*rowOrder[i], positionOf(*rowOrder[i]) - step);
        }
        while (Clock::ticks() < lastTick + 1) {
            Clock::sleepMilliseconds(1);
        }
        lastTick = Clock::ticks();
        Repaint();
    }
}
