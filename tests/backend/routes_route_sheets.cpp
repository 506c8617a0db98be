// Vehicles and route sheets routes: the current shop's vehicles (with the choice of the default one),
// the catalogue of brands and models, the route-sheet trips to customers and their export as CSV or PDF.

#include "backend_router.h"
#include "form_errors.h"
#include "generated_pdf.h"

#include <QDate>
#include <QJsonArray>
#include <QMap>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace VehiclesRoutes {

// Brands and models form a catalogue common to all shops and are read with list and record.
// Vehicles and route sheets belong to a shop, so handlers look them up through shopRecord or
// shopRecords before changing them.
const QString kBrands = u"vehicles_brands"_s;
const QString kModels = u"vehicles_models"_s;
const QString kVehicles = u"vehicles_vehicles"_s;
const QString kSheets = u"vehicles_route_sheets"_s;
const QString kCustomers = u"customers"_s;

// A record without a numeric id gives 0.
qint64 idOf(const QJsonObject& record)
{
    return record.value(u"id"_s).toInteger();
}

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
    // The vehicle is received by value, so the nested objects go into a copy and are never stored.
    // A missing brand or model id reads as 0, and an empty record becomes an explicit null in the
    // answer.
    const QJsonObject brand = context.data.record(kBrands, vehicle.value(u"vehicle_brand_id"_s).toInteger());
    const QJsonObject model = context.data.record(kModels, vehicle.value(u"vehicle_model_id"_s).toInteger());
    vehicle.insert(u"brand"_s,
        brand.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(QJsonObject { { u"id"_s, idOf(brand) }, { u"name"_s, brand.value(u"name"_s) } }));
    vehicle.insert(u"model"_s,
        model.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(QJsonObject { { u"id"_s, idOf(model) }, { u"name"_s, model.value(u"name"_s) } }));
    // A model typed as free text has no catalogue record, so its name travels in "model_name"
    // while "model" stays null.
    if (model.isEmpty() && vehicle.value(u"vehicle_model_name"_s).isString())
        vehicle.insert(u"model_name"_s, vehicle.value(u"vehicle_model_name"_s));
    return vehicle;
}

/** The field errors of a vehicle body; `partial` checks only the keys present. */
FormErrors vehicleErrors(const RouteContext& context, const QJsonObject& body, bool partial)
{
    FormErrors errors;
    // The vehicle forms send the brand, the model's name and the plate; older clients a name of their own.
    const bool named = body.contains(u"name"_s) || !body.contains(u"vehicle_model_name"_s);
    // On creation, a body with only "vehicle_model_name" needs no name, since createVehicle
    // derives one; a body with neither key is refused. A "name" that is present must not be blank,
    // even beside a model name or in a partial check.
    if ((!partial || body.contains(u"name"_s)) && named && FormChecks::missingText(body, u"name"_s))
        errors.add(u"name"_s, u"Le nom du véhicule est obligatoire."_s);
    const QJsonValue brandId = body.value(u"vehicle_brand_id"_s);
    // An absent or null brand is accepted: only an id that is given has to exist in the catalogue.
    // The model below follows the same rule.
    if (!brandId.isUndefined() && !brandId.isNull() && context.data.record(kBrands, brandId.toInteger()).isEmpty())
        errors.add(u"vehicle_brand_id"_s, u"La marque choisie est invalide."_s);
    const QJsonValue modelId = body.value(u"vehicle_model_id"_s);
    if (!modelId.isUndefined() && !modelId.isNull()) {
        const QJsonObject model = context.data.record(kModels, modelId.toInteger());
        // The model must exist, and must belong to the brand when the same body gives one. With
        // brand 3 in the body, a model whose "brand_id" is 4 is refused.
        if (model.isEmpty() || (!brandId.isUndefined() && !brandId.isNull() && model.value(u"brand_id"_s).toInteger() != brandId.toInteger()))
            errors.add(u"vehicle_model_id"_s, u"Le modèle choisi ne correspond pas à la marque."_s);
    }
    const QJsonValue mileage = body.value(u"mileage"_s);
    // Only a numeric value below zero is refused. The mileage is optional, and 0 is accepted.
    if (mileage.isDouble() && mileage.toDouble() < 0)
        errors.add(u"mileage"_s, u"Le kilométrage ne peut pas être négatif."_s);
    return errors;
}

