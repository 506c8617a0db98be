/*
 * Works out the bank cards' colours, share figures and grid, and drives their drifting light. The
 * style functions keep no state. The clock computes its value from the phase and the time since
 * the start instead of adding up steps, so late timer ticks cause no drift. It stays still until
 * QML has set its properties.
 */
#include "ui/components/cards/zv_bank_card.h"

#include <QEasingCurve>

#include <cmath>

QColor ZvBankCardStyle::accent(bool highlighted, const QColor& colour)
{
    return highlighted ? QColor::fromRgba(0xFF4F46E5) : colour;
}

QColor ZvBankCardStyle::balanceColor(double balance)
{
    return balance < 0 ? QColor::fromRgba(0xFFFECACA) : QColor(Qt::white);
}

// NaN and both infinities give 0, so an infinite share does not become 100.
double ZvBankCardStyle::clampShare(double share)
{
    return std::isfinite(share) ? std::clamp(share, 0.0, 100.0) : 0.0;
}

int ZvBankCardStyle::roundShare(double share)
{
    return int(std::round(share));
}

int ZvBankCardStyle::perRow(qreal width)
{
    return width >= 710 ? 4 : 2;
}

int ZvBankCardStyle::rowCount(int cards, qreal width)
{
    const int n = perRow(width);
    // Integer division rounded up: 5 cards at 4 per row give (5 + 3) / 4 = 2 rows.
    return cards <= 0 ? 0 : (cards + n - 1) / n;
}

ZvDriftClock::ZvDriftClock(QObject* parent)
    : QObject(parent)
{
    // The value follows valueAt() over the time run since the start.
    m_timer.setInterval(stepMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        const qreal next = valueAt(m_phase, m_clock.elapsed());
        if (next != m_value) {
            m_value = next;
            Q_EMIT valueChanged();
        }
    });
}

qreal ZvDriftClock::valueAt(qreal phase, qint64 elapsedMs)
{
    const qreal start = std::clamp(std::isfinite(phase) ? phase : 0.0, 0.0, 1.0);
    // Position on the triangle 0 → 1 → 0 of period two sweeps, starting at the phase going up.
    const qreal period = 2.0;
    // From phase 0.5, 9000 ms give 0.5 + 1 = 1.5, which folds to 0.5 on the way down.
    qreal position = std::fmod(start + qreal(elapsedMs) / duration(), period);
    if (position < 0)
        position += period;
    return position <= 1.0 ? position : period - position;
}

qreal ZvDriftClock::eased() const
{
    return QEasingCurve(QEasingCurve::InOutCubic).valueForProgress(m_value);
}

void ZvDriftClock::setPhase(qreal phase)
{
    if (phase == m_phase)
        return;
    m_phase = phase;
    Q_EMIT phaseChanged();
    // While the timer runs, its next tick picks up the new phase together with the time already
    // elapsed.
    if (!m_timer.isActive()) {
        m_value = valueAt(m_phase, 0);
        Q_EMIT valueChanged();
    }
}

void ZvDriftClock::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    Q_EMIT runningChanged();
    apply();
}

void ZvDriftClock::componentComplete()
{
    m_complete = true;
    m_value = valueAt(m_phase, 0);
    Q_EMIT valueChanged();
    apply();
}

void ZvDriftClock::apply()
{
    // QML sets properties before completion; starting here then could run from a phase not yet
    // assigned.
    if (!m_complete)
        return;
    if (m_running && !m_timer.isActive()) {
        // The elapsed time restarts too, so a resumed clock sets out from the phase again, not
        // from where it stopped.
        m_clock.start();
        m_timer.start();
    } else if (!m_running) {
        m_timer.stop();
    }
}

#include "moc_zv_bank_card.cpp"
