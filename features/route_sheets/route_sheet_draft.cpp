/*
 * Turns backend records into what the route sheets and vehicles screens show and edit, and turns
 * the edited drafts back into request bodies. A draft is filled from a record, changed by its
 * form, checked by validate() and then written by toPayload(), which does no checking of its own.
 * The vehicle view reads its values from the typed record or from the raw JSON kept beside it, and
 * the vehicle draft starts from that view. The label tables serve both to display a code and to
 * decide whether a draft's code is accepted.
 */
#include "route_sheet_draft.h"

#include "app/formats/zv_formats.h"
#include "core/i18n.h"
#include "core/json_values.h"
#include "data/models/country.h"
#include "data/models/json_helpers.h"
#include "data/models/shop.h"
#include "features/documents/shared/document_type_meta.h"
#include "ui/components/format/ops_format.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

/** The one-decimal rounding of the km fields and chips: halves away from zero. */
double routeSheetsOneDecimal(double km)
{
    // For example 12.25 becomes 122.5, rounds to 123 and gives 12.3.
    return std::round(km * 10.0) / 10.0;
}

} // namespace

// ---- formatters ----

QString fmtDecimal(double value, int decimals)
{
    // NaN and infinity have no decimal form, so they are shown as 0.
    if (!std::isfinite(value))
        value = 0;
    return fmtDecimal(Decimal::fromDouble(value).value_or(Decimal()), decimals);
}

QString fmtDecimal(const Decimal& value, int decimals)
{
    return opsFixed(value, decimals);
}

QString fmtKm(double value)
{
    return fmtDecimal(value, 0) + u" km"_s;
}

QString fmtAmount(const Decimal& value, const QString& symbol)
{
    return ZvFormats::money(value.toDouble(), symbol);
}

QString fmtKmShort(double km)
{
    // Rounding comes before the whole-number test, so that a value which rounds up to a whole one
    // loses its decimal: 12.96 becomes 13.0 and is written "13 km", while 12.34 is written with
    // one decimal.
    const double rounded = routeSheetsOneDecimal(std::isfinite(km) ? km : 0);
    const bool whole = rounded == std::floor(rounded);
    return fmtDecimal(rounded, whole ? 0 : 1) + u" km"_s;
}

QString routeDocumentPath(const LinkedDocumentEntry& entry)
{
    // Only a known type's route slug enters the path; anything else opens the invoices.
    const std::optional<DocumentTypeMeta> meta = entry.typeSlug ? DocumentTypeMeta::bySlugOrId(entry.typeSlug, std::nullopt) : std::nullopt;
    // An entry with id 42 and an unknown or absent type gives "/documents/invoices/42".
    return u"/documents/"_s + (meta ? meta->slug() : u"invoices"_s) + u'/' + QString::number(entry.id);
}

// ---- rate ----

KmRateInfo KmRateInfo::fromShop(const Shop& shop)
{
    KmRateInfo info;
    info.rate = asDouble(shop.raw.value("km_deductible_rate"_L1));
    if (!std::isfinite(info.rate))
        info.rate = 0;
    // The symbol is looked up in three stages: the shop's currency object, then its flat
    // currency_symbol, then the euro sign. A null value counts as absent at each stage.
    const std::optional<QJsonObject> devise = asMapOrNull(shop.raw.value("devise"_L1));
    QJsonValue symbol;
    if (devise && !devise->value("symbol"_L1).isNull() && !devise->value("symbol"_L1).isUndefined())
        symbol = devise->value("symbol"_L1);
    else
        symbol = shop.raw.value("currency_symbol"_L1);
    info.symbol = (symbol.isUndefined() || symbol.isNull()) ? u"€"_s : asText(symbol);
    return info;
}

QString KmRateInfo::rateLabel() const
{
    // Three decimals, because a rate per kilometre such as 0.427 would lose its last digit in the
    // usual two.
    return ZvFormats::moneyDigits(rate, 3) + u' ' + symbol + u"/km"_s;
}

// ---- draft ----

RouteSheetDraft RouteSheetDraft::fromEntry(const RouteSheetEntry& entry, bool duplicate)
{
    // The draft starts with the current date and time, which a duplicate keeps: a copied trip is
    // dated now, not on the day of the original. An entry without a valid date keeps it too.
    RouteSheetDraft draft;
    draft.distanceKm = entry.distanceKm;
    draft.description = entry.description.value_or(QString());
    draft.customerId = entry.customerId;
    draft.supplierId = entry.supplierId;
    draft.documentId = entry.documentId;
    draft.note = entry.note.value_or(QString());
    if (!duplicate && entry.date && entry.date->isValid())
        draft.date = entry.date->toLocalTime();
    return draft;
}

