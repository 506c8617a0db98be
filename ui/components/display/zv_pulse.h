#pragma once

#include <QEasingCurve>
#include <QElapsedTimer>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class QWindow;

/**
 * The clock of an endless decoration (a live dot's ripple, a breathing glow): its value runs over `period` ms from 0
 * to 1 (mirrored: to 1 and back to 0) through `easing`, again and again, stepped rather than changed at every frame,
 * so that a slow pulse asks for few frames. Without a `resolution` it steps every `interval` ms; with one, a step comes
 * only once the value has moved by `resolution` since the one shown (never sooner than `interval` after the last), and
 * at each turn of the cycle (its start, and its top when mirrored), so that the steps follow the visible change: few
 * where the easing is slow. It ticks only while `running` and shown: it and its ancestors visible, in a window that is
 * shown and not minimised; a step while an ancestor is faded out changes nothing. Stopped, it holds the value of the
 * cycle's start and asks for no frame. Placed inside the item it animates.
 */
class ZvPulse : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(int period READ period WRITE setPeriod NOTIFY periodChanged)
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    /** The least change of the value worth a step (0: a step every `interval`). */
    Q_PROPERTY(qreal resolution READ resolution WRITE setResolution NOTIFY resolutionChanged)
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY mirroredChanged)
    Q_PROPERTY(QEasingCurve easing READ easing WRITE setEasing NOTIFY easingChanged)
    /** Whether the clock ticks: running, and shown. */
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(qreal value READ value NOTIFY valueChanged)

public:
    explicit ZvPulse(QQuickItem* parent = nullptr);

    [[nodiscard]] bool running() const { return m_running; }
    void setRunning(bool running);
    [[nodiscard]] int period() const { return m_period; }
    void setPeriod(int period);
    [[nodiscard]] int interval() const { return m_interval; }
    void setInterval(int interval);
    [[nodiscard]] qreal resolution() const { return m_resolution; }
    void setResolution(qreal resolution);
    [[nodiscard]] bool mirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);
    [[nodiscard]] QEasingCurve easing() const { return m_easing; }
    void setEasing(const QEasingCurve& easing);
    [[nodiscard]] bool active() const { return m_active; }
    [[nodiscard]] qreal value() const { return m_value; }

    /** The value `elapsedMs` into the pulse: the position in its cycle (up, or up and down when mirrored), eased. */
    [[nodiscard]] static qreal valueAt(qint64 elapsedMs, int period, bool mirrored, const QEasingCurve& easing);
    /** When the step after the one at `elapsedMs`, which showed `shown`, comes: `interval` ms later without a
     *  `resolution`; with one, the first ms from `interval` later at which the value has moved by `resolution` from
     *  `shown`, or the next turn of the cycle if that comes first (and differs from `shown`). */
    [[nodiscard]] static qint64 nextStepAt(
        qint64 elapsedMs, qreal shown, int period, bool mirrored, const QEasingCurve& easing, int interval, qreal resolution);

Q_SIGNALS:
    void runningChanged();
    void periodChanged();
    void intervalChanged();
    void resolutionChanged();
    void mirroredChanged();
    void easingChanged();
    void activeChanged();
    void valueChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void componentComplete() override;

private:
    [[nodiscard]] bool shown() const;
    [[nodiscard]] bool fadedOut() const;
    void follow(QWindow* window);
    void sync();
    void step();
    void schedule(qint64 from);
    void setValue(qreal value);

    QTimer m_timer;
    QElapsedTimer m_clock;
    QPointer<QWindow> m_window;
    QMetaObject::Connection m_windowVisibility;
    QEasingCurve m_easing;
    int m_period = 1400;
    int m_interval = 50;
    qreal m_resolution = 0;
    qreal m_value = 0;
    qint64 m_nextStep = 0;
    bool m_running = true;
    bool m_active = false;
    bool m_mirrored = false;
};
