// Messenger routes: the signed-in user's inbox in the current shop (conversations with colleagues, the
// accountant and the support team, and the user's support tickets), contacts and user search, opening a
// conversation, reading, sending text and files, marking read, polling for messages after a known id, and
// the support desk: ticket kinds, the desk's information, tickets with their messages, replies, closing.
// Unread counts and the last message are computed from the messages, so they always agree.

#include "backend_router.h"
#include "form_errors.h"
#include "route_helpers.h"

#include <QDateTime>
#include <QJsonArray>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace MessengerRoutes {

// Keys of the data store. Conversations and tickets share one list of messages; a message is tied
// to its thread by "conversation_id" or "ticket_id". The support information is a single object
// and the next ticket number a single integer, not lists.
const QString kPeople = u"messenger_people"_s;
const QString kConversations = u"messenger_conversations"_s;
const QString kMessages = u"messenger_messages"_s;
const QString kTicketTypes = u"messenger_ticket_types"_s;
const QString kTickets = u"messenger_tickets"_s;
const QString kSupportInfo = u"messenger_support_info"_s;
const QString kNextTicketNumber = u"messenger_next_ticket_number"_s;

// 10 * 1024 * 1024 = 10,485,760 bytes. A file of exactly this size is accepted, as sendFile()
// refuses only larger ones.
constexpr qsizetype kMaxFileBytes = 10 * 1024 * 1024;
// createTicket() compares with these exactly, so "High" is refused where "high" passes.
const QStringList kPriorities { u"low"_s, u"medium"_s, u"high"_s, u"urgent"_s };

// A missing or non-array value becomes an empty array, so the answer is then false and callers
// need not test for the key.
bool contains(const QJsonValue& ids, qint64 id)
{
    const QJsonArray list = ids.toArray();
    return std::any_of(list.cbegin(), list.cend(), [id](const QJsonValue& value) { return value.toInteger() == id; });
}

QString personName(const QJsonObject& person)
{
    // Trimming removes the space left over when one of the names is missing: "Ada" without a last
    // name gives "Ada", and an empty person gives an empty string.
    return QString(person.value(u"first_name"_s).toString() + u' ' + person.value(u"last_name"_s).toString()).trimmed();
}

/** A person as the contact lists send them. */
QJsonObject personJson(const QJsonObject& person)
{
    // "id" and "user_id" carry the same value, which openConversation() takes back as "user_id".
    return QJsonObject {
        { u"id"_s, person.value(u"id"_s) },
        { u"user_id"_s, person.value(u"id"_s) },
        { u"name"_s, personName(person) },
        { u"first_name"_s, person.value(u"first_name"_s) },
        { u"last_name"_s, person.value(u"last_name"_s) },
        { u"email"_s, person.value(u"email"_s) },
        { u"avatar_url"_s, QJsonValue::Null },
        { u"color"_s, person.value(u"color"_s) },
        { u"company"_s, person.value(u"company"_s) },
        { u"is_online"_s, person.value(u"is_online"_s) },
    };
}

// ---- messages ----

/** The messages of one conversation ("conversation_id") or ticket ("ticket_id"), oldest first. */
QList<QJsonObject> messagesOf(const RouteContext& context, const QString& key, qint64 id)
{
    // A message without the asked key reads as 0, so a ticket's message does not match a
    // conversation with a positive id, nor the other way round.
    QList<QJsonObject> out;
    for (const QJsonObject& message : objectsOf(context.data.list(kMessages))) {
        if (message.value(key).toInteger() == id)
            out.append(message);
    }
    // Sorting by id puts the highest id at the end. Callers depend on it: they take
    // messages.last() as the latest message of the thread.
    std::sort(out.begin(), out.end(), [](const QJsonObject& a, const QJsonObject& b) { return a.value(u"id"_s).toInteger() < b.value(u"id"_s).toInteger(); });
    return out;
}

// The user's own messages are never unread, whatever "read_by" holds; others' messages are unread
// until the user's id is in that list.
bool unreadBy(const QJsonObject& message, qint64 userId)
{
    return message.value(u"sender_id"_s).toInteger() != userId && !contains(message.value(u"read_by"_s), userId);
}

qint64 unreadCount(const QList<QJsonObject>& messages, qint64 userId)
{
    return std::count_if(messages.cbegin(), messages.cend(), [userId](const QJsonObject& message) { return unreadBy(message, userId); });
}

