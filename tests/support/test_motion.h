#pragma once

#include <QAnimationDriver>

/**
 * How fast Qt Quick's animations run in a test. Qt Quick advances them, and the QML Timer, which
 * runs on the same clock, by the time that passed times this speed. A test that is not about the
 * course of an animation nor the length of a QML timer runs them faster, so that waiting for a
 * panel's entrance or a page's reveal draws a few frames instead of a dozen; a test about one
 * keeps the real speed (the default).
 */
namespace TestMotion {

/** What the page and tour tests run at. */
inline constexpr double fast = 4.0;

/** Sets the speed of the calling thread's animations (1: real time). */
void setSpeed(double speed);

/** How many of Qt Quick's animations run on the calling thread now (those of QML and those Qt Quick's own items
 *  start for themselves, such as a view's highlight). */
[[nodiscard]] int runningAnimations();

/**
 * Qt Quick's animations advanced by hand: while a clock lives, the animations of the calling thread move only when
 * the test calls advanceBy, by exactly that time (in steps of 5 ms, at the real speed while it lives), so that a look
 * half way through a change is the same on any machine.
 */
class SteppedClock : public QAnimationDriver {
public:
    SteppedClock();
    ~SteppedClock() override;
    SteppedClock(const SteppedClock&) = delete;
    SteppedClock& operator=(const SteppedClock&) = delete;

    /** Moves the running animations on by ms milliseconds. */
    void advanceBy(int ms);
    [[nodiscard]] qint64 elapsed() const override { return m_elapsed; }

private:
    qint64 m_elapsed = 0;
    double m_speedBefore = 1.0;
};

} // namespace TestMotion
