// Vehicles and route sheets routes: the current shop's vehicles (with the choice of the default one),
// the catalogue of brands and models, the route-sheet trips to customers and their export as CSV or PDF.

#include "backend_router.h"
#include "form_errors.h"

#include <QDate>
#include <QJsonArray>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace VehiclesRoutes {

// These names select the list to read or write in context.data. Brands and models are read from
// there directly, while a handler that changes a vehicle or a trip first fetches it with
// shopRecord and answers 404 when the result is an empty object.
const QString kBrands = u"vehicles_brands"_s;
const QString kModels = u"vehicles_models"_s;
const QString kVehicles = u"vehicles_vehicles"_s;
const QString kSheets = u"vehicles_route_sheets"_s;
const QString kCustomers = u"customers"_s;

// A record without an "id", or with one that is not a whole number, gives 0, the default of
// toInteger().
qint64 idOf(const QJsonObject& record)
{
    return record.value(u"id"_s).toInteger();
}

// Scans the whole model list and keeps its order. A brand without models gives an empty array, not
// an error.
QJsonArray modelsOf(const RouteContext& context, qint64 brandId)
{
    QJsonArray out;
    for (const QJsonValue& value : context.data.list(kModels)) {
        QJsonObject model = value.toObject();
        if (model.value(u"brand_id"_s).toInteger() == brandId)
            out.append(model);
    }
    return out;
}

// ---- vehicles ----

/** A vehicle as the API sends it: the brand and the model as nested objects beside their ids. */
QJsonObject vehicleJson(const RouteContext& context, QJsonObject vehicle)
{
    // A missing or null id reads as 0 here, and an empty record stands for "not found".
    const QJsonObject brand = context.data.record(kBrands, vehicle.value(u"vehicle_brand_id"_s).toInteger());
    const QJsonObject model = context.data.record(kModels, vehicle.value(u"vehicle_model_id"_s).toInteger());
    // The key is present in either case, with null when there is no brand. Only the id and name
    // are copied, so other fields of the brand record stay out of the answer.
    vehicle.insert(u"brand"_s,
        brand.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(QJsonObject { { u"id"_s, idOf(brand) }, { u"name"_s, brand.value(u"name"_s) } }));
    vehicle.insert(u"model"_s,
        model.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(QJsonObject { { u"id"_s, idOf(model) }, { u"name"_s, model.value(u"name"_s) } }));
    // The vehicle was taken by value, so the nested objects go into the answer and not into the
    // stored record.
    return vehicle;
}

/** The field errors of a vehicle body; `partial` checks only the keys present. */
FormErrors vehicleErrors(const RouteContext& context, const QJsonObject& body, bool partial)
{
    FormErrors errors;
    if ((!partial || body.contains(u"name"_s)) && FormChecks::missingText(body, u"name"_s))
        errors.add(u"name"_s, u"Le nom du véhicule est obligatoire."_s);
    const QJsonValue brandId = body.value(u"vehicle_brand_id"_s);
    // The brand is optional: an absent key (undefined) and an explicit null both pass, and only a
    // given id that matches no record is refused.
    if (!brandId.isUndefined() && !brandId.isNull() && context.data.record(kBrands, brandId.toInteger()).isEmpty())
        errors.add(u"vehicle_brand_id"_s, u"La marque choisie est invalide."_s);
    const QJsonValue modelId = body.value(u"vehicle_model_id"_s);
    if (!modelId.isUndefined() && !modelId.isNull()) {
        const QJsonObject model = context.data.record(kModels, modelId.toInteger());
        // With brand 3 in the body, a model whose brand_id is 5 is refused. When the body names no
        // brand, the model only has to exist.
        if (model.isEmpty() || (!brandId.isUndefined() && !brandId.isNull() && model.value(u"brand_id"_s).toInteger() != brandId.toInteger()))
            errors.add(u"vehicle_model_id"_s, u"Le modèle choisi ne correspond pas à la marque."_s);
    }
    const QJsonValue mileage = body.value(u"mileage"_s);
    // Mileage is optional and 0 is accepted.
    if (mileage.isDouble() && mileage.toDouble() < 0)
        errors.add(u"mileage"_s, u"Le kilométrage ne peut pas être négatif."_s);
    return errors;
}

