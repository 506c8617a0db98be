#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <qcorotask.h>

#include <chrono>
#include <functional>

/**
 * Keyed debouncing of a form's saves: run() waits the delay and runs the action only when no later
 * call for the same key came in meanwhile, so only the last call of a burst runs. Keys do not
 * affect each other. An action that is still running when a newer call's delay ends is not
 * cancelled.
 */
class OpsDebouncer : public QObject {
    Q_OBJECT

public:
    using Action = std::function<QCoro::Task<>()>;

    explicit OpsDebouncer(std::chrono::milliseconds delay, QObject* parent = nullptr);

    [[nodiscard]] std::chrono::milliseconds delay() const { return m_delay; }
    /** Whether a call for the key is waiting for its delay to end. */
    [[nodiscard]] bool isPending(const QString& key) const { return m_stamps.contains(key); }

    /**
     * Stamps the key, waits the delay, then, when the stamp is still this call's, forgets the key
     * and runs the action and waits for it. Finishes without running when a later call took over
     * or the debouncer is gone. A failure of the action reaches the caller.
     */
    QCoro::Task<> run(QString key, Action action);

private:
    std::chrono::milliseconds m_delay;
    // A call's stamp is a sequence number: two calls within one clock tick stay distinct.
    quint64 m_lastStamp = 0;
    QHash<QString, quint64> m_stamps;
};
