#pragma once

#include "data/models/record_json.h"
#include "data/models/shop.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

/** The user's account record, with the shops the user belongs to. */
struct User {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString firstName MEMBER firstName)
    Q_PROPERTY(QString lastName MEMBER lastName)
    Q_PROPERTY(QString email MEMBER email)
    ZV_NULLABLE_PROPERTY(phone)
    ZV_NULLABLE_PROPERTY(username)
    ZV_NULLABLE_PROPERTY(countryId)
    ZV_NULLABLE_PROPERTY(languageId)
    ZV_NULLABLE_PROPERTY(timezoneId)
    ZV_NULLABLE_PROPERTY(defaultShopId)
    ZV_NULLABLE_PROPERTY(roleId)
    ZV_NULLABLE_PROPERTY(profilePhotoUrl)
    ZV_NULLABLE_PROPERTY(appleId)
    Q_PROPERTY(bool hasKnownPassword MEMBER hasKnownPassword)
    Q_PROPERTY(bool simplifiedMode MEMBER simplifiedMode)
    Q_PROPERTY(bool isAdmin MEMBER isAdmin)
    Q_PROPERTY(bool twoFactorSecurity MEMBER twoFactorSecurity)
    ZV_NULLABLE_PROPERTY(twoFactorMethod)
    ZV_NULLABLE_PROPERTY(address)
    ZV_NULLABLE_PROPERTY(city)
    ZV_NULLABLE_PROPERTY(postcode)
    ZV_NULLABLE_PROPERTY(emailVerifiedAt)
    ZV_NULLABLE_PROPERTY(createdAt)
    Q_PROPERTY(QString displayName READ displayName)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    qint64 id = 0;
    QString firstName;
    QString lastName;
    QString email;
    std::optional<QString> phone;
    std::optional<QString> username;
    std::optional<qint64> countryId;
    std::optional<qint64> languageId;
    std::optional<qint64> timezoneId;
    std::optional<qint64> defaultShopId;
    std::optional<qint64> roleId;
    std::optional<QString> profilePhotoUrl;
    std::optional<QString> appleId;
    bool hasKnownPassword = true;
    bool simplifiedMode = false;
    bool isAdmin = false;
    bool twoFactorSecurity = false;
    std::optional<QString> twoFactorMethod;
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> postcode;
    std::optional<QString> token;
    std::optional<QDateTime> emailVerifiedAt;
    std::optional<QDateTime> createdAt;
    QList<Shop> shops;
    QJsonObject raw; // what the session keeps of the user

    /** Reads a user; given `shops` become the user's shops and the object's own "shops" is not read. */
    [[nodiscard]] static User fromJson(const QJsonObject& json, std::optional<QList<Shop>> shops = std::nullopt);
    /** Every field under its key, nulls included; `raw` is not written. */
    [[nodiscard]] QJsonObject toJson() const;

    /** First and last name, trimmed; the e-mail when both are empty. */
    [[nodiscard]] QString displayName() const;
};