// Resets the flag on all vehicles of the shop, so that at most one default remains once the caller
// has set its own. Callers must run it before they write the new default, or that one would be
// cleared too.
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
    // The client chooses neither the id nor the shop: insert returns the id used to read the
    // vehicle back, and the shop is the current one whatever the body says.
    body.remove(u"id"_s);
    body.insert(u"shop_id"_s, context.currentShopId());
    // The validation above ensures that one of the two sources is there. A body with only
    // "vehicle_model_name" set to "Break" is stored under the name "Break".
    body.insert(u"name"_s, body.contains(u"name"_s) ? body.value(u"name"_s).toString().trimmed() : body.value(u"vehicle_model_name"_s).toString());
    // "plate" is accepted as another key for the registration; when both are sent,
    // "registration_plate" wins.
    if (!body.contains(u"registration_plate"_s) && body.value(u"plate"_s).isString())
        body.insert(u"registration_plate"_s, body.value(u"plate"_s));
    // This must be read before the insert, after which the list would no longer be empty. A shop's
    // first vehicle becomes the default even if the body says otherwise, and later ones only on
    // request.
    const bool first = context.shopRecords(kVehicles).isEmpty();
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
    // The vehicle is looked up within the shop before the body is validated, so an unknown id
    // answers 404 rather than field errors.
    if (context.shopRecord(kVehicles, id).isEmpty())
        return Reply::error(404, u"Véhicule introuvable."_s);
    QJsonObject changes = context.body();
    const FormErrors errors = vehicleErrors(context, changes, true);
    if (!errors.isEmpty())
        return errors.reply();
    // The id and the owning shop are dropped from the changes, so an update can neither renumber a
    // vehicle nor move it to another shop.
    for (const QString& fixed : { u"id"_s, u"shop_id"_s })
        changes.remove(fixed);
    // The old default is cleared before the update below writes the new flag. In the reverse order
    // this vehicle would lose the flag it had just received.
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
    // Trips refer to their vehicle by id, so a vehicle still used by one is kept and the client is
    // told why through "vehicle_in_use". The first matching trip is enough to refuse.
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
    // The vehicle exists at this point, so a wrong id cannot leave the shop without its default.
    // Clearing first also resets this vehicle, and the next line then sets it again.
    clearDefault(context);
    context.data.update(kVehicles, id, QJsonObject { { u"is_default"_s, true } });
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Véhicule par défaut modifié."_s } });
}

Reply brands(RouteContext& context)
{
    QJsonArray out;
    for (const QJsonValue& value : context.data.list(kBrands)) {
        QJsonObject brand = value.toObject();
        // The models are nested in a copy of the brand. A brand without models gets an empty
        // array.
        brand.insert(u"models"_s, modelsOf(context, idOf(brand)));
        out.append(brand);
    }
    return Reply::json(QJsonObject { { u"brands"_s, out } });
}

Reply brandModels(RouteContext& context)
{
    const qint64 brandId = context.argId(0);
    // The brand is checked first so that an unknown id answers 404, while a known brand without
    // models answers an empty list.
    if (context.data.record(kBrands, brandId).isEmpty())
        return Reply::error(404, u"Marque introuvable."_s);
    return Reply::json(QJsonObject { { u"models"_s, modelsOf(context, brandId) } });
}

// ---- route sheets ----

const QString kSuppliers = u"suppliers"_s;
// The handlers here only read these documents: listSheets shows them beside the trips and adds up
// their distances, and sheetJson takes a trip's document number from them.
const QString kLinked = u"vehicles_linked_documents"_s;

// Only the first ten characters are read, so "2024-03-05T08:00:00" gives 5 March 2024. Missing,
// non-text or unreadable values give an invalid date, which callers test with isValid.
QDate dateOf(const QJsonValue& value)
{
    return QDate::fromString(value.toString().left(10), Qt::ISODate);
}