/** A message as the API sends it to the given user. */
QJsonObject messageJson(const RouteContext& context, const QJsonObject& message)
{
    // The result depends on who asks: "is_mine" and "is_read" are worked out for context.userId,
    // so the same stored message can differ between two users.
    const qint64 senderId = message.value(u"sender_id"_s).toInteger();
    const QJsonObject sender = context.data.record(kPeople, senderId);
    const QJsonArray readBy = message.value(u"read_by"_s).toArray();
    // The sender's own id is ignored because addMessage() puts it in "read_by" from the start. For
    // sender 7, [7] means nobody else has read the message, [7, 9] means someone has.
    const bool readBySomeoneElse = std::any_of(readBy.cbegin(), readBy.cend(), [senderId](const QJsonValue& id) { return id.toInteger() != senderId; });
    const bool mine = senderId == context.userId;
    // "is_read" has two meanings: on the user's own message it says that someone else has read it,
    // on another's message that the user has. A role stored on the message takes precedence over
    // the role of the person who sent it.
    QJsonObject out {
        { u"id"_s, message.value(u"id"_s) },
        { u"message"_s, message.value(u"message"_s) },
        { u"sender_id"_s, senderId },
        { u"sender_name"_s, personName(sender) },
        { u"sender_avatar"_s, QJsonValue::Null },
        { u"sender_role"_s, message.contains(u"sender_role"_s) ? message.value(u"sender_role"_s) : sender.value(u"role"_s) },
        { u"is_mine"_s, mine },
        { u"is_read"_s, mine ? readBySomeoneElse : contains(readBy, context.userId) },
        { u"type"_s, message.value(u"type"_s) },
        { u"attachments"_s, message.value(u"attachments"_s).toArray() },
        { u"created_at"_s, message.value(u"created_at"_s) },
    };
    // The thread's key is sent only when the message has it; the other one is left out instead of
    // going out as null or 0.
    if (message.contains(u"conversation_id"_s))
        out.insert(u"conversation_id"_s, message.value(u"conversation_id"_s));
    if (message.contains(u"ticket_id"_s))
        out.insert(u"ticket_id"_s, message.value(u"ticket_id"_s));
    return out;
}

// Keeps the order it is given, so a list from messagesOf() goes out oldest first.
QJsonArray messagesJson(const RouteContext& context, const QList<QJsonObject>& messages)
{
    QJsonArray out;
    for (const QJsonObject& message : messages)
        out.append(messageJson(context, message));
    return out;
}

/** Stores a new message from the signed-in user; the sender has read it. */
QJsonObject addMessage(RouteContext& context, const QString& key, qint64 id, QJsonObject message)
{
    // The thread, sender, time and readers are inserted last, so they replace any such fields the
    // caller has put in the message.
    message.insert(key, id);
    message.insert(u"sender_id"_s, context.userId);
    message.insert(u"created_at"_s, nowUtc());
    message.insert(u"read_by"_s, QJsonArray { context.userId });
    const qint64 messageId = context.data.insert(kMessages, message);
    // Read back from the store because the callers need the id the message was given there.
    return context.data.record(kMessages, messageId);
}

/** Marks the messages of a thread as read by the signed-in user; the number changed. */
qint64 markRead(RouteContext& context, const QList<QJsonObject>& messages)
{
    qint64 changed = 0;
    for (const QJsonObject& message : messages) {
        // Skipping messages already read keeps an id from entering "read_by" twice, and makes a
        // second call return 0.
        if (!unreadBy(message, context.userId))
            continue;
        // The list of readers is written back whole, the earlier ones included: when user 9 reads,
        // [7] becomes [7, 9]. The messages passed in are copies and keep their old "read_by", so
        // unread counts needed afterwards require a fresh messagesOf().
        QJsonArray readBy = message.value(u"read_by"_s).toArray();
        readBy.append(context.userId);
        context.data.update(kMessages, message.value(u"id"_s).toInteger(), QJsonObject { { u"read_by"_s, readBy } });
        ++changed;
    }
    return changed;
}

/** The message text of a send: a non-blank text, or a 422 with the field's error. */
std::optional<Reply> checkMessageText(const QJsonObject& body)
{
    // An empty optional means the text may be stored. Otherwise the caller returns the reply at
    // once, before anything is written.
    if (!FormChecks::missingText(body, u"message"_s))
        return std::nullopt;
    FormErrors errors;
    errors.add(u"message"_s, u"Le message est obligatoire."_s);
    return errors.reply();
}

// ---- conversations and tickets of the signed-in user ----

QList<QJsonObject> conversationsOf(const RouteContext& context)
{
    // Shop and participation must both match. The conversation routes find their conversations
    // through this filter, directly or by findConversation(), so a change here alters what a user
    // can read and write in all of them.
    const qint64 shopId = context.currentShopId();
    QList<QJsonObject> out;
    for (const QJsonObject& conversation : objectsOf(context.data.list(kConversations))) {
        if (conversation.value(u"shop_id"_s).toInteger() == shopId && contains(conversation.value(u"participant_ids"_s), context.userId))
            out.append(conversation);
    }
    return out;
}

// Searches only the user's conversations in the current shop. One from elsewhere gives the same
// empty object as an unknown id, and callers answer 404 to both.
QJsonObject findConversation(const RouteContext& context, qint64 id)
{
    for (const QJsonObject& conversation : conversationsOf(context)) {
        if (conversation.value(u"id"_s).toInteger() == id)
            return conversation;
    }
    return {};
}

