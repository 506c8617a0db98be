/*
 * Sets the culled flag on the host's children by comparing their rectangles with the part of the
 * host that the window shows. update() works everything out afresh; signals from the items above,
 * the window and the watched children lead to it. Construction connects nothing: the owner's
 * track() makes the links above the host and a first pass.
 */
#include "zv_view_culling.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <private/qquickitem_p.h>

ZvViewCulling::ZvViewCulling(QQuickItem* host, std::function<bool(const QQuickItem*)> takes, qreal margin)
    : QObject(host)
    , m_host(host)
    , m_takes(std::move(takes))
    , m_margin(margin)
{
}

ZvViewCulling::~ZvViewCulling()
{
    release();
}

void ZvViewCulling::release()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_tracked))
        disconnect(connection);
    m_tracked.clear();
}

void ZvViewCulling::watch(QQuickItem* child)
{
    for (auto changed : { &QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged, &QQuickItem::heightChanged })
        connect(child, changed, this, &ZvViewCulling::update, Qt::UniqueConnection);
}

void ZvViewCulling::forget(QQuickItem* child)
{
    disconnect(child, nullptr, this, nullptr);
    // Cleared here because update() visits only the host's current children and would not reach
    // one that has left.
    QQuickItemPrivate::get(child)->setCulled(false);
}

void ZvViewCulling::track()
{
    // Old links go first: track() runs again when an item above changes parent, and the former
    // chain would stay connected.
    release();
    for (QQuickItem* item = m_host->parentItem(); item; item = item->parentItem()) {
        for (auto changed : { &QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged, &QQuickItem::heightChanged })
            m_tracked.append(connect(item, changed, this, &ZvViewCulling::update));
        m_tracked.append(connect(item, &QQuickItem::clipChanged, this, &ZvViewCulling::update));
        m_tracked.append(connect(item, &QQuickItem::parentChanged, this, &ZvViewCulling::track));
    }
    if (QQuickWindow* shown = m_host->window()) {
        m_tracked.append(connect(shown, &QWindow::widthChanged, this, &ZvViewCulling::update));
        m_tracked.append(connect(shown, &QWindow::heightChanged, this, &ZvViewCulling::update));
    }
    update();
}

QRectF ZvViewCulling::shownArea() const
{
    QQuickWindow* shown = m_host->window();
    if (!shown)
        return {};
    QRectF area = m_host->mapRectFromScene(QRectF(0, 0, shown->width(), shown->height()));
    for (QQuickItem* item = m_host->parentItem(); item; item = item->parentItem()) {
        if (item->clip())
            area &= m_host->mapRectFromItem(item, item->clipRect());
    }
    return area;
}

bool ZvViewCulling::isCulled(const QQuickItem* child)
{
    return QQuickItemPrivate::get(child)->culled;
}

bool ZvViewCulling::culledOutOfView(const QQuickItem* item)
{
    const QQuickItem* parent = item ? item->parentItem() : nullptr;
    // The constructor makes the host the QObject parent, which is why this search finds the
    // culling.
    return parent && QQuickItemPrivate::get(item)->culled && parent->findChild<ZvViewCulling*>(QString(), Qt::FindDirectChildrenOnly);
}

void ZvViewCulling::update()
{
    // Outside a window there is no view to compare with, so accepted children have the flag
    // cleared.
    const bool inWindow = m_host->window() != nullptr;
    const QRectF area = shownArea().adjusted(-m_margin, -m_margin, m_margin, m_margin);
    const QList<QQuickItem*> children = m_host->childItems();
    for (QQuickItem* child : children) {
        if (!m_takes(child))
            continue;
        // With a margin of 100 and 500 to 1100 in view, the area spans 400 to 1200: a child from
        // 350 to 390 is culled, one from 380 to 420 is drawn.
        const QRectF bounds(child->position(), child->size());
        QQuickItemPrivate::get(child)->setCulled(inWindow && !area.intersects(bounds));
    }
}

#include "moc_zv_view_culling.cpp"