/** The field errors of a trip; `partial` checks only the keys present. */
FormErrors sheetErrors(const RouteContext& context, const QJsonObject& body, bool partial)
{
    FormErrors errors;
    // One test covers a missing, null or unreadable date, since dateOf turns each of them into an
    // invalid one.
    if ((!partial || body.contains(u"date"_s)) && !dateOf(body.value(u"date"_s)).isValid())
        errors.add(u"date"_s, u"La date du trajet est obligatoire."_s);
    if (!partial || body.contains(u"distance_km"_s)) {
        const QJsonValue distance = body.value(u"distance_km"_s);
        // The distance must be a JSON number: the text "12" is refused, and so is a missing value
        // on creation. Both ends are allowed, so 0 and 2000 pass while 2000.5 does not.
        if (!distance.isDouble() || distance.toDouble() < 0)
            errors.add(u"distance_km"_s, u"La distance ne peut pas être négative."_s);
        else if (distance.toDouble() > 2000)
            errors.add(u"distance_km"_s, u"La distance ne peut pas dépasser 2000 km."_s);
    }
    if ((!partial || body.contains(u"description"_s)) && FormChecks::missingText(body, u"description"_s))
        errors.add(u"description"_s, u"Le motif du déplacement est obligatoire."_s);
    const QJsonValue customerId = body.value(u"customer_id"_s);
    // The customer is looked up within the current shop, so the id of another shop's customer is
    // refused. Null passes, which lets an update detach the customer.
    if (!customerId.isUndefined() && !customerId.isNull() && context.shopRecord(kCustomers, customerId.toInteger()).isEmpty())
        errors.add(u"customer_id"_s, u"Le client choisi est invalide."_s);
    const QJsonValue supplierId = body.value(u"supplier_id"_s);
    if (!supplierId.isUndefined() && !supplierId.isNull() && context.shopRecord(kSuppliers, supplierId.toInteger()).isEmpty())
        errors.add(u"supplier_id"_s, u"Le fournisseur choisi est invalide."_s);
    // A new trip has to mention at least one of the three links. Updates skip this, as their body
    // may hold only the fields that change.
    if (!partial && customerId.isUndefined() && supplierId.isUndefined() && body.value(u"document_id"_s).isUndefined())
        errors.add(u"customer_id"_s, u"Renseignez un client, un fournisseur ou un document."_s);
    return errors;
}

/** The party of a row as the listing nests it. */
QJsonValue partyJson(const RouteContext& context, const QString& collection, const QJsonValue& id)
{
    // No id and an id whose record no longer exists give the same null, so a row stays readable
    // after its party has been deleted.
    if (id.isUndefined() || id.isNull())
        return QJsonValue(QJsonValue::Null);
    const QJsonObject party = context.data.record(collection, id.toInteger());
    if (party.isEmpty())
        return QJsonValue(QJsonValue::Null);
    QJsonObject out;
    // Only these keys leave the server, so a field added to a customer or supplier stays out of
    // the listings until it is named here. Keys the record lacks are omitted rather than sent as
    // null.
    for (const QString& key : { u"id"_s, u"company"_s, u"name"_s, u"first_name"_s, u"last_name"_s, u"address"_s, u"postal_code"_s, u"city"_s, u"country_id"_s,
             u"contact_personne"_s, u"logo_url"_s }) {
        if (party.contains(key))
            out.insert(key, party.value(key));
    }
    // The country travels by id only: the client looks its name up.
    out.insert(u"display_logo"_s, party.value(u"logo_url"_s));
    return out;
}

QJsonObject sheetJson(const RouteContext& context, QJsonObject sheet)
{
    // The sheet is a copy, so the nested parties are not stored. Both keys are present in every
    // answer, null when there is no party.
    sheet.insert(u"customer"_s, partyJson(context, kCustomers, sheet.value(u"customer_id"_s)));
    sheet.insert(u"supplier"_s, partyJson(context, kSuppliers, sheet.value(u"supplier_id"_s)));
    const QJsonValue documentId = sheet.value(u"document_id"_s);
    // Unlike the parties, "document" is added only when the trip has a document id.
    if (!documentId.isUndefined() && !documentId.isNull()) {
        const QJsonObject linked = context.data.record(kLinked, documentId.toInteger());
        sheet.insert(u"document"_s, QJsonObject { { u"id"_s, documentId }, { u"document_number"_s, linked.value(u"document_number"_s) } });
    }
    return sheet;
}