// Unlike a conversation, a ticket has a single owner in "user_id", not a list of participants.
QList<QJsonObject> ticketsOf(const RouteContext& context)
{
    const qint64 shopId = context.currentShopId();
    QList<QJsonObject> out;
    for (const QJsonObject& ticket : objectsOf(context.data.list(kTickets))) {
        if (ticket.value(u"shop_id"_s).toInteger() == shopId && ticket.value(u"user_id"_s).toInteger() == context.userId)
            out.append(ticket);
    }
    return out;
}

// Works as findConversation() does: another user's ticket and an unknown id both give an empty
// object.
QJsonObject findTicket(const RouteContext& context, qint64 id)
{
    for (const QJsonObject& ticket : ticketsOf(context)) {
        if (ticket.value(u"id"_s).toInteger() == id)
            return ticket;
    }
    return {};
}

/** A conversation as the inbox lists it: named after the other participant unless it has a name of its own. */
QJsonObject conversationJson(const RouteContext& context, const QJsonObject& conversation)
{
    const qint64 id = conversation.value(u"id"_s).toInteger();
    const QList<QJsonObject> messages = messagesOf(context, u"conversation_id"_s, id);
    QJsonArray participants;
    QString otherName;
    // Undefined means that the conversation has no colour key, and then the other participant's
    // colour is used. A colour stored as null is not undefined and stays null.
    QJsonValue color = conversation.value(u"color"_s);
    for (const QJsonValue& participantId : conversation.value(u"participant_ids"_s).toArray()) {
        const QJsonObject person = context.data.record(kPeople, participantId.toInteger());
        participants.append(QJsonObject { { u"id"_s, participantId }, { u"name"_s, personName(person) }, { u"email"_s, person.value(u"email"_s) } });
        // The first other participant with a non-empty name gives the title: for user 1 and
        // participants [1, 4, 6] it is person 4, or person 6 if 4 has no name. The signed-in user
        // is listed among the participants but does not serve as the title.
        if (participantId.toInteger() != context.userId && otherName.isEmpty()) {
            otherName = personName(person);
            if (color.isUndefined())
                color = person.value(u"color"_s);
        }
    }
    // last() must not be called on an empty list, hence the test. The empty object stands in, and
    // the fields below send null or the creation date instead.
    const QJsonObject last = messages.isEmpty() ? QJsonObject() : messages.last();
    const QString name = conversation.value(u"name"_s).toString();
    // Without messages "updated_at" falls back to the creation date, so that inboxItems() still
    // has a date to sort a new conversation by. "is_group" counts the signed-in user as well: two
    // participants are a direct conversation, three a group.
    return QJsonObject {
        { u"id"_s, id },
        { u"type"_s, conversation.value(u"type"_s) },
        { u"name"_s, name.isEmpty() ? otherName : name },
        { u"avatar"_s, QJsonValue::Null },
        { u"last_message"_s, messages.isEmpty() ? QJsonValue(QJsonValue::Null) : last.value(u"message"_s) },
        { u"last_message_at"_s, messages.isEmpty() ? QJsonValue(QJsonValue::Null) : last.value(u"created_at"_s) },
        { u"unread_count"_s, unreadCount(messages, context.userId) },
        { u"updated_at"_s, messages.isEmpty() ? conversation.value(u"created_at"_s) : last.value(u"created_at"_s) },
        { u"is_group"_s, participants.size() > 2 },
        { u"is_archived"_s, false },
        { u"participants"_s, participants },
        { u"color"_s, color.isUndefined() ? QJsonValue(QJsonValue::Null) : color },
    };
}

QJsonValue ticketTypeJson(const RouteContext& context, const QJsonObject& ticket)
{
    const QJsonObject type = context.data.record(kTicketTypes, ticket.value(u"ticket_type_id"_s).toInteger());
    // A ticket without a known type sends null rather than an empty object, so a client can tell
    // "no type" by a single test.
    return type.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(type);
}

/** A ticket as the tickets list sends it, with its messages when asked. */
QJsonObject ticketJson(const RouteContext& context, const QJsonObject& ticket, bool withMessages)
{
    const qint64 id = ticket.value(u"id"_s).toInteger();
    // Loaded even if the messages themselves are not asked for, since the counts and the last
    // message are derived from them.
    const QList<QJsonObject> messages = messagesOf(context, u"ticket_id"_s, id);
    const QJsonObject last = messages.isEmpty() ? QJsonObject() : messages.last();
    QJsonObject out {
        { u"id"_s, id },
        { u"ticket_number"_s, ticket.value(u"ticket_number"_s) },
        { u"subject"_s, ticket.value(u"subject"_s) },
        { u"status"_s, ticket.value(u"status"_s) },
        { u"priority"_s, ticket.value(u"priority"_s) },
        { u"unread_count"_s, unreadCount(messages, context.userId) },
        { u"messages_count"_s, qint64(messages.size()) },
        { u"type"_s, ticketTypeJson(context, ticket) },
        { u"last_message"_s, messages.isEmpty() ? QJsonValue(QJsonValue::Null) : last.value(u"message"_s) },
        { u"last_message_role"_s, messages.isEmpty() ? QJsonValue(QJsonValue::Null) : last.value(u"sender_role"_s) },
        { u"created_at"_s, ticket.value(u"created_at"_s) },
        { u"updated_at"_s, ticket.value(u"updated_at"_s) },
    };
    // Lists leave the key out entirely; it appears when a single ticket is shown or has just been
    // created.
    if (withMessages)
        out.insert(u"messages"_s, messagesJson(context, messages));
    return out;
}

