/*
 * Declares the records for a shop's document settings and automatic reminders, and the bundle that
 * carries both. The two inner records are gadgets, so their fields can be read by name through
 * Qt's meta-object system, while the bundle is a plain struct used to read and write them
 * together. Values enter through the static fromJson functions and leave through toJson.
 */
#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

/** The settings of one document type: numbering format, QR code, automatic notifications, PDF footer. */
struct DocumentSetting {
    // Q_GADGET leaves the access level private, so the `public:` after the properties is needed
    // even in a struct.
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    ZV_NULLABLE_PROPERTY(documentTypeId)
    Q_PROPERTY(QString documentTypeName MEMBER documentTypeName)
    ZV_NULLABLE_PROPERTY(prefix)
    Q_PROPERTY(bool isActive MEMBER isActive)
    Q_PROPERTY(bool qrcode MEMBER qrcode)
    Q_PROPERTY(bool emailNotification MEMBER emailNotification)
    Q_PROPERTY(bool smsNotification MEMBER smsNotification)
    ZV_NULLABLE_PROPERTY(footerContent)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    qint64 id = 0;
    // Optional, so that a setting without a type stays distinct from one whose type id is 0.
    std::optional<qint64> documentTypeId;
    QString documentTypeName;
    std::optional<QString> prefix;
    // Matches the default fromJson uses for a missing "is_active"; change both together, or a
    // default-built setting would differ from one read from an empty object.
    bool isActive = true;
    bool qrcode = false;
    bool emailNotification = false;
    bool smsNotification = false;
    std::optional<QString> footerContent;
    // The whole object as received, including keys without a field here; toJson does not write it.
    QJsonObject raw;

    [[nodiscard]] static DocumentSetting fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** The shop's automatic reminder settings. */
struct ReminderSettings {
    Q_GADGET
    Q_PROPERTY(bool autoSend MEMBER autoSend)
    Q_PROPERTY(bool autoFormalNotice MEMBER autoFormalNotice)
    Q_PROPERTY(bool smsNotification MEMBER smsNotification)
    Q_PROPERTY(qint64 delayBeforePoliteReminder MEMBER delayBeforePoliteReminder)
    Q_PROPERTY(qint64 politeRepeatCount MEMBER politeRepeatCount)
    Q_PROPERTY(qint64 politeIntervalDays MEMBER politeIntervalDays)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    bool autoSend = false;
    bool autoFormalNotice = false;
    bool smsNotification = false;
    qint64 delayBeforePoliteReminder = 0;
    qint64 politeRepeatCount = 0;
    qint64 politeIntervalDays = 0;
    QJsonObject raw;

    [[nodiscard]] static ReminderSettings fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** The shop's settings per document type and its automatic reminder settings. */
struct DocumentSettingsBundle {
    QList<DocumentSetting> settings;
    ReminderSettings reminder; // every switch off and every number 0 when the answer has none

    [[nodiscard]] static DocumentSettingsBundle fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
