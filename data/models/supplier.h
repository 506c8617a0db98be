/*
 * Declares a supplier as a copyable value whose members are also readable as Qt properties. An
 * instance is normally filled by fromJson() and turned back by toJson(), while the received object
 * travels along in raw. Optional members keep "not given" apart from an empty text or a zero id.
 */
#pragma once

#include "data/models/country.h"
#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QVariant>

#include <optional>

/** A supplier of the business: the issuer of purchase documents. Keeps the whole object. */
struct Supplier {
    // Gives the struct a meta-object without making it a QObject, so it can still be copied. The
    // macro leaves the access level private, which is why public: has to be restated before the
    // members.
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString company MEMBER company)
    Q_PROPERTY(QString displayName MEMBER displayName)
    ZV_NULLABLE_PROPERTY(supplierCode)
    ZV_NULLABLE_PROPERTY(contactPersonne)
    ZV_NULLABLE_PROPERTY(address)
    ZV_NULLABLE_PROPERTY(postalCode)
    ZV_NULLABLE_PROPERTY(city)
    ZV_NULLABLE_PROPERTY(countryId)
    Q_PROPERTY(QVariant country READ countryValue)
    ZV_NULLABLE_PROPERTY(vatNumber)
    ZV_NULLABLE_PROPERTY(iban)
    ZV_NULLABLE_PROPERTY(bic)
    ZV_NULLABLE_PROPERTY(email)
    ZV_NULLABLE_PROPERTY(phone)
    ZV_NULLABLE_PROPERTY(website)
    Q_PROPERTY(bool peppolEnabled MEMBER peppolEnabled)
    ZV_NULLABLE_PROPERTY(peppolScheme)
    ZV_NULLABLE_PROPERTY(peppolIdentifier)
    ZV_NULLABLE_PROPERTY(peppolValidatedAt)
    ZV_NULLABLE_PROPERTY(categoryId)
    ZV_NULLABLE_PROPERTY(defaultPurchaseCategoryId)
    ZV_NULLABLE_PROPERTY(defaultPaymentTypeId)
    ZV_NULLABLE_PROPERTY(defaultBankAccountId)
    ZV_NULLABLE_PROPERTY(defaultBankCardId)
    ZV_NULLABLE_PROPERTY(shopId)
    Q_PROPERTY(bool isArchived MEMBER isArchived)
    ZV_NULLABLE_PROPERTY(displayIcon)
    ZV_NULLABLE_PROPERTY(displayLogo)
    ZV_NULLABLE_PROPERTY(createdAt)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    qint64 id = 0;
    QString company; // never null
    // Filled from the company name when the JSON has no display name.
    QString displayName;
    std::optional<QString> supplierCode;
    std::optional<QString> contactPersonne;
    std::optional<QString> address;
    std::optional<QString> postalCode;
    std::optional<QString> city;
    std::optional<qint64> countryId;
    // Set only when the JSON embeds a country object; countryId may be present without it, so test
    // each one separately.
    std::optional<Country> country;
    std::optional<QString> vatNumber;
    std::optional<QString> iban;
    std::optional<QString> bic;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> website;
    // A plain flag: an answer that does not mention it cannot be told apart from one that says
    // false, except through raw.
    bool peppolEnabled = false;
    std::optional<QString> peppolScheme;
    std::optional<QString> peppolIdentifier;
    // Read from JSON but not written by toJson().
    std::optional<QDateTime> peppolValidatedAt;
    std::optional<qint64> categoryId;
    std::optional<qint64> defaultPurchaseCategoryId;
    std::optional<qint64> defaultPaymentTypeId;
    std::optional<qint64> defaultBankAccountId;
    std::optional<qint64> defaultBankCardId;
    std::optional<qint64> shopId;
    bool isArchived = false;
    std::optional<QString> displayIcon;
    std::optional<QString> displayLogo;
    std::optional<QDateTime> createdAt;
    // The object as received by fromJson(), empty on a supplier built by hand. It is a snapshot:
    // editing a member does not update it, nor the other way round.
    QJsonObject raw;

    [[nodiscard]] static Supplier fromJson(const QJsonObject& json);
    /** The supplier's own keys, null entries dropped. */
    [[nodiscard]] QJsonObject toJson() const;

private:
    // Serves the country property, wrapping the optional Country in a QVariant for property
    // readers. It can stay private because the generated meta-object code belongs to the class;
    // C++ code reads country directly.
    [[nodiscard]] QVariant countryValue() const { return RecordJson::variant(country); }
};
