#pragma once

#include "core/decimal.h"
#include "data/models/route_distance_estimate.h"
#include "data/models/route_sheets_index.h"
#include "data/models/vehicle.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>
#include <utility>

struct Shop;

// The drafts the route sheets forms fill, the vehicle view and the number formatters of the route sheets and vehicles
// screens; the records read from the backend are data/models' (route_sheets_index.h, route_distance_estimate.h).

// ---- formatters ----

/** Fixed-point text with `decimals` digits in the interface language's digits (opsFixed): "1 234,5" in French, "1,234.5" in English. */
[[nodiscard]] QString fmtDecimal(double value, int decimals);
[[nodiscard]] QString fmtDecimal(const Decimal& value, int decimals);
/** fmtDecimal with no decimals and " km". */
[[nodiscard]] QString fmtKm(double value);
/** The amount as money is written everywhere (two decimals, Belgian digits in every language), a space and the symbol. */
[[nodiscard]] QString fmtAmount(const Decimal& value, const QString& symbol);
/** Kilometres to one decimal (halves away from zero), written whole when whole, then " km". */
[[nodiscard]] QString fmtKmShort(double km);

// ---- the listing ----

/** The shop's deductible amount per kilometre and its currency symbol. */
struct KmRateInfo {
    double rate = 0;
    QString symbol = QStringLiteral("€");

    [[nodiscard]] static KmRateInfo fromShop(const Shop& shop);
    /** "0,427 €/km". */
    [[nodiscard]] QString rateLabel() const;
};

/** The document page of a linked document: its type slug when it is a known one, else "invoices". */
[[nodiscard]] QString routeDocumentPath(const LinkedDocumentEntry& entry);

// ---- the trip form ----

/** The editable trip of the form. */
struct RouteSheetDraft {
    QDateTime date = QDateTime::currentDateTime();
    std::optional<double> distanceKm;
    QString description;
    std::optional<qint64> customerId;
    std::optional<qint64> supplierId;
    std::optional<qint64> documentId;
    QString note;

    [[nodiscard]] static RouteSheetDraft fromEntry(const RouteSheetEntry& entry, bool duplicate);
    /** The first broken rule's message, or none. */
    [[nodiscard]] std::optional<QString> validate() const;
    [[nodiscard]] QJsonObject toPayload() const;
};

// ---- vehicles ----

/** The fuel codes and their labels, in the order of the selects. */
[[nodiscard]] QList<std::pair<QString, QString>> vehicleFuelLabels();
/** The vehicle type codes and their labels. */
[[nodiscard]] QList<std::pair<QString, QString>> vehicleTypeLabels();

/** The read-only view of one vehicle that every vehicle screen shows. */
struct VehicleView {
    Q_GADGET
    Q_PROPERTY(qint64 id READ id)
    Q_PROPERTY(QString title READ title)
    Q_PROPERTY(QString registrationPlate READ registrationPlate)
    Q_PROPERTY(QString subtitle READ subtitle)
    Q_PROPERTY(QString fuelType READ fuelType)
    Q_PROPERTY(QString fuelLabel READ fuelLabel)
    Q_PROPERTY(QString type READ type)
    Q_PROPERTY(QString typeLabel READ typeLabel)
    Q_PROPERTY(QString color READ colorText)
    Q_PROPERTY(QVariant co2Emission READ co2Value)
    Q_PROPERTY(bool isActive READ isActive)
    Q_PROPERTY(bool isDefault READ isDefault)
    Q_PROPERTY(QString brandLogoUrl READ brandLogoText)
    Q_PROPERTY(QString brandName READ brandNameText)

public:
    Vehicle vehicle;

    VehicleView() = default;
    explicit VehicleView(Vehicle record)
        : vehicle(std::move(record))
    {
    }

    [[nodiscard]] qint64 id() const { return vehicle.id; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString registrationPlate() const;
    [[nodiscard]] QString subtitle() const;
    [[nodiscard]] QString fuelType() const;
    [[nodiscard]] QString fuelLabel() const;
    [[nodiscard]] QString type() const;
    [[nodiscard]] QString typeLabel() const;
    [[nodiscard]] std::optional<QString> color() const;
    [[nodiscard]] std::optional<qint64> co2Emission() const;
    [[nodiscard]] std::optional<QDate> orderDate() const;
    [[nodiscard]] bool isActive() const;
    [[nodiscard]] bool isDefault() const { return vehicle.isDefault; }
    [[nodiscard]] std::optional<QString> brandLogoUrl() const;
    [[nodiscard]] QString colorText() const { return color().value_or(QString()); }
    [[nodiscard]] QVariant co2Value() const;
    [[nodiscard]] QString brandLogoText() const { return brandLogoUrl().value_or(QString()); }
    [[nodiscard]] QString brandNameText() const { return vehicle.brandName.value_or(QString()); }
};

/** The editable vehicle of the vehicle form. */
struct VehicleDraft {
    std::optional<qint64> brandId;
    QString modelName;
    QString plate;
    QString type = QStringLiteral("professional");
    QString fuel = QStringLiteral("diesel");
    std::optional<qint64> year;
    QString color;
    std::optional<qint64> co2;
    std::optional<QDate> orderDate;
    bool isDefault = false;
    bool isActive = true;

    [[nodiscard]] static VehicleDraft fromView(const VehicleView& view);
    /** The first failing check's message (the year bound is `today`'s year, the local one when invalid), or none. */
    [[nodiscard]] std::optional<QString> validate(QDate today = {}) const;
    [[nodiscard]] QJsonObject toPayload(bool update) const;
};

Q_DECLARE_METATYPE(VehicleView)
