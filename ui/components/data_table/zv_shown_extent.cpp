/*
 * Finds the vertical slice of an item that is in view, scrolls a flickable within its bounds, and
 * calls back when that slice may have moved. The extent is computed afresh on each request by
 * walking up the parents; ZvAncestorWatch walks the same chain to connect its signals, so its
 * callback is the moment to ask again. Flickables are recognised by class name and handled through
 * named properties.
 */
#include "zv_shown_extent.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtNumeric>

#include <algorithm>
#include <limits>

namespace {

qreal finiteRealProperty(const QObject* object, const char* name)
{
    const qreal value = object->property(name).toReal();
    return qIsFinite(value) ? value : 0;
}

} // namespace

bool zvIsFlickable(const QQuickItem* item)
{
    return item->inherits("QQuickFlickable");
}

bool zvScrollFlickable(QQuickItem* flickable, qreal dy)
{
    const qreal origin = finiteRealProperty(flickable, "originY");
    // Content 500 high in a view of 200 from origin 0 gives 300. Content shorter than the view
    // gives the origin, which keeps the bounds in order for std::clamp.
    const qreal last = std::max(origin, origin + finiteRealProperty(flickable, "contentHeight") - flickable->height());
    const qreal now = finiteRealProperty(flickable, "contentY");
    const qreal next = std::clamp(now + dy, origin, last);
    // At the end of the content next equals now, so the caller learns that nothing moved.
    if (std::abs(next - now) < 0.5)
        return false;
    flickable->setProperty("contentY", next);
    return true;
}

ZvShownExtent ZvShownExtent::of(const QQuickItem* item)
{
    // Stays unbounded when nothing clips the item and it has no window.
    qreal top = -std::numeric_limits<qreal>::infinity();
    qreal bottom = std::numeric_limits<qreal>::infinity();
    for (const QQuickItem* box = item->parentItem(); box; box = box->parentItem()) {
        if (!box->clip() && !zvIsFlickable(box))
            continue;
        const qreal boxTop = item->mapFromItem(box, QPointF(0, 0)).y();
        top = std::max(top, boxTop);
        bottom = std::min(bottom, boxTop + box->height());
    }
    if (const QQuickWindow* w = item->window()) {
        const qreal windowTop = item->mapFromScene(QPointF(0, 0)).y();
        top = std::max(top, windowTop);
        bottom = std::min(bottom, windowTop + w->height());
    }
    return { top, bottom };
}

void ZvAncestorWatch::clear()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        QObject::disconnect(connection);
    m_connections.clear();
}

void ZvAncestorWatch::watch(QQuickItem* item)
{
    clear();
    // Null leaves nothing watched and makes no callback.
    if (!item)
        return;
    for (QQuickItem* ancestor = item->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        m_connections.append(connect(ancestor, &QQuickItem::yChanged, this, &ZvAncestorWatch::moved));
        m_connections.append(connect(ancestor, &QQuickItem::heightChanged, this, &ZvAncestorWatch::moved));
        // A new parent up the chain: watch the new chain once the change is done.
        m_connections.append(connect(
            ancestor, &QQuickItem::parentChanged, this, [this, item] { watch(item); }, Qt::QueuedConnection));
        if (zvIsFlickable(ancestor))
            m_connections.append(connect(ancestor, SIGNAL(contentYChanged()), this, SLOT(moved())));
    }
    if (QQuickWindow* w = item->window())
        m_connections.append(connect(w, &QWindow::heightChanged, this, &ZvAncestorWatch::moved));
    m_moved();
}
