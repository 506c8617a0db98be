/*
 * Resolves hover colours for an item by walking up its parents to the nearest ZvIconButtonStyle.
 * The attached object caches that style and rebuilds its connections in track() whenever a link of
 * the parent chain changes. The colour getters read through the cached style, so a new colour
 * needs only the changed signal, not another walk.
 */
#include "zv_icon_button_style.h"

// An attachee that is not an item leaves m_item null: track() then watches nothing, and the
// colours stay invalid.
ZvIconButtonStyleAttached::ZvIconButtonStyleAttached(QObject* attachee)
    : QObject(attachee)
    , m_item(qobject_cast<QQuickItem*>(attachee))
{
    track();
}

ZvIconButtonStyle* ZvIconButtonStyleAttached::nearest() const
{
    // A style in the middle of its destruction is no style any more.
    return qobject_cast<ZvIconButtonStyle*>(m_nearest.data());
}

QColor ZvIconButtonStyleAttached::hoverBackground() const
{
    const ZvIconButtonStyle* style = nearest();
    return style ? style->hoverBackground() : QColor();
}

QColor ZvIconButtonStyleAttached::hoverIconColor() const
{
    const ZvIconButtonStyle* style = nearest();
    return style ? style->hoverIconColor() : QColor();
}

void ZvIconButtonStyleAttached::track()
{
    // The old chain's connections go first; otherwise each re-parenting would add duplicates and
    // leave former ancestors watched.
    for (const QMetaObject::Connection& watch : std::as_const(m_watches))
        disconnect(watch);
    m_watches.clear();
    // Any re-parenting along the chain may bring another style nearer.
    for (QQuickItem* item = m_item; item; item = item->parentItem())
        m_watches.append(connect(item, &QQuickItem::parentChanged, this, &ZvIconButtonStyleAttached::track));
    ZvIconButtonStyle* nearest = ZvIconButtonStyle::maybeOf(m_item);
    if (nearest)
        m_watches.append(connect(nearest, &ZvIconButtonStyle::colorsChanged, this, &ZvIconButtonStyleAttached::changed));
    // A move that keeps the same nearest style alters no colour, so nothing is signalled.
    if (nearest == m_nearest.data())
        return;
    m_nearest = nearest;
    Q_EMIT changed();
}

ZvIconButtonStyle::ZvIconButtonStyle(QQuickItem* parent)
    : QQuickItem(parent)
{
}

void ZvIconButtonStyle::setHoverBackground(const QColor& color)
{
    if (m_hoverBackground == color)
        return;
    m_hoverBackground = color;
    Q_EMIT colorsChanged();
}

void ZvIconButtonStyle::setHoverIconColor(const QColor& color)
{
    if (m_hoverIconColor == color)
        return;
    m_hoverIconColor = color;
    Q_EMIT colorsChanged();
}

ZvIconButtonStyle* ZvIconButtonStyle::maybeOf(const QQuickItem* item)
{
    // Starts at the parent, so a style never finds itself.
    for (QQuickItem* ancestor = item ? item->parentItem() : nullptr; ancestor; ancestor = ancestor->parentItem()) {
        if (auto* style = qobject_cast<ZvIconButtonStyle*>(ancestor))
            return style;
    }
    return nullptr;
}

ZvIconButtonStyleAttached* ZvIconButtonStyle::qmlAttachedProperties(QObject* object)
{
    return new ZvIconButtonStyleAttached(object);
}

#include "moc_zv_icon_button_style.cpp"
