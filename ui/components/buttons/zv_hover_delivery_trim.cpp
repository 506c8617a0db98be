#include "zv_hover_delivery_trim.h"

#include <QInputDevice>
#include <QPointingDevice>
#include <QQuickWindow>
#include <private/qquickpointerhandler_p_p.h>

namespace {

/** Calls f with the list of the handlers the last event reached, for every pointing device. */
template <typename F> void forEachTargetList(F f)
{
    for (const QInputDevice* device : QInputDevice::devices()) {
        if (qobject_cast<const QPointingDevice*>(device))
            f(QQuickPointerHandlerPrivate::deviceDeliveryTargets(device));
    }
}

} // namespace

ZvHoverDeliveryTrim::ZvHoverDeliveryTrim(QQuickItem* parent)
    : QQuickItem(parent)
{
}

qsizetype ZvHoverDeliveryTrim::heldTargets()
{
    qsizetype held = 0;
    forEachTargetList([&](const QVector<QObject*>& targets) { held += targets.size(); });
    return held;
}

void ZvHoverDeliveryTrim::trim()
{
    forEachTargetList([](QVector<QObject*>& targets) { targets.clear(); });
}

void ZvHoverDeliveryTrim::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemSceneChange) {
        disconnect(m_frames);
        // Emitted on the GUI thread once a frame, outside any event delivery.
        if (data.window)
            m_frames = connect(data.window, &QQuickWindow::afterAnimating, this, &ZvHoverDeliveryTrim::trim, Qt::DirectConnection);
    }
    QQuickItem::itemChange(change, data);
}
