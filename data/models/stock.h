#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

/** Totals over the whole filtered stock. */
struct StockStats {
    Q_GADGET
    Q_PROPERTY(qint64 totalProducts MEMBER totalProducts)
    Q_PROPERTY(double totalValue MEMBER totalValue)
    Q_PROPERTY(qint64 lowStock MEMBER lowStock)
    Q_PROPERTY(qint64 outOfStock MEMBER outOfStock)

public:
    qint64 totalProducts = 0;
    double totalValue = 0.0;
    qint64 lowStock = 0;
    qint64 outOfStock = 0;

    [[nodiscard]] static StockStats fromJson(const QJsonObject& json);

    friend bool operator==(const StockStats&, const StockStats&) = default;
};

/** A warehouse or a category offered as a stock filter. */
struct StockOption {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(code)
    Q_PROPERTY(QString label READ label)

public:
    qint64 id = 0;
    QString name;
    std::optional<QString> code;

    [[nodiscard]] static StockOption fromJson(const QJsonObject& json);
    /** "name (code)", or the name alone without a code. */
    [[nodiscard]] QString label() const;

    friend bool operator==(const StockOption&, const StockOption&) = default;
};

/** The category shown on a stock row. */
struct StockCategory {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(color)

public:
    QString name;
    std::optional<QString> color;

    [[nodiscard]] static StockCategory fromJson(const QJsonObject& json);

    friend bool operator==(const StockCategory&, const StockCategory&) = default;
};

/** One product row of the stock overview. */
struct StockProduct {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(reference)
    Q_PROPERTY(QVariant category READ categoryValue)
    Q_PROPERTY(double realStock MEMBER realStock)
    Q_PROPERTY(QString stockStatus MEMBER stockStatus)
    Q_PROPERTY(double unitMargin MEMBER unitMargin)
    Q_PROPERTY(double averagePurchasePrice MEMBER averagePurchasePrice)
    Q_PROPERTY(double totalSalesValue MEMBER totalSalesValue)
    Q_PROPERTY(double averageSalePrice MEMBER averageSalePrice)
    Q_PROPERTY(double grossProfit MEMBER grossProfit)
    ZV_NULLABLE_PROPERTY(grossProfitPercent)

public:
    qint64 id = 0;
    QString name;
    std::optional<QString> reference;
    std::optional<StockCategory> category;
    double realStock = 0.0; // quantity in stock
    QString stockStatus = QStringLiteral("in_stock"); // "in_stock", "low_stock" or "out_of_stock"
    double unitMargin = 0.0;
    double averagePurchasePrice = 0.0;
    double totalSalesValue = 0.0;
    double averageSalePrice = 0.0;
    double grossProfit = 0.0;
    std::optional<double> grossProfitPercent;

    [[nodiscard]] static StockProduct fromJson(const QJsonObject& json);

    friend bool operator==(const StockProduct&, const StockProduct&) = default;

private:
    [[nodiscard]] QVariant categoryValue() const { return RecordJson::variant(category); }
};

/** One page of the stock overview with its totals and filter choices. */
struct StockOverview {
    Q_GADGET
    Q_PROPERTY(QList<StockProduct> products MEMBER products)
    Q_PROPERTY(StockStats stats MEMBER stats)
    Q_PROPERTY(QList<StockOption> warehouses MEMBER warehouses)
    Q_PROPERTY(QList<StockOption> categories MEMBER categories)
    Q_PROPERTY(QString currencySymbol MEMBER currencySymbol)
    Q_PROPERTY(double pageStockTotal MEMBER pageStockTotal)
    Q_PROPERTY(double pageValueTotal MEMBER pageValueTotal)
    Q_PROPERTY(qint64 total MEMBER total)
    Q_PROPERTY(qint64 from MEMBER from)
    Q_PROPERTY(qint64 to MEMBER to)

public:
    QList<StockProduct> products;
    StockStats stats;
    QList<StockOption> warehouses;
    QList<StockOption> categories;
    QString currencySymbol = QStringLiteral("€");
    double pageStockTotal = 0.0; // quantity over this page's rows
    double pageValueTotal = 0.0; // value over this page's rows
    qint64 total = 0; // rows over all pages
    qint64 from = 0; // position of this page's first row
    qint64 to = 0; // position of its last row

    [[nodiscard]] static StockOverview fromJson(const QJsonObject& json);
};

/** The stock of one product at a date. */
struct StockSnapshotRow {
    Q_GADGET
    ZV_NULLABLE_PROPERTY(productId)
    ZV_NULLABLE_PROPERTY(productName)
    ZV_NULLABLE_PROPERTY(sku)
    Q_PROPERTY(double quantity MEMBER quantity)
    Q_PROPERTY(double value MEMBER value)

public:
    std::optional<qint64> productId;
    std::optional<QString> productName;
    std::optional<QString> sku;
    double quantity = 0.0;
    double value = 0.0;

    [[nodiscard]] static StockSnapshotRow fromJson(const QJsonObject& json);
};

/** One entry ("addition") or exit (any other type) of stock. */
struct StockMovement {
    Q_GADGET
    ZV_NULLABLE_PROPERTY(date)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(double quantity MEMBER quantity)
    ZV_NULLABLE_PROPERTY(reason)
    ZV_NULLABLE_PROPERTY(productId)
    ZV_NULLABLE_PROPERTY(productName)
    ZV_NULLABLE_PROPERTY(documentId)
    ZV_NULLABLE_PROPERTY(documentToken)
    ZV_NULLABLE_PROPERTY(documentNumber)
    ZV_NULLABLE_PROPERTY(documentTypeLabel)
    ZV_NULLABLE_PROPERTY(documentTypeSlug)
    Q_PROPERTY(bool isEntry READ isEntry)

public:
    std::optional<QDateTime> date;
    QString type = QStringLiteral("addition"); // lower-cased
    double quantity = 0.0;
    std::optional<QString> reason;
    std::optional<qint64> productId;
    std::optional<QString> productName;
    std::optional<qint64> documentId;
    std::optional<QString> documentToken;
    std::optional<QString> documentNumber;
    std::optional<QString> documentTypeLabel;
    std::optional<QString> documentTypeSlug;

    [[nodiscard]] static StockMovement fromJson(const QJsonObject& json);
    /** True for an entry of stock: the type "addition". */
    [[nodiscard]] bool isEntry() const { return type == QLatin1StringView("addition"); }
    /** The reports' rule, the same as isEntry: true exactly for the type "addition" ("Entrée"), false for every other ("Sortie"). */
    [[nodiscard]] bool isAddition() const { return isEntry(); }
};