QJsonObject linkedJson(const RouteContext& context, QJsonObject document)
{
    document.insert(u"customer"_s, partyJson(context, kCustomers, document.value(u"customer_id"_s)));
    document.insert(u"supplier"_s, partyJson(context, kSuppliers, document.value(u"supplier_id"_s)));
    return document;
}

/** The trips or linked documents of the shop in the query's "from" .. "to", newest first. */
QList<QJsonObject> inPeriod(const RouteContext& context, const QString& collection)
{
    // A missing or unreadable bound leaves its side of the period open. Both bounds are inclusive:
    // from 2024-03-01 to 2024-03-31 keeps trips of the 1st and of the 31st.
    const QDate from = QDate::fromString(context.request.queryValue(u"from"), Qt::ISODate);
    const QDate to = QDate::fromString(context.request.queryValue(u"to"), Qt::ISODate);
    QList<QJsonObject> out;
    for (const QJsonObject& row : context.shopRecords(collection)) {
        const QDate date = dateOf(row.value(u"date"_s));
        if ((from.isValid() && date < from) || (to.isValid() && date > to))
            continue;
        out.append(row);
    }
    // Dates written year first sort correctly as text. Rows of the same date fall back to the
    // higher id first, which keeps the order definite from one page to the next: ids 7 and 9 on
    // one day come out as 9, 7.
    std::sort(out.begin(), out.end(), [](const QJsonObject& a, const QJsonObject& b) {
        const QString dateA = a.value(u"date"_s).toString();
        const QString dateB = b.value(u"date"_s).toString();
        return dateA != dateB ? dateA > dateB : idOf(a) > idOf(b);
    });
    return out;
}

/** The party and search filters of the listing. */
QList<QJsonObject> filtered(const RouteContext& context, QList<QJsonObject> rows, bool searchDescriptions)
{
    // 0 stands for no filter. A row without a customer reads as 0 too, so it drops out as soon as
    // a customer is asked for.
    const qint64 customerId = context.queryNumber(u"customer_id", 0);
    const qint64 supplierId = context.queryNumber(u"supplier_id", 0);
    const QString q = context.request.queryValue(u"q").trimmed().toLower();
    QList<QJsonObject> out;
    for (const QJsonObject& row : rows) {
        if (customerId > 0 && row.value(u"customer_id"_s).toInteger() != customerId)
            continue;
        if (supplierId > 0 && row.value(u"supplier_id"_s).toInteger() != supplierId)
            continue;
        if (!q.isEmpty()) {
            // Trips are searched in their description and note, linked documents in their number.
            // The space keeps the end of the description from joining the start of the note into a
            // false match. Query and text are both in lower case, so case does not matter.
            const QString text = (searchDescriptions ? row.value(u"description"_s).toString() + u' ' + row.value(u"note"_s).toString()
                                                     : row.value(u"document_number"_s).toString())
                                     .toLower();
            if (!text.contains(q))
                continue;
        }
        out.append(row);
    }
    return out;
}

double distanceSum(const QList<QJsonObject>& rows)
{
    double total = 0;
    for (const QJsonObject& row : rows)
        total += row.value(u"distance_km"_s).toDouble();
    // Rounding once, after the sum, keeps small parts from being lost: 1.24 + 1.24 = 2.48 gives
    // 2.5, where rounding each row first would give 2.4.
    return std::round(total * 10.0) / 10.0;
}

