/*
 * Declares the record for one enterprise counter: identity fields that hold a value at all times,
 * and contact fields that may be absent.
 */
#pragma once

#include "data/models/record_json.h"

#include <QJsonObject>
#include <QString>

#include <optional>

/** An approved office through which a business is registered; the shop's counter is chosen in the company settings. */
struct EnterpriseCounter {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString slug MEMBER slug)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(description)
    ZV_NULLABLE_PROPERTY(logo)
    ZV_NULLABLE_PROPERTY(phone)
    ZV_NULLABLE_PROPERTY(email)
    ZV_NULLABLE_PROPERTY(website)
    ZV_NULLABLE_PROPERTY(address)
    ZV_NULLABLE_PROPERTY(postcode)
    ZV_NULLABLE_PROPERTY(city)

public:
    /* Stays 0 when the answer carries no id, so 0 cannot be told apart from a missing one. */
    qint64 id = 0;
    QString slug;
    QString name;
    /* From here on the fields are optional; test each one before showing it. */
    std::optional<QString> description;
    std::optional<QString> logo;
    std::optional<QString> phone;
    std::optional<QString> email;
    std::optional<QString> website;
    std::optional<QString> address;
    std::optional<QString> postcode;
    std::optional<QString> city;

    [[nodiscard]] static EnterpriseCounter fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
