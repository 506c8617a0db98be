#pragma once

#include "data/models/messenger.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QtQml/qqmlregistration.h>

/**
 * The messages of an open thread, oldest first, as rows: the message with what its bubble needs from its neighbour
 * (a new day above it, a continuation of the same sender). Appending a poll inserts only the new rows.
 */
class MessengerMessagesModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("given by the thread's state")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        MessageRole = Qt::UserRole,
        MessageIdRole,
        BodyRole,
        MineRole,
        ReadRole,
        SenderNameRole,
        SenderAvatarRole,
        TimeRole,
        AttachmentsRole,
        NewDayRole,
        DayLabelRole,
        ContinuationRole,
        AvatarColumnRole,
    };
    Q_ENUM(Role)

    explicit MessengerMessagesModel(QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_messages.size()); }
    [[nodiscard]] const QList<Message>& messages() const { return m_messages; }
    [[nodiscard]] const QSet<qint64>& ids() const { return m_ids; }
    [[nodiscard]] bool holds(qint64 id) const { return m_ids.contains(id); }

    /** Others' messages get an avatar column outside ticket threads. */
    void setTicketMode(bool ticketMode);
    void reset(QList<Message> messages);
    void append(const QList<Message>& messages);
    /** Removes the message of that id; nothing when none. */
    void remove(qint64 id);
    /** The day separators are read again (they are written in the interface's language as they are read). */
    void relabelDays();

    /** Whether the row starts a new day (the first row always does). */
    [[nodiscard]] bool startsDay(int row) const;
    /** Whether the row continues its predecessor: same day, same side, same sender. */
    [[nodiscard]] bool continues(int row) const;

Q_SIGNALS:
    void countChanged();

private:
    QList<Message> m_messages;
    QSet<qint64> m_ids;
    bool m_ticketMode = false;
};
