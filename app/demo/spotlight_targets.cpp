/*
 * Keeps a table from target id to registered items and answers from it where a tour target is on
 * screen. ZvDemoTarget wrappers enter and leave the table as their id changes or they are
 * destroyed. Lookups go from the newest registration back to the first that is laid out, and the
 * waits poll that lookup until a rectangle appears or time runs out. Scrolling starts from the
 * same lookup and moves the flickables around the item.
 */
#include "app/demo/spotlight_targets.h"

#include <QDeadlineTimer>
#include <QEasingCurve>
#include <QPropertyAnimation>
#include <qcorotimer.h>

#include <algorithm>

namespace spotlighttargets {

constexpr int scrollDurationMs = 250;

bool isFlickable(const QQuickItem* item)
{
    // Tested by class name because Qt keeps QQuickFlickable's header private; derived views such
    // as ListView match too.
    return item->inherits("QQuickFlickable");
}

/** The content offset along one axis that centres [start, start + size) in a view of `view` pixels. */
qreal centredOffset(qreal start, qreal size, qreal view, qreal origin, qreal content)
{
    const qreal wanted = start + size / 2 - view / 2;
    // With a view of 400 and content of 1000 from origin 0, the last offset is 600: an item of 100
    // at 700 is centred at 550, one at 900 wants 750 and gets 600. Content shorter than the view
    // gives last = origin, which keeps the clamp's bounds in order.
    const qreal last = origin + std::max<qreal>(0, content - view);
    return std::clamp(wanted, origin, last);
}

// Null when the offset is within half a pixel of the goal. The animation is a child of the
// flickable, so it goes when the flickable does.
QPropertyAnimation* scrollAnimation(QQuickItem* flickable, const char* property, qreal to)
{
    const qreal from = flickable->property(property).toReal();
    if (qAbs(from - to) < 0.5)
        return nullptr;
    auto* animation = new QPropertyAnimation(flickable, property, flickable);
    animation->setDuration(scrollDurationMs);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(from);
    animation->setEndValue(to);
    return animation;
}

}

QHash<QString, QList<QPointer<QQuickItem>>>& DemoTargetRegistry::keys()
{
    static QHash<QString, QList<QPointer<QQuickItem>>> table;
    return table;
}

void DemoTargetRegistry::registerTarget(const QString& id, QQuickItem* key)
{
    if (id.isEmpty() || !key)
        return;
    // Appending keeps registration order, which contextOf relies on when it reads from the end.
    keys()[id].append(QPointer<QQuickItem>(key));
}

void DemoTargetRegistry::unregisterTarget(const QString& id, QQuickItem* key)
{
    auto found = keys().find(id);
    if (found == keys().end())
        return;
    // Also sweeps out entries whose item has been destroyed; until then registrationCount includes
    // them.
    found->removeIf([key](const QPointer<QQuickItem>& item) { return item.isNull() || item.data() == key; });
    if (found->isEmpty())
        keys().erase(found);
}

qsizetype DemoTargetRegistry::registrationCount(const QString& id)
{
    return keys().value(id).size();
}

QQuickItem* DemoTargetRegistry::contextOf(const QString& id)
{
    const auto found = keys().constFind(id);
    if (found == keys().constEnd())
        return nullptr;
    for (auto it = found->crbegin(); it != found->crend(); ++it) {
        QQuickItem* item = it->data();
        if (item && item->window() && item->isVisible() && item->width() > 0 && item->height() > 0)
            return item;
    }
    return nullptr;
}

std::optional<QRectF> DemoTargetRegistry::rectOf(const QString& id)
{
    const QQuickItem* item = contextOf(id);
    // contextOf accepts any size above 0, so an item 1 pixel wide is found there but has no
    // rectangle here.
    if (!item || item->width() < 2 || item->height() < 2)
        return std::nullopt;
    return QRectF(item->mapToGlobal(QPointF(0, 0)), QSizeF(item->width(), item->height()));
}

std::optional<QString> DemoTargetRegistry::firstMounted(const QStringList& ids)
{
    for (const QString& id : ids) {
        if (rectOf(id))
            return id;
    }
    return std::nullopt;
}

QCoro::Task<bool> DemoTargetRegistry::waitFor(QString id, std::chrono::milliseconds timeout)
{
    return waitForAny(QStringList { id }, timeout);
}