// Adds up the distances by day, month and year in one pass. A period without a row has no key, so
// a client that draws a continuous series must fill the gaps itself.
QJsonObject seriesOf(const QList<QJsonObject>& rows)
{
    const QDate today = QDate::currentDate();
    QMap<QString, double> daily;
    QMap<QString, double> monthly;
    QMap<QString, double> yearly;
    for (const QJsonObject& row : rows) {
        const QDate date = dateOf(row.value(u"date"_s));
        // A row without a readable date fits no period and is left out here, although distanceSum
        // still counts its distance.
        if (!date.isValid())
            continue;
        const double km = row.value(u"distance_km"_s).toDouble();
        // The year is compared as well, or the trips of the same month in earlier years would be
        // added to the days of the current one.
        if (date.year() == today.year() && date.month() == today.month())
            daily[date.toString(u"yyyy-MM-dd"_s)] += km;
        monthly[date.toString(u"yyyy-MM"_s)] += km;
        yearly[QString::number(date.year())] += km;
    }
    // Each total is rounded to a tenth only after all its rows are added, as in distanceSum.
    const auto object = [](const QMap<QString, double>& map) {
        QJsonObject out;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            out.insert(it.key(), std::round(it.value() * 10.0) / 10.0);
        return out;
    };
    return { { u"daily_this_month"_s, object(daily) }, { u"monthly"_s, object(monthly) }, { u"yearly"_s, object(yearly) } };
}

QJsonArray partyOptions(const RouteContext& context, const QString& collection)
{
    QJsonArray out;
    for (const QJsonObject& party : context.shopRecords(collection)) {
        // The id is in every option. The name fields are copied only when the record has them.
        QJsonObject option { { u"id"_s, idOf(party) } };
        for (const QString& key : { u"company"_s, u"name"_s, u"first_name"_s, u"last_name"_s, u"contact_personne"_s }) {
            if (party.contains(key))
                option.insert(key, party.value(key));
        }
        // A customer's option reads the company and the person's names; the trade name is the supplier's.
        if (collection == kCustomers)
            option.remove(u"name"_s);
        out.append(option);
    }
    return out;
}

Reply listSheets(RouteContext& context)
{
    // The filters run on the complete period before any paging. The totals and series below use
    // these full lists, so they stay the same whichever page is shown.
    const QList<QJsonObject> trips = filtered(context, inPeriod(context, kSheets), true);
    const QList<QJsonObject> documents = filtered(context, inPeriod(context, kLinked), false);
    // The two lists page independently: "page" and "per_page" move the trips, while "docs_page"
    // moves the documents, which stay at 15 per page.
    const PageSlice tripPage = PageSlice::of(trips.size(), context.queryNumber(u"page", 1), context.queryNumber(u"per_page", 15));
    const PageSlice docPage = PageSlice::of(documents.size(), context.queryNumber(u"docs_page", 1), 15);
    QJsonObject sheets = tripPage.meta();
    sheets.insert(u"data"_s, tripPage.rows(trips, [&](const QJsonObject& row) { return sheetJson(context, row); }));
    QJsonObject linked = docPage.meta();
    linked.insert(u"data"_s, docPage.rows(documents, [&](const QJsonObject& row) { return linkedJson(context, row); }));
    const double routes = distanceSum(trips);
    const double docs = distanceSum(documents);
    // The combined total adds the two rounded sums, so it agrees with the figures beside it: 1.24
    // and 1.24 show as 1.2 and 1.2, and together as 2.4 rather than 2.5. The second rounding
    // removes the binary tail that adding tenths can leave.
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"route_sheets"_s, sheets }, { u"documents"_s, linked }, { u"total_distance_routes"_s, routes },
        { u"total_distance_documents"_s, docs }, { u"total_distance_combined"_s, std::round((routes + docs) * 10.0) / 10.0 },
        { u"customers"_s, partyOptions(context, kCustomers) }, { u"suppliers"_s, partyOptions(context, kSuppliers) },
        { u"series"_s, seriesOf(trips + documents) } });
}

