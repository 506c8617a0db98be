// Store locations routes: the current shop's points of sale with the plan's limit and the invoice
// numbering mode, their opening hours, and the shop's warehouses.

#include "backend_router.h"
#include "form_errors.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace LocationsRoutes {

// Keys of the data store. Settings are looked up by shop id and opening hours by store location
// id, while locations and warehouses are lists whose records carry a "shop_id".
const QString kSettings = u"locations_shop_settings"_s;
const QString kLocations = u"locations_store_locations"_s;
const QString kHours = u"locations_hours"_s;
const QString kWarehouses = u"locations_warehouses"_s;

// Goes through the whole stored list and keeps the current shop's records in their stored order.
// Without a match the result is an empty array, so the answer holds [] and not null.
QJsonArray ofShop(const RouteContext& context, const QString& key)
{
    QJsonArray out;
    const qint64 shopId = context.currentShopId();
    for (const QJsonValue& value : context.data.list(key)) {
        if (value.toObject().value(u"shop_id"_s).toInteger() == shopId)
            out.append(value);
    }
    return out;
}

Reply list(RouteContext& context)
{
    // Absent settings read as undefined, so the limit goes out as null and the mode as
    // "continuous". A limit stored as null is not undefined and is passed on as it is.
    const QJsonObject settings = context.data.record(kSettings, context.currentShopId());
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"locations"_s, ofShop(context, kLocations) },
        { u"pos_limit"_s, settings.value(u"pos_limit"_s).isUndefined() ? QJsonValue(QJsonValue::Null) : settings.value(u"pos_limit"_s) },
        { u"invoice_mode"_s, settings.value(u"invoice_mode"_s).isUndefined() ? QJsonValue(u"continuous"_s) : settings.value(u"invoice_mode"_s) } });
}

Reply update(RouteContext& context)
{
    // The id comes from the path. Looking it up through the shop first makes another shop's
    // location answer 404, just like an unknown one.
    const qint64 id = context.argId(0);
    if (context.shopRecord(kLocations, id).isEmpty())
        return Reply::error(404, u"Point de vente introuvable."_s);
    QJsonObject changes = context.body();
    // The name is checked only if the body has one: {"is_default": true} passes, while "   " is
    // refused. A name that is not a string is refused too, since toString() makes it empty.
    if (changes.contains(u"name"_s) && changes.value(u"name"_s).toString().trimmed().isEmpty()) {
        FormErrors errors;
        errors.add(u"name"_s, u"Le nom du point de vente est obligatoire."_s);
        return errors.reply();
    }
    // Removed so that a body cannot renumber the record or move it to another shop.
    for (const QString& fixed : { u"id"_s, u"shop_id"_s })
        changes.remove(fixed);
    // The flag is cleared on all the shop's locations, the target included, before the final
    // update sets it on the target. With 1 as the default, a request for 2 leaves 1 false and 2
    // true; in the reverse order both would end up false.
    if (changes.value(u"is_default"_s).toBool()) {
        for (const QJsonValue& value : ofShop(context, kLocations))
            context.data.update(kLocations, value.toObject().value(u"id"_s).toInteger(), { { u"is_default"_s, false } });
    }
    context.data.update(kLocations, id, changes);
    return Reply::json(
        QJsonObject { { u"success"_s, true }, { u"message"_s, u"Point de vente mis à jour."_s }, { u"location"_s, context.data.record(kLocations, id) } });
}

Reply hours(RouteContext& context)
{
    const qint64 id = context.argId(0);
    if (context.shopRecord(kLocations, id).isEmpty())
        return Reply::error(404, u"Point de vente introuvable."_s);
    // Hours are stored under the location's own id, so one id serves both the ownership check and
    // this lookup.
    QJsonObject hours = context.data.record(kHours, id);
    if (hours.isEmpty())
        hours = QJsonObject { { u"timezone"_s, u"Europe/Brussels"_s }, { u"hours"_s, QJsonArray() }, { u"special_days"_s, QJsonArray() } };
    // The stored "id" is the location's id, so the answer names it "store_location_id". Only the
    // local copy changes, not the store.
    hours.remove(u"id"_s);
    hours.insert(u"store_location_id"_s, id);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"data"_s, hours } });
}

