/*
 * Turns messaging calls into requests on the shared client and their JSON answers into model
 * objects. A method builds its path, awaits the client, then reads the answer: lists through
 * readList, single objects through block, and polls, threads and acknowledgements straight through
 * the model's fromJson. Both sends read their result through sentMessage, and both polls build
 * their query through pollQuery and optionalQuery. Nothing here catches exceptions, so a failed
 * request surfaces where the caller awaits the task.
 */
#include "data/repositories/messenger_repository.h"

#include "core/api_exception.h"
#include "data/models/json_helpers.h"

#include <QVariant>

using namespace Qt::StringLiterals;

namespace {

// Joins the id and an optional last segment: 42 with "poll" gives
// "/messenger/conversations/42/poll", while 42 alone gives "/messenger/conversations/42" with no
// trailing slash. The tail is appended as it stands, without pathSegment, so pass only fixed route
// words.
QString conversationPath(qint64 id, QStringView tail = {})
{
    QString path = u"/messenger/conversations/"_s + pathSegment(id);
    if (!tail.isEmpty()) {
        path += u'/';
        path += tail;
    }
    return path;
}

// Follows the same rule as conversationPath under the tickets route: 7 with "close" gives
// "/messenger/tickets/7/close". The tail is not encoded here either.
QString ticketPath(qint64 id, QStringView tail = {})
{
    QString path = u"/messenger/tickets/"_s + pathSegment(id);
    if (!tail.isEmpty()) {
        path += u'/';
        path += tail;
    }
    return path;
}

/** The poll query, or none when it is empty, so that the address carries no "?" at all. */
std::optional<ApiQuery> optionalQuery(ApiQuery query)
{
    if (query.isEmpty())
        return std::nullopt;
    return query;
}

}

MessengerRepository::MessengerRepository(ApiClient& client)
    : BaseRepository(client)
{
}

ApiQuery MessengerRepository::pollQuery(std::optional<qint64> lastMessageId)
{
    // An invalid QVariant stands for "no id", and clean drops such entries, which leaves the query
    // empty. With 120 both entries carry 120. The test is on presence, not on value, so an id of 0
    // still becomes a valid QVariant.
    const QVariant last = lastMessageId ? QVariant(*lastMessageId) : QVariant();
    return clean(ApiQuery { { u"after"_s, last }, { u"last_id"_s, last } });
}

std::optional<Message> MessengerRepository::sentMessage(const QJsonObject& answer)
{
    const QJsonValue message = answer.value("message"_L1);
    // Testing for an object, not just for the key, matters when "message" is plain text:
    // {"message": "ok", "data": {"id": 5}} skips the text and reads the object under "data".
    const QJsonValue taken = message.isObject() ? message : answer.value("data"_L1);
    // A missing key gives an undefined value, which is no object either, so the caller gets none
    // instead of a Message built from nothing.
    if (!taken.isObject())
        return std::nullopt;
    return Message::fromJson(taken.toObject());
}

// ---- conversations ----

QCoro::Task<QList<Conversation>> MessengerRepository::inbox()
{
    const QJsonObject answer = co_await client().get(u"/messenger"_s);
    co_return readList<Conversation>(answer, { u"items"_s, u"conversations"_s, u"data"_s }, &Conversation::fromJson);
}

QCoro::Task<QList<MessengerContact>> MessengerRepository::contacts()
{
    const QJsonObject answer = co_await client().get(u"/messenger/contacts"_s);
    co_return readList<MessengerContact>(answer, { u"contacts"_s, u"data"_s }, &MessengerContact::fromJson);
}

QCoro::Task<QList<MessengerContact>> MessengerRepository::searchUsers(QString text)
{
    ApiQuery query { { u"q"_s, text } };
    const QJsonObject answer = co_await client().get(u"/messenger/search-users"_s, std::move(query));
    co_return readList<MessengerContact>(answer, { u"users"_s, u"data"_s }, &MessengerContact::fromJson);
}

QCoro::Task<Conversation> MessengerRepository::openConversation(qint64 userId)
{
    const QJsonObject body { { u"user_id"_s, userId }, { u"recipient_id"_s, userId } };
    const QJsonObject answer = co_await client().post(u"/messenger/conversations"_s, body);
    // Has to come before the read: block falls back on the whole answer, so a refusal would
    // otherwise be read as a Conversation.
    requireSuccess(answer);
    co_return Conversation::fromJson(block(answer, { u"conversation"_s, u"data"_s }));
}

QCoro::Task<ConversationThread> MessengerRepository::thread(qint64 conversationId)
{
    const QJsonObject answer = co_await client().get(conversationPath(conversationId));
    co_return ConversationThread::fromJson(answer);
}

