#pragma once

#include "data/models/customer.h"
#include "data/models/document_line.h"
#include "data/models/document_summary.h"
#include "data/models/product.h"
#include "data/models/record_json.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

/** One product of the best sellers: quantity sold and revenue excluding VAT, with the catalogue's price, image and stock. */
struct BestSellerEntry {
    Q_GADGET
    ZV_NULLABLE_PROPERTY(productId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(double quantity MEMBER quantity)
    Q_PROPERTY(double revenue MEMBER revenue)
    Q_PROPERTY(double unitPrice MEMBER unitPrice)
    ZV_NULLABLE_PROPERTY(imageUrl)
    ZV_NULLABLE_PROPERTY(stock)
    ZV_NULLABLE_PROPERTY(alertQuantity)
    Q_PROPERTY(bool stockable MEMBER stockable)

public:
    std::optional<qint64> productId;
    QString name;
    double quantity = 0.0;
    double revenue = 0.0;
    double unitPrice = 0.0;
    std::optional<QString> imageUrl;
    std::optional<double> stock;
    std::optional<double> alertQuantity;
    bool stockable = false;
};

/** One customer of the top customers: invoiced total including VAT and number of documents. */
struct TopCustomerEntry {
    Q_GADGET
    ZV_NULLABLE_PROPERTY(customerId)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(int docsCount MEMBER docsCount)
    Q_PROPERTY(double total MEMBER total)
    ZV_NULLABLE_PROPERTY(logo)
    ZV_NULLABLE_PROPERTY(countryCode)

public:
    std::optional<qint64> customerId;
    QString name;
    int docsCount = 0;
    double total = 0.0;
    std::optional<QString> logo;
    std::optional<QString> countryCode; // lower case
};

/** One postal-code zone of the top zones. */
struct TopZoneEntry {
    Q_GADGET
    Q_PROPERTY(QString postalCode MEMBER postalCode)
    ZV_NULLABLE_PROPERTY(city)
    ZV_NULLABLE_PROPERTY(countryCode)
    Q_PROPERTY(int customersCount MEMBER customersCount)
    Q_PROPERTY(int docsCount MEMBER docsCount)
    Q_PROPERTY(double total MEMBER total)

public:
    QString postalCode;
    std::optional<QString> city;
    std::optional<QString> countryCode;
    int customersCount = 0;
    int docsCount = 0;
    double total = 0.0;
};

/** A share of the revenue: a product's or a category's name and its revenue excluding VAT. */
struct RevenueShare {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(double revenue MEMBER revenue)

public:
    QString name;
    double revenue = 0.0;
};

/** The sales figures of a period computed from its invoices and their lines: best sellers, top customers and zones, shares. */
struct SalesAnalytics {
    Q_GADGET
    QML_VALUE_TYPE(salesAnalytics)
    Q_PROPERTY(QVariantList bestSellers READ bestSellersValue)
    Q_PROPERTY(QVariantList topCustomers READ topCustomersValue)
    Q_PROPERTY(QVariantList topZones READ topZonesValue)
    Q_PROPERTY(QVariantList productShares READ productSharesValue)
    Q_PROPERTY(QVariantList categoryShares READ categorySharesValue)
    Q_PROPERTY(int documentsCount MEMBER documentsCount)
    Q_PROPERTY(int analysedCount MEMBER analysedCount)

public:
    QList<BestSellerEntry> bestSellers; // at most 10 of each list
    QList<TopCustomerEntry> topCustomers;
    QList<TopZoneEntry> topZones;
    QList<RevenueShare> productShares;
    QList<RevenueShare> categoryShares;
    int documentsCount = 0;
    int analysedCount = 0; // documents whose lines were available

    /** The figures of `documents` (newest first); products only from the documents present in `lines`. Pure. */
    [[nodiscard]] static SalesAnalytics compute(const QHash<qint64, Customer>& customers, const QList<DocumentSummary>& documents,
        const QHash<qint64, QList<DocumentLine>>& lines, const QHash<qint64, Product>& products);
    /** A customer's country as lower-case "iso_code", else "code"; none when both are blank. */
    [[nodiscard]] static std::optional<QString> countryCode(const Customer& customer);

    [[nodiscard]] QVariantList bestSellersValue() const;
    [[nodiscard]] QVariantList topCustomersValue() const;
    [[nodiscard]] QVariantList topZonesValue() const;
    [[nodiscard]] QVariantList productSharesValue() const;
    [[nodiscard]] QVariantList categorySharesValue() const;
};
