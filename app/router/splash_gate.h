#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

/** Holds the user on the splash screen: closed at first, open once its delay has run; it never closes again. */
class SplashGate : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    static constexpr std::chrono::milliseconds defaultDelay { 1500 };

    explicit SplashGate(QObject* parent = nullptr, std::chrono::milliseconds delay = defaultDelay);

    [[nodiscard]] bool ready() const { return m_ready; }
    [[nodiscard]] std::chrono::milliseconds delay() const { return m_delay; }

    /** Starts the delay, once; later calls do nothing. */
    void start();

Q_SIGNALS:
    void readyChanged();

private:
    void open();

    std::chrono::milliseconds m_delay;
    QTimer m_timer;
    bool m_started = false;
    bool m_ready = false;
};
