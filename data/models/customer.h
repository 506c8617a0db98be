/*
 * Declares the customer record as a Qt gadget, with optionals for values that may be absent and
 * plain members where a default will do. fromJson fills the fields, toJson picks the ones to send,
 * and the properties expose them by name to code that works through the meta-object.
 */
#pragma once

#include "data/models/country.h"
#include "data/models/party_records.h"
#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QVariant>

#include <optional>

/** A customer of the business: the addressee of sales documents. Keeps the whole object for keys such as "tags". */
struct Customer {
    // Q_GADGET leaves the struct in a private section; without the `public:` below, the fields
    // would be closed to other code.
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    ZV_NULLABLE_PROPERTY(firstName)
    ZV_NULLABLE_PROPERTY(lastName)
    ZV_NULLABLE_PROPERTY(company)
    ZV_NULLABLE_PROPERTY(companyIdentification)
    Q_PROPERTY(QString displayName MEMBER displayName)
    ZV_NULLABLE_PROPERTY(defaultEmail)
    ZV_NULLABLE_PROPERTY(defaultPhone)
    ZV_NULLABLE_PROPERTY(mobile)
    ZV_NULLABLE_PROPERTY(fax)
    ZV_NULLABLE_PROPERTY(address)
    ZV_NULLABLE_PROPERTY(postalCode)
    ZV_NULLABLE_PROPERTY(city)
    ZV_NULLABLE_PROPERTY(countryId)
    Q_PROPERTY(QVariant country READ countryValue)
    ZV_NULLABLE_PROPERTY(languageId)
    ZV_NULLABLE_PROPERTY(customerCode)
    ZV_NULLABLE_PROPERTY(shopId)
    Q_PROPERTY(bool isIndividual MEMBER isIndividual)
    Q_PROPERTY(bool isIntracom MEMBER isIntracom)
    Q_PROPERTY(bool isArchived MEMBER isArchived)
    Q_PROPERTY(bool isProtected MEMBER isProtected)
    ZV_NULLABLE_PROPERTY(vatReasonId)
    ZV_NULLABLE_PROPERTY(vatReasonLabel)
    ZV_NULLABLE_PROPERTY(vatExemptionArticleId)
    ZV_NULLABLE_PROPERTY(vatExemptionMention)
    Q_PROPERTY(bool peppolEnabled MEMBER peppolEnabled)
    ZV_NULLABLE_PROPERTY(peppolScheme)
    ZV_NULLABLE_PROPERTY(peppolIdentifier)
    Q_PROPERTY(PartyPeppol peppol MEMBER peppol)
    ZV_NULLABLE_PROPERTY(avatarUrl)
    ZV_NULLABLE_PROPERTY(resolvedLogo)
    ZV_NULLABLE_PROPERTY(birthdate)
    ZV_NULLABLE_PROPERTY(createdAt)
    Q_PROPERTY(QJsonObject raw MEMBER raw)
    Q_PROPERTY(QString fullName READ fullName)

public:
    // Stays 0 on a record that was not read from an answer, and toJson writes it even then.
    qint64 id = 0;
    std::optional<QString> firstName;
    std::optional<QString> lastName;
    std::optional<QString> company;
    std::optional<QString> companyIdentification; // the VAT or company number
    // Worked out once in fromJson and then stored: a later change to the company or the names does
    // not update it, while fullName follows the names on each call.
    QString displayName;
    std::optional<QString> defaultEmail;
    std::optional<QString> defaultPhone;
    std::optional<QString> mobile;
    std::optional<QString> fax;
    std::optional<QString> address;
    std::optional<QString> postalCode;
    std::optional<QString> city;
    std::optional<qint64> countryId;
    // Held by value inside the optional, so the full Country type is needed here and a forward
    // declaration would not do. It is not kept in step with countryId, and toJson sends only the
    // id.
    std::optional<Country> country;
    std::optional<qint64> languageId;
    std::optional<QString> customerCode;
    std::optional<qint64> shopId;
    bool isIndividual = false;
    bool isIntracom = false;
    bool isArchived = false;
    bool isProtected = false;
    std::optional<qint64> vatReasonId;
    std::optional<QString> vatReasonLabel;
    std::optional<qint64> vatExemptionArticleId;
    std::optional<QString> vatExemptionMention;
    bool peppolEnabled = false;
    std::optional<QString> peppolScheme;
    std::optional<QString> peppolIdentifier;
    PartyPeppol peppol;
    std::optional<QString> avatarUrl;
    std::optional<QString> resolvedLogo;
    std::optional<QDateTime> birthdate;
    std::optional<QDateTime> createdAt;
    // A snapshot of the object given to fromJson. Changing a field does not change it, so after an
    // edit the two can differ.
    QJsonObject raw;

    [[nodiscard]] static Customer fromJson(const QJsonObject& json);
    /** The customer's own keys (not the display, country, Peppol identity, logo or dates), null entries dropped. */
    [[nodiscard]] QJsonObject toJson() const;
    /** First and last name joined by a space, trimmed. */
    [[nodiscard]] QString fullName() const;

private:
    // The property needs a getter because the member is an optional record and the property a
    // QVariant. It can stay private, since the generated meta-call code is a member of this
    // struct.
    [[nodiscard]] QVariant countryValue() const { return RecordJson::variant(country); }
};