Reply sheetDistance(RouteContext& context)
{
    const qint64 customerId = context.queryNumber(u"customer_id", 0);
    const qint64 supplierId = context.queryNumber(u"supplier_id", 0);
    // A customer takes precedence when both ids are given. With neither, the supplier lookup runs
    // with id 0.
    const QJsonObject party = customerId > 0 ? context.shopRecord(kCustomers, customerId) : context.shopRecord(kSuppliers, supplierId);
    if (party.isEmpty())
        return Reply::error(404, u"Contact introuvable."_s);
    const QJsonObject shop = context.data.record(u"shops"_s, context.currentShopId());
    // A missing address is reported through "success" false and an error code rather than an error
    // status. The shop's address is tested first, so "no_shop_address" wins when both are missing.
    if (shop.value(u"address"_s).toString().trimmed().isEmpty())
        return Reply::json(QJsonObject { { u"success"_s, false }, { u"error"_s, u"no_shop_address"_s } });
    // The street and the city are both required; a missing postal code does not block the answer.
    if (party.value(u"address"_s).toString().trimmed().isEmpty() || party.value(u"city"_s).toString().trimmed().isEmpty())
        return Reply::json(QJsonObject { { u"success"_s, false }, { u"error"_s, u"no_address"_s } });
    // A stable made-up distance per party; parties abroad get an approximation.
    const double km = 4.0 + double((idOf(party) * 37) % 160) + double(idOf(party) % 10) / 10.0;
    // This changes only the "source" label, not the kilometres. A party without a country id reads
    // as 0 and is therefore labelled an estimate.
    const bool abroad = party.value(u"country_id"_s).toInteger() != 22;
    const QString destination
        = party.value(u"address"_s).toString() + u", "_s + party.value(u"postal_code"_s).toString() + u' ' + party.value(u"city"_s).toString();
    // For party 12: 12 * 37 = 444, modulo 160 is 124, so 4 + 124 + 0.2 gives 128.2 km and a round
    // trip of 256.4. The formula cannot exceed 163.9 km one way, so even the return distance stays
    // within the 2000 km that sheetErrors accepts.
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"km"_s, km }, { u"round_trip_km"_s, km * 2 }, { u"destination"_s, destination },
        { u"source"_s, abroad ? u"estimate"_s : u"routing"_s } });
}

Reply createSheet(RouteContext& context)
{
    QJsonObject body = context.body();
    const FormErrors errors = sheetErrors(context, body, false);
    if (!errors.isEmpty())
        return errors.reply();
    // As for vehicles, an id or shop sent by the client is discarded. The answer holds only the
    // new id, not the trip.
    body.remove(u"id"_s);
    body.insert(u"shop_id"_s, context.currentShopId());
    const qint64 id = context.data.insert(kSheets, body);
    return Reply::json(201, QJsonObject { { u"success"_s, true }, { u"message"_s, u"Trajet enregistré."_s }, { u"id"_s, id } });
}

Reply updateSheet(RouteContext& context)
{
    const qint64 id = context.argId(0);
    if (context.shopRecord(kSheets, id).isEmpty())
        return Reply::error(404, u"Trajet introuvable."_s);
    // The changes pass through the partial check, so a body without a date or distance is accepted
    // and leaves the stored values alone.
    QJsonObject changes = context.body();
    const FormErrors errors = sheetErrors(context, changes, true);
    if (!errors.isEmpty())
        return errors.reply();
    for (const QString& fixed : { u"id"_s, u"shop_id"_s })
        changes.remove(fixed);
    // The body replaces the trip's party: a trip moved to a supplier loses its customer.
    QJsonObject record = context.shopRecord(kSheets, id);
    // The update touches only the keys it receives, so absent ones must be set to null explicitly.
    // A trip stored with customer 5 and updated with only supplier 8 gets a null customer. The
    // note is cleared the same way, whereas "document_id" is not in this list and survives.
    for (const QString& party : { u"customer_id"_s, u"supplier_id"_s, u"note"_s }) {
        if (!changes.contains(party) && record.contains(party))
            changes.insert(party, QJsonValue::Null);
    }
    context.data.update(kSheets, id, changes);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Trajet mis à jour."_s }, { u"id"_s, id } });
}

Reply deleteSheet(RouteContext& context)
{
    const qint64 id = context.argId(0);
    if (context.shopRecord(kSheets, id).isEmpty())
        return Reply::error(404, u"Trajet introuvable."_s);
    context.data.remove(kSheets, id);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Trajet supprimé."_s } });
}