/** A ticket as the inbox lists it, beside the conversations. */
QJsonObject ticketInboxJson(const RouteContext& context, const QJsonObject& ticket)
{
    // Built on ticketJson(), so the inbox and the tickets list give the same counts and last
    // message for a ticket.
    const QJsonObject listed = ticketJson(context, ticket, false);
    // Fetched separately because ticketJson() does not send the date of the last message, which
    // the inbox sorts by.
    const QList<QJsonObject> messages = messagesOf(context, u"ticket_id"_s, ticket.value(u"id"_s).toInteger());
    // In the inbox "type" tells a ticket from a conversation, so the ticket's own kind moves to
    // "ticket_type". The subject is sent as "name" too, the key conversations use for their title.
    return QJsonObject {
        { u"id"_s, listed.value(u"id"_s) },
        { u"type"_s, u"ticket"_s },
        { u"name"_s, listed.value(u"subject"_s) },
        { u"subject"_s, listed.value(u"subject"_s) },
        { u"ticket_number"_s, listed.value(u"ticket_number"_s) },
        { u"status"_s, listed.value(u"status"_s) },
        { u"priority"_s, listed.value(u"priority"_s) },
        { u"ticket_type"_s, listed.value(u"type"_s) },
        { u"last_message"_s, listed.value(u"last_message"_s) },
        { u"last_message_at"_s, messages.isEmpty() ? QJsonValue(QJsonValue::Null) : messages.last().value(u"created_at"_s) },
        { u"unread_count"_s, listed.value(u"unread_count"_s) },
        { u"updated_at"_s, listed.value(u"updated_at"_s) },
    };
}

/** The inbox: conversations and tickets, the most recent activity first. */
QJsonArray inboxItems(const RouteContext& context, qint64* unread = nullptr)
{
    QList<QJsonObject> items;
    for (const QJsonObject& conversation : conversationsOf(context))
        items.append(conversationJson(context, conversation));
    for (const QJsonObject& ticket : ticketsOf(context))
        items.append(ticketInboxJson(context, ticket));
    // The sort is stable, so items with the same date keep the order they were added in:
    // conversations before tickets.
    std::stable_sort(items.begin(), items.end(), [](const QJsonObject& a, const QJsonObject& b) {
        // An item without messages has a null "last_message_at", which reads as an empty string;
        // its "updated_at" is used instead. Otherwise new, empty conversations would sink to the
        // bottom.
        const auto at = [](const QJsonObject& item) {
            const QString last = item.value(u"last_message_at"_s).toString();
            return last.isEmpty() ? item.value(u"updated_at"_s).toString() : last;
        };
        // Dates are compared as text, which gives the order in time only while they all share one
        // ISO format and time zone. New dates should therefore come from nowUtc(), as elsewhere
        // here.
        return at(a) > at(b);
    });
    QJsonArray out;
    qint64 total = 0;
    for (const QJsonObject& item : items) {
        // The total adds up the counts of the very items sent, so it cannot differ from the sum a
        // client makes of the list.
        total += item.value(u"unread_count"_s).toInteger();
        out.append(item);
    }
    // The total is optional: a caller that passes no pointer gets just the list.
    if (unread)
        *unread = total;
    return out;
}

/** The answer of a poll: the messages after "after" (else "last_id"); all of them, marked full, without either. */
Reply pollAnswer(const RouteContext& context, const QList<QJsonObject>& messages)
{
    QString afterText = context.request.queryValue(u"after");
    if (afterText.isEmpty())
        afterText = context.request.queryValue(u"last_id");
    // An empty text also fails to convert, so `ok` counts only when a text was given. "abc" and
    // "-1" are refused with 422, and a missing id is no error.
    bool ok = false;
    const qint64 after = afterText.toLongLong(&ok);
    if (!afterText.isEmpty() && (!ok || after < 0))
        return Reply::error(422, u"Le dernier identifiant de message est invalide."_s, u"invalid_last_id"_s);
    QList<QJsonObject> fresh;
    for (const QJsonObject& message : messages) {
        // The comparison is strict, as the client already holds the message it names: after 12,
        // messages 11, 12 and 13 give only 13. "0" gives every message with a positive id, but
        // with "full" false, unlike a request without an id.
        if (afterText.isEmpty() || message.value(u"id"_s).toInteger() > after)
            fresh.append(message);
    }
    qint64 unread = 0;
    // The whole inbox is sent along with one thread's messages, so a client polling an open thread
    // also learns of activity in the others. Polling does not mark anything as read.
    const QJsonArray items = inboxItems(context, &unread);
    return Reply::json(QJsonObject {
        { u"items"_s, items },
        { u"messages"_s, messagesJson(context, fresh) },
        { u"full"_s, afterText.isEmpty() },
        { u"unread_count"_s, unread },
        { u"timestamp"_s, nowUtc() },
    });
}

