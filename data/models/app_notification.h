#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

/** The category of an in-app notification as the backend describes it (name, slug, colour and icon classes). */
struct NotificationType {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString slug MEMBER slug)
    ZV_NULLABLE_PROPERTY(description)
    ZV_NULLABLE_PROPERTY(colorClass)
    ZV_NULLABLE_PROPERTY(iconClass)

public:
    qint64 id = 0;
    QString name;
    QString slug;
    std::optional<QString> description;
    std::optional<QString> colorClass;
    std::optional<QString> iconClass;

    /** Reads a type; never fails. */
    [[nodiscard]] static NotificationType fromJson(const QJsonObject& json);
    /** Every field under its key, absent values as null. */
    [[nodiscard]] QJsonObject toJson() const;
};

/** One in-app notification of the signed-in user: its type, title, text, whether it was read, and the link it carries. */
struct AppNotification {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    ZV_NULLABLE_PROPERTY(typeId)
    ZV_NULLABLE_PROPERTY(type)
    ZV_NULLABLE_PROPERTY(userId)
    ZV_NULLABLE_PROPERTY(shopId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(bool checked MEMBER checked)
    Q_PROPERTY(bool isAdminNotification MEMBER isAdminNotification)
    ZV_NULLABLE_PROPERTY(url)
    ZV_NULLABLE_PROPERTY(label)
    Q_PROPERTY(QJsonObject data MEMBER data)
    ZV_NULLABLE_PROPERTY(createdAt)
    ZV_NULLABLE_PROPERTY(updatedAt)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    qint64 id = 0;
    std::optional<qint64> typeId;
    std::optional<NotificationType> type; // only when the backend sends "type" as an object
    std::optional<qint64> userId;
    std::optional<qint64> shopId;
    QString title;
    QString text;
    bool checked = false; // read
    bool isAdminNotification = false;
    std::optional<QString> url; // the link target: a backend route name or an address
    std::optional<QString> label; // the link's caption
    QJsonObject data;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    QJsonObject raw;

    /** Reads a notification; never fails. */
    [[nodiscard]] static AppNotification fromJson(const QJsonObject& json);
    /** The written form: every field but `url`, `label` and `raw`, absent values as null, dates as ISO 8601 text. */
    [[nodiscard]] QJsonObject toJson() const;
};
