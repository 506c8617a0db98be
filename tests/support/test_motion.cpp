#include "test_motion.h"

#include <QCoreApplication>
#include <QtGlobal>

// Qt's private header uses the keyword the project turns off.
#define emit Q_EMIT
#include <QtCore/private/qabstractanimation_p.h>
#include <QtQml/private/qabstractanimationjob_p.h>
#undef emit

namespace TestMotion {

namespace {
double currentSpeed = 1.0;
}

void setSpeed(double speed)
{
    Q_ASSERT(speed > 0);
    currentSpeed = speed;
    QUnifiedTimer* timer = QUnifiedTimer::instance();
    // The clock divides each tick's elapsed time by the factor.
    timer->setSlowModeEnabled(!qFuzzyCompare(speed, 1.0));
    timer->setSlowdownFactor(1.0 / speed);
}

int runningAnimations()
{
    QQmlAnimationTimer* timer = QQmlAnimationTimer::instance(false);
    if (!timer)
        return 0;
    // An animation started since the last turn of the event loop waits there to be taken in: taken in now.
    if (timer->hasStartAnimationPending())
        timer->startAnimations();
    return timer->runningAnimationCount();
}

namespace {
// Each tick of the hand-moved clock moves the animations by exactly this, whatever time the clock's owner last saw
// (it resets its own when only pauses run).
constexpr int tickMs = 5;
}

SteppedClock::SteppedClock()
    : m_speedBefore(currentSpeed)
{
    setSpeed(1.0);
    QUnifiedTimer* timer = QUnifiedTimer::instance();
    timer->setTimingInterval(tickMs);
    timer->setConsistentTiming(true);
    install();
}

SteppedClock::~SteppedClock()
{
    uninstall();
    QUnifiedTimer* timer = QUnifiedTimer::instance();
    timer->setConsistentTiming(false);
    timer->setTimingInterval(16);
    setSpeed(m_speedBefore);
}

void SteppedClock::advanceBy(int ms)
{
    Q_ASSERT(ms % tickMs == 0);
    // Animations started since the last turn of the event loop are taken in first and the clock started for them
    // (both wait for a turn of the loop), so that they start from now.
    (void)runningAnimations();
    QCoreApplication::processEvents();
    for (int done = 0; done < ms; done += tickMs) {
        m_elapsed += tickMs;
        advance();
    }
}

} // namespace TestMotion
