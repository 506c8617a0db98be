#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

/** A reminder text the backend proposes for one level: "polite", "firm" or "legal". */
struct ReminderTemplate {
    Q_GADGET
    Q_PROPERTY(QString type MEMBER type)
    ZV_NULLABLE_PROPERTY(subject)
    Q_PROPERTY(QString body MEMBER body)

public:
    QString type;
    std::optional<QString> subject;
    QString body;

    [[nodiscard]] static ReminderTemplate fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** What the reminder form of one overdue document receives. */
struct DocumentReminderData {
    QString documentNumber;
    std::optional<QString> customerName;
    std::optional<QString> customerEmail;
    std::optional<QString> customerPhone;
    double total = 0.0;
    double totalPaid = 0.0;
    double remaining = 0.0;
    qint64 daysOverdue = 0;
    std::optional<QDateTime> dueDate;
    qint64 reminderCount = 0;
    bool smsEnabled = false;
    QList<ReminderTemplate> templates; // e-mail texts, one per level
    QList<ReminderTemplate> smsTemplates;

    /** Reads the object under "data" when there is one, else the whole answer. */
    [[nodiscard]] static DocumentReminderData fromJson(const QJsonObject& answer);
    /** The keys at the top level, without a "data" wrapper. */
    [[nodiscard]] QJsonObject toJson() const;
};