std::optional<QString> RouteSheetDraft::validate() const
{
    // A missing distance reads as -1 and fails the first test. NaN passes that test, as it
    // compares false with everything, and is caught by the second. Zero is accepted.
    if (distanceKm.value_or(-1) < 0 || !std::isfinite(distanceKm.value_or(-1)))
        return zvTr(u"Indiquez la distance parcourue (km)."_s);
    if (description.trimmed().isEmpty())
        return zvTr(u"Décrivez le motif du déplacement."_s);
    // A customer and a supplier exclude each other, but a document may go with either of them or
    // stand alone.
    if (customerId && supplierId)
        return zvTr(u"Vous ne pouvez pas sélectionner un client et un fournisseur en même temps."_s);
    if (!customerId && !supplierId && !documentId)
        return zvTr(u"Veuillez renseigner un client, un fournisseur ou un document."_s);
    return std::nullopt;
}

QJsonObject RouteSheetDraft::toPayload() const
{
    // Meant for a draft that validate() has accepted: a missing distance would be written as 0
    // here. Unset ids and a blank note leave their key out instead of sending null.
    QJsonObject body;
    // The day as the user picked it, in local time.
    body.insert(u"date"_s, apiDate(date.toLocalTime().date()));
    body.insert(u"distance_km"_s, Decimal::fromDouble(distanceKm.value_or(0)).value_or(Decimal()).toJson());
    body.insert(u"description"_s, description.trimmed());
    if (customerId)
        body.insert(u"customer_id"_s, *customerId);
    if (supplierId)
        body.insert(u"supplier_id"_s, *supplierId);
    if (documentId)
        body.insert(u"document_id"_s, *documentId);
    if (!note.trimmed().isEmpty())
        body.insert(u"note"_s, note.trimmed());
    return body;
}

// ---- vehicles ----

QList<std::pair<QString, QString>> vehicleFuelLabels()
{
    // The first item of each pair is the code stored and sent, the second is what the user reads.
    // VehicleDraft::validate() accepts only the codes listed here, so a new fuel must be added to
    // this table before it can be saved.
    return { { u"petrol"_s, zvTr(u"Essence"_s) }, { u"diesel"_s, zvTr(u"Diesel"_s) }, { u"electric"_s, zvTr(u"Électrique"_s) },
        { u"hybrid"_s, zvTr(u"Hybride"_s) }, { u"lpg"_s, u"LPG"_s }, { u"cng"_s, u"CNG"_s }, { u"other"_s, zvTr(u"Autre"_s) } };
}

QList<std::pair<QString, QString>> vehicleTypeLabels()
{
    return { { u"personal"_s, zvTr(u"Personnel"_s) }, { u"professional"_s, zvTr(u"Professionnel"_s) }, { u"mixed"_s, zvTr(u"Mixte"_s) } };
}

namespace {

QString vehicleLabelOf(const QList<std::pair<QString, QString>>& table, const QString& code)
{
    // No code at all shows a dash, whereas a code the table does not know is shown as it is, so
    // that an unexpected value stays visible.
    if (code.isEmpty())
        return u"—"_s;
    for (const auto& [key, label] : table) {
        if (key == code)
            return label;
    }
    return code;
}

bool vehicleHasCode(const QList<std::pair<QString, QString>>& table, const QString& code)
{
    return std::any_of(table.cbegin(), table.cend(), [&](const auto& entry) { return entry.first == code; });
}

} // namespace

QString VehicleView::title() const
{
    // The trim removes the joining space when one half is missing: a model alone gives just the
    // model. With neither, only the space is left, the result is empty and the plate becomes the
    // title.
    const QString joined = QString(vehicle.brandName.value_or(QString()) + u' ' + vehicle.modelName.value_or(QString())).trimmed();
    return joined.isEmpty() ? registrationPlate() : joined;
}

QString VehicleView::registrationPlate() const
{
    // The raw registration_plate key wins when it holds a value; the record's own plate field is
    // the fallback. fuelType() follows the same pattern.
    const QJsonValue raw = vehicle.raw.value("registration_plate"_L1);
    if (!raw.isUndefined() && !raw.isNull())
        return asText(raw);
    return vehicle.plate.value_or(QString());
}

QString VehicleView::subtitle() const
{
    // The colour is drawn as a swatch beside this line, never written out (a code such as "#FFFFFF" means nothing).
    return vehicle.year ? QString::number(*vehicle.year) : QString();
}

QString VehicleView::fuelType() const
{
    const QJsonValue raw = vehicle.raw.value("fuel_type"_L1);
    if (!raw.isUndefined() && !raw.isNull())
        return asText(raw);
    return vehicle.fuel.value_or(QString());
}

