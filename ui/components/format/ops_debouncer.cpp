/*
 * Each run() is a coroutine with its own timer, and m_stamps decides which one acts: with a 500 ms
 * delay, calls for one key at 0 and 200 ms get stamps 1 and 2, the first gives up at 500 and the
 * second acts at 700.
 */
#include "ops_debouncer.h"

#include <QPointer>
#include <QTimer>
#include <qcorotimer.h>

OpsDebouncer::OpsDebouncer(std::chrono::milliseconds delay, QObject* parent)
    : QObject(parent)
    , m_delay(delay)
{
}

QCoro::Task<> OpsDebouncer::run(QString key, Action action)
{
    const quint64 stamp = ++m_lastStamp;
    m_stamps.insert(key, stamp);
    QPointer<OpsDebouncer> self(this);
    QTimer timer;
    timer.setSingleShot(true);
    // A coarse timer may end up to 5 % early: the delay is a lower bound.
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(m_delay);
    co_await timer;
    if (!self)
        co_return;
    const auto it = m_stamps.constFind(key);
    if (it == m_stamps.cend() || *it != stamp)
        co_return;
    // Forgotten before the action starts, so isPending() is already false while it runs.
    m_stamps.erase(it);
    if (action)
        co_await action();
}

#include "moc_ops_debouncer.cpp"
