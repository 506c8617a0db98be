#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

/** One pending approval of a login on another device; its token names it in the approve and deny calls. */
struct TwoFactorChallenge {
    Q_GADGET
    Q_PROPERTY(QString token MEMBER token)
    ZV_NULLABLE_PROPERTY(deviceName)
    ZV_NULLABLE_PROPERTY(ipAddress)
    ZV_NULLABLE_PROPERTY(location)
    ZV_NULLABLE_PROPERTY(status)
    ZV_NULLABLE_PROPERTY(createdAt)
    ZV_NULLABLE_PROPERTY(expiresAt)

public:
    QString token;
    std::optional<QString> deviceName;
    std::optional<QString> ipAddress;
    std::optional<QString> location;
    std::optional<QString> status;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> expiresAt;

    [[nodiscard]] static TwoFactorChallenge fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
