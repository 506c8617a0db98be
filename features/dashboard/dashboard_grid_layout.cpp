/*
 * Places the dashboard's child tiles and lets their cards be built in small batches between
 * frames. Changes to the controller, gap, column mode, width, children or tile heights call
 * polish(); updatePolish then cuts the visible entries into rows, gets the places from
 * DashboardGridMath and applies them. Building is a separate cycle: reveal() lets tiles in until
 * its time is spent, waitForFrame() pauses it, and frameSynced() or the m_noFrame timer resumes it
 * through stopWaiting(). The two frame counters are written by direct connections that may run on
 * the render thread, which is why they are atomic.
 */
#include "dashboard_grid_layout.h"

#include <QMetaProperty>
#include <QQmlProperty>
#include <QQuickWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

DashboardGridLayout::DashboardGridLayout(QQuickItem* parent)
    : QQuickItem(parent)
    , m_culling(new ZvViewCulling(
          this, [](const QQuickItem* child) { return !tileIdOf(child).isEmpty(); }, kCullMargin))
{
    setFlag(ItemHasContents, false);
    m_noFrame.setSingleShot(true);
    m_noFrame.setInterval(kNoFrameMs);
    connect(&m_noFrame, &QTimer::timeout, this, &DashboardGridLayout::stopWaiting);
}

void DashboardGridLayout::componentComplete()
{
    QQuickItem::componentComplete();
    // The first cards come right after the grid itself: the frame that shows it is not held up by them.
    m_waitingForFrame = true;
    // The flag is set by hand above because stopWaiting does nothing unless a wait is on. While it
    // is set, waitForFrame returns early too, so the first reveal comes from this queued call or
    // an earlier frame notice.
    QMetaObject::invokeMethod(this, &DashboardGridLayout::stopWaiting, Qt::QueuedConnection);
}

void DashboardGridLayout::frameSynced()
{
    // With frame 5 taken in and its notice still queued, a wait that starts now stores 5; the late
    // notice finds 5 and is ignored, and frame 6 ends the wait.
    if (m_framesSynced.loadAcquire() == m_framesAtWait)
        return;
    stopWaiting();
}

void DashboardGridLayout::stopWaiting()
{
    if (!m_waitingForFrame)
        return;
    // Cleared before reveal(), which may have to wait again: waitForFrame returns at once while
    // the flag is set, and the remaining tiles would get no new wait.
    m_waitingForFrame = false;
    m_noFrame.stop();
    reveal();
}

bool DashboardGridLayout::frameInFlight() const
{
    return m_framesSwapped.loadAcquire() < m_framesSynced.loadAcquire();
}

void DashboardGridLayout::waitForFrame()
{
    if (m_waitingForFrame)
        return;
    m_waitingForFrame = true;
    m_framesAtWait = m_framesSynced.loadAcquire();
    // Single shot and restarted with each wait; without it a window that renders nothing would
    // leave the remaining cards unbuilt.
    m_noFrame.start();
    if (window())
        window()->update();
}

void DashboardGridLayout::reveal()
{
    if (!isComponentComplete())
        return;
    // Before the layout is read nothing is visible yet: the next frame looks again.
    if (!m_controller || !m_controller->isLoaded()) {
        waitForFrame();
        return;
    }
    QElapsedTimer spent;
    spent.start();
    qint64 slowest = 0;
    const QStringList ids = m_controller->visibleIds();
    for (const QString& id : ids) {
        if (m_revealedIds.contains(id))
            continue;
        const qint64 elapsed = spent.elapsed();
        // Checked before a card, never during one, so a batch can overrun. With cards of 6 ms and
        // no frame in flight, cards start at 0 and 6 ms and the check at 12 stops the batch. With
        // a frame in flight they also start at 12, 18 and 24 (24 + 6 is not above 30), and the
        // check at 30 stops it.
        if (elapsed >= kFrameBudgetMs && (!frameInFlight() || elapsed + slowest > kDrawingBudgetMs)) {
            waitForFrame();
            return;
        }
        // Announced one tile at a time, so that whatever the handlers build directly in response
        // counts in the elapsed time read below and in the next check.
        m_revealedIds.append(id);
        Q_EMIT revealedIdsChanged();
        slowest = std::max(slowest, spent.elapsed() - elapsed);
    }
}

void DashboardGridLayout::setController(DashboardLayoutController* controller)
{
    if (m_controller == controller)
        return;
    // Without this the previous controller would keep asking for passes after it was replaced.
    disconnect(m_controllerConnection);
    m_controller = controller;
    if (m_controller) {
        m_controllerConnection = connect(m_controller, &DashboardLayoutController::changed, this, [this] {
            polish();
            // A tile shown since the last frame builds its card after the next one.
            const QStringList ids = m_controller->visibleIds();
            // Ids are never taken out of m_revealedIds, so a tile hidden and shown again needs no
            // new wait.
            if (std::any_of(ids.cbegin(), ids.cend(), [this](const QString& id) { return !m_revealedIds.contains(id); }))
                waitForFrame();
        });
    }
    Q_EMIT controllerChanged();
    polish();
}

void DashboardGridLayout::setGap(qreal gap)
{
    if (qFuzzyCompare(m_gap, gap))
        return;
    m_gap = gap;
    Q_EMIT gapChanged();
    polish();
}

void DashboardGridLayout::setMultiColumn(bool on)
{
    if (m_multiColumn == on)
        return;
    m_multiColumn = on;
    Q_EMIT multiColumnChanged();
    polish();
}

