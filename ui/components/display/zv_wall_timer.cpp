/*
 * Hands QML a precise single-shot QTimer; start() reads the interval, so one set during a wait
 * counts only from the next start().
 */
#include "zv_wall_timer.h"

#include <algorithm>

ZvWallTimer::ZvWallTimer(QObject* parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ZvWallTimer::triggered);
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
    m_timer.start(std::max(0, m_interval));
}

void ZvWallTimer::stop()
{
    m_timer.stop();
}
