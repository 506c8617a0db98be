#include "zv_frame_upkeep.h"

#include <QEvent>
#include <QInputDevice>
#include <QPointingDevice>
#include <QQuickWindow>
#include <private/qquickpointerhandler_p_p.h>
// Qt's private animation headers spell the signal keyword, which this project leaves undefined.
#define emit
#include <private/qabstractanimationjob_p.h>
#undef emit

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

ZvFrameUpkeep::ZvFrameUpkeep(QQuickItem* parent)
    : QQuickItem(parent)
{
    // The thread's animation timer, whose queued calls this item watches while it lives.
    QQmlAnimationTimer::instance(true)->installEventFilter(this);
}

qsizetype ZvFrameUpkeep::heldHoverTargets()
{
    qsizetype held = 0;
    forEachTargetList([&](const QVector<QObject*>& targets) { held += targets.size(); });
    return held;
}

void ZvFrameUpkeep::trimHoverTargets()
{
    forEachTargetList([](QVector<QObject*>& targets) { targets.clear(); });
}

bool ZvFrameUpkeep::animationTimerIdle()
{
    QQmlAnimationTimer* timer = QQmlAnimationTimer::instance(false);
    return timer && timer->isRegistered && timer->runningAnimationCount() == 0;
}

void ZvFrameUpkeep::stopIdleAnimationTimer()
{
    // The timer's own stop leaves it running when an animation waits to start.
    if (animationTimerIdle())
        QQmlAnimationTimer::instance(false)->stopTimer();
}

void ZvFrameUpkeep::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemSceneChange) {
        disconnect(m_frames);
        // Emitted on the GUI thread once a frame, outside any event delivery.
        if (data.window) {
            m_frames = connect(
                data.window, &QQuickWindow::afterAnimating, this,
                [] {
                    trimHoverTargets();
                    stopIdleAnimationTimer();
                },
                Qt::DirectConnection);
        }
    }
    QQuickItem::itemChange(change, data);
}

bool ZvFrameUpkeep::eventFilter(QObject* watched, QEvent* event)
{
    // A queued start or stop of the animation timer about to run: checked once it has, by a call queued after it (the
    // event queue runs in order, so a check already queued when another of the timer's calls runs comes after that one).
    if (event->type() == QEvent::MetaCall && !m_timerCheckQueued) {
        m_timerCheckQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_timerCheckQueued = false;
                stopIdleAnimationTimer();
            },
            Qt::QueuedConnection);
    }
    return QQuickItem::eventFilter(watched, event);
}
