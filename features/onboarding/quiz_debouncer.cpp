/*
 * Holds one action beside a single-shot timer: each call replaces the action and restarts the
 * wait, and the timeout runs it.
 */
#include "quiz_debouncer.h"

Debouncer::Debouncer(std::chrono::milliseconds delay, QObject* parent)
    : QObject(parent)
    , m_delay(delay)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(m_delay);
    connect(&m_timer, &QTimer::timeout, this, [this]() {
        // Taken out first: the action may call this debouncer again.
        std::function<void()> action = std::move(m_action);
        // Emptied explicitly, since a moved-from std::function is left in an unspecified state.
        m_action = nullptr;
        if (action)
            action();
    });
}

void Debouncer::call(std::function<void()> action)
{
    m_action = std::move(action);
    m_timer.start();
}

void Debouncer::cancel()
{
    m_timer.stop();
    m_action = nullptr;
}

#include "moc_quiz_debouncer.cpp"
