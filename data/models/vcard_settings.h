#pragma once

#include "data/models/record_json.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

/** The shop's digital business card settings, with their defaults, theme presets and social links. */
struct VCardSettings {
    Q_GADGET
    Q_PROPERTY(QJsonObject settings MEMBER settings)
    Q_PROPERTY(QJsonObject defaults MEMBER defaults)
    Q_PROPERTY(QList<QJsonObject> presets MEMBER presets)
    ZV_NULLABLE_PROPERTY(cardUrl)
    ZV_NULLABLE_PROPERTY(previewUrl)
    ZV_NULLABLE_PROPERTY(shopId)
    ZV_NULLABLE_PROPERTY(shopName)
    Q_PROPERTY(QList<QJsonObject> socials MEMBER socials)
    Q_PROPERTY(QList<QJsonObject> availableSocials MEMBER availableSocials)

public:
    QJsonObject settings; // the card's current values ("theme", "show_company", …)
    QJsonObject defaults;
    QList<QJsonObject> presets; // colour themes: "key", "name", "primary", "secondary"
    std::optional<QString> cardUrl; // the card's public address
    std::optional<QString> previewUrl;
    std::optional<qint64> shopId;
    std::optional<QString> shopName;
    QList<QJsonObject> socials; // "social_media_id", "url", "is_enabled"
    QList<QJsonObject> availableSocials; // the networks a user can add

    [[nodiscard]] static VCardSettings fromJson(const QJsonObject& json);
    /** Every key, nulls kept; "shop" as an object with "id" and "name". */
    [[nodiscard]] QJsonObject toJson() const;
};