QCoro::Task<std::optional<Message>> MessengerRepository::sendMessage(qint64 conversationId, QString text)
{
    const QJsonObject body { { u"message"_s, text } };
    const QJsonObject answer = co_await client().post(conversationPath(conversationId, u"messages"), body);
    // An empty result is not an exception: the request went through but its answer held no message
    // object, so callers need to handle both outcomes.
    co_return sentMessage(answer);
}

QCoro::Task<std::optional<Message>> MessengerRepository::sendFile(
    qint64 conversationId, QByteArray bytes, QString fileName, std::function<void(qint64 sent, qint64 total)> progress)
{
    // The bytes, name and callback are the coroutine's own by-value parameters, so they can be
    // moved out; none is used afterwards. The std::nullopt takes the place of the extra text
    // fields.
    const QJsonObject answer = co_await client().postFile(
        conversationPath(conversationId, u"files"), std::move(bytes), u"file"_s, std::move(fileName), std::nullopt, std::move(progress));
    co_return sentMessage(answer);
}

QCoro::Task<ApiAck> MessengerRepository::markRead(qint64 conversationId)
{
    const QJsonObject answer = co_await client().post(conversationPath(conversationId, u"read"), QJsonObject());
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<MessengerPoll> MessengerRepository::pollConversation(qint64 conversationId, std::optional<qint64> lastMessageId)
{
    // Built before the co_await: GCC 12 mishandles temporaries of a conditional inside it.
    std::optional<ApiQuery> query = optionalQuery(pollQuery(lastMessageId));
    // Without a last message id the query is std::nullopt and the plain poll address is requested.
    const QJsonObject answer = co_await client().get(conversationPath(conversationId, u"poll"), std::move(query));
    co_return MessengerPoll::fromJson(answer);
}

// ---- support tickets ----

QCoro::Task<SupportInfo> MessengerRepository::supportInfo()
{
    const QJsonObject answer = co_await client().get(u"/messenger/support-info"_s);
    co_return SupportInfo::fromJson(answer);
}

QCoro::Task<QList<TicketType>> MessengerRepository::ticketTypes()
{
    const QJsonObject answer = co_await client().get(u"/messenger/ticket-types"_s);
    co_return readList<TicketType>(answer, { u"types"_s, u"data"_s }, &TicketType::fromJson);
}

QCoro::Task<QList<SupportTicket>> MessengerRepository::tickets()
{
    const QJsonObject answer = co_await client().get(u"/messenger/tickets"_s);
    co_return readList<SupportTicket>(answer, { u"tickets"_s, u"data"_s }, &SupportTicket::fromJson);
}

QCoro::Task<SupportTicket> MessengerRepository::ticket(qint64 ticketId)
{
    const QJsonObject answer = co_await client().get(ticketPath(ticketId));
    // Since block ends on the whole answer, a ticket sent at the top level, without a wrapper, is
    // read as well.
    co_return SupportTicket::fromJson(block(answer, { u"ticket"_s, u"data"_s }));
}

QCoro::Task<SupportTicket> MessengerRepository::createTicket(QJsonObject fields)
{
    const QJsonObject answer = co_await client().post(u"/messenger/tickets"_s, fields);
    // Checked before the ticket is read, for the same reason as in openConversation: a refusal
    // must raise its message and not pass for a new ticket.
    requireSuccess(answer);
    co_return SupportTicket::fromJson(block(answer, { u"ticket"_s, u"data"_s }));
}

QCoro::Task<ApiAck> MessengerRepository::replyTicket(qint64 ticketId, QString text)
{
    const QJsonObject body { { u"message"_s, text } };
    const QJsonObject answer = co_await client().post(ticketPath(ticketId, u"messages"), body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<MessengerPoll> MessengerRepository::pollTicket(qint64 ticketId, std::optional<qint64> lastMessageId)
{
    // Named and then moved into the call, as in pollConversation, to keep the conditional
    // temporary out of the co_await expression.
    std::optional<ApiQuery> query = optionalQuery(pollQuery(lastMessageId));
    const QJsonObject answer = co_await client().get(ticketPath(ticketId, u"poll"), std::move(query));
    co_return MessengerPoll::fromJson(answer);
}

QCoro::Task<ApiAck> MessengerRepository::closeTicket(qint64 ticketId)
{
    // Closing needs no data beyond the id in the path, so the body is an empty object.
    const QJsonObject answer = co_await client().post(ticketPath(ticketId, u"close"), QJsonObject());
    co_return ApiAck::fromJson(answer);
}