// ---- routes: inbox and conversations ----

Reply inbox(RouteContext& context)
{
    qint64 unread = 0;
    const QJsonArray items = inboxItems(context, &unread);
    return Reply::json(QJsonObject { { u"items"_s, items }, { u"unread_count"_s, unread } });
}

Reply contacts(RouteContext& context)
{
    const qint64 shopId = context.currentShopId();
    QJsonArray out;
    for (const QJsonObject& person : objectsOf(context.data.list(kPeople))) {
        const qint64 id = person.value(u"id"_s).toInteger();
        // Keeps the people linked to the current shop and leaves out the signed-in user, who
        // cannot open a conversation with themselves.
        if (id == context.userId || !contains(person.value(u"shop_ids"_s), shopId))
            continue;
        QJsonObject contact = personJson(person);
        // Set to null first so that the key is present for contacts without a conversation too;
        // the loop then replaces it when it finds one.
        contact.insert(u"conversation_id"_s, QJsonValue::Null);
        for (const QJsonObject& conversation : conversationsOf(context)) {
            const QJsonArray participants = conversation.value(u"participant_ids"_s).toArray();
            // Groups do not count, hence the size of 2. conversationsOf() has already made sure
            // that the user is one of the two, so testing for the contact is enough.
            if (participants.size() == 2 && contains(participants, id))
                contact.insert(u"conversation_id"_s, conversation.value(u"id"_s));
        }
        out.append(contact);
    }
    return Reply::json(QJsonObject { { u"contacts"_s, out } });
}

Reply searchUsers(RouteContext& context)
{
    // The search covers all stored people, whereas contacts() lists those of the current shop.
    const QString q = context.request.queryValue(u"q").trimmed();
    QJsonArray out;
    // Every string contains the empty string, so without this test a blank query would return
    // everybody.
    if (!q.isEmpty()) {
        for (const QJsonObject& person : objectsOf(context.data.list(kPeople))) {
            if (person.value(u"id"_s).toInteger() == context.userId)
                continue;
            // Name, email and company are joined by spaces into one text, so a query such as "ada
            // lov" can match across first and last name.
            const QString haystack = personName(person) + u' ' + person.value(u"email"_s).toString() + u' ' + person.value(u"company"_s).toString();
            if (haystack.contains(q, Qt::CaseInsensitive))
                out.append(personJson(person));
        }
    }
    return Reply::json(QJsonObject { { u"users"_s, out } });
}

Reply openConversation(RouteContext& context)
{
    const QJsonObject body = context.body();
    // "user_id" is used if it is a number, otherwise "recipient_id". When neither is a number, the
    // error is reported on "user_id".
    const QJsonValue given = body.value(u"user_id"_s).isDouble() ? body.value(u"user_id"_s) : body.value(u"recipient_id"_s);
    if (!given.isDouble()) {
        FormErrors errors;
        errors.add(u"user_id"_s, u"Le destinataire est obligatoire."_s);
        return errors.reply();
    }
    const qint64 otherId = given.toInteger();
    if (otherId == context.userId)
        return Reply::error(422, u"Vous ne pouvez pas ouvrir une conversation avec vous-même."_s, u"self_conversation"_s);
    if (context.data.record(kPeople, otherId).isEmpty())
        return Reply::error(404, u"Utilisateur introuvable."_s);
    // An existing direct conversation in the current shop is returned with "created" false, so
    // asking again does not start a second thread. A group holding both people is passed over
    // because it has more than two participants.
    for (const QJsonObject& conversation : conversationsOf(context)) {
        const QJsonArray participants = conversation.value(u"participant_ids"_s).toArray();
        if (participants.size() == 2 && contains(participants, otherId))
            return Reply::json(QJsonObject { { u"success"_s, true }, { u"created"_s, false }, { u"conversation"_s, conversationJson(context, conversation) } });
    }
    // No name is stored, so conversationJson() titles the conversation for each of the two after
    // the other. Exactly two participants are stored, which is what the search above needs to find
    // it next time.
    const qint64 id = context.data.insert(kConversations,
        QJsonObject { { u"shop_id"_s, context.currentShopId() }, { u"type"_s, u"direct"_s }, { u"participant_ids"_s, QJsonArray { context.userId, otherId } },
            { u"created_at"_s, nowUtc() } });
    return Reply::json(201,
        QJsonObject {
            { u"success"_s, true }, { u"created"_s, true }, { u"conversation"_s, conversationJson(context, context.data.record(kConversations, id)) } });
}

