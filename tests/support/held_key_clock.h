#pragma once

#include "ui/components/buttons/zv_press_gate.h"

#include <algorithm>

/**
 * The press gate's key clock held by a test, so that its keys' spacing is the test's and not the machine's pace: fresh()
 * gives a time that no key pressed before is near (past the times given before, which ran ahead of the clock, and past
 * the clock), at() holds the gate there; the clock runs again when the holder goes.
 */
class HeldKeyClock {
public:
    HeldKeyClock() = default;
    HeldKeyClock(const HeldKeyClock&) = delete;
    HeldKeyClock& operator=(const HeldKeyClock&) = delete;
    ~HeldKeyClock()
    {
        if (ZvPressGate* gate = ZvPressGate::instance())
            gate->setTime(std::nullopt);
    }

    /** Ten double-click intervals past the last time given in this process and past the gate's clock. */
    [[nodiscard]] static qint64 fresh()
    {
        static qint64 last = 0;
        last = std::max(last, ZvPressGate::instance()->now()) + 10 * ZvPressGate::interval();
        return last;
    }
    /** Holds the gate's key clock at the time. */
    void at(qint64 ms) { ZvPressGate::instance()->setTime(ms); }
};
