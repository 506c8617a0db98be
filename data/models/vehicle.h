#pragma once

#include "data/models/record_json.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

/** A vehicle of the shop, used by the route sheets; keeps the whole object for the keys it has no field for. */
struct Vehicle {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(plate)
    ZV_NULLABLE_PROPERTY(vehicleBrandId)
    ZV_NULLABLE_PROPERTY(brandName)
    ZV_NULLABLE_PROPERTY(vehicleModelId)
    ZV_NULLABLE_PROPERTY(modelName)
    ZV_NULLABLE_PROPERTY(fuel)
    ZV_NULLABLE_PROPERTY(year)
    ZV_NULLABLE_PROPERTY(mileage)
    Q_PROPERTY(bool isDefault MEMBER isDefault)
    ZV_NULLABLE_PROPERTY(purchaseDate)
    ZV_NULLABLE_PROPERTY(purchasePrice)
    ZV_NULLABLE_PROPERTY(notes)
    Q_PROPERTY(QJsonObject raw MEMBER raw)

public:
    qint64 id = 0;
    QString name;
    std::optional<QString> plate;
    std::optional<qint64> vehicleBrandId;
    std::optional<QString> brandName;
    std::optional<qint64> vehicleModelId;
    std::optional<QString> modelName;
    std::optional<QString> fuel;
    std::optional<qint64> year;
    std::optional<double> mileage; // the odometer reading
    bool isDefault = false; // the shop's default vehicle
    std::optional<QDateTime> purchaseDate;
    std::optional<double> purchasePrice;
    std::optional<QString> notes;
    QJsonObject raw;

    [[nodiscard]] static Vehicle fromJson(const QJsonObject& json);
    /** The written keys without the null ones; "purchase_date" as year-month-day; names and `raw` not written. */
    [[nodiscard]] QJsonObject toJson() const;

    friend bool operator==(const Vehicle&, const Vehicle&) = default;
};

/** A model of a vehicle brand. */
struct VehicleModel {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    ZV_NULLABLE_PROPERTY(slug)
    ZV_NULLABLE_PROPERTY(vehicleBrandId)

public:
    qint64 id = 0;
    QString name;
    std::optional<QString> slug;
    std::optional<qint64> vehicleBrandId;

    [[nodiscard]] static VehicleModel fromJson(const QJsonObject& json);
    /** The brand id goes under "brand_id"; nulls kept. */
    [[nodiscard]] QJsonObject toJson() const;

    friend bool operator==(const VehicleModel&, const VehicleModel&) = default;
};

/** A vehicle brand with its models, from the catalogue the vehicle forms pick from. */
struct VehicleBrand {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString slug MEMBER slug)
    ZV_NULLABLE_PROPERTY(logoUrl)
    ZV_NULLABLE_PROPERTY(country)
    Q_PROPERTY(QList<VehicleModel> models MEMBER models)

public:
    qint64 id = 0;
    QString name;
    QString slug;
    std::optional<QString> logoUrl;
    std::optional<QString> country;
    QList<VehicleModel> models;

    [[nodiscard]] static VehicleBrand fromJson(const QJsonObject& json);
    [[nodiscard]] QJsonObject toJson() const;

    friend bool operator==(const VehicleBrand&, const VehicleBrand&) = default;
};