QCoro::Task<bool> DemoTargetRegistry::waitForAny(QStringList ids, std::chrono::milliseconds timeout)
{
    if (ids.isEmpty())
        co_return false;
    const QDeadlineTimer deadline(timeout);
    while (!deadline.hasExpired()) {
        if (firstMounted(ids))
            co_return true;
        // Sleeps no longer than the time left: 30 ms remaining gives 30 ms, not a full interval.
        // The 1 ms floor keeps the loop from spinning, and the poll interval must not be below it,
        // since clamp needs ordered bounds.
        const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(deadline.remainingTimeAsDuration());
        co_await QCoro::sleepFor(std::clamp(remaining, std::chrono::milliseconds(1), s_pollInterval));
    }
    co_return false;
}

QCoro::Task<> DemoTargetRegistry::ensureVisible(QString id)
{
    QPointer<QQuickItem> item = contextOf(id);
    if (!item)
        co_return;
    QList<QPointer<QPropertyAnimation>> running;
    for (QQuickItem* parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (!spotlighttargets::isFlickable(parent))
            continue;
        auto* content = parent->property("contentItem").value<QQuickItem*>();
        if (!content)
            continue;
        // Content coordinates do not depend on the current scroll offset, so nested flickables can
        // be worked out one after another while others start moving.
        const QPointF at = item->mapToItem(content, QPointF(0, 0));
        const qreal toX = spotlighttargets::centredOffset(
            at.x(), item->width(), parent->width(), parent->property("originX").toReal(), parent->property("contentWidth").toReal());
        const qreal toY = spotlighttargets::centredOffset(
            at.y(), item->height(), parent->height(), parent->property("originY").toReal(), parent->property("contentHeight").toReal());
        for (auto* animation : { spotlighttargets::scrollAnimation(parent, "contentX", toX), spotlighttargets::scrollAnimation(parent, "contentY", toY) }) {
            if (!animation)
                continue;
            running.append(animation);
            // A finished animation deletes itself, which turns its entry in the running list null.
            animation->start(QAbstractAnimation::DeleteWhenStopped);
        }
    }
    if (running.isEmpty())
        co_return;
    // Animations follow the window's frames; when no frame came (a hidden window), land at the end.
    co_await QCoro::sleepFor(std::chrono::milliseconds(spotlighttargets::scrollDurationMs + 20));
    for (const QPointer<QPropertyAnimation>& animation : running) {
        if (animation)
            animation->setCurrentTime(animation->duration());
    }
}

ZvDemoTarget::ZvDemoTarget(QQuickItem* parent)
    : QQuickItem(parent)
{
}

ZvDemoTarget::~ZvDemoTarget()
{
    DemoTargetRegistry::unregisterTarget(m_targetId, this);
}

void ZvDemoTarget::setTargetId(const QString& id)
{
    if (id == m_targetId)
        return;
    // Must run before m_targetId is overwritten, or the entry under the old id would stay. For the
    // first id the old one is empty and nothing is found.
    DemoTargetRegistry::unregisterTarget(m_targetId, this);
    m_targetId = id;
    DemoTargetRegistry::registerTarget(m_targetId, this);
    Q_EMIT targetIdChanged();
}

void ZvDemoTarget::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange)
        followChild();
}

void ZvDemoTarget::followChild()
{
    const QList<QQuickItem*> children = childItems();
    QQuickItem* child = children.isEmpty() ? nullptr : children.first();
    if (child == m_child)
        return;
    // Without this a former child would keep triggering size updates.
    disconnect(m_widthLink);
    disconnect(m_heightLink);
    m_child = child;
    if (!child)
        return;
    const auto sync = [this] {
        if (!m_child)
            return;
        // Each axis falls back to the child's actual size when it has no implicit one: implicit
        // width 0 and width 120 give 120. Later changes of the plain width alone do not trigger
        // this.
        setImplicitSize(m_child->implicitWidth() > 0 ? m_child->implicitWidth() : m_child->width(),
            m_child->implicitHeight() > 0 ? m_child->implicitHeight() : m_child->height());
    };
    m_widthLink = connect(child, &QQuickItem::implicitWidthChanged, this, sync);
    m_heightLink = connect(child, &QQuickItem::implicitHeightChanged, this, sync);
    sync();
}

#include "moc_spotlight_targets.cpp"
