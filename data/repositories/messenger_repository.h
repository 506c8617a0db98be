#pragma once

#include "data/models/api_ack.h"
#include "data/models/messenger.h"
#include "data/repositories/base_repository.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <qcorotask.h>

#include <functional>
#include <optional>

/** The backend's messaging area: the inbox of conversations and support tickets, contacts, conversations and their messages,
 *  polling for new messages, and the support desk (tickets, their kinds, the desk's information). Holds nothing between calls. */
class MessengerRepository : public BaseRepository {
public:
    explicit MessengerRepository(ApiClient& client);

    /** The query of a poll: "after" and "last_id" both set to the last message id; empty (no query at all) without one. */
    [[nodiscard]] static ApiQuery pollQuery(std::optional<qint64> lastMessageId);
    /** The message a send answers with: the "message" object, else the "data" object; none when neither is an object. */
    [[nodiscard]] static std::optional<Message> sentMessage(const QJsonObject& answer);

    // ---- conversations ----

    /** GET "/messenger": conversations and tickets, rows under "items", else "conversations", else "data". */
    QCoro::Task<QList<Conversation>> inbox();
    /** GET "/messenger/contacts": rows under "contacts", else "data". */
    QCoro::Task<QList<MessengerContact>> contacts();
    /** GET "/messenger/search-users" with "q": the text as given. */
    QCoro::Task<QList<MessengerContact>> searchUsers(QString text);
    /** POST "/messenger/conversations" with "user_id" and "recipient_id" both set to the user id; "success": false fails with its message. */
    QCoro::Task<Conversation> openConversation(qint64 userId);
    /** GET "/messenger/conversations/<id>": the conversation with its messages. */
    QCoro::Task<ConversationThread> thread(qint64 conversationId);
    /** POST "/messenger/conversations/<id>/messages" with "message"; none when the answer carries no message object. */
    QCoro::Task<std::optional<Message>> sendMessage(qint64 conversationId, QString text);
    /** Multipart POST "/messenger/conversations/<id>/files": one file part "file", nothing else; `progress` gets the bytes sent. */
    QCoro::Task<std::optional<Message>> sendFile(
        qint64 conversationId, QByteArray bytes, QString fileName, std::function<void(qint64 sent, qint64 total)> progress = {});
    /** POST "/messenger/conversations/<id>/read" with "{}". */
    QCoro::Task<ApiAck> markRead(qint64 conversationId);
    /** GET "/messenger/conversations/<id>/poll": the messages after the last one shown (see pollQuery). */
    QCoro::Task<MessengerPoll> pollConversation(qint64 conversationId, std::optional<qint64> lastMessageId = std::nullopt);

    // ---- support tickets ----

    /** GET "/messenger/support-info": the whole answer. */
    QCoro::Task<SupportInfo> supportInfo();
    /** GET "/messenger/ticket-types": rows under "types", else "data". */
    QCoro::Task<QList<TicketType>> ticketTypes();
    /** GET "/messenger/tickets": rows under "tickets", else "data". */
    QCoro::Task<QList<SupportTicket>> tickets();
    /** GET "/messenger/tickets/<id>": the ticket under "ticket", else "data", else the whole answer. */
    QCoro::Task<SupportTicket> ticket(qint64 ticketId);
    /** POST "/messenger/tickets" with the form's map unchanged ("ticket_type_id", "type", "subject", "message", "priority");
     *  "success": false fails with its message. */
    QCoro::Task<SupportTicket> createTicket(QJsonObject fields);
    /** POST "/messenger/tickets/<id>/messages" with "message". */
    QCoro::Task<ApiAck> replyTicket(qint64 ticketId, QString text);
    /** GET "/messenger/tickets/<id>/poll", with the query of pollConversation. */
    QCoro::Task<MessengerPoll> pollTicket(qint64 ticketId, std::optional<qint64> lastMessageId = std::nullopt);
    /** POST "/messenger/tickets/<id>/close" with "{}". */
    QCoro::Task<ApiAck> closeTicket(qint64 ticketId);
};
