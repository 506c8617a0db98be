/*
 * Holds a year's customer listing as nested value types: `CustomerListing` owns two
 * `CustomerListingSection` blocks, and a section owns its list of `CustomerListingRow`. JSON
 * enters and leaves through the `fromJson` and `toJson` pairs, while the gadget properties expose
 * the same fields to the meta-object system. Rows and sections can be compared with `==`; the
 * outer listing declares no such operator.
 */
#pragma once

#include "data/models/record_json.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

/** One customer of the yearly client listing with its totals. */
struct CustomerListingRow {
    // Q_GADGET ends in a private section, so the `public:` after the properties is what lets
    // callers reach the fields.
    Q_GADGET
    Q_PROPERTY(qint64 customerId MEMBER customerId)
    ZV_NULLABLE_PROPERTY(customerCode)
    Q_PROPERTY(QString customerName MEMBER customerName)
    ZV_NULLABLE_PROPERTY(customerLogo)
    ZV_NULLABLE_PROPERTY(country)
    ZV_NULLABLE_PROPERTY(countryName)
    ZV_NULLABLE_PROPERTY(vatNumber)
    Q_PROPERTY(double totalHt MEMBER totalHt)
    Q_PROPERTY(double totalTva MEMBER totalTva)
    Q_PROPERTY(qint64 docCount MEMBER docCount)
    Q_PROPERTY(QList<QJsonObject> documents MEMBER documents)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    qint64 customerId = 0;
    std::optional<QString> customerCode;
    QString customerName;
    std::optional<QString> customerLogo;
    std::optional<QString> country; // the country code
    std::optional<QString> countryName;
    std::optional<QString> vatNumber;
    double totalHt = 0.0; // excluding VAT
    double totalTva = 0.0; // the VAT
    // Stored apart from `documents`: changing the list leaves this number as it was.
    qint64 docCount = 0;
    QList<QJsonObject> documents; // the documents counted
    QJsonObject raw;

    [[nodiscard]] static CustomerListingRow fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;

    // moc's setter for a MEMBER property compares the old and new values, so the `items` property
    // of the section needs this operator. It covers every field, `documents` and `raw` included.
    friend bool operator==(const CustomerListingRow&, const CustomerListingRow&) = default;
};

/** One section of the client listing (national or intra-community) with its totals. */
struct CustomerListingSection {
    Q_GADGET
    Q_PROPERTY(QList<CustomerListingRow> items MEMBER items)
    Q_PROPERTY(double totalHt MEMBER totalHt)
    Q_PROPERTY(double totalTva MEMBER totalTva)
    Q_PROPERTY(qint64 count MEMBER count)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    QList<CustomerListingRow> items;
    // Plain stored totals: editing a row in `items` doesn't change them.
    double totalHt = 0.0;
    double totalTva = 0.0;
    qint64 count = 0; // as the backend counts them
    QJsonObject raw;

    [[nodiscard]] static CustomerListingSection fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;

    friend bool operator==(const CustomerListingSection&, const CustomerListingSection&) = default;
};

/** The yearly listing of the business's customers, national and intra-community. */
struct CustomerListing {
    Q_GADGET
    Q_PROPERTY(qint64 year MEMBER year)
    Q_PROPERTY(CustomerListingSection national MEMBER national)
    Q_PROPERTY(CustomerListingSection intracom MEMBER intracom)

public:
    qint64 year = 0;
    CustomerListingSection national;
    CustomerListingSection intracom;

    [[nodiscard]] static CustomerListing fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;
};
