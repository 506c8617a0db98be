#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

/** Runs the last action of a burst once, a fixed delay after it was given; an earlier pending action is dropped. */
class Debouncer : public QObject {
    Q_OBJECT

public:
    explicit Debouncer(std::chrono::milliseconds delay, QObject* parent = nullptr);

    /** Drops the pending action, if any, and runs this one after the delay. */
    void call(std::function<void()> action);
    /** Drops the pending action, if any. */
    void cancel();
    [[nodiscard]] bool pending() const { return m_timer.isActive(); }
    [[nodiscard]] std::chrono::milliseconds delay() const { return m_delay; }

private:
    std::chrono::milliseconds m_delay;
    QTimer m_timer;
    std::function<void()> m_action;
};