Reply showConversation(RouteContext& context)
{
    const QJsonObject conversation = findConversation(context, context.argId(0));
    if (conversation.isEmpty())
        return Reply::error(404, u"Conversation introuvable."_s);
    // Showing a conversation leaves its messages unread, so the count in the answer stays until
    // readConversation() is called.
    const QList<QJsonObject> messages = messagesOf(context, u"conversation_id"_s, context.argId(0));
    return Reply::json(QJsonObject { { u"conversation"_s, conversationJson(context, conversation) }, { u"messages"_s, messagesJson(context, messages) } });
}

Reply sendMessage(RouteContext& context)
{
    // The conversation is checked before the body, so a blank text sent to an unknown conversation
    // gives 404 and not 422.
    if (findConversation(context, context.argId(0)).isEmpty())
        return Reply::error(404, u"Conversation introuvable."_s);
    const QJsonObject body = context.body();
    if (std::optional<Reply> refused = checkMessageText(body))
        return *refused;
    // The text is trimmed only when stored; the check above has already refused a blank one, so
    // the message is not empty.
    const QJsonObject message = addMessage(context, u"conversation_id"_s, context.argId(0),
        QJsonObject { { u"message"_s, body.value(u"message"_s).toString().trimmed() }, { u"type"_s, u"text"_s }, { u"attachments"_s, QJsonArray() } });
    return Reply::json(201, QJsonObject { { u"success"_s, true }, { u"message"_s, messageJson(context, message) } });
}

Reply sendFile(RouteContext& context)
{
    if (findConversation(context, context.argId(0)).isEmpty())
        return Reply::error(404, u"Conversation introuvable."_s);
    const RecordedPart* file = nullptr;
    // A part counts only with the name "file" and a file name; a plain form field called "file" is
    // ignored. If several qualify, the last one is used. The pointer refers to the request's own
    // list, so that list must not change while it is in use.
    for (const RecordedPart& part : context.request.parts) {
        if (part.name == "file"_L1 && !part.fileName.isEmpty())
            file = &part;
    }
    if (!file) {
        FormErrors errors;
        errors.add(u"file"_s, u"Le fichier est obligatoire."_s);
        return errors.reply();
    }
    if (file->content.size() > kMaxFileBytes) {
        FormErrors errors;
        errors.add(u"file"_s, u"Le fichier ne peut pas dépasser 10 Mo."_s);
        return errors.reply();
    }
    // The attachment is built without its URL, as the URL contains the id of a message that does
    // not exist yet.
    QJsonObject attachment {
        { u"name"_s, file->fileName },
        { u"size"_s, file->content.size() },
        { u"mime_type"_s, file->contentType.isEmpty() ? u"application/octet-stream"_s : file->contentType },
    };
    // Storing takes two steps: the message is inserted to obtain its id, then its attachments are
    // replaced by a version with the URL. The file name serves as the text, so the inbox has a
    // last message to show.
    QJsonObject message = addMessage(context, u"conversation_id"_s, context.argId(0),
        QJsonObject { { u"message"_s, file->fileName }, { u"type"_s, u"file"_s }, { u"attachments"_s, QJsonArray { attachment } } });
    const qint64 messageId = message.value(u"id"_s).toInteger();
    // Message 42 with "mon été.pdf" gives "/storage/messenger/42/mon%20%C3%A9t%C3%A9.pdf". arg()
    // works on the prefix alone, before the name is added, so the percent signs of the encoded
    // name cannot be taken for place markers.
    const QString url = u"/storage/messenger/%1/"_s.arg(messageId) + QString::fromUtf8(QUrl::toPercentEncoding(file->fileName));
    attachment.insert(u"url"_s, url);
    context.data.update(kMessages, messageId, QJsonObject { { u"attachments"_s, QJsonArray { attachment } } });
    // `message` still holds the attachment without its URL, so it has to be read again before it
    // is sent.
    message = context.data.record(kMessages, messageId);
    // This answer carries the message under "data", as the backend's upload endpoint does.
    return Reply::json(201, QJsonObject { { u"success"_s, true }, { u"data"_s, messageJson(context, message) } });
}

Reply readConversation(RouteContext& context)
{
    if (findConversation(context, context.argId(0)).isEmpty())
        return Reply::error(404, u"Conversation introuvable."_s);
    // "updated" counts the messages that were unread until now, so repeating the request succeeds
    // with 0.
    const qint64 changed = markRead(context, messagesOf(context, u"conversation_id"_s, context.argId(0)));
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Conversation marquée comme lue."_s }, { u"updated"_s, changed } });
}

