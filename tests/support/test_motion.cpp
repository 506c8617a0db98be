#include "test_motion.h"

#include <QCoreApplication>
#include <QtGlobal>

// Qt's private header uses the keyword the project turns off.
#define emit Q_EMIT
#include <QtCore/private/qabstractanimation_p.h>
#include <QtQml/private/qabstractanimationjob_p.h>
#undef emit

namespace TestMotion {

void setSpeed(double speed)
{
    Q_ASSERT(speed > 0);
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

SteppedClock::SteppedClock()
{
    install();
}

SteppedClock::~SteppedClock()
{
    uninstall();
}

void SteppedClock::advanceBy(int ms)
{
    // Animations started since the last turn of the event loop are taken in first and the clock started for them
    // (both wait for a turn of the loop), so that they start from now.
    (void)runningAnimations();
    QCoreApplication::processEvents();
    m_elapsed += ms;
    advance();
}

} // namespace TestMotion
