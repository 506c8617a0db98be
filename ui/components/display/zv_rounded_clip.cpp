#include "zv_rounded_clip.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <private/qquickclipnode_p.h>
#include <private/qquickitem_p.h>

#include <algorithm>

ZvRoundedClip::ZvRoundedClip(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Drawn nothing of its own; its content pass is where the clip made for its children is given its corners.
    setFlag(ItemHasContents);
    setClip(true);
    // The clip is made again when it is turned off and on.
    connect(this, &QQuickItem::clipChanged, this, &QQuickItem::update);
}

void ZvRoundedClip::setRadius(qreal radius)
{
    radius = std::max(0.0, radius);
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    Q_EMIT radiusChanged();
    update();
}

void ZvRoundedClip::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The radius is bounded by the shorter side.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode* ZvRoundedClip::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    delete old;
    // The scene graph has made the clip node before it asks for the content; the renderer keeps its radius when the
    // item moves or changes size and redraws its outline then.
    QQuickDefaultClipNode* clipNode = QQuickItemPrivate::get(this)->clipNode();
    const QQuickWindow* win = window();
    const bool software = win && win->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    const qreal wanted = software ? 0 : std::min(m_radius, std::min(width(), height()) / 2);
    if (clipNode && !qFuzzyCompare(clipNode->radius() + 1, wanted + 1)) {
        clipNode->setRadius(wanted);
        clipNode->update();
    }
    return nullptr;
}

#include "moc_zv_rounded_clip.cpp"
