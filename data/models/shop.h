#pragma once

#include "data/models/record_json.h"

#include <QJsonObject>
#include <QString>

#include <optional>

/** The business (company or self-employed activity) the signed-in user works in; keeps the whole object for the keys without a field. */
struct Shop {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(token)
    ZV_NULLABLE_PROPERTY(enterpriseId)
    ZV_NULLABLE_PROPERTY(company)
    ZV_NULLABLE_PROPERTY(companyIdentification)
    ZV_NULLABLE_PROPERTY(email)
    ZV_NULLABLE_PROPERTY(phone)
    ZV_NULLABLE_PROPERTY(mobile)
    ZV_NULLABLE_PROPERTY(address)
    ZV_NULLABLE_PROPERTY(city)
    ZV_NULLABLE_PROPERTY(postcode)
    ZV_NULLABLE_PROPERTY(countryId)
    ZV_NULLABLE_PROPERTY(stateId)
    ZV_NULLABLE_PROPERTY(timezoneId)
    ZV_NULLABLE_PROPERTY(legalFormId)
    ZV_NULLABLE_PROPERTY(vatRegimeId)
    Q_PROPERTY(bool isVatExempt MEMBER isVatExempt)
    ZV_NULLABLE_PROPERTY(enterpriseCounterId)
    ZV_NULLABLE_PROPERTY(logoUrl)
    ZV_NULLABLE_PROPERTY(iconUrl)
    ZV_NULLABLE_PROPERTY(slug)
    Q_PROPERTY(bool websiteEnabled MEMBER websiteEnabled)
    ZV_NULLABLE_PROPERTY(bankName)
    ZV_NULLABLE_PROPERTY(bankIban)
    ZV_NULLABLE_PROPERTY(bankBic)
    ZV_NULLABLE_PROPERTY(peppolScheme)
    ZV_NULLABLE_PROPERTY(peppolIdentifier)
    Q_PROPERTY(bool autoImportPeppol MEMBER autoImportPeppol)
    Q_PROPERTY(qint64 peppolPendingCount MEMBER peppolPendingCount)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    qint64 id = 0;
    QString name;
    std::optional<QString> token; // the shop's public token (its invoice-inbox address is built from it)
    std::optional<qint64> enterpriseId;
    std::optional<QString> company;
    std::optional<QString> companyIdentification; // VAT or enterprise number
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> mobile;
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> postcode;
    std::optional<qint64> countryId;
    std::optional<qint64> stateId;
    std::optional<qint64> timezoneId;
    std::optional<qint64> legalFormId;
    std::optional<qint64> vatRegimeId;
    bool isVatExempt = false;
    std::optional<qint64> enterpriseCounterId;
    std::optional<QString> logoUrl;
    std::optional<QString> iconUrl;
    std::optional<QString> slug; // the shop's public page
    bool websiteEnabled = false;
    std::optional<QString> bankName;
    std::optional<QString> bankIban;
    std::optional<QString> bankBic;
    std::optional<QString> peppolScheme;
    std::optional<QString> peppolIdentifier;
    bool autoImportPeppol = false;
    qint64 peppolPendingCount = 0; // received e-invoices waiting for the user
    QJsonObject raw;

    [[nodiscard]] static Shop fromJson(const QJsonObject& json);
    /** Every field under its first key, nulls included; `raw` is not merged in. */
    [[nodiscard]] QJsonObject toJson() const;
};
