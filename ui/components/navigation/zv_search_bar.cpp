/*
 * Delays a search text until typing pauses, and picks the bar's colours. The running timer is
 * itself the pending state, so each start from rest, stop or timeout is paired with
 * pendingChanged.
 */
#include "zv_search_bar.h"

#include "zv_theme.h"

#include <algorithm>

ZvSearchDebounce::ZvSearchDebounce(QObject* parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(m_delay);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // A single-shot timer is already inactive when it fires, so listeners read pending as
        // false before settled arrives.
        Q_EMIT pendingChanged();
        Q_EMIT settled(m_text);
    });
}

void ZvSearchDebounce::setDelay(int delay)
{
    delay = std::max(0, delay);
    if (delay == m_delay)
        return;
    m_delay = delay;
    m_timer.setInterval(delay);
    Q_EMIT delayChanged();
}

void ZvSearchDebounce::push(const QString& text)
{
    // Read before start(), which makes the timer active; a burst of pushes thus signals pending
    // only once.
    const bool was = m_timer.isActive();
    m_text = text;
    m_timer.start();
    if (!was)
        Q_EMIT pendingChanged();
}

void ZvSearchDebounce::cancel()
{
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    Q_EMIT pendingChanged();
}

ZvSearchBarLook ZvSearchBarStyle::look(bool focused, bool flat, bool isDark)
{
    const ZvTheme* t = ZvTheme::instance();
    ZvSearchBarLook look;
    look.border = focused ? t->inputFocus() : t->border();
    look.borderWidth = focused ? 1.5 : 1;
    if (!flat || focused)
        look.fill = t->surface();
    else
        look.fill = isDark ? t->surfaceAlt() : QColor::fromRgba(0xFFF3F4F6);
    look.shadow = !isDark && !flat;
    return look;
}

#include "moc_zv_search_bar.cpp"