// Sets the flag to false on the shop's vehicles, including the one about to become the default.
// Callers must therefore run it before they write the new default, or it would wipe that out too.
void clearDefault(RouteContext& context)
{
    for (const QJsonObject& vehicle : context.shopRecords(kVehicles))
        context.data.update(kVehicles, idOf(vehicle), QJsonObject { { u"is_default"_s, false } });
}

Reply listVehicles(RouteContext& context)
{
    QJsonArray out;
    for (const QJsonObject& vehicle : context.shopRecords(kVehicles))
        out.append(vehicleJson(context, vehicle));
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"vehicles"_s, out } });
}

Reply createVehicle(RouteContext& context)
{
    QJsonObject body = context.body();
    const FormErrors errors = vehicleErrors(context, body, false);
    if (!errors.isEmpty())
        return errors.reply();
    // The client chooses neither the id nor the shop: a sent id is dropped and a sent shop_id is
    // overwritten, since insert() on a QJsonObject replaces an existing key.
    body.remove(u"id"_s);
    body.insert(u"shop_id"_s, context.currentShopId());
    body.insert(u"name"_s, body.value(u"name"_s).toString().trimmed());
    // Must be read before the insert below, otherwise the new vehicle would count itself and this
    // would be false even for a shop's first one.
    const bool first = context.shopRecords(kVehicles).isEmpty();
    // When the body asks for the default, its own true is kept and the others are cleared.
    // Otherwise the flag is overwritten: a shop's first vehicle becomes the default even if the
    // body said false, and a later one gets false.
    if (body.value(u"is_default"_s).toBool())
        clearDefault(context);
    else
        body.insert(u"is_default"_s, first);
    const qint64 id = context.data.insert(kVehicles, body);
    return Reply::json(201,
        QJsonObject {
            { u"success"_s, true }, { u"message"_s, u"Véhicule ajouté."_s }, { u"vehicle"_s, vehicleJson(context, context.data.record(kVehicles, id)) } });
}

Reply updateVehicle(RouteContext& context)
{
    const qint64 id = context.argId(0);
    // This comes before the body is checked, so an unknown id answers 404 even when the fields are
    // wrong too.
    if (context.shopRecord(kVehicles, id).isEmpty())
        return Reply::error(404, u"Véhicule introuvable."_s);
    QJsonObject changes = context.body();
    const FormErrors errors = vehicleErrors(context, changes, true);
    if (!errors.isEmpty())
        return errors.reply();
    // Dropped so that an update can neither renumber the vehicle nor move it to another shop.
    for (const QString& fixed : { u"id"_s, u"shop_id"_s })
        changes.remove(fixed);
    // The order matters: clearing also resets this vehicle, and the update that follows sets its
    // flag to true again.
    if (changes.value(u"is_default"_s).toBool())
        clearDefault(context);
    context.data.update(kVehicles, id, changes);
    return Reply::json(QJsonObject {
        { u"success"_s, true }, { u"message"_s, u"Véhicule mis à jour."_s }, { u"vehicle"_s, vehicleJson(context, context.data.record(kVehicles, id)) } });
}

Reply deleteVehicle(RouteContext& context)
{
    const qint64 id = context.argId(0);
    if (context.shopRecord(kVehicles, id).isEmpty())
        return Reply::error(404, u"Véhicule introuvable."_s);
    // Trips refer to their vehicle by id. Removing one still in use would leave them pointing at
    // nothing, and their vehicle column in the CSV export would be empty. One match is enough to
    // refuse.
    for (const QJsonObject& sheet : context.shopRecords(kSheets)) {
        if (sheet.value(u"vehicle_id"_s).toInteger() == id)
            return Reply::error(422, u"Ce véhicule figure dans des trajets : supprimez-les d'abord."_s, u"vehicle_in_use"_s);
    }
    context.data.remove(kVehicles, id);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Véhicule supprimé."_s } });
}

