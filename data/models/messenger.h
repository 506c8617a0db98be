#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

/** The support desk's information for the signed-in user; keeps the whole answer. */
struct SupportInfo {
    Q_GADGET
    Q_PROPERTY(bool isAdmin MEMBER isAdmin)
    Q_PROPERTY(bool isWithinHours MEMBER isWithinHours)
    ZV_NULLABLE_PROPERTY(statusMessage)
    ZV_NULLABLE_PROPERTY(supportEmail)
    ZV_NULLABLE_PROPERTY(supportPhone)
    ZV_NULLABLE_PROPERTY(supportPhoneDisplay)
    ZV_NULLABLE_PROPERTY(supportCode)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    bool isAdmin = false;
    bool isWithinHours = true; // unless the backend says otherwise
    std::optional<QString> statusMessage;
    std::optional<QString> supportEmail;
    std::optional<QString> supportPhone;
    std::optional<QString> supportPhoneDisplay;
    std::optional<QString> supportCode;
    QJsonObject raw;

    [[nodiscard]] static SupportInfo fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** A kind of support ticket, offered when a ticket is opened. */
struct TicketType {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString slug MEMBER slug)
    ZV_NULLABLE_PROPERTY(iconClass)
    ZV_NULLABLE_PROPERTY(description)
    ZV_NULLABLE_PROPERTY(bgColorClass)
    ZV_NULLABLE_PROPERTY(textColorClass)

public:
    qint64 id = 0;
    QString name;
    QString slug;
    std::optional<QString> iconClass; // an icon class string
    std::optional<QString> description;
    std::optional<QString> bgColorClass; // the web front end's colour class names
    std::optional<QString> textColorClass;

    [[nodiscard]] static TicketType fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** One message of a conversation or a support ticket. */
struct Message {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    ZV_NULLABLE_PROPERTY(conversationId)
    Q_PROPERTY(QString message MEMBER message)
    ZV_NULLABLE_PROPERTY(senderId)
    ZV_NULLABLE_PROPERTY(senderName)
    ZV_NULLABLE_PROPERTY(senderAvatar)
    ZV_NULLABLE_PROPERTY(senderRole)
    Q_PROPERTY(bool isMine MEMBER isMine)
    Q_PROPERTY(bool isRead MEMBER isRead)
    ZV_NULLABLE_PROPERTY(type)
    Q_PROPERTY(QList<QJsonObject> attachments MEMBER attachments)
    ZV_NULLABLE_PROPERTY(createdAt)

public:
    qint64 id = 0;
    std::optional<qint64> conversationId;
    QString message;
    std::optional<qint64> senderId;
    std::optional<QString> senderName;
    std::optional<QString> senderAvatar;
    std::optional<QString> senderRole;
    bool isMine = false;
    bool isRead = false;
    std::optional<QString> type;
    QList<QJsonObject> attachments; // each object as sent
    std::optional<QDateTime> createdAt;

    [[nodiscard]] static Message fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** A support ticket as the support screen lists it; keeps the whole object. */
struct SupportTicket {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    ZV_NULLABLE_PROPERTY(ticketNumber)
    Q_PROPERTY(QString subject MEMBER subject)
    Q_PROPERTY(QString status MEMBER status)
    ZV_NULLABLE_PROPERTY(priority)
    Q_PROPERTY(qint64 unreadCount MEMBER unreadCount)
    ZV_NULLABLE_PROPERTY(type)
    ZV_NULLABLE_PROPERTY(lastMessage)
    ZV_NULLABLE_PROPERTY(lastMessageRole)
    ZV_NULLABLE_PROPERTY(createdAt)
    ZV_NULLABLE_PROPERTY(updatedAt)
    Q_PROPERTY(bool isClosed READ isClosed)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    qint64 id = 0;
    std::optional<QString> ticketNumber;
    QString subject;
    QString status; // "open", "pending", "resolved" or "closed"
    std::optional<QString> priority; // "low", "medium", "high" or "urgent"
    qint64 unreadCount = 0;
    std::optional<TicketType> type;
    std::optional<QString> lastMessage;
    std::optional<QString> lastMessageRole;
    QList<Message> messages;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    QJsonObject raw;

