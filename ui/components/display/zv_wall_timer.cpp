#include "zv_wall_timer.h"

#include <algorithm>

ZvWallTimer::ZvWallTimer(QObject* parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        Q_EMIT runningChanged();
        Q_EMIT triggered();
    });
}

void ZvWallTimer::setInterval(int interval)
{
    if (interval == m_interval)
        return;
    m_interval = interval;
    Q_EMIT intervalChanged();
}

void ZvWallTimer::start()
{
    const bool was = m_timer.isActive();
    m_timer.start(std::max(0, m_interval));
    if (!was)
        Q_EMIT runningChanged();
}

void ZvWallTimer::stop()
{
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    Q_EMIT runningChanged();
}
