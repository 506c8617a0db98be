#include "test_motion.h"

#include <QtGlobal>

// Qt's private header uses the keyword the project turns off.
#define emit Q_EMIT
#include <QtCore/private/qabstractanimation_p.h>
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

} // namespace TestMotion
