/*
 * Runs a one-shot timer from start() to open(), each guarded by its own flag, so readyChanged is
 * emitted at most once.
 */
#include "splash_gate.h"

SplashGate::SplashGate(QObject* parent, std::chrono::milliseconds delay)
    : QObject(parent)
    , m_delay(delay)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &SplashGate::open);
}

void SplashGate::start()
{
    if (m_started)
        return;
    m_started = true;
    m_timer.start(m_delay);
}

void SplashGate::open()
{
    if (m_ready)
        return;
    m_ready = true;
    Q_EMIT readyChanged();
}

#include "moc_splash_gate.cpp"