Reply pollConversation(RouteContext& context)
{
    if (findConversation(context, context.argId(0)).isEmpty())
        return Reply::error(404, u"Conversation introuvable."_s);
    // The list holds the whole thread; pollAnswer() picks the new messages out of it. Only the
    // check above limits it to the user's own conversations.
    return pollAnswer(context, messagesOf(context, u"conversation_id"_s, context.argId(0)));
}

// ---- routes: support desk ----

Reply supportInfo(RouteContext& context)
{
    // The stored object is the whole answer, without a "success" key around it; if nothing is
    // stored, the answer is {}.
    return Reply::json(context.data.value(kSupportInfo).toObject());
}

Reply ticketTypes(RouteContext& context)
{
    return Reply::json(QJsonObject { { u"types"_s, context.data.list(kTicketTypes) } });
}

Reply listTickets(RouteContext& context)
{
    QList<QJsonObject> tickets = ticketsOf(context);
    // The order follows "updated_at", which replyTicket() and closeTicket() renew, so a ticket
    // just answered or closed moves to the top. The sort is not stable: tickets with equal dates
    // may come in either order.
    std::sort(tickets.begin(), tickets.end(),
        [](const QJsonObject& a, const QJsonObject& b) { return a.value(u"updated_at"_s).toString() > b.value(u"updated_at"_s).toString(); });
    QJsonArray out;
    for (const QJsonObject& ticket : tickets)
        out.append(ticketJson(context, ticket, false));
    return Reply::json(QJsonObject { { u"tickets"_s, out } });
}

Reply showTicket(RouteContext& context)
{
    const QJsonObject ticket = findTicket(context, context.argId(0));
    if (ticket.isEmpty())
        return Reply::error(404, u"Ticket introuvable."_s);
    return Reply::json(QJsonObject { { u"ticket"_s, ticketJson(context, ticket, true) } });
}

Reply createTicket(RouteContext& context)
{
    const QJsonObject body = context.body();
    // Errors are collected over all fields and returned together, so the user sees them in one go;
    // nothing is written before they are known to be empty.
    FormErrors errors;
    if (FormChecks::missingText(body, u"subject"_s))
        errors.add(u"subject"_s, u"Le sujet est obligatoire."_s);
    if (FormChecks::missingText(body, u"message"_s))
        errors.add(u"message"_s, u"Le message est obligatoire."_s);
    // 0 stands for "no type". A numeric "ticket_type_id" takes precedence, and "type" is then not
    // looked up as a slug.
    qint64 typeId = 0;
    if (body.value(u"ticket_type_id"_s).isDouble()) {
        typeId = body.value(u"ticket_type_id"_s).toInteger();
    } else if (body.value(u"type"_s).isString()) {
        for (const QJsonObject& type : objectsOf(context.data.list(kTicketTypes))) {
            if (type.value(u"slug"_s).toString() == body.value(u"type"_s).toString())
                typeId = type.value(u"id"_s).toInteger();
        }
    }
    // The type is optional: a body with neither key leaves 0 and passes. An unknown slug also
    // leaves 0, but the body then has "type", so the lookup of type 0 finds nothing and the form
    // is refused. This relies on no type having the id 0.
    if ((typeId != 0 || body.contains(u"type"_s)) && context.data.record(kTicketTypes, typeId).isEmpty())
        errors.add(u"ticket_type_id"_s, u"Le type de ticket est invalide."_s);
    // A missing priority, or one that is not a string, counts as "medium"; an unknown string is an
    // error.
    const QString priority = body.value(u"priority"_s).toString(u"medium"_s);
    if (!kPriorities.contains(priority))
        errors.add(u"priority"_s, u"La priorité est invalide."_s);
    if (!errors.isEmpty())
        return errors.reply();

    // Taken after validation, so a refused form does not use up a number. Counting starts at 1
    // when none is stored.
    const qint64 number = context.data.value(kNextTicketNumber).toInteger(1);
    context.data.setValue(kNextTicketNumber, number + 1);
    const QString now = nowUtc();
    // The counter is padded with zeros to four digits: 7 gives "TCK-<year>-0007", and 12345 keeps
    // its five digits. It does not restart with a new year. One `now` serves both dates, so a new
    // ticket has them equal.
    const qint64 id = context.data.insert(kTickets,
        QJsonObject {
            { u"shop_id"_s, context.currentShopId() },
            { u"user_id"_s, context.userId },
            { u"ticket_number"_s, u"TCK-%1-%2"_s.arg(QDate::currentDate().year()).arg(number, 4, 10, QChar(u'0')) },
            { u"subject"_s, body.value(u"subject"_s).toString().trimmed() },
            { u"status"_s, u"open"_s },
            { u"priority"_s, priority },
            { u"ticket_type_id"_s, typeId == 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(typeId) },
            { u"created_at"_s, now },
            { u"updated_at"_s, now },
        });
    // The text of the request becomes the ticket's first message and is not kept on the ticket
    // itself. The ticket must be inserted first, as the message needs its id. The role is stored
    // with the message because ticketJson() reads "last_message_role" from there.
    addMessage(context, u"ticket_id"_s, id,
        QJsonObject { { u"message"_s, body.value(u"message"_s).toString().trimmed() }, { u"type"_s, u"text"_s }, { u"attachments"_s, QJsonArray() },
            { u"sender_role"_s, u"user"_s } });
    return Reply::json(201,
        QJsonObject { { u"success"_s, true }, { u"message"_s, u"Votre demande a été envoyée."_s },
            { u"ticket"_s, ticketJson(context, context.data.record(kTickets, id), true) } });
}

