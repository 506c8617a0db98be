#include "zv_hover_delivery_trim.h"

#include <QInputDevice>
#include <QPointingDevice>
#include <QQuickWindow>
#include <private/qquickpointerhandler_p_p.h>

ZvHoverDeliveryTrim::ZvHoverDeliveryTrim(QQuickItem* parent)
    : QQuickItem(parent)
{
}

qsizetype ZvHoverDeliveryTrim::heldTargets()
{
    qsizetype held = 0;
    for (const QInputDevice* device : QInputDevice::devices()) {
        if (qobject_cast<const QPointingDevice*>(device))
            held += QQuickPointerHandlerPrivate::deviceDeliveryTargets(device).size();
    }
    return held;
}

void ZvHoverDeliveryTrim::trim()
{
    for (const QInputDevice* device : QInputDevice::devices()) {
        if (qobject_cast<const QPointingDevice*>(device))
            QQuickPointerHandlerPrivate::deviceDeliveryTargets(device).clear();
    }
}

void ZvHoverDeliveryTrim::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemSceneChange) {
        disconnect(m_frames);
        // Emitted on the GUI thread once a frame, after the frame's hover has been delivered and outside any delivery.
        if (data.window)
            m_frames = connect(data.window, &QQuickWindow::afterAnimating, this, &ZvHoverDeliveryTrim::trim, Qt::DirectConnection);
    }
    QQuickItem::itemChange(change, data);
}
