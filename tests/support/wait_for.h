#pragma once

#include <QDeadlineTimer>
#include <QTest>

#include <algorithm>

/**
 * Waits until the condition holds, looking at it every 50 ms (the step of Qt Test's QTRY_ macros), with the events
 * processed between looks: for a condition that walks a window's items, which Qt Test's qWaitFor would walk every
 * 10 ms, most of a walk's processor time. False once timeoutMs have passed without it.
 */
template <typename Condition> [[nodiscard]] bool waitForLook(Condition&& condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        QTest::qWait(int(std::clamp<qint64>(deadline.remainingTime(), 1, 50)));
    }
}