Reply warehouses(RouteContext& context)
{
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"warehouses"_s, ofShop(context, kWarehouses) } });
}

Reply updateWarehouse(RouteContext& context)
{
    const qint64 id = context.argId(0);
    if (context.shopRecord(kWarehouses, id).isEmpty())
        return Reply::error(404, u"Entrepôt introuvable."_s);
    QJsonObject changes = context.body();
    if (changes.contains(u"name"_s) && changes.value(u"name"_s).toString().trimmed().isEmpty()) {
        FormErrors errors;
        errors.add(u"name"_s, u"Le nom de l'entrepôt est obligatoire."_s);
        return errors.reply();
    }
    // A numeric location must belong to the current shop. An absent or null one skips the lookup,
    // so a warehouse needs no location.
    const QJsonValue locationId = changes.value(u"store_location_id"_s);
    if (locationId.isDouble() && context.shopRecord(kLocations, locationId.toInteger()).isEmpty()) {
        FormErrors errors;
        errors.add(u"store_location_id"_s, u"Point de vente inconnu."_s);
        return errors.reply();
    }
    // "is_default" is dropped here as well, unlike in update(): for warehouses the flag moves
    // through setDefaultWarehouse(), which adjusts the others at the same time.
    for (const QString& fixed : { u"id"_s, u"shop_id"_s, u"is_default"_s })
        changes.remove(fixed);
    context.data.update(kWarehouses, id, changes);
    return Reply::json(
        QJsonObject { { u"success"_s, true }, { u"message"_s, u"Entrepôt mis à jour."_s }, { u"warehouse"_s, context.data.record(kWarehouses, id) } });
}

Reply deleteWarehouse(RouteContext& context)
{
    const qint64 id = context.argId(0);
    const QJsonObject warehouse = context.shopRecord(kWarehouses, id);
    if (warehouse.isEmpty())
        return Reply::error(404, u"Entrepôt introuvable."_s);
    // The default has to be moved to another warehouse before this one can be deleted, so that a
    // deletion does not leave the shop without a default.
    if (warehouse.value(u"is_default"_s).toBool())
        return Reply::json(422, QJsonObject { { u"success"_s, false }, { u"message"_s, u"L'entrepôt par défaut ne peut pas être supprimé."_s } });
    context.data.remove(kWarehouses, id);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Entrepôt supprimé."_s } });
}

Reply setDefaultWarehouse(RouteContext& context)
{
    const qint64 id = context.argId(0);
    // This check must come before the loop: an unknown id would match no warehouse and clear the
    // flag on all of them.
    if (context.shopRecord(kWarehouses, id).isEmpty())
        return Reply::error(404, u"Entrepôt introuvable."_s);
    for (const QJsonValue& value : ofShop(context, kWarehouses)) {
        const qint64 other = value.toObject().value(u"id"_s).toInteger();
        // One pass both sets and clears: for warehouses 1, 2, 3 and id 2 the flags become false,
        // true, false. Repeating the request gives the same result.
        context.data.update(kWarehouses, other, { { u"is_default"_s, other == id } });
    }
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Entrepôt par défaut modifié."_s } });
}

} // namespace LocationsRoutes
} // namespace

void registerRoutes_locations(BackendRouter& router)
{
    using namespace LocationsRoutes;
    // The (\\d+) group of a path is the value the handlers read with argId(0).
    router.get(u"/store-locations"_s, list);
    router.put(u"/store-locations/(\\d+)"_s, update);
    router.get(u"/store-locations/(\\d+)/hours"_s, hours);
    router.get(u"/warehouses"_s, warehouses);
    router.put(u"/warehouses/(\\d+)"_s, updateWarehouse);
    router.del(u"/warehouses/(\\d+)"_s, deleteWarehouse);
    router.post(u"/warehouses/(\\d+)/set-default"_s, setDefaultWarehouse);
}
