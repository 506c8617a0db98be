/*
 * Drives a repeating value with a single-shot timer that is set again after each step, instead of
 * an animation that runs at every frame. Any change of running or of visibility ends in sync(),
 * which starts the clock or stops it and restores the value of the cycle's start. While active,
 * step() shows the value for the elapsed time and schedule() asks nextStepAt() when the next one
 * is due. Times are milliseconds since the clock was last started.
 */
#include "zv_pulse.h"

#include <QQuickWindow>
#include <QWindow>

#include <algorithm>
#include <cmath>

ZvPulse::ZvPulse(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Each step sets the time of the next; a precise timer keeps the steps on the times they were meant for.
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ZvPulse::step);
}

qreal ZvPulse::valueAt(qint64 elapsedMs, int period, bool mirrored, const QEasingCurve& easing)
{
    // Keeps the modulo and the division below from dividing by zero.
    if (period <= 0)
        return easing.valueForProgress(0);
    const qreal position = qreal(elapsedMs % period) / period;
    // With a period of 1400, 1750 ms is position 0.25: progress 0.25, or 0.5 when mirrored. At
    // 1050 ms, position 0.75 gives 0.5 again on the way down.
    const qreal progress = mirrored ? (position < 0.5 ? 2 * position : 2 - 2 * position) : position;
    return easing.valueForProgress(progress);
}

qint64 ZvPulse::nextStepAt(qint64 elapsedMs, qreal shown, int period, bool mirrored, const QEasingCurve& easing, int interval, qreal resolution)
{
    const qint64 earliest = elapsedMs + std::max(1, interval);
    if (resolution <= 0 || period <= 0)
        return earliest;
    // The turns of the cycle: its start, and its top when mirrored.
    const qint64 span = mirrored ? std::max(1, period / 2) : period;
    // Strictly after the given time: with a span of 700, both 0 and 699 give 700, and 700 gives
    // 1400.
    const auto turnAfter = [span](qint64 at) { return (at / span + 1) * span; };
    // A turn inside the minimum wait cannot have its own step, so the first moment allowed stands
    // in for it.
    if (turnAfter(elapsedMs) <= earliest)
        return earliest;
    // One cycle at most: an easing that never moves as far steps once a cycle.
    for (qint64 at = earliest; at < elapsedMs + period; ++at) {
        const qreal value = valueAt(at, period, mirrored, easing);
        // With a linear easing, period 1400 and resolution 0.25, a pulse showing 0 at 0 ms steps
        // next at 350 ms. A turn counts even for a smaller change, but not when the value is
        // already the one shown.
        if (std::abs(value - shown) >= resolution || (at % span == 0 && value != shown))
            return at;
    }
    return elapsedMs + period;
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
    // The step already on the timer keeps its time; the new period counts from that step on.
    if (period == m_period)
        return;
    m_period = period;
    Q_EMIT periodChanged();
}

void ZvPulse::setInterval(int interval)
{
    interval = std::max(1, interval);
    if (interval == m_interval)
        return;
    m_interval = interval;
    Q_EMIT intervalChanged();
}

void ZvPulse::setResolution(qreal resolution)
{
    resolution = std::max<qreal>(0, resolution);
    // One is added to both sides because qFuzzyCompare cannot compare usefully against 0, the
    // default here.
    if (qFuzzyCompare(resolution + 1, m_resolution + 1))
        return;
    m_resolution = resolution;
    Q_EMIT resolutionChanged();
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
    // Properties are still being set until then; componentComplete() calls again.
    if (!isComponentComplete())
        return;
    const bool run = m_running && shown();
    if (run == m_active)
        return;
    // Set before the value changes below, so that a handler leading back here finds the new state
    // and returns.
    m_active = run;
    if (run) {
        m_clock.start();
        schedule(0);
    } else {
        m_timer.stop();
        setValue(valueAt(0, m_period, m_mirrored, m_easing));
    }
    Q_EMIT activeChanged();
}

void ZvPulse::step()
{
    // A timer that fires a little early still shows the value of the step it was set for.
    const qint64 at = std::max(m_clock.elapsed(), m_nextStep);
    // While faded out the timer goes on but the value is held, so the pulse picks up at the right
    // place in its cycle.
    if (!fadedOut())
        setValue(valueAt(at, m_period, m_mirrored, m_easing));
    // What the new value changed may have stopped the pulse.
    if (m_active)
        schedule(at);
}

void ZvPulse::schedule(qint64 from)
{
    m_nextStep = nextStepAt(from, m_value, m_period, m_mirrored, m_easing, m_interval, m_resolution);
    // Time already spent since the step is taken off: a step due at 150 with the clock at 103
    // waits 47 ms, so delays do not add up.
    m_timer.start(int(std::max<qint64>(0, m_nextStep - m_clock.elapsed())));
}

void ZvPulse::setValue(qreal value)
{
    if (value == m_value)
        return;
    m_value = value;
    Q_EMIT valueChanged();
}

#include "moc_zv_pulse.cpp"
