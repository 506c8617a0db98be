#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

/**
 * The keys of the shop's saves in flight: a save waits until none of its keys is being sent, so the saves of one
 * key reach the backend one after the other, in the order they started, and the last value is stored last.
 */
class ShopSaveLanes : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] bool busy(const QStringList& keys) const
    {
        for (const QString& key : keys) {
            if (m_busy.contains(key))
                return true;
        }
        return false;
    }
    /** Takes the keys when they are all free; false (nothing taken) when one is still busy or an older save waits. */
    bool take(const QStringList& keys, quint64 ticket)
    {
        if (busy(keys))
            return false;
        for (const auto& [waiting, waitingKeys] : m_waiting) {
            if (waiting >= ticket)
                break;
            for (const QString& key : keys) {
                if (waitingKeys.contains(key))
                    return false;
            }
        }
        for (const QString& key : keys)
            m_busy.insert(key);
        m_waiting.removeIf([ticket](const auto& entry) { return entry.first == ticket; });
        return true;
    }
    void wait(const QStringList& keys, quint64 ticket) { m_waiting.append({ ticket, keys }); }
    void release(const QStringList& keys)
    {
        for (const QString& key : keys)
            m_busy.remove(key);
        Q_EMIT freed();
    }
    [[nodiscard]] quint64 nextTicket() { return ++m_tickets; }

Q_SIGNALS:
    void freed();

private:
    QSet<QString> m_busy;
    QList<std::pair<quint64, QStringList>> m_waiting;
    quint64 m_tickets = 0;
};