    /** True exactly when the status is "closed". */
    [[nodiscard]] bool isClosed() const;

    [[nodiscard]] static SupportTicket fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** One entry of the messenger inbox: a conversation or a support ticket; keeps the whole object. */
struct Conversation {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(avatar)
    ZV_NULLABLE_PROPERTY(lastMessage)
    ZV_NULLABLE_PROPERTY(lastMessageAt)
    Q_PROPERTY(qint64 unreadCount MEMBER unreadCount)
    ZV_NULLABLE_PROPERTY(updatedAt)
    ZV_NULLABLE_PROPERTY(ticketNumber)
    ZV_NULLABLE_PROPERTY(status)
    ZV_NULLABLE_PROPERTY(priority)
    ZV_NULLABLE_PROPERTY(subject)
    ZV_NULLABLE_PROPERTY(ticketType)
    Q_PROPERTY(bool isGroup MEMBER isGroup)
    Q_PROPERTY(bool isArchived MEMBER isArchived)
    Q_PROPERTY(QList<QJsonObject> participants MEMBER participants)
    ZV_NULLABLE_PROPERTY(color)
    Q_PROPERTY(bool isTicket READ isTicket)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    qint64 id = 0;
    QString type;
    QString name;
    std::optional<QString> avatar;
    std::optional<QString> lastMessage;
    std::optional<QDateTime> lastMessageAt;
    qint64 unreadCount = 0;
    std::optional<QDateTime> updatedAt;
    std::optional<QString> ticketNumber;
    std::optional<QString> status;
    std::optional<QString> priority;
    std::optional<QString> subject;
    std::optional<TicketType> ticketType;
    bool isGroup = false;
    bool isArchived = false;
    QList<QJsonObject> participants; // each object as sent
    std::optional<QString> color;
    QJsonObject raw;

    /** A ticket: the type "ticket", or any entry with a ticket number. */
    [[nodiscard]] bool isTicket() const;

    [[nodiscard]] static Conversation fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** A person the user can start a conversation with. */
struct MessengerContact {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    ZV_NULLABLE_PROPERTY(userId)
    ZV_NULLABLE_PROPERTY(relationshipId)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(email)
    ZV_NULLABLE_PROPERTY(avatarUrl)
    ZV_NULLABLE_PROPERTY(color)
    ZV_NULLABLE_PROPERTY(company)
    Q_PROPERTY(bool isOnline MEMBER isOnline)
    ZV_NULLABLE_PROPERTY(conversationId)

public:
    qint64 id = 0;
    std::optional<qint64> userId;
    std::optional<qint64> relationshipId;
    QString name;
    std::optional<QString> email;
    std::optional<QString> avatarUrl;
    std::optional<QString> color;
    std::optional<QString> company;
    bool isOnline = false;
    std::optional<qint64> conversationId; // an existing conversation with this person

    [[nodiscard]] static MessengerContact fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** The answer of one poll of an open conversation or ticket. */
struct MessengerPoll {
    Q_GADGET
    Q_PROPERTY(bool full MEMBER full)
    Q_PROPERTY(qint64 unreadCount MEMBER unreadCount)
    ZV_NULLABLE_PROPERTY(timestamp)

public:
    QList<Conversation> items;
    QList<Message> messages;
    bool full = false;
    qint64 unreadCount = 0;
    std::optional<QDateTime> timestamp;

    [[nodiscard]] static MessengerPoll fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** One conversation with its messages. */
struct ConversationThread {
    Q_GADGET
    ZV_NULLABLE_PROPERTY(conversation)

public:
    std::optional<Conversation> conversation;
    QList<Message> messages;

    [[nodiscard]] static ConversationThread fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
