/*
 * Serves a thread's messages as rows to a QML view, working out day breaks and sender grouping
 * from the row above whenever they are read. The message list gives the order and a set mirrors
 * its ids for quick lookup, so reset, append and remove update both between the model's begin and
 * end calls. Derived values are not stored; when they change for rows already shown, dataChanged
 * tells the view to read them again.
 */
#include "messenger_messages_model.h"

#include "messenger_logic.h"
#include "ui/components/format/ops_format.h"

#include <QDateTime>
#include <QVariantList>
#include <QVariantMap>

using namespace Qt::StringLiterals;

MessengerMessagesModel::MessengerMessagesModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

int MessengerMessagesModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is itself a message and has no children.
    return parent.isValid() ? 0 : int(m_messages.size());
}

bool MessengerMessagesModel::startsDay(int row) const
{
    // Returning early also keeps the lookup of row - 1 from going below zero.
    if (row <= 0)
        return true;
    return !MessengerLogic::sameDay(m_messages.at(row - 1).createdAt, m_messages.at(row).createdAt);
}

bool MessengerMessagesModel::continues(int row) const
{
    // A new day breaks the group, so a sender writing before and after midnight starts afresh
    // under the separator.
    if (row <= 0 || startsDay(row))
        return false;
    const Message& previous = m_messages.at(row - 1);
    const Message& message = m_messages.at(row);
    return previous.isMine == message.isMine && previous.senderId == message.senderId;
}

QVariant MessengerMessagesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_messages.size())
        return {};
    const int row = index.row();
    const Message& message = m_messages.at(row);
    switch (role) {
    case MessageRole:
        return QVariant::fromValue(message);
    case MessageIdRole:
        return message.id;
    case BodyRole:
        return message.message;
    case MineRole:
        return message.isMine;
    case ReadRole:
        return message.isRead;
    case SenderNameRole:
        return message.senderName.value_or(QString());
    case SenderAvatarRole:
        // An address that cannot be resolved becomes an empty string, so the view gets a string in
        // either case.
        return message.senderAvatar ? opsAbsUrl(*message.senderAvatar).value_or(QString()) : QString();
    case TimeRole:
        // Local time, as in the day comparison, so the hour shown agrees with the separator above
        // it.
        return message.createdAt ? opsTime(message.createdAt->toLocalTime()) : QString();
    case AttachmentsRole: {
        QVariantList out;
        for (const QJsonObject& attachment : message.attachments)
            out.append(QVariantMap { { u"label"_s, MessengerLogic::attachmentLabel(attachment) }, { u"link"_s, MessengerLogic::attachmentLink(attachment) } });
        return out;
    }
    case NewDayRole:
        return startsDay(row);
    case DayLabelRole:
        // Filled for every row; newDay tells whether the row starts a day. The current date is
        // taken at each read, so a label already shown stays as it was until relabelDays.
        return MessengerLogic::separatorLabel(message.createdAt, QDateTime::currentDateTime());
    case ContinuationRole:
        return continues(row);
    case AvatarColumnRole:
        // The one role that depends on the thread's mode, hence the only one setTicketMode
        // announces.
        return !m_ticketMode && !message.isMine;
    default:
        return {};
    }
}

QHash<int, QByteArray> MessengerMessagesModel::roleNames() const
{
    return {
        { MessageRole, "message" },
        { MessageIdRole, "messageId" },
        { BodyRole, "body" },
        { MineRole, "mine" },
        { ReadRole, "read" },
        { SenderNameRole, "senderName" },
        { SenderAvatarRole, "senderAvatar" },
        { TimeRole, "time" },
        { AttachmentsRole, "attachments" },
        { NewDayRole, "newDay" },
        { DayLabelRole, "dayLabel" },
        { ContinuationRole, "continuation" },
        { AvatarColumnRole, "avatarColumn" },
    };
}

void MessengerMessagesModel::setTicketMode(bool ticketMode)
{
    if (ticketMode == m_ticketMode)
        return;
    m_ticketMode = ticketMode;
    // With no rows, index(0) would be invalid and the announced range meaningless.
    if (!m_messages.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_messages.size()) - 1), { AvatarColumnRole });
}

void MessengerMessagesModel::relabelDays()
{
    if (!m_messages.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_messages.size()) - 1), { DayLabelRole });
}

void MessengerMessagesModel::reset(QList<Message> messages)
{
    beginResetModel();
    m_messages = std::move(messages);
    // The set is rebuilt from the new list; ids left from the previous thread would make holds
    // answer wrongly.
    m_ids.clear();
    m_ids.reserve(m_messages.size());
    for (const Message& message : m_messages)
        m_ids.insert(message.id);
    endResetModel();
    Q_EMIT countChanged();
}

void MessengerMessagesModel::append(const QList<Message>& messages)
{
    // An empty list would announce a last row before the first, which beginInsertRows does not
    // allow.
    if (messages.isEmpty())
        return;
    const int first = int(m_messages.size());
    // The last row is inclusive: 3 messages added to 10 take rows 10 to 12. Earlier rows need no
    // update, since derived roles look only at the row above.
    beginInsertRows({}, first, first + int(messages.size()) - 1);
    // Ids are not checked against those held, so the caller must filter first, as
    // MessengerLogic::newMessages does.
    for (const Message& message : messages) {
        m_messages.append(message);
        m_ids.insert(message.id);
    }
    endInsertRows();
    Q_EMIT countChanged();
}

void MessengerMessagesModel::remove(qint64 id)
{
    // The set answers for an unknown id without scanning the list.
    if (!m_ids.contains(id))
        return;
    for (int row = 0; row < m_messages.size(); ++row) {
        if (m_messages.at(row).id != id)
            continue;
        beginRemoveRows({}, row, row);
        m_messages.removeAt(row);
        m_ids.remove(id);
        endRemoveRows();
        // The row that took its place may now start a day or continue another sender.
        if (row < m_messages.size())
            Q_EMIT dataChanged(index(row), index(row), { NewDayRole, ContinuationRole });
        Q_EMIT countChanged();
        // Leaving at once matters because the removal has shifted the rows that follow.
        return;
    }
}

#include "moc_messenger_messages_model.cpp"