/** A CSV cell: quoted when it holds the separator, a quote or a line break. */
QString csvCell(const QString& text)
{
    // The separator tested here must be the one exportSheets joins with.
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n'))
        return text;
    // Inner quotes are doubled: the text a "b"; c becomes "a ""b""; c". The argument is copied
    // first because replace works in place and the parameter is const.
    return u'"' + QString(text).replace(u"\""_s, u"\"\""_s) + u'"';
}

QString partyName(const RouteContext& context, const QJsonObject& row)
{
    const QJsonObject customer = context.data.record(kCustomers, row.value(u"customer_id"_s).toInteger());
    // The customer comes first and the supplier is the fallback. If neither record exists, both
    // names read as empty and the contact cell stays blank.
    const QJsonObject party = !customer.isEmpty() ? customer : context.data.record(kSuppliers, row.value(u"supplier_id"_s).toInteger());
    const QString company = party.value(u"company"_s).toString();
    return company.isEmpty() ? party.value(u"name"_s).toString() : company;
}

Reply exportSheets(RouteContext& context)
{
    const QString format = context.request.queryValue(u"format");
    // Only the period narrows an export. The customer, supplier and search filters of the listing
    // are not applied.
    QList<QJsonObject> sheets = inPeriod(context, kSheets);
    // inPeriod puts the newest first; an export reads in chronological order.
    std::reverse(sheets.begin(), sheets.end());
    if (format == "csv"_L1) {
        // The leading U+FEFF becomes the UTF-8 byte order mark, by which spreadsheet programs
        // recognise the encoding and show accented letters correctly. The cells of each row must
        // follow the order of this header.
        QString csv = QString(QChar(0xFEFF)) + u"date;contact;distance_km;description;note\r\n"_s;
        for (const QJsonObject& sheet : sheets) {
            // The distance has one decimal and a point whatever the locale, so 12 is written
            // "12.0". The free-text cells go through csvCell because they may contain the
            // separator.
            csv += QStringList { sheet.value(u"date"_s).toString(), csvCell(partyName(context, sheet)),
                QString::number(sheet.value(u"distance_km"_s).toDouble(), 'f', 1), csvCell(sheet.value(u"description"_s).toString()),
                csvCell(sheet.value(u"note"_s).toString()) }
                       .join(u';')
                + u"\r\n"_s;
        }
        return Reply::bytes(200, csv.toUtf8(), "text/csv; charset=utf-8");
    }
    if (format == "pdf"_L1) {
        // One page per 20 trips, at least one.
        const int pages = std::max<int>(1, int((sheets.size() + 19) / 20));
        // The PDF receives the page count and not the trips themselves. Adding 19 before dividing
        // rounds up: 20 trips give 1 page, 21 give 2, and an empty period still gives 1.
        return Reply::bytes(200, generatedPdf(pages, 20), "application/pdf");
    }
    // A missing or unknown format ends here and is answered like an invalid form field.
    FormErrors errors;
    errors.add(u"format"_s, u"Le format d'export doit être csv ou pdf."_s);
    return errors.reply();
}

} // namespace VehiclesRoutes
} // namespace

void registerRoutes_route_sheets(BackendRouter& router)
{
    using namespace VehiclesRoutes;
    router.get(u"/vehicles"_s, listVehicles);
    router.post(u"/vehicles"_s, createVehicle);
    // The digits captured by the pattern are what the handler reads with argId(0). The other
    // routes with an id work the same way.
    router.put(u"/vehicles/(\\d+)"_s, updateVehicle);
    router.del(u"/vehicles/(\\d+)"_s, deleteVehicle);
    router.post(u"/vehicles/(\\d+)/set-default"_s, setDefaultVehicle);
    router.get(u"/vehicle-brands"_s, brands);
    router.get(u"/vehicle-brands/(\\d+)/models"_s, brandModels);

    router.get(u"/route-sheets"_s, listSheets);
    router.post(u"/route-sheets"_s, createSheet);
    // "export" and "distance" are not digits, so these paths cannot be taken for the id of a trip.
    router.get(u"/route-sheets/export"_s, exportSheets);
    router.get(u"/route-sheets/distance"_s, sheetDistance);
    router.put(u"/route-sheets/(\\d+)"_s, updateSheet);
    router.del(u"/route-sheets/(\\d+)"_s, deleteSheet);
}
