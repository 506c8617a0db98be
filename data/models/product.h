#pragma once

#include "data/models/record_json.h"
#include "data/models/transaction.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <optional>

/** Turns the image addresses the backend gives into the addresses the client displays. */
class ImageUrls {
public:
    using Resolver = std::function<QString(const QString&)>;

    /** Sets the media address resolver once at start-up; an empty function means none. */
    static void setResolver(Resolver resolver);
    /** None for a missing or empty address; otherwise the address through the resolver (unchanged without one). */
    [[nodiscard]] static std::optional<QString> resolve(const std::optional<QString>& url);
};

/** The media address resolver start-up installs: the address as the backend gave it. */
[[nodiscard]] QString resolveMediaUrl(const QString& url);

/** An article or service of the catalogue, with its prices excluding VAT, its VAT rate and its stock settings. */
struct Product {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(reference)
    ZV_NULLABLE_PROPERTY(productCode)
    ZV_NULLABLE_PROPERTY(description)
    Q_PROPERTY(double salePrice MEMBER salePrice)
    ZV_NULLABLE_PROPERTY(buyPrice)
    Q_PROPERTY(bool isActive MEMBER isActive)
    Q_PROPERTY(bool isStockable MEMBER isStockable)
    ZV_NULLABLE_PROPERTY(currentStock)
    ZV_NULLABLE_PROPERTY(stockQuantity)
    ZV_NULLABLE_PROPERTY(alertQuantity)
    ZV_NULLABLE_PROPERTY(barcode)
    Q_PROPERTY(bool visible MEMBER visible)
    ZV_NULLABLE_PROPERTY(weight)
    ZV_NULLABLE_PROPERTY(shopId)
    ZV_NULLABLE_PROPERTY(taxId)
    Q_PROPERTY(QVariant tax READ taxValue)
    ZV_NULLABLE_PROPERTY(productCategoryId)
    ZV_NULLABLE_PROPERTY(categoryName)
    ZV_NULLABLE_PROPERTY(imageUrl)
    ZV_NULLABLE_PROPERTY(thumbnailUrl)
    ZV_NULLABLE_PROPERTY(createdAt)
    ZV_NULLABLE_PROPERTY(updatedAt)
    Q_PROPERTY(QJsonObject raw MEMBER raw)
    Q_PROPERTY(double salePriceTtc READ salePriceTtc)

public:
    qint64 id = 0;
    QString name;
    std::optional<QString> reference;
    std::optional<QString> productCode;
    std::optional<QString> description;
    double salePrice = 0.0; // excluding VAT
    std::optional<double> buyPrice;
    bool isActive = true;
    bool isStockable = false;
    std::optional<double> currentStock;
    std::optional<double> stockQuantity;
    std::optional<double> alertQuantity; // below it the stock counts as low
    std::optional<QString> barcode;
    bool visible = true;
    std::optional<double> weight;
    std::optional<qint64> shopId;
    std::optional<qint64> taxId;
    std::optional<Tax> tax;
    std::optional<qint64> productCategoryId;
    std::optional<QString> categoryName;
    std::optional<QString> imageUrl;
    std::optional<QString> thumbnailUrl;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    QJsonObject raw;

    [[nodiscard]] static Product fromJson(const QJsonObject& json);
    /** The product's own keys, null entries dropped; also the body of a duplicate (without "id", name suffixed). */
    [[nodiscard]] QJsonObject toJson() const;
    /** The sale price including the tax's rate (none: unchanged), full precision. */
    [[nodiscard]] double salePriceTtc() const;

private:
    [[nodiscard]] QVariant taxValue() const { return RecordJson::variant(tax); }
};

/** A category of the product tree. */
struct ProductCategory {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(description)
    ZV_NULLABLE_PROPERTY(image)
    ZV_NULLABLE_PROPERTY(parentId)
    ZV_NULLABLE_PROPERTY(shopId)
    ZV_NULLABLE_PROPERTY(color)
    ZV_NULLABLE_PROPERTY(icon)
    ZV_NULLABLE_PROPERTY(position)
    ZV_NULLABLE_PROPERTY(token)
    ZV_NULLABLE_PROPERTY(slug)
    Q_PROPERTY(bool isDefault MEMBER isDefault)
    Q_PROPERTY(QVariantList children READ childrenValue)
    ZV_NULLABLE_PROPERTY(productsCount)

public:
    qint64 id = 0;
    QString name;
    std::optional<QString> description;
    std::optional<QString> image;
    std::optional<qint64> parentId;
    std::optional<qint64> shopId;
    std::optional<QString> color;
    std::optional<QString> icon;
    std::optional<qint64> position;
    std::optional<QString> token;
    std::optional<QString> slug;
    bool isDefault = false;
    QList<ProductCategory> children;
    std::optional<qint64> productsCount;

    [[nodiscard]] static ProductCategory fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;

private:
    // A list of the record's own type cannot be a MEMBER property: Qt's equality traits cannot see through the recursion.
    [[nodiscard]] QVariantList childrenValue() const;
};
