#pragma once

#include "data/models/app_notification.h"

#include <QJsonObject>
#include <QList>
#include <QVariantList>

/** One page of the user's in-app notifications, with the total and unread counts the backend gives. */
struct NotificationsPage {
    Q_GADGET
    Q_PROPERTY(QVariantList data READ dataValue)
    Q_PROPERTY(qint64 total MEMBER total)
    Q_PROPERTY(qint64 unread MEMBER unread)

public:
    QList<AppNotification> data;
    qint64 total = 0;
    qint64 unread = 0;

    /** Reads a list answer; the counts fall back to the items read when the answer gives none. Never fails. */
    [[nodiscard]] static NotificationsPage fromJson(const QJsonObject& json);
    /** {"data": [items], "meta": {"total", "unread"}}. */
    [[nodiscard]] QJsonObject toJson() const;

private:
    [[nodiscard]] QVariantList dataValue() const;
};
