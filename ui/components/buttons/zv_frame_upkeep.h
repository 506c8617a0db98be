#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/**
 * Mends, once a frame, two faults of Qt Quick 6.4 that a window meets while it draws. Placed anywhere in a window, the
 * item runs both after the window's animations have run, outside any event delivery.
 *
 * The hover delivery's list of targets: every pointer handler that takes a pointer event adds itself to a list of the
 * handlers the event reached, one per device, and the delivery of a real pointer event starts by emptying it; the hover
 * that the window sends once a frame while the scene changes under a resting pointer does not. So each such frame added
 * every HoverHandler under the pointer once more, for good: with the pointer resting over a page while it animates, 60
 * entries a second for each handler under it (about 28 kB a minute each), and the delivery to passive grabbers searches
 * the whole list. What the list holds between two deliveries is not read: it is emptied.
 *
 * The QML animation timer left running with nothing to run: it stops itself once its last animation has gone, but an
 * animation started and stopped again while that stop waits in the event queue leaves the timer registered with none,
 * and the window then draws a frame after every frame, for good, where nothing moves. The timer is stopped once a frame
 * finds it running nothing, and once the event loop has run the timer's own queued start or stop, the calls that leave
 * it so: no frame need come for that (the basic render loop draws none while nothing moves, and the timer, running,
 * still wakes the thread at every tick). It starts again with the next animation.
 */
class ZvFrameUpkeep : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ZvFrameUpkeep(QQuickItem* parent = nullptr);

    /** How many handlers the hover delivery's list holds now, over every pointing device (tests). */
    [[nodiscard]] static qsizetype heldHoverTargets();
    /** Empties the hover delivery's list of every pointing device. */
    static void trimHoverTargets();
    /** Whether this thread's QML animation timer keeps the window's animation clock going while it runs nothing. */
    [[nodiscard]] static bool animationTimerIdle();
    /** Stops this thread's QML animation timer when it runs nothing and no animation waits to start. */
    static void stopIdleAnimationTimer();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMetaObject::Connection m_frames;
    bool m_timerCheckQueued = false;
};