Reply setDefaultVehicle(RouteContext& context)
{
    const qint64 id = context.argId(0);
    if (context.shopRecord(kVehicles, id).isEmpty())
        return Reply::error(404, u"Véhicule introuvable."_s);
    // Reached only once the vehicle is known to exist, so a wrong id cannot leave the shop without
    // its default.
    clearDefault(context);
    context.data.update(kVehicles, id, QJsonObject { { u"is_default"_s, true } });
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Véhicule par défaut modifié."_s } });
}

Reply brands(RouteContext& context)
{
    QJsonArray out;
    for (const QJsonValue& value : context.data.list(kBrands)) {
        QJsonObject brand = value.toObject();
        // Added to a copy of the brand, so the stored catalogue does not gain a "models" key.
        brand.insert(u"models"_s, modelsOf(context, idOf(brand)));
        out.append(brand);
    }
    return Reply::json(QJsonObject { { u"brands"_s, out } });
}

Reply brandModels(RouteContext& context)
{
    const qint64 brandId = context.argId(0);
    // Tells an unknown brand (404) from a known one without models, which answers an empty array.
    if (context.data.record(kBrands, brandId).isEmpty())
        return Reply::error(404, u"Marque introuvable."_s);
    return Reply::json(QJsonObject { { u"models"_s, modelsOf(context, brandId) } });
}

// ---- route sheets ----

QDate dateOf(const QJsonValue& value)
{
    // A value that is not a string reads as empty text and so gives an invalid date, as does an
    // impossible day such as 30 February. Callers must test isValid().
    return QDate::fromString(value.toString(), Qt::ISODate);
}

/** The field errors of a trip; `partial` checks only the keys present. */
FormErrors sheetErrors(const RouteContext& context, const QJsonObject& body, bool partial)
{
    FormErrors errors;
    if ((!partial || body.contains(u"date"_s)) && !dateOf(body.value(u"date"_s)).isValid())
        errors.add(u"date"_s, u"La date du trajet est obligatoire."_s);
    if (!partial || body.contains(u"distance"_s)) {
        const QJsonValue distance = body.value(u"distance"_s);
        // The accepted range is above 0 and up to 2000 inclusive: 0 fails here, 0.1 and 2000 pass,
        // 2000.5 fails below. A number sent as text, such as "12", is refused as well.
        if (!distance.isDouble() || distance.toDouble() <= 0)
            errors.add(u"distance"_s, u"La distance doit être supérieure à 0 km."_s);
        else if (distance.toDouble() > 2000)
            errors.add(u"distance"_s, u"La distance ne peut pas dépasser 2000 km."_s);
    }
    const QJsonValue vehicleId = body.value(u"vehicle_id"_s);
    // Unlike the customer, the vehicle is required on creation: an absent or null id becomes 0 and
    // goes through the same lookup.
    if ((!partial || body.contains(u"vehicle_id"_s)) && context.shopRecord(kVehicles, vehicleId.toInteger()).isEmpty())
        errors.add(u"vehicle_id"_s, u"Le véhicule choisi est invalide."_s);
    const QJsonValue customerId = body.value(u"customer_id"_s);
    if (!customerId.isUndefined() && !customerId.isNull() && context.shopRecord(kCustomers, customerId.toInteger()).isEmpty())
        errors.add(u"customer_id"_s, u"Le client choisi est invalide."_s);
    return errors;
}

