/*
 * Reads vehicles and the brand and model catalogue from JSON and writes them back. A vehicle's
 * brand and model can arrive as flat keys, as nested objects or as plain text, and two helpers
 * reduce these forms to one id and one name each. Writing is narrower than reading: one spelling
 * per key is used, and a vehicle leaves out its nulls while brands and models keep theirs.
 */
#include "data/models/vehicle.h"

#include "data/models/drop_nulls.h"
#include "data/models/json_helpers.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

using RecordJson::orNull;

namespace {

// QJsonObject::value gives Undefined for a missing key and Null for an explicit null; the helpers
// below treat both as no value.
bool isAbsent(const QJsonValue& value)
{
    return value.isUndefined() || value.isNull();
}

/** The flat value when present, else the nested one. */
QJsonValue flatElseNested(
    const QJsonObject& json, std::initializer_list<QLatin1StringView> keys, const std::optional<QJsonObject>& nested, QLatin1StringView nestedKey)
{
    const QJsonValue flat = firstOf(json, keys);
    // For { "brand_id": null, "brand": { "id": 7 } } the flat value is absent and 7 is returned. A
    // flat 0 counts as present and wins. With no nested object, the absent value itself goes back
    // to the caller.
    if (!isAbsent(flat) || !nested)
        return flat;
    return nested->value(nestedKey);
}

/** The name of a brand or model: the flat key, else the nested object's name, else the value itself when it is a text. */
std::optional<QString> nameOf(const QJsonObject& json, QLatin1StringView flatKey, QLatin1StringView objectKey, const std::optional<QJsonObject>& nested)
{
    QJsonValue value = json.value(flatKey);
    if (isAbsent(value) && nested)
        value = nested->value("name"_L1);
    // Covers { "brand": "Acme" }, where the key holds the name itself. The isString test keeps an
    // object or a number under that key from being taken as a name.
    if (isAbsent(value) && json.value(objectKey).isString())
        value = json.value(objectKey);
    return asTextOrNull(value);
}

}

Vehicle Vehicle::fromJson(const QJsonObject& json)
{
    // Read once up front, because each object serves as the fallback for both an id and a name
    // below.
    const std::optional<QJsonObject> brand = asMapOrNull(json.value("brand"_L1));
    const std::optional<QJsonObject> model = asMapOrNull(json.value("model"_L1));
    Vehicle out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(firstOf(json, { "name"_L1, "label"_L1 }));
    out.plate = asTextOrNull(firstOf(json, { "plate"_L1, "license_plate"_L1, "registration"_L1 }));
    out.vehicleBrandId = asIntOrNull(flatElseNested(json, { "vehicle_brand_id"_L1, "brand_id"_L1 }, brand, "id"_L1));
    out.brandName = nameOf(json, "brand_name"_L1, "brand"_L1, brand);
    out.vehicleModelId = asIntOrNull(flatElseNested(json, { "vehicle_model_id"_L1, "model_id"_L1 }, model, "id"_L1));
    out.modelName = nameOf(json, "model_name"_L1, "model"_L1, model);
    out.fuel = asTextOrNull(firstOf(json, { "fuel"_L1, "fuel_type"_L1 }));
    out.year = asIntOrNull(json.value("year"_L1));
    out.mileage = asDoubleOrNull(firstOf(json, { "mileage"_L1, "odometer"_L1 }));
    out.isDefault = asBool(json.value("is_default"_L1));
    out.purchaseDate = asDateTime(json.value("purchase_date"_L1));
    out.purchasePrice = asDoubleOrNull(json.value("purchase_price"_L1));
    out.notes = asTextOrNull(json.value("notes"_L1));
    out.raw = json;
    return out;
}

QJsonObject Vehicle::toJson() const
{
    // An invalid purchase date is turned into null first, so it is dropped like an unset one.
    // Since the brand and model names are not written, a vehicle read back from this object has
    // their ids but no names.
    return dropNulls(QJsonObject {
        { u"id"_s, id },
        { u"name"_s, name },
        { u"plate"_s, orNull(plate) },
        { u"vehicle_brand_id"_s, orNull(vehicleBrandId) },
        { u"vehicle_model_id"_s, orNull(vehicleModelId) },
        { u"fuel"_s, orNull(fuel) },
        { u"year"_s, orNull(year) },
        { u"mileage"_s, orNull(mileage) },
        { u"is_default"_s, isDefault },
        { u"purchase_date"_s, purchaseDate && purchaseDate->isValid() ? QJsonValue(apiDate(*purchaseDate)) : QJsonValue(QJsonValue::Null) },
        { u"purchase_price"_s, orNull(purchasePrice) },
        { u"notes"_s, orNull(notes) },
    });
}

VehicleModel VehicleModel::fromJson(const QJsonObject& json)
{
    VehicleModel out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(json.value("name"_L1));
    out.slug = asTextOrNull(json.value("slug"_L1));
    // Both spellings are accepted. toJson writes "brand_id", so the second key is the one that
    // matches when a written model is read back.
    out.vehicleBrandId = asIntOrNull(firstOf(json, { "vehicle_brand_id"_L1, "brand_id"_L1 }));
    return out;
}

QJsonObject VehicleModel::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"name"_s, name },
        { u"slug"_s, orNull(slug) },
        { u"brand_id"_s, orNull(vehicleBrandId) },
    };
}

VehicleBrand VehicleBrand::fromJson(const QJsonObject& json)
{
    VehicleBrand out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(json.value("name"_L1));
    out.slug = asText(json.value("slug"_L1));
    out.logoUrl = asTextOrNull(json.value("logo_url"_L1));
    out.country = asTextOrNull(json.value("country"_L1));
    // The models are read as part of the brand, and toJson writes them back inside it.
    out.models = mapList<VehicleModel>(json.value("models"_L1), VehicleModel::fromJson);
    return out;
}

QJsonObject VehicleBrand::toJson() const
{
    // Nulls stay in the object here, unlike in Vehicle::toJson.
    return QJsonObject {
        { u"id"_s, id },
        { u"name"_s, name },
        { u"slug"_s, slug },
        { u"logo_url"_s, orNull(logoUrl) },
        { u"country"_s, orNull(country) },
        { u"models"_s, RecordJson::array(models) },
    };
}

#include "moc_vehicle.cpp"
