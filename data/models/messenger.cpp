#include "data/models/messenger.h"

#include "data/models/json_helpers.h"

#include <QJsonArray>

#include <initializer_list>

using namespace Qt::StringLiterals;

using RecordJson::orNull;

namespace {
/** The first value that is present and not null, in the order given; Undefined when there is none. */
QJsonValue firstPresent(std::initializer_list<QJsonValue> values)
{
    for (const QJsonValue& value : values) {
        if (!value.isNull() && !value.isUndefined())
            return value;
    }
    return QJsonValue(QJsonValue::Undefined);
}

QJsonValue orNullRecord(const auto& record)
{
    return record ? QJsonValue(record->toJson()) : QJsonValue(QJsonValue::Null);
}
}

SupportInfo SupportInfo::fromJson(const QJsonObject& json)
{
    SupportInfo out;
    out.isAdmin = asBool(json.value("is_admin"_L1));
    out.isWithinHours = asBool(json.value("is_within_hours"_L1), true);
    out.statusMessage = asTextOrNull(json.value("status_message"_L1));
    out.supportEmail = asTextOrNull(json.value("support_email"_L1));
    out.supportPhone = asTextOrNull(json.value("support_phone"_L1));
    out.supportPhoneDisplay = asTextOrNull(json.value("support_phone_display"_L1));
    out.supportCode = asTextOrNull(json.value("support_code"_L1));
    out.raw = json;
    return out;
}

QJsonObject SupportInfo::toJson() const
{
    return QJsonObject {
        { u"is_admin"_s, isAdmin },
        { u"is_within_hours"_s, isWithinHours },
        { u"status_message"_s, orNull(statusMessage) },
        { u"support_email"_s, orNull(supportEmail) },
        { u"support_phone"_s, orNull(supportPhone) },
        { u"support_phone_display"_s, orNull(supportPhoneDisplay) },
        { u"support_code"_s, orNull(supportCode) },
    };
}

TicketType TicketType::fromJson(const QJsonObject& json)
{
    TicketType out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(json.value("name"_L1));
    out.slug = asText(json.value("slug"_L1));
    out.iconClass = asTextOrNull(json.value("icon_class"_L1));
    out.description = asTextOrNull(json.value("description"_L1));
    out.bgColorClass = asTextOrNull(json.value("bg_color_class"_L1));
    out.textColorClass = asTextOrNull(json.value("text_color_class"_L1));
    return out;
}

QJsonObject TicketType::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"name"_s, name },
        { u"slug"_s, slug },
        { u"icon_class"_s, orNull(iconClass) },
        { u"description"_s, orNull(description) },
        { u"bg_color_class"_s, orNull(bgColorClass) },
        { u"text_color_class"_s, orNull(textColorClass) },
    };
}

Message Message::fromJson(const QJsonObject& json)
{
    // The sender object is "sender", else "user"; a present value that is not an object means none.
    const QJsonObject sender = asMapOrNull(firstOf(json, { "sender"_L1, "user"_L1 })).value_or(QJsonObject());
    Message out;
    out.id = asInt(json.value("id"_L1));
    out.conversationId = asIntOrNull(json.value("conversation_id"_L1));
    out.message = asText(firstOf(json, { "message"_L1, "body"_L1, "content"_L1, "text"_L1 }));
    out.senderId = asIntOrNull(firstPresent({ json.value("sender_id"_L1), json.value("user_id"_L1), sender.value("id"_L1) }));
    out.senderName = asTextOrNull(firstPresent({ json.value("sender_name"_L1), sender.value("name"_L1), sender.value("display_name"_L1) }));
    out.senderAvatar = asTextOrNull(firstPresent({ json.value("sender_avatar"_L1), sender.value("avatar_url"_L1) }));
    out.senderRole = asTextOrNull(firstOf(json, { "sender_role"_L1, "role"_L1 }));
    out.isMine = asBool(firstOf(json, { "is_mine"_L1, "is_me"_L1, "mine"_L1 }));
    out.isRead = asBool(firstOf(json, { "is_read"_L1, "read"_L1 }));
    out.type = asTextOrNull(firstOf(json, { "type"_L1, "message_type"_L1 }));
    out.attachments = asMapList(firstOf(json, { "attachments"_L1, "files"_L1 }));
    out.createdAt = asDateTime(firstOf(json, { "created_at"_L1, "sent_at"_L1 }));
    return out;
}

