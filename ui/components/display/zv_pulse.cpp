#include "zv_pulse.h"

#include <QWindow>

#include <algorithm>
#include <cmath>

ZvPulse::ZvPulse(QQuickItem* parent)
    : QQuickItem(parent)
{
    m_timer.setInterval(50);
    connect(&m_timer, &QTimer::timeout, this, &ZvPulse::step);
}

qreal ZvPulse::valueAt(qint64 elapsedMs, int period, bool mirrored, const QEasingCurve& easing)
{
    if (period <= 0)
        return easing.valueForProgress(0);
    const qreal position = qreal(elapsedMs % period) / period;
    const qreal progress = mirrored ? (position < 0.5 ? 2 * position : 2 - 2 * position) : position;
    return easing.valueForProgress(progress);
}

void ZvPulse::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    Q_EMIT runningChanged();
    sync();
}

void ZvPulse::setPeriod(int period)
{
    if (period == m_period)
        return;
    m_period = period;
    Q_EMIT periodChanged();
}

void ZvPulse::setInterval(int interval)
{
    interval = std::max(1, interval);
    if (interval == m_timer.interval())
        return;
    m_timer.setInterval(interval);
    Q_EMIT intervalChanged();
}

void ZvPulse::setMirrored(bool mirrored)
{
    if (mirrored == m_mirrored)
        return;
    m_mirrored = mirrored;
    Q_EMIT mirroredChanged();
    if (!active())
        setValue(valueAt(0, m_period, m_mirrored, m_easing));
}

void ZvPulse::setEasing(const QEasingCurve& easing)
{
    if (easing == m_easing)
        return;
    m_easing = easing;
    Q_EMIT easingChanged();
    if (!active())
        setValue(valueAt(0, m_period, m_mirrored, m_easing));
}

void ZvPulse::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange) {
        follow(data.window);
        sync();
    } else if (change == ItemVisibleHasChanged) {
        sync();
    }
}

void ZvPulse::componentComplete()
{
    QQuickItem::componentComplete();
    setValue(valueAt(0, m_period, m_mirrored, m_easing));
    sync();
}

bool ZvPulse::shown() const
{
    // isVisible() is the effective visibility: false as soon as an ancestor is hidden.
    return isVisible() && m_window && m_window->isVisible() && m_window->visibility() != QWindow::Minimized;
}

bool ZvPulse::fadedOut() const
{
    for (const QQuickItem* at = this; at; at = at->parentItem()) {
        if (at->opacity() <= 0)
            return true;
    }
    return false;
}

void ZvPulse::follow(QWindow* window)
{
    if (window == m_window)
        return;
    disconnect(m_windowVisibility);
    m_window = window;
    if (window)
        m_windowVisibility = connect(window, &QWindow::visibilityChanged, this, &ZvPulse::sync);
}

void ZvPulse::sync()
{
    if (!isComponentComplete())
        return;
    const bool run = m_running && shown();
    if (run == active())
        return;
    if (run) {
        m_clock.start();
        m_timer.start();
    } else {
        m_timer.stop();
        setValue(valueAt(0, m_period, m_mirrored, m_easing));
    }
    Q_EMIT activeChanged();
}

void ZvPulse::step()
{
    if (fadedOut())
        return;
    setValue(valueAt(m_clock.elapsed(), m_period, m_mirrored, m_easing));
}

void ZvPulse::setValue(qreal value)
{
    if (value == m_value)
        return;
    m_value = value;
    Q_EMIT valueChanged();
}

#include "moc_zv_pulse.cpp"