Reply replyTicket(RouteContext& context)
{
    const QJsonObject ticket = findTicket(context, context.argId(0));
    if (ticket.isEmpty())
        return Reply::error(404, u"Ticket introuvable."_s);
    // A closed ticket is refused before the text is looked at, so even a blank reply gets 403.
    if (ticket.value(u"status"_s).toString() == "closed"_L1)
        return Reply::error(403, u"Ce ticket est fermé."_s, u"ticket_closed"_s);
    const QJsonObject body = context.body();
    if (std::optional<Reply> refused = checkMessageText(body))
        return *refused;
    const QJsonObject message = addMessage(context, u"ticket_id"_s, context.argId(0),
        QJsonObject { { u"message"_s, body.value(u"message"_s).toString().trimmed() }, { u"type"_s, u"text"_s }, { u"attachments"_s, QJsonArray() },
            { u"sender_role"_s, u"user"_s } });
    // A reply reopens a resolved ticket.
    QJsonObject changes { { u"updated_at"_s, message.value(u"created_at"_s) } };
    // `ticket` was read before the reply was stored, so this tests the earlier status. An open
    // ticket stays as it is.
    if (ticket.value(u"status"_s).toString() == "resolved"_L1)
        changes.insert(u"status"_s, u"open"_s);
    // The ticket takes the message's own time, so its "updated_at" and the date of its last
    // message agree.
    context.data.update(kTickets, context.argId(0), changes);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Réponse envoyée."_s }, { u"data"_s, messageJson(context, message) } });
}

Reply pollTicket(RouteContext& context)
{
    if (findTicket(context, context.argId(0)).isEmpty())
        return Reply::error(404, u"Ticket introuvable."_s);
    // The same answer as for a conversation, so a client can handle both polls alike, inbox
    // included.
    return pollAnswer(context, messagesOf(context, u"ticket_id"_s, context.argId(0)));
}

Reply closeTicket(RouteContext& context)
{
    const QJsonObject ticket = findTicket(context, context.argId(0));
    if (ticket.isEmpty())
        return Reply::error(404, u"Ticket introuvable."_s);
    // Closing twice is reported by "success" false, not by an error reply, and returns before the
    // update, so the date of the first closing is kept.
    if (ticket.value(u"status"_s).toString() == "closed"_L1)
        return Reply::json(QJsonObject { { u"success"_s, false }, { u"message"_s, u"Ce ticket est déjà fermé."_s } });
    // From here on replyTicket() refuses new messages, while the ticket can still be shown, listed
    // and polled.
    context.data.update(kTickets, context.argId(0), QJsonObject { { u"status"_s, u"closed"_s }, { u"updated_at"_s, nowUtc() } });
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Ticket fermé."_s } });
}

} // namespace MessengerRoutes
} // namespace

void registerRoutes_messenger(BackendRouter& router)
{
    using namespace MessengerRoutes;
    // The number captured in a path is what the handlers read with argId(0). "/messenger/tickets"
    // is registered twice, the method deciding between listing and creating.
    router.get(u"/messenger"_s, inbox);
    router.get(u"/messenger/contacts"_s, contacts);
    router.get(u"/messenger/search-users"_s, searchUsers);
    router.post(u"/messenger/conversations"_s, openConversation);
    router.get(u"/messenger/conversations/(\\d+)"_s, showConversation);
    router.post(u"/messenger/conversations/(\\d+)/messages"_s, sendMessage);
    router.post(u"/messenger/conversations/(\\d+)/files"_s, sendFile);
    router.post(u"/messenger/conversations/(\\d+)/read"_s, readConversation);
    router.get(u"/messenger/conversations/(\\d+)/poll"_s, pollConversation);
    router.get(u"/messenger/support-info"_s, supportInfo);
    router.get(u"/messenger/ticket-types"_s, ticketTypes);
    router.get(u"/messenger/tickets"_s, listTickets);
    router.post(u"/messenger/tickets"_s, createTicket);
    router.get(u"/messenger/tickets/(\\d+)"_s, showTicket);
    router.post(u"/messenger/tickets/(\\d+)/messages"_s, replyTicket);
    router.get(u"/messenger/tickets/(\\d+)/poll"_s, pollTicket);
    router.post(u"/messenger/tickets/(\\d+)/close"_s, closeTicket);
}