QJsonObject Message::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"conversation_id"_s, orNull(conversationId) },
        { u"message"_s, message },
        { u"sender_id"_s, orNull(senderId) },
        { u"sender_name"_s, orNull(senderName) },
        { u"sender_avatar"_s, orNull(senderAvatar) },
        { u"sender_role"_s, orNull(senderRole) },
        { u"is_mine"_s, isMine },
        { u"is_read"_s, isRead },
        { u"type"_s, orNull(type) },
        { u"attachments"_s, RecordJson::objects(attachments) },
        { u"created_at"_s, RecordJson::dateTime(createdAt) },
    };
}

bool SupportTicket::isClosed() const
{
    return status == "closed"_L1;
}

SupportTicket SupportTicket::fromJson(const QJsonObject& json)
{
    SupportTicket out;
    out.id = asInt(json.value("id"_L1));
    out.ticketNumber = asTextOrNull(json.value("ticket_number"_L1));
    out.subject = asText(json.value("subject"_L1));
    out.status = asText(json.value("status"_L1));
    out.priority = asTextOrNull(json.value("priority"_L1));
    out.unreadCount = asInt(json.value("unread_count"_L1));
    if (const std::optional<QJsonObject> type = asMapOrNull(firstOf(json, { "type"_L1, "ticket_type"_L1 })))
        out.type = TicketType::fromJson(*type);
    out.lastMessage = asTextOrNull(json.value("last_message"_L1));
    out.lastMessageRole = asTextOrNull(json.value("last_message_role"_L1));
    out.messages = mapList<Message>(json.value("messages"_L1), &Message::fromJson);
    out.createdAt = asDateTime(json.value("created_at"_L1));
    out.updatedAt = asDateTime(json.value("updated_at"_L1));
    out.raw = json;
    return out;
}

QJsonObject SupportTicket::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"ticket_number"_s, orNull(ticketNumber) },
        { u"subject"_s, subject },
        { u"status"_s, status },
        { u"priority"_s, orNull(priority) },
        { u"unread_count"_s, unreadCount },
        { u"type"_s, orNullRecord(type) },
        { u"last_message"_s, orNull(lastMessage) },
        { u"last_message_role"_s, orNull(lastMessageRole) },
        { u"messages"_s, RecordJson::array(messages) },
        { u"created_at"_s, RecordJson::dateTime(createdAt) },
        { u"updated_at"_s, RecordJson::dateTime(updatedAt) },
    };
}

bool Conversation::isTicket() const
{
    return type == "ticket"_L1 || ticketNumber.has_value();
}

Conversation Conversation::fromJson(const QJsonObject& json)
{
    Conversation out;
    out.id = asInt(json.value("id"_L1));
    const QJsonValue type = json.value("type"_L1);
    out.type = type.isObject() ? QString() : asText(type);
    out.name = asText(firstOf(json, { "name"_L1, "title"_L1, "subject"_L1 }));
    out.avatar = asTextOrNull(firstOf(json, { "avatar"_L1, "avatar_url"_L1 }));
    out.lastMessage = asTextOrNull(json.value("last_message"_L1));
    out.lastMessageAt = asDateTime(json.value("last_message_at"_L1));
    out.unreadCount = asInt(json.value("unread_count"_L1));
    out.updatedAt = asDateTime(json.value("updated_at"_L1));
    out.ticketNumber = asTextOrNull(json.value("ticket_number"_L1));
    out.status = asTextOrNull(json.value("status"_L1));
    out.priority = asTextOrNull(json.value("priority"_L1));
    out.subject = asTextOrNull(json.value("subject"_L1));
    if (const std::optional<QJsonObject> ticketType = asMapOrNull(firstOf(json, { "ticket_type"_L1, "type_detail"_L1 })))
        out.ticketType = TicketType::fromJson(*ticketType);
    out.isGroup = asBool(json.value("is_group"_L1)) || out.type == "group"_L1;
    out.isArchived = asBool(firstOf(json, { "is_archived"_L1, "archived"_L1 }));
    out.participants = asMapList(firstOf(json, { "participants"_L1, "members"_L1 }));
    out.color = asTextOrNull(json.value("color"_L1));
    out.raw = json;
    return out;
}