void DashboardGridLayout::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemSceneChange) {
        // The connections belong to the window the item is leaving; left in place, its frames
        // would still be counted after a move to another window.
        disconnect(m_frameConnection);
        disconnect(m_frameCountConnection);
        disconnect(m_swapConnection);
        // Counted where the scene graph takes the frame in and where it swaps it (the frame is in flight between the
        // two, which come at once with a render loop on this thread); queued: the next cards are built on this thread
        // once it is let go, while a threaded render loop draws the frame that shows the last ones.
        if (value.window) {
            // Connected before the queued notice below, so the count already includes the frame
            // when frameSynced reads it.
            m_frameCountConnection = connect(
                value.window, &QQuickWindow::afterSynchronizing, this, [this] { m_framesSynced.fetchAndAddRelease(1); }, Qt::DirectConnection);
            // Copies the count instead of adding one: should a frame be taken in but never
            // swapped, the next swap brings both counters level again.
            m_swapConnection = connect(
                value.window, &QQuickWindow::frameSwapped, this, [this] { m_framesSwapped.storeRelease(m_framesSynced.loadAcquire()); }, Qt::DirectConnection);
            m_frameConnection = connect(value.window, &QQuickWindow::afterSynchronizing, this, &DashboardGridLayout::frameSynced, Qt::QueuedConnection);
        }
    }
    if (change == ItemSceneChange || change == ItemParentHasChanged)
        m_culling->track();
    if (change == ItemChildAddedChange && value.item) {
        watch(value.item);
        m_culling->watch(value.item);
        polish();
    } else if (change == ItemChildRemovedChange) {
        if (value.item)
            m_culling->forget(value.item);
        polish();
    }
    QQuickItem::itemChange(change, value);
}

void DashboardGridLayout::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Only the width feeds the layout. The height is its result, through setImplicitHeight, so
    // reacting to it would ask for a needless pass.
    if (!qFuzzyCompare(newGeometry.width(), oldGeometry.width()))
        polish();
}

void DashboardGridLayout::watch(QQuickItem* child)
{
    // A tile's height or id moving asks for one more pass before the next frame; several in one frame make one pass.
    for (const char* name : { "naturalHeight", "tileId" }) {
        // The properties are looked up by name because tiles may be of any QML type;
        // connectNotifySignal takes a slot, hence schedulePolish around polish().
        const QQmlProperty property(child, QString::fromLatin1(name));
        if (property.isValid() && property.hasNotifySignal())
            property.connectNotifySignal(this, SLOT(schedulePolish()));
    }
    // Matches the fallback in neededHeight: the implicit height matters only for a child without
    // naturalHeight.
    if (!QQmlProperty(child, u"naturalHeight"_s).isValid())
        connect(child, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
}

QString DashboardGridLayout::tileIdOf(const QQuickItem* child)
{
    // A child without the property gives an invalid variant and so an empty string, which marks it
    // as not being a tile.
    return child->property("tileId").toString();
}

qreal DashboardGridLayout::neededHeight(const QQuickItem* child)
{
    const QVariant natural = child->property("naturalHeight");
    // Tests whether the property exists, not its value: a naturalHeight of 0 is used as 0.
    return natural.isValid() ? natural.toReal() : child->implicitHeight();
}

void DashboardGridLayout::updatePolish()
{
    QHash<QString, QQuickItem*> tiles;
    const QList<QQuickItem*> children = childItems();
    for (QQuickItem* child : children) {
        // If two children carry the same id, the later one's height counts and both are put in the
        // same place.
        const QString id = tileIdOf(child);
        if (!id.isEmpty())
            tiles.insert(id, child);
    }

    QList<DashboardGridRow> rows;
    if (m_controller) {
        for (const QList<DashboardLayoutEntry>& entries : DashboardGridMath::rows(m_controller->visible())) {
            DashboardGridRow row;
            row.fillHeight = DashboardGridMath::sharesHeight(entries);
            for (const DashboardLayoutEntry& entry : entries) {
                // A visible entry without a child yet keeps its columns at height 0, so its
                // neighbours do not shift sideways when the child appears.
                QQuickItem* item = tiles.value(entry.id);
                row.tiles.append({ entry.id, entry.span, item ? neededHeight(item) : 0 });
            }
            rows.append(row);
        }
    }
    const DashboardGridPlacement placement = DashboardGridMath::place(rows, width(), m_gap, m_multiColumn);

    m_places.clear();
    for (const DashboardGridPlace& place : placement.places)
        m_places.insert(place.id, place);
    for (QQuickItem* child : children) {
        const QString id = tileIdOf(child);
        const auto found = m_places.constFind(id);
        if (id.isEmpty() || found == m_places.constEnd()) {
            // Children without an id are left as they are; only tiles without a place are hidden.
            // With no controller there are no rows, so every tile is hidden.
            if (!id.isEmpty())
                child->setVisible(false);
            continue;
        }
        const DashboardGridPlace& place = *found;
        child->setPosition({ place.x, place.y });
        // A new width may change the height a tile needs, as when text wraps; the signals
        // connected in watch() then ask for another pass.
        child->setWidth(place.width);
        const bool fill = place.height >= 0;
        // The reset matters for a tile that leaves a shared-height row: the height set earlier
        // would otherwise stay and override its implicit height.
        if (fill)
            child->setHeight(place.height);
        else
            child->resetHeight();
        // Written only where it is declared, since setProperty would otherwise add a dynamic
        // property to the child.
        if (child->property("fillHeight").isValid())
            child->setProperty("fillHeight", fill);
        child->setVisible(true);
    }
    setImplicitHeight(placement.height);
    m_culling->update();
    ++m_passes;
    Q_EMIT laidOut();
}

#include "moc_dashboard_grid_layout.cpp"