QString VehicleView::fuelLabel() const
{
    return vehicleLabelOf(vehicleFuelLabels(), fuelType());
}

QString VehicleView::type() const
{
    return asText(vehicle.raw.value("type"_L1));
}

QString VehicleView::typeLabel() const
{
    return vehicleLabelOf(vehicleTypeLabels(), type());
}

std::optional<QString> VehicleView::color() const
{
    return asTextOrNull(vehicle.raw.value("color"_L1));
}

std::optional<qint64> VehicleView::co2Emission() const
{
    return asIntOrNull(vehicle.raw.value("co2_emission"_L1));
}

QVariant VehicleView::co2Value() const
{
    // An invalid QVariant tells QML that there is no figure, which keeps an unknown emission apart
    // from a real 0.
    const auto co2 = co2Emission();
    return co2 ? QVariant(*co2) : QVariant();
}

std::optional<QDate> VehicleView::orderDate() const
{
    const auto date = asDateTime(vehicle.raw.value("order_date"_L1));
    if (!date)
        return std::nullopt;
    return date->date();
}

bool VehicleView::isActive() const
{
    // A record without the flag is taken as active.
    return asBool(vehicle.raw.value("is_active"_L1), true);
}

std::optional<QString> VehicleView::brandLogoUrl() const
{
    return asTextOrNull(vehicle.raw.value("brand_logo_url"_L1));
}

VehicleDraft VehicleDraft::fromView(const VehicleView& view)
{
    // An empty type or fuel gets the form's default. An unknown code is kept as it is, and
    // validate() then refuses it until the user picks a listed one.
    VehicleDraft draft;
    draft.brandId = view.vehicle.vehicleBrandId;
    draft.modelName = view.vehicle.modelName.value_or(QString());
    draft.plate = view.registrationPlate();
    draft.type = view.type().isEmpty() ? u"professional"_s : view.type();
    draft.fuel = view.fuelType().isEmpty() ? u"diesel"_s : view.fuelType();
    draft.year = view.vehicle.year;
    draft.color = view.colorText();
    draft.co2 = view.co2Emission();
    draft.orderDate = view.orderDate();
    draft.isDefault = view.vehicle.isDefault;
    draft.isActive = view.isActive();
    return draft;
}

std::optional<QString> VehicleDraft::validate(QDate today) const
{
    // Passing a date fixes the upper year bound without depending on the clock.
    if (!today.isValid())
        today = QDate::currentDate();
    if (!brandId)
        return zvTr(u"Sélectionnez la marque du véhicule."_s);
    if (modelName.trimmed().isEmpty())
        return zvTr(u"Indiquez le modèle du véhicule."_s);
    if (plate.trimmed().isEmpty())
        return zvTr(u"Indiquez la plaque d'immatriculation."_s);
    if (!vehicleHasCode(vehicleTypeLabels(), type))
        return zvTr(u"Sélectionnez le type de véhicule."_s);
    if (!vehicleHasCode(vehicleFuelLabels(), fuel))
        return zvTr(u"Sélectionnez le carburant."_s);
    // Both ends are allowed: with a day in 2024 as today, 1900 and 2024 pass and 2025 is refused.
    // The year is optional, so an unset one skips the check, as an unset CO₂ figure does below.
    if (year && (*year < 1900 || *year > today.year()))
        return zvTr(u"L'année doit être comprise entre 1900 et {year}."_s, { { u"year"_s, today.year() } });
    if (co2 && (*co2 < 0 || *co2 > 500))
        return zvTr(u"Les émissions CO₂ doivent être comprises entre 0 et 500 g/km."_s);
    return std::nullopt;
}

QJsonObject VehicleDraft::toPayload(bool update) const
{
    QJsonObject body;
    if (brandId)
        body.insert(u"vehicle_brand_id"_s, *brandId);
    body.insert(u"vehicle_model_name"_s, modelName.trimmed());
    // Plates go out in one form whatever was typed: " 1-abc-234 " becomes "1-ABC-234".
    body.insert(u"registration_plate"_s, plate.trimmed().toUpper());
    body.insert(u"type"_s, type);
    body.insert(u"fuel_type"_s, fuel);
    if (year)
        body.insert(u"year"_s, *year);
    if (!color.trimmed().isEmpty())
        body.insert(u"color"_s, color.trimmed());
    if (co2)
        body.insert(u"co2_emission"_s, *co2);
    // The order date is sent only when a vehicle is created, and the active flag further down only
    // when one is updated.
    if (!update && orderDate && orderDate->isValid())
        body.insert(u"order_date"_s, apiDate(*orderDate));
    body.insert(u"is_default"_s, isDefault);
    if (update)
        body.insert(u"is_active"_s, isActive);
    return body;
}

#include "moc_route_sheet_draft.cpp"
