#pragma once

#include "data/models/record_json.h"

#include <QJsonObject>
#include <QString>

#include <optional>

/** A beneficial owner of the business: a user of the shop with a share of ownership. */
struct Beneficiary {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    ZV_NULLABLE_PROPERTY(userId)
    Q_PROPERTY(QString firstName MEMBER firstName)
    Q_PROPERTY(QString lastName MEMBER lastName)
    Q_PROPERTY(QString email MEMBER email)
    ZV_NULLABLE_PROPERTY(avatarUrl)
    Q_PROPERTY(double percentage MEMBER percentage)
    Q_PROPERTY(bool isFounder MEMBER isFounder)

public:
    qint64 id = 0;
    std::optional<qint64> userId;
    QString firstName;
    QString lastName;
    QString email;
    std::optional<QString> avatarUrl;
    double percentage = 0.0; // share of ownership, 0 to 100
    bool isFounder = false;

    [[nodiscard]] static Beneficiary fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};

/** A user of the shop as the accounting section offers it: accountant's contact, management member. */
struct AccountantContact {
    Q_GADGET
    Q_PROPERTY(qint64 userId MEMBER userId)
    Q_PROPERTY(QString firstName MEMBER firstName)
    Q_PROPERTY(QString lastName MEMBER lastName)
    Q_PROPERTY(QString email MEMBER email)
    ZV_NULLABLE_PROPERTY(avatarUrl)
    Q_PROPERTY(bool isAccountantContact MEMBER isAccountantContact)
    Q_PROPERTY(bool isManagement MEMBER isManagement)
    Q_PROPERTY(QString displayName READ displayName)

public:
    qint64 userId = 0;
    QString firstName;
    QString lastName;
    QString email;
    std::optional<QString> avatarUrl;
    bool isAccountantContact = false;
    bool isManagement = false;

    [[nodiscard]] static AccountantContact fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;

    /** First and last name, without stray blanks. */
    [[nodiscard]] QString displayName() const;
};