QJsonObject sheetJson(const RouteContext& context, QJsonObject sheet)
{
    const QJsonObject customer = context.data.record(kCustomers, sheet.value(u"customer_id"_s).toInteger());
    // Null marks a trip without a known customer. The CSV export turns it into an empty cell,
    // because toString() on null gives empty text.
    sheet.insert(u"customer_name"_s, customer.isEmpty() ? QJsonValue(QJsonValue::Null) : customer.value(u"name"_s));
    return sheet;
}

/** The shop's trips between the query's "from" and "to" (each optional), oldest first. */
QList<QJsonObject> sheetsInPeriod(const RouteContext& context)
{
    // A bound that does not parse gives an invalid date, and the filter then leaves that side open
    // instead of answering an error.
    const QDate from = QDate::fromString(context.request.queryValue(u"from"), Qt::ISODate);
    const QDate to = QDate::fromString(context.request.queryValue(u"to"), Qt::ISODate);
    QList<QJsonObject> out;
    for (const QJsonObject& sheet : context.shopRecords(kSheets)) {
        const QDate date = dateOf(sheet.value(u"date"_s));
        // Both bounds are inclusive: from the 5th to the 10th keeps trips made on the 5th and on
        // the 10th.
        if ((from.isValid() && date < from) || (to.isValid() && date > to))
            continue;
        out.append(sheet);
    }
    // ISO dates have zero-padded fields from year to day, so comparing them as text puts them in
    // date order. The id settles equal dates, as std::sort does not keep the original order of
    // equal elements.
    std::sort(out.begin(), out.end(), [](const QJsonObject& a, const QJsonObject& b) {
        const QString dateA = a.value(u"date"_s).toString();
        const QString dateB = b.value(u"date"_s).toString();
        return dateA != dateB ? dateA < dateB : idOf(a) < idOf(b);
    });
    return out;
}

Reply listSheets(RouteContext& context)
{
    QJsonArray out;
    double total = 0;
    for (const QJsonObject& sheet : sheetsInPeriod(context)) {
        out.append(sheetJson(context, sheet));
        total += sheet.value(u"distance"_s).toDouble();
    }
    // The total covers only the trips of the period and is rounded to a tenth: 12.34 + 5.5 =
    // 17.84, times 10 is 178.4, rounded to 178, which gives 17.8.
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"data"_s, out }, { u"total_distance"_s, std::round(total * 10.0) / 10.0 } });
}

Reply createSheet(RouteContext& context)
{
    QJsonObject body = context.body();
    const FormErrors errors = sheetErrors(context, body, false);
    if (!errors.isEmpty())
        return errors.reply();
    body.remove(u"id"_s);
    // Set after the checks and over whatever the client sent, so the trip belongs to the current
    // shop.
    body.insert(u"shop_id"_s, context.currentShopId());
    const qint64 id = context.data.insert(kSheets, body);
    return Reply::json(201, QJsonObject { { u"success"_s, true }, { u"message"_s, u"Trajet enregistré."_s }, { u"id"_s, id } });
}

Reply updateSheet(RouteContext& context)
{
    const qint64 id = context.argId(0);
    if (context.shopRecord(kSheets, id).isEmpty())
        return Reply::error(404, u"Trajet introuvable."_s);
    QJsonObject changes = context.body();
    // Only the keys sent are checked, so a body with just a distance passes without a date or a
    // vehicle.
    const FormErrors errors = sheetErrors(context, changes, true);
    if (!errors.isEmpty())
        return errors.reply();
    for (const QString& fixed : { u"id"_s, u"shop_id"_s })
        changes.remove(fixed);
    context.data.update(kSheets, id, changes);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Trajet mis à jour."_s }, { u"id"_s, id } });
}

Reply deleteSheet(RouteContext& context)
{
    const qint64 id = context.argId(0);
    if (context.shopRecord(kSheets, id).isEmpty())
        return Reply::error(404, u"Trajet introuvable."_s);
    // No other records are consulted first, unlike when a vehicle is deleted.
    context.data.remove(kSheets, id);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Trajet supprimé."_s } });
}

