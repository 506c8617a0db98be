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
 * to 1 (mirrored: to 1 and back to 0) through `easing`, again and again, stepped every `interval` ms rather than at
 * every frame, so that a slow pulse asks for few frames. It ticks only while `running` and shown: it and its ancestors
 * visible, in a window that is shown and not minimised; a step while an ancestor is faded out changes nothing. Stopped,
 * it holds the value of the cycle's start and asks for no frame. Placed inside the item it animates.
 */
class ZvPulse : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(int period READ period WRITE setPeriod NOTIFY periodChanged)
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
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
    [[nodiscard]] int interval() const { return m_timer.interval(); }
    void setInterval(int interval);
    [[nodiscard]] bool mirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored);
    [[nodiscard]] QEasingCurve easing() const { return m_easing; }
    void setEasing(const QEasingCurve& easing);
    [[nodiscard]] bool active() const { return m_timer.isActive(); }
    [[nodiscard]] qreal value() const { return m_value; }

    /** The value `elapsedMs` into the pulse: the position in its cycle (up, or up and down when mirrored), eased. */
    [[nodiscard]] static qreal valueAt(qint64 elapsedMs, int period, bool mirrored, const QEasingCurve& easing);

Q_SIGNALS:
    void runningChanged();
    void periodChanged();
    void intervalChanged();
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
    void setValue(qreal value);

    QTimer m_timer;
    QElapsedTimer m_clock;
    QPointer<QWindow> m_window;
    QMetaObject::Connection m_windowVisibility;
    QEasingCurve m_easing;
    int m_period = 1400;
    qreal m_value = 0;
    bool m_running = true;
    bool m_mirrored = false;
};
