#pragma once

#include "data/models/customer.h"
#include "data/models/record_json.h"
#include "data/models/supplier.h"

#include <QMetaType>
#include <QString>

#include <optional>

/** The editor's light record of a customer or supplier: what the party picker shows and what the form takes from the party. */
struct PartyOption {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString subtitle READ subtitle)
    Q_PROPERTY(bool hasPeppol READ hasPeppol)
    ZV_NULLABLE_PROPERTY(email)
    ZV_NULLABLE_PROPERTY(vatNumber)
    ZV_NULLABLE_PROPERTY(city)
    ZV_NULLABLE_PROPERTY(peppolIdentifier)
    ZV_NULLABLE_PROPERTY(vatReasonId)
    ZV_NULLABLE_PROPERTY(vatExemptionArticleId)
    ZV_NULLABLE_PROPERTY(vatExemptionMention)
    ZV_NULLABLE_PROPERTY(avatarUrl)
    ZV_NULLABLE_PROPERTY(shopId)
    ZV_NULLABLE_PROPERTY(languageId)
    ZV_NULLABLE_PROPERTY(defaultPurchaseCategoryId)

public:
    qint64 id = 0;
    QString label;
    std::optional<QString> email;
    std::optional<QString> vatNumber;
    std::optional<QString> city;
    std::optional<QString> peppolIdentifier;
    std::optional<qint64> vatReasonId;
    std::optional<qint64> vatExemptionArticleId;
    std::optional<QString> vatExemptionMention;
    std::optional<QString> avatarUrl;
    std::optional<qint64> shopId;
    std::optional<qint64> languageId;
    std::optional<qint64> defaultPurchaseCategoryId;

    [[nodiscard]] static PartyOption fromCustomer(const Customer& customer);
    [[nodiscard]] static PartyOption fromSupplier(const Supplier& supplier);

    /** Up to two of VAT number, e-mail and city (the non-empty ones, in that order) joined by " · ". */
    [[nodiscard]] QString subtitle() const;
    [[nodiscard]] bool hasPeppol() const { return peppolIdentifier && !peppolIdentifier->isEmpty(); }
    /** Label, VAT number, e-mail and city joined by spaces: what the picker's search matches. */
    [[nodiscard]] QString searchText() const;

    friend bool operator==(const PartyOption&, const PartyOption&) = default;
};

Q_DECLARE_METATYPE(PartyOption)