/** A CSV cell: quoted when it holds the separator, a quote or a line break. */
QString csvCell(const QString& text)
{
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n'))
        return text;
    // Inner quotes are doubled, so Camion "bleu"; 2 becomes "Camion ""bleu""; 2". The copy is
    // needed because replace() changes the string it is called on.
    return u'"' + QString(text).replace(u"\""_s, u"\"\""_s) + u'"';
}

Reply exportSheets(RouteContext& context)
{
    const QString format = context.request.queryValue(u"format");
    // The same filter and order as the list route, so an export holds the trips the client sees
    // for the same period.
    const QList<QJsonObject> sheets = sheetsInPeriod(context);
    if (format == "csv"_L1) {
        QString csv = u"date;vehicule;client;distance_km;description\r\n"_s;
        for (const QJsonObject& sheet : sheets) {
            const QJsonObject vehicle = context.data.record(kVehicles, sheet.value(u"vehicle_id"_s).toInteger());
            const QJsonObject withName = sheetJson(context, sheet);
            // The cells must follow the column order of the header line above. The distance is
            // written with a dot and one decimal (12 gives 12.0), so it needs no quoting.
            csv += QStringList { sheet.value(u"date"_s).toString(), csvCell(vehicle.value(u"name"_s).toString()),
                csvCell(withName.value(u"customer_name"_s).toString()), QString::number(sheet.value(u"distance"_s).toDouble(), 'f', 1),
                csvCell(sheet.value(u"description"_s).toString()) }
                       .join(u';')
                + u"\r\n"_s;
        }
        return Reply::bytes(200, csv.toUtf8(), "text/csv; charset=utf-8");
    }
    if (format == "pdf"_L1) {
        // A minimal one-page document: enough for the client, which only saves and opens the bytes.
        QByteArray pdf = "%PDF-1.4\n% Feuille de route\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
                         "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
                         "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >> endobj\n";
        // In PDF a line starting with % is a comment: the trip count can be found in the bytes but
        // is not drawn on the page.
        pdf += "% trajets: " + QByteArray::number(sheets.size()) + "\ntrailer << /Root 1 0 R >>\n%%EOF\n";
        return Reply::bytes(200, pdf, "application/pdf");
    }
    // Reached for a missing format or any other value. The comparison is case-sensitive, so "CSV"
    // ends here too.
    FormErrors errors;
    errors.add(u"format"_s, u"Le format d'export doit être csv ou pdf."_s);
    return errors.reply();
}

} // namespace VehiclesRoutes
} // namespace

// The handlers keep no state of their own and work through the RouteContext they receive, so one
// router can serve several backends. StandInBackend holds its mutex while it dispatches, so a
// handler's read and later write are not interleaved with another request's, and a slow handler
// holds up the others.
void registerRoutes_vehicles(BackendRouter& router)
{
    using namespace VehiclesRoutes;
    router.get(u"/vehicles"_s, listVehicles);
    router.post(u"/vehicles"_s, createVehicle);
    router.put(u"/vehicles/(\\d+)"_s, updateVehicle);
    router.del(u"/vehicles/(\\d+)"_s, deleteVehicle);
    router.post(u"/vehicles/(\\d+)/set-default"_s, setDefaultVehicle);
    router.get(u"/vehicle-brands"_s, brands);
    router.get(u"/vehicle-brands/(\\d+)/models"_s, brandModels);

    router.get(u"/route-sheets"_s, listSheets);
    router.post(u"/route-sheets"_s, createSheet);
    // "export" cannot be taken for an id, since the patterns below accept digits only and belong
    // to other methods.
    router.get(u"/route-sheets/export"_s, exportSheets);
    router.put(u"/route-sheets/(\\d+)"_s, updateSheet);
    router.del(u"/route-sheets/(\\d+)"_s, deleteSheet);
}
