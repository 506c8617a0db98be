/*
 * Three parties share the file-level state here: a 100 ms timer on the GUI thread stamps a
 * heartbeat, a second thread measures its age, and the message handler files polish loop warnings
 * under the current step. The constructor starts them and the destructor stops the thread before
 * it clears the state. In between, settle() drives frames and takes the warnings gathered so far.
 */
#include "frame_watch.h"

#include <private/qquickwindow_p.h>

#include <QMutex>
#include <QQuickWindow>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// One watch at a time: the message handler and the watchdog read these.
QMutex g_mutex;
QString g_step;
QStringList g_loopWarnings;
// Atomic because the GUI thread writes it while the watchdog reads it without the mutex.
std::atomic<qint64> g_lastBeat { 0 };
QSemaphore g_stop;
QtMessageHandler g_previous = nullptr;

// Steady time, so a change of the wall clock neither hides a freeze nor fakes one.
qint64 nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

FrameWatch::FrameWatch(QQuickWindow& window, int stuckSeconds)
    : m_window(window)
    , m_beat(std::make_unique<QTimer>())
{
    // Stamped before the watchdog starts: measured from the initial 0, the deadline could already
    // have passed.
    g_lastBeat = nowMs();
    // The GUI thread's heartbeat: a timer only runs while the event loop is served.
    m_beat->setInterval(100);
    QObject::connect(m_beat.get(), &QTimer::timeout, [] { g_lastBeat = nowMs(); });
    m_beat->start();
    m_previous = qInstallMessageHandler(&FrameWatch::handler);
    g_previous = m_previous;
    const qint64 limit = qint64(stuckSeconds) * 1000;
    m_watchdog.reset(QThread::create([limit] {
        // Sleeps until the GUI thread's deadline (its last heartbeat plus the limit), or until the watch ends.
        for (;;) {
            const qint64 left = g_lastBeat + limit - nowMs();
            if (left > 0) {
                // Both the sleep and the stop signal. With a limit of 90000 ms and a beat 50 ms
                // old it waits 89950 ms, then measures again from the newest beat.
                if (g_stop.tryAcquire(1, int(left)))
                    return;
                continue;
            }
            QString step;
            QString warnings;
            {
                QMutexLocker lock(&g_mutex);
                step = g_step;
                warnings = g_loopWarnings.join(u'\n');
            }
            std::fprintf(stderr, "FAIL! the GUI thread served no event for %lld s (a layout that never settles?) at %s\n%s\n", limit / 1000, qPrintable(step),
                qPrintable(warnings));
            std::fflush(stderr);
            std::abort();
        }
    }));
    m_watchdog->start();
}

FrameWatch::~FrameWatch()
{
    // The watchdog takes this one permit as it leaves, so the semaphore is back at zero for the
    // next watch.
    g_stop.release();
    m_watchdog->wait();
    qInstallMessageHandler(m_previous);
    QMutexLocker lock(&g_mutex);
    g_step.clear();
    g_loopWarnings.clear();
}

void FrameWatch::setStep(const QString& step)
{
    g_lastBeat = nowMs();
    QMutexLocker lock(&g_mutex);
    g_step = step;
}

void FrameWatch::handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains("polish() loop"_L1)) {
        QMutexLocker lock(&g_mutex);
        g_loopWarnings.append(g_step + u": "_s + message);
    }
    // The previous handler (Qt Test's) still sees every message.
    if (g_previous)
        g_previous(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

bool FrameWatch::polishPending() const
{
    return !QQuickWindowPrivate::get(&m_window)->itemsToPolish.isEmpty();
}

QStringList FrameWatch::loopWarnings() const
{
    QMutexLocker lock(&g_mutex);
    return g_loopWarnings;
}

bool FrameWatch::settle(int maxFrames, QString* why)
{
    QSignalSpy frames(&m_window, &QQuickWindow::frameSwapped);
    int quiet = 0;
    for (int frame = 0; frame < maxFrames; ++frame) {
        // An idle window swaps no frame, so each round asks for one.
        m_window.update();
        g_lastBeat = nowMs();
        if (!frames.wait(30000)) {
            if (why)
                *why = u"no frame drawn within 30 s"_s;
            return false;
        }
        // Pending, clear, clear gives 0, 1, 2 and stops at the third frame; a maxFrames below 2
        // can therefore never succeed.
        quiet = polishPending() ? 0 : quiet + 1;
        if (quiet >= 2)
            break;
    }
    QStringList warnings;
    {
        QMutexLocker lock(&g_mutex);
        warnings = g_loopWarnings;
        // Emptied so that the next call reports only its own; the early return above leaves them
        // in place.
        g_loopWarnings.clear();
    }
    if (!warnings.isEmpty()) {
        if (why)
            *why = warnings.join(u"; "_s);
        return false;
    }
    if (quiet < 2) {
        if (why)
            *why = u"a polish still pending after %1 frames"_s.arg(maxFrames);
        return false;
    }
    return true;
}
