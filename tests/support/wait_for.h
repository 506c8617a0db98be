#pragma once

#include <QElapsedTimer>
#include <QTest>

/**
 * Waits until the condition holds, looking at it at most every 50 ms (the step of Qt Test's QTRY_ macros), with the
 * events processed between looks: for a condition that walks a window's items, which Qt Test's qWaitFor alone would
 * walk every 10 ms, most of a walk's processor time. Looks once at once and once more at the end; false when the
 * condition did not hold within timeoutMs.
 */
template <typename Condition> [[nodiscard]] bool waitForLook(Condition&& condition, int timeoutMs)
{
    if (condition())
        return true;
    QElapsedTimer since;
    since.start();
    const bool held = QTest::qWaitFor(
        [&] {
            if (since.elapsed() < 50)
                return false;
            since.restart();
            return bool(condition());
        },
        timeoutMs);
    return held || condition();
}
