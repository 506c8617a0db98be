#pragma once

#include <QString>
#include <QStringList>
#include <QtMessageHandler>

#include <atomic>
#include <memory>

class QQuickWindow;
class QThread;
class QTimer;

/**
 * Watches a window for layouts that never settle: a polish pass that asks for itself again at every frame, or one that
 * never returns (the GUI thread stuck in it, no frame drawn, no event served). The first is found by settle(); the
 * second by a watchdog thread that ends the process with the step it was at, since nothing in the GUI thread can run
 * any more; Qt's own "polish() loop" warning is kept as a finding too.
 */
class FrameWatch {
public:
    /** `stuckSeconds`: how long the GUI thread may serve no event before the process is ended as frozen. */
    explicit FrameWatch(QQuickWindow& window, int stuckSeconds = 90);
    ~FrameWatch();
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    /** What the watchdog names when the GUI thread freezes ("/documents/invoices at 1330 px"). */
    void setStep(const QString& step);

    /**
     * Draws frames until one leaves no polish pending and the next does too, at most maxFrames; false (with why) when
     * a polish was still pending after the last, when a frame did not come within its time, or when Qt reported a
     * polish loop since the last call.
     */
    [[nodiscard]] bool settle(int maxFrames, QString* why = nullptr);
    /** Whether an item of the window waits for its polish pass. */
    [[nodiscard]] bool polishPending() const;
    /** Qt's polish loop warnings seen since the last settle(). */
    [[nodiscard]] QStringList loopWarnings() const;

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QQuickWindow& m_window;
    std::unique_ptr<QTimer> m_beat;
    std::unique_ptr<QThread> m_watchdog;
    QtMessageHandler m_previous = nullptr;
};