QJsonObject Conversation::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"type"_s, type },
        { u"name"_s, name },
        { u"avatar"_s, orNull(avatar) },
        { u"last_message"_s, orNull(lastMessage) },
        { u"last_message_at"_s, RecordJson::dateTime(lastMessageAt) },
        { u"unread_count"_s, unreadCount },
        { u"updated_at"_s, RecordJson::dateTime(updatedAt) },
        { u"ticket_number"_s, orNull(ticketNumber) },
        { u"status"_s, orNull(status) },
        { u"priority"_s, orNull(priority) },
        { u"subject"_s, orNull(subject) },
        { u"ticket_type"_s, orNullRecord(ticketType) },
        { u"is_group"_s, isGroup },
        { u"is_archived"_s, isArchived },
        { u"participants"_s, RecordJson::objects(participants) },
        { u"color"_s, orNull(color) },
    };
}

MessengerContact MessengerContact::fromJson(const QJsonObject& json)
{
    const QJsonObject user = asMapOrNull(json.value("user"_L1)).value_or(QJsonObject());
    MessengerContact out;
    out.id = asInt(firstPresent({ json.value("id"_L1), user.value("id"_L1) }));
    out.userId = asIntOrNull(firstPresent({ json.value("user_id"_L1), user.value("id"_L1) }));
    out.relationshipId = asIntOrNull(firstOf(json, { "relationship_id"_L1, "relation_id"_L1 }));
    const QJsonValue name = firstPresent({ json.value("name"_L1), json.value("display_name"_L1), user.value("name"_L1) });
    if (name.isUndefined()) {
        const QString first = asText(firstPresent({ json.value("first_name"_L1), user.value("first_name"_L1) }));
        const QString last = asText(firstPresent({ json.value("last_name"_L1), user.value("last_name"_L1) }));
        out.name = QString(first + u' ' + last).trimmed();
    } else {
        out.name = asText(name);
    }
    out.email = asTextOrNull(firstPresent({ json.value("email"_L1), user.value("email"_L1) }));
    out.avatarUrl = asTextOrNull(firstPresent({ json.value("avatar_url"_L1), json.value("avatar"_L1), user.value("avatar_url"_L1) }));
    out.color = asTextOrNull(json.value("color"_L1));
    out.company = asTextOrNull(firstOf(json, { "company"_L1, "shop_name"_L1 }));
    out.isOnline = asBool(firstOf(json, { "is_online"_L1, "online"_L1 }));
    out.conversationId = asIntOrNull(json.value("conversation_id"_L1));
    return out;
}

QJsonObject MessengerContact::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"user_id"_s, orNull(userId) },
        { u"relationship_id"_s, orNull(relationshipId) },
        { u"name"_s, name },
        { u"email"_s, orNull(email) },
        { u"avatar_url"_s, orNull(avatarUrl) },
        { u"color"_s, orNull(color) },
        { u"company"_s, orNull(company) },
        { u"is_online"_s, isOnline },
        { u"conversation_id"_s, orNull(conversationId) },
    };
}

MessengerPoll MessengerPoll::fromJson(const QJsonObject& json)
{
    MessengerPoll out;
    out.items = mapList<Conversation>(json.value("items"_L1), &Conversation::fromJson);
    out.messages = mapList<Message>(json.value("messages"_L1), &Message::fromJson);
    out.full = asBool(json.value("full"_L1));
    out.unreadCount = asInt(json.value("unread_count"_L1));
    out.timestamp = asDateTime(json.value("timestamp"_L1));
    return out;
}

QJsonObject MessengerPoll::toJson() const
{
    return QJsonObject {
        { u"items"_s, RecordJson::array(items) },
        { u"messages"_s, RecordJson::array(messages) },
        { u"full"_s, full },
        { u"unread_count"_s, unreadCount },
        { u"timestamp"_s, RecordJson::dateTime(timestamp) },
    };
}

ConversationThread ConversationThread::fromJson(const QJsonObject& json)
{
    const std::optional<QJsonObject> conversation = asMapOrNull(json.value("conversation"_L1));
    ConversationThread out;
    if (conversation)
        out.conversation = Conversation::fromJson(*conversation);
    const QJsonValue messages = firstPresent(
        { json.value("messages"_L1), conversation ? conversation->value("messages"_L1) : QJsonValue(QJsonValue::Undefined), json.value("data"_L1) });
    out.messages = mapList<Message>(messages, &Message::fromJson);
    return out;
}

QJsonObject ConversationThread::toJson() const
{
    return QJsonObject {
        { u"conversation"_s, orNullRecord(conversation) },
        { u"messages"_s, RecordJson::array(messages) },
    };
}

#include "moc_messenger.cpp"
