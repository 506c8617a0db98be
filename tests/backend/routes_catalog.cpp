// Catalogue and inventory routes: the current shop's products and product categories, the shared purchase
// categories, the stock switch, and the inventory computed from the stock movements (overview at a date,
// snapshot, movements of a period and the export files).
// Stock levels are never stored: every answer sums the movements up to the day asked, per warehouse when one is chosen.

#include "backend_router.h"
#include "form_errors.h"
#include "route_helpers.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace CatalogRoutes {

// Keys of the lists in context.data. kSettings differs from the others: it holds one object keyed
// by shop id, read by stockEnabled.
const QString kProducts = u"catalog_products"_s;
const QString kCategories = u"catalog_product_categories"_s;
const QString kPurchaseCategories = u"catalog_purchase_categories"_s;
const QString kMovements = u"catalog_stock_movements"_s;
const QString kWarehouses = u"catalog_warehouses"_s;
const QString kSettings = u"catalog_stock_settings"_s;

// Pages have 20 rows unless the client asks otherwise. The ceiling of 100 applies to the stock
// overview; the products list has its own, higher one.
constexpr qint64 kDefaultPerPage = 20;
constexpr qint64 kMaxPerPage = 100;
// The products list grants the large pages a client reads every product with.
constexpr qint64 kMaxProductsPerPage = 500;

// ---- small readers ----

bool hasQuery(const RouteContext& context, QStringView key)
{
    // Tells a key that was sent from one that was not. The filters need this to refuse a wrong id
    // while reading an absent key as "no filter".
    return std::any_of(context.request.query.cbegin(), context.request.query.cend(), [key](const auto& pair) { return pair.first == key; });
}

/** A "yyyy-MM-dd" query date: absent gives the fallback; a present text that is not a day gives an invalid date. */
QDate queryDate(const RouteContext& context, QStringView key, QDate fallback)
{
    // An empty value counts as absent, so a cleared date field falls back too. The invalid date
    // returned for wrong text is left to the caller to report.
    if (!hasQuery(context, key) || context.request.queryValue(key).isEmpty())
        return fallback;
    return QDate::fromString(context.request.queryValue(key), u"yyyy-MM-dd"_s);
}

/** A write the backend declines without an error status. */
Reply declined(const QString& message)
{
    return Reply::json(QJsonObject { { u"success"_s, false }, { u"message"_s, message } });
}

// True when one of the fields contains the text, ignoring case. An empty needle matches every
// record, so the callers test for an empty search first.
bool containsFolded(const QJsonObject& record, const QStringList& keys, const QString& needle)
{
    return std::any_of(keys.cbegin(), keys.cend(), [&](const QString& key) { return record.value(key).toString().contains(needle, Qt::CaseInsensitive); });
}

// ---- stock arithmetic ----

bool isAddition(const QJsonObject& movement)
{
    // The sign of a movement hangs on this one type: "addition" brings stock in, and every other
    // type, "sale" included, takes it out.
    return movement.value(u"type"_s).toString() == "addition"_L1;
}

// The stored quantity carries no direction; the sign comes from the type. A quantity that cannot
// be read counts as 0 and leaves the sum unchanged.
double signedQuantity(const QJsonObject& movement)
{
    const double quantity = numberOf(movement.value(u"quantity"_s)).value_or(0.0);
    return isAddition(movement) ? quantity : -quantity;
}

/** The shop's movements up to the day (inclusive, every day when invalid), of one warehouse when one is given. */
QList<QJsonObject> movementsUpTo(const RouteContext& context, QDate day, qint64 warehouseId = 0)
{
    QList<QJsonObject> out;
    for (const QJsonObject& movement : context.shopRecords(kMovements)) {
        // An invalid day switches this test off, which is how productOut gets the stock over all
        // movements, later-dated ones included. In the same way, warehouse 0 stands for all
        // warehouses.
        if (day.isValid() && dayOf(movement.value(u"date"_s)) > day)
            continue;
        if (warehouseId != 0 && movement.value(u"warehouse_id"_s).toInteger() != warehouseId)
            continue;
        out.append(movement);
    }
    return out;
}

// Running totals of one product. "moved" separates a product without movements from one whose
// movements cancel out; both have a quantity of 0.
struct StockFigures {
    double quantity = 0.0;
    double sold = 0.0;
    bool moved = false;
};

// Adds up the movements in one pass, so a list of products does not need a scan for each. An
// addition of 10, a sale of 3 and another withdrawal of 2 give quantity 5 and sold 3.
QHash<qint64, StockFigures> figuresByProduct(const QList<QJsonObject>& movements)
{
    QHash<qint64, StockFigures> out;
    for (const QJsonObject& movement : movements) {
        // The index operator creates a zeroed entry at a product's first movement. A product
        // without movements has no entry, and the callers then get the defaults from value().
        StockFigures& figures = out[movement.value(u"product_id"_s).toInteger()];
        figures.quantity += signedQuantity(movement);
        if (movement.value(u"type"_s).toString() == "sale"_L1)
            figures.sold += numberOf(movement.value(u"quantity"_s)).value_or(0.0);
        figures.moved = true;
    }
    return out;
}

// The zero test comes first, so an empty stock is never reported as merely low. With an alert at
// 5: 0 is out_of_stock, 5 is low_stock, 6 is in_stock.
QString stockStatus(double quantity, const QJsonValue& alert)
{
    if (quantity <= 0.0)
        return u"out_of_stock"_s;
    // Without a readable alert quantity, a product goes straight from in_stock to out_of_stock.
    if (const auto threshold = numberOf(alert); threshold && quantity <= *threshold)
        return u"low_stock"_s;
    return u"in_stock"_s;
}

// ---- categories ----

/** The category and every category below it. */
QList<qint64> categoryWithDescendants(const RouteContext& context, qint64 id)
{
    QList<qint64> out { id };
    const QList<QJsonObject> all = context.shopRecords(kCategories);
    // The list grows while it is walked, so the children appended here are visited in their turn:
    // for 1 with children 2 and 3, and 4 under 2, the result is 1, 2, 3, 4. size() must be read
    // again at each step.
    for (qsizetype i = 0; i < out.size(); ++i) {
        for (const QJsonObject& category : all) {
            const qint64 childId = category.value(u"id"_s).toInteger();
            // The contains test keeps an id from being added twice, so the walk ends even when the
            // parents form a loop. The starting id is always in the result, and deleteCategory
            // counts on that.
            if (category.value(u"parent_id"_s).toInteger() == out.at(i) && !out.contains(childId))
                out.append(childId);
        }
    }
    return out;
}

// Counts the products filed directly in the category, not those of its subcategories.
qint64 productCount(const RouteContext& context, qint64 categoryId)
{
    const QList<QJsonObject> products = context.shopRecords(kProducts);
    return std::count_if(products.cbegin(), products.cend(),
        [categoryId](const QJsonObject& product) { return product.value(u"product_category_id"_s).toInteger() == categoryId; });
}

QJsonObject categoryOut(const RouteContext& context, QJsonObject category)
{
    category.insert(u"products_count"_s, productCount(context, category.value(u"id"_s).toInteger()));
    return category;
}

/** The shop's categories below the parent (0: the top level), by position, each with its own children. */
QJsonArray categoryTree(const RouteContext& context, const QList<QJsonObject>& all, qint64 parentId, int depth = 0)
{
    QList<QJsonObject> level;
    // A null or missing parent_id reads as 0, which is why asking for parent 0 returns the top
    // level.
    for (const QJsonObject& category : all) {
        if (category.value(u"parent_id"_s).toInteger() == parentId)
            level.append(category);
    }
    std::sort(level.begin(), level.end(), [](const QJsonObject& a, const QJsonObject& b) {
        // Two siblings can share a position; the lower id then comes first, so the order does not
        // vary.
        const qint64 positionA = a.value(u"position"_s).toInteger();
        const qint64 positionB = b.value(u"position"_s).toInteger();
        return positionA != positionB ? positionA < positionB : a.value(u"id"_s).toInteger() < b.value(u"id"_s).toInteger();
    });
    QJsonArray out;
    for (const QJsonObject& category : level) {
        QJsonObject node = categoryOut(context, category);
        // A parent loop in the data cannot recurse forever.
        node.insert(u"children"_s, depth < 8 ? categoryTree(context, all, category.value(u"id"_s).toInteger(), depth + 1) : QJsonArray());
        out.append(node);
    }
    return out;
}

// ---- products ----

QJsonObject productOut(const RouteContext& context, QJsonObject product)
{
    // The stored product holds only the ids of its tax and category. They are replaced here, for
    // the answer, by small objects, or by null when no record is found.
    const QJsonObject tax = context.data.record(u"taxes"_s, product.value(u"tax_id"_s).toInteger());
    product.insert(u"tax"_s,
        tax.isEmpty() ? QJsonValue(QJsonValue::Null)
                      : QJsonValue(QJsonObject { { u"id"_s, tax.value(u"id"_s) }, { u"name"_s, tax.value(u"name"_s) }, { u"rate"_s, tax.value(u"rate"_s) } }));
    const QJsonObject category = context.data.record(kCategories, product.value(u"product_category_id"_s).toInteger());
    product.insert(u"category"_s,
        category.isEmpty() ? QJsonValue(QJsonValue::Null)
                           : QJsonValue(QJsonObject {
                               { u"id"_s, category.value(u"id"_s) }, { u"name"_s, category.value(u"name"_s) }, { u"color"_s, category.value(u"color"_s) } }));
    // The stock is summed afresh from the movements of all warehouses. Both keys below carry the
    // same figure.
    if (product.value(u"is_stockable"_s).toBool()) {
        double quantity = 0.0;
        for (const QJsonObject& movement : movementsUpTo(context, QDate())) {
            if (movement.value(u"product_id"_s).toInteger() == product.value(u"id"_s).toInteger())
                quantity += signedQuantity(movement);
        }
        product.insert(u"current_stock"_s, quantity);
        product.insert(u"stock_quantity"_s, quantity);
    } else {
        // Null, not 0: a product without stock keeping has no level, while 0 would read as sold
        // out.
        product.insert(u"current_stock"_s, QJsonValue::Null);
        product.insert(u"stock_quantity"_s, QJsonValue::Null);
    }
    return product;
}

Reply productNotFound()
{
    return Reply::error(404, u"Produit introuvable."_s, u"product_not_found"_s);
}

Reply categoryNotFound()
{
    return Reply::error(404, u"Catégorie introuvable."_s, u"category_not_found"_s);
}

bool stockEnabled(const RouteContext& context)
{
    // The settings are keyed by the shop id as text, since JSON keys are strings: shop 3 is under
    // "3". A shop without an entry reads as false, so stock is off by default.
    const QJsonObject settings = context.data.value(kSettings).toObject().value(QString::number(context.currentShopId())).toObject();
    return settings.value(u"stock_enabled"_s).toBool();
}

Reply listProducts(RouteContext& context)
{
    const QString search = context.request.queryValue(u"search").trimmed();
    const qint64 categoryId = context.queryNumber(u"category_id", 0);
    // Choosing a category takes in its subcategories. The list is built once, before the loop, and
    // stays empty when no category is asked for.
    const QList<qint64> categories = categoryId != 0 ? categoryWithDescendants(context, categoryId) : QList<qint64> {};
    QList<QJsonObject> found;
    for (const QJsonObject& product : context.shopRecords(kProducts)) {
        if (!search.isEmpty() && !containsFolded(product, { u"name"_s, u"reference"_s, u"barcode"_s }, search))
            continue;
        if (categoryId != 0 && !categories.contains(product.value(u"product_category_id"_s).toInteger()))
            continue;
        found.append(product);
    }
    // Sorted by id before the cut into pages, so a product does not change pages between two calls
    // as long as the list stays the same.
    std::sort(
        found.begin(), found.end(), [](const QJsonObject& a, const QJsonObject& b) { return a.value(u"id"_s).toInteger() < b.value(u"id"_s).toInteger(); });

    // The page size asked for is capped at 500. The slice is made from the number of products
    // found, after the filters, so its meta describes the filtered list.
    const PageSlice slice
        = PageSlice::of(found.size(), context.queryNumber(u"page", 1), std::min(context.queryNumber(u"per_page", kDefaultPerPage), kMaxProductsPerPage));
    return Reply::json(QJsonObject {
        { u"data"_s, slice.rows(found, [&context](const QJsonObject& product) { return productOut(context, product); }) },
        { u"meta"_s, slice.meta() },
        { u"stock_enabled"_s, stockEnabled(context) },
    });
}

Reply showProduct(RouteContext& context)
{
    const QJsonObject product = context.shopRecord(kProducts, context.argId(0));
    if (product.isEmpty())
        return productNotFound();
    return Reply::json(QJsonObject { { u"data"_s, productOut(context, product) } });
}

/** The product fields a form may set, checked; an empty list of errors when they are sound. */
QJsonObject productChanges(const RouteContext& context, const QJsonObject& body, bool creating, FormErrors& errors)
{
    // Only the keys in these three lists, together with tax_id and product_category_id, can reach
    // the record. Each list has its own conversion below.
    static const QStringList textKeys { u"name"_s, u"reference"_s, u"product_code"_s, u"description"_s, u"barcode"_s, u"image_url"_s };
    static const QStringList numberKeys { u"sale_price"_s, u"buy_price"_s, u"alert_quantity"_s, u"weight"_s };
    static const QStringList flagKeys { u"is_active"_s, u"is_stockable"_s, u"visible"_s };
    QJsonObject changes;
    // A new product needs a name. An update may leave the key out, but if it is sent, it may not
    // be blank.
    if (creating || body.contains(u"name"_s)) {
        if (FormChecks::missingText(body, u"name"_s))
            errors.add(u"name"_s, u"Le nom du produit est obligatoire."_s);
    }
    for (const QString& key : textKeys) {
        if (body.contains(key))
            changes.insert(key, body.value(key).isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(body.value(key).toString().trimmed()));
    }
    // The form may send the price as "price".
    QJsonObject numbers = body;
    // This works on a copy of the body. "sale_price" wins when both names are sent, and "price" is
    // never stored under its own name.
    if (!numbers.contains(u"sale_price"_s) && numbers.contains(u"price"_s))
        numbers.insert(u"sale_price"_s, numbers.value(u"price"_s));
    if (creating && !numbers.contains(u"sale_price"_s))
        errors.add(u"sale_price"_s, u"Le prix de vente est obligatoire."_s);
    for (const QString& key : numberKeys) {
        if (!numbers.contains(key))
            continue;
        const QJsonValue value = numbers.value(key);
        // Null clears the purchase price, the alert quantity or the weight. The sale price has no
        // such exception and goes on to the number check.
        if (value.isNull() && key != u"sale_price"_s) {
            changes.insert(key, QJsonValue::Null);
            continue;
        }
        const std::optional<double> number = numberOf(value);
        if (!number || *number < 0.0)
            errors.add(key, u"La valeur doit être un nombre positif ou nul."_s);
        else
            changes.insert(key, *number);
    }
    for (const QString& key : flagKeys) {
        // A real boolean is taken as it is. Any other value goes through intOf, and a result other
        // than 0 means true.
        if (body.contains(key))
            changes.insert(key, body.value(key).isBool() ? body.value(key).toBool() : intOf(body.value(key)) != 0);
    }
    if (body.contains(u"tax_id"_s)) {
        const QJsonObject tax = context.data.record(u"taxes"_s, intOf(body.value(u"tax_id"_s)));
        // data.record looks through the taxes of all shops, so the owner has to be compared here.
        // The category check below uses shopRecord, which does this itself.
        if (tax.isEmpty() || tax.value(u"shop_id"_s).toInteger() != context.currentShopId())
            errors.add(u"tax_id"_s, u"Le taux de TVA sélectionné est invalide."_s);
        else
            changes.insert(u"tax_id"_s, tax.value(u"id"_s));
    }
    if (body.contains(u"product_category_id"_s)) {
        const QJsonValue value = body.value(u"product_category_id"_s);
        // Null takes the product out of its category, whereas a missing key leaves the category as
        // it was.
        if (value.isNull()) {
            changes.insert(u"product_category_id"_s, QJsonValue::Null);
        } else if (const QJsonObject category = context.shopRecord(kCategories, intOf(value)); category.isEmpty()) {
            errors.add(u"product_category_id"_s, u"La catégorie sélectionnée est invalide."_s);
        } else {
            changes.insert(u"product_category_id"_s, category.value(u"id"_s));
        }
    }
    return changes;
}

Reply createProduct(RouteContext& context)
{
    FormErrors errors;
    // The errors come back through the last argument, so they must be tested before the returned
    // fields are used: fields that passed are in the result even when others were refused.
    QJsonObject product = productChanges(context, context.body(), true, errors);
    if (!errors.isEmpty())
        return errors.reply();
    const QString now = nowUtc(Qt::ISODateWithMs);
    // Defaults only for flags the form did not send: active and visible, but without stock
    // keeping. A flag sent as false is kept, since the test is for the key and not for its value.
    for (const auto& [key, fallback] : { std::pair { u"is_active"_s, true }, std::pair { u"is_stockable"_s, false }, std::pair { u"visible"_s, true } }) {
        if (!product.contains(key))
            product.insert(key, fallback);
    }
    if (!product.contains(u"tax_id"_s)) {
        // Without a tax in the form, the product gets the shop's default rate. The loop does not
        // stop at a match, so the last one marked default is used; with none, the product has no
        // tax_id.
        for (const QJsonValue& value : context.data.list(u"taxes"_s)) {
            const QJsonObject tax = value.toObject();
            if (tax.value(u"shop_id"_s).toInteger() == context.currentShopId() && tax.value(u"is_default"_s).toBool())
                product.insert(u"tax_id"_s, tax.value(u"id"_s));
        }
    }
    product.insert(u"shop_id"_s, context.currentShopId());
    product.insert(u"created_at"_s, now);
    product.insert(u"updated_at"_s, now);
    const qint64 id = context.data.insert(kProducts, product);
    // The product is read back by its new id, because productOut needs that id to find the
    // movements.
    return Reply::json(ack(u"Produit créé."_s, { { u"product"_s, productOut(context, context.data.record(kProducts, id)) } }));
}

Reply updateProduct(RouteContext& context)
{
    const qint64 id = context.argId(0);
    if (context.shopRecord(kProducts, id).isEmpty())
        return productNotFound();
    FormErrors errors;
    QJsonObject changes = productChanges(context, context.body(), false, errors);
    if (!errors.isEmpty())
        return errors.reply();
    changes.insert(u"updated_at"_s, nowUtc(Qt::ISODateWithMs));
    // Only the changed keys and the new timestamp are passed on. The answer is then built from the
    // record as read back, not from the body.
    context.data.update(kProducts, id, changes);
    return Reply::json(ack(u"Produit mis à jour."_s, { { u"product"_s, productOut(context, context.data.record(kProducts, id)) } }));
}

Reply deleteProduct(RouteContext& context)
{
    const qint64 id = context.argId(0);
    if (context.shopRecord(kProducts, id).isEmpty())
        return productNotFound();
    // One movement, whatever its date or warehouse, blocks the deletion, because the stock history
    // refers to the product by id. The refusal is an ordinary reply with success false, not an
    // error status.
    for (const QJsonObject& movement : context.shopRecords(kMovements)) {
        if (movement.value(u"product_id"_s).toInteger() == id)
            return declined(u"Ce produit a des mouvements de stock : désactivez-le plutôt que de le supprimer."_s);
    }
    context.data.remove(kProducts, id);
    return Reply::json(ack(u"Produit supprimé."_s));
}

/** The part "image" of a product's upload becomes the product's picture (a stored address under "/storage/products/"). */
Reply uploadProductImage(RouteContext& context)
{
    const qint64 id = context.argId(0);
    if (context.shopRecord(kProducts, id).isEmpty())
        return productNotFound();
    for (const RecordedPart& part : context.request.parts) {
        // Parts with another name, or without a file name, are passed over. The first one that
        // fits is used and ends the loop; if none does, the form error below is returned.
        if (part.name != "image"_L1 || part.fileName.isEmpty())
            continue;
        // Product 7 with "a.png" gets "/storage/products/7/a.png". Picture and thumbnail share
        // this address, and only the address is recorded on the product.
        const QString url = u"/storage/products/%1/%2"_s.arg(id).arg(part.fileName);
        context.data.update(kProducts, id, QJsonObject { { u"image_url"_s, url }, { u"thumbnail_url"_s, url } });
        return Reply::json(ack(u"Image enregistrée."_s, { { u"product"_s, productOut(context, context.data.record(kProducts, id)) } }));
    }
    FormErrors errors;
    errors.add(u"image"_s, u"L'image est requise."_s);
    return errors.reply();
}

// ---- product categories ----

/** The category addressed by the path's key: the category's id in decimal. */
QJsonObject categoryOfKey(const RouteContext& context)
{
    bool ok = false;
    // The route lets any text through as the key, so the conversion has to be checked: "12abc"
    // sets ok to false and leads to "not found" instead of being read as 12.
    const qint64 id = context.args.value(0).toLongLong(&ok);
    return ok ? context.shopRecord(kCategories, id) : QJsonObject();
}

Reply listCategories(RouteContext& context)
{
    return Reply::json(QJsonObject { { u"data"_s, categoryTree(context, context.shopRecords(kCategories), 0) } });
}

// Shared by creation and update. ownId is 0 for a new category, which cannot yet be an ancestor of
// anything, so the test for a loop is skipped.
QJsonObject categoryChanges(const RouteContext& context, const QJsonObject& body, qint64 ownId, bool creating, FormErrors& errors)
{
    QJsonObject changes;
    if (creating || body.contains(u"name"_s)) {
        if (FormChecks::missingText(body, u"name"_s))
            errors.add(u"name"_s, u"Le nom de la catégorie est obligatoire."_s);
        else
            changes.insert(u"name"_s, body.value(u"name"_s).toString().trimmed());
    }
    for (const QString& key : { u"description"_s, u"color"_s, u"icon"_s, u"image"_s }) {
        if (body.contains(key))
            changes.insert(key, body.value(key).isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(body.value(key).toString()));
    }
    if (body.contains(u"position"_s))
        changes.insert(u"position"_s, intOf(body.value(u"position"_s)));
    if (body.contains(u"parent_id"_s)) {
        const QJsonValue value = body.value(u"parent_id"_s);
        // Null and 0 both mean the top level, and it is stored as null.
        if (value.isNull() || intOf(value) == 0) {
            changes.insert(u"parent_id"_s, QJsonValue::Null);
        } else if (context.shopRecord(kCategories, intOf(value)).isEmpty()) {
            errors.add(u"parent_id"_s, u"La catégorie parente est invalide."_s);
        } else if (ownId != 0 && categoryWithDescendants(context, ownId).contains(intOf(value))) {
            errors.add(u"parent_id"_s, u"Une catégorie ne peut pas être rangée sous elle-même."_s);
        } else {
            changes.insert(u"parent_id"_s, intOf(value));
        }
    }
    return changes;
}

Reply createCategory(RouteContext& context)
{
    FormErrors errors;
    QJsonObject category = categoryChanges(context, context.body(), 0, true, errors);
    if (!errors.isEmpty())
        return errors.reply();
    category.insert(u"shop_id"_s, context.currentShopId());
    category.insert(u"is_default"_s, false);
    if (!category.contains(u"parent_id"_s))
        category.insert(u"parent_id"_s, QJsonValue::Null);
    // Without a position, the category goes to the end of its level: siblings at 1 and 4 give 5,
    // and the first child of a parent gets 1.
    if (!category.contains(u"position"_s)) {
        // After its siblings.
        qint64 last = 0;
        for (const QJsonObject& sibling : context.shopRecords(kCategories)) {
            // Null parents read as 0 on both sides, so top-level categories are compared with each
            // other.
            if (sibling.value(u"parent_id"_s).toInteger() == category.value(u"parent_id"_s).toInteger())
                last = std::max(last, sibling.value(u"position"_s).toInteger());
        }
        category.insert(u"position"_s, last + 1);
    }
    const qint64 id = context.data.insert(kCategories, category);
    // The token contains the id, which exists only after the insertion, hence this second write.
    // Category 12 gets "cat_12".
    context.data.update(kCategories, id, QJsonObject { { u"token"_s, u"cat_%1"_s.arg(id) } });
    return Reply::json(ack(u"Catégorie créée."_s, { { u"data"_s, categoryOut(context, context.data.record(kCategories, id)) } }));
}

Reply updateCategory(RouteContext& context)
{
    const QJsonObject category = categoryOfKey(context);
    if (category.isEmpty())
        return categoryNotFound();
    // The id is taken from the record found, and it also serves as ownId, so that the parent check
    // knows which subtree to refuse.
    const qint64 id = category.value(u"id"_s).toInteger();
    FormErrors errors;
    const QJsonObject changes = categoryChanges(context, context.body(), id, false, errors);
    if (!errors.isEmpty())
        return errors.reply();
    context.data.update(kCategories, id, changes);
    return Reply::json(ack(u"Catégorie mise à jour."_s, { { u"data"_s, categoryOut(context, context.data.record(kCategories, id)) } }));
}

Reply deleteCategory(RouteContext& context)
{
    const QJsonObject category = categoryOfKey(context);
    if (category.isEmpty())
        return categoryNotFound();
    const qint64 id = category.value(u"id"_s).toInteger();
    // The subtree list always contains the category itself, so a size above 1 means it has
    // children. Both tests keep products and subcategories from pointing to a category that is
    // gone.
    if (productCount(context, id) > 0 || categoryWithDescendants(context, id).size() > 1)
        return declined(u"Cette catégorie contient encore des produits ou des sous-catégories."_s);
    context.data.remove(kCategories, id);
    return Reply::json(ack(u"Catégorie supprimée."_s));
}

Reply categoryProducts(RouteContext& context)
{
    const QJsonObject category = categoryOfKey(context);
    if (category.isEmpty())
        return categoryNotFound();
    // A category lists its subcategories' products too.
    const QList<qint64> ids = categoryWithDescendants(context, category.value(u"id"_s).toInteger());
    QJsonArray rows;
    for (const QJsonObject& product : context.shopRecords(kProducts)) {
        if (ids.contains(product.value(u"product_category_id"_s).toInteger()))
            rows.append(productOut(context, product));
    }
    return Reply::json(QJsonObject { { u"data"_s, rows } });
}

// ---- purchase categories (the same for every shop) ----

QJsonArray purchaseTree(const QJsonArray& all, qint64 parentId, int depth = 0)
{
    QJsonArray out;
    for (const QJsonValue& value : all) {
        // The siblings keep the order of the stored list; unlike categoryTree, there is no sorting
        // by position. The same depth limit stops a loop of parents.
        QJsonObject category = value.toObject();
        if (category.value(u"parent_id"_s).toInteger() != parentId)
            continue;
        category.insert(u"children"_s, depth < 8 ? purchaseTree(all, category.value(u"id"_s).toInteger(), depth + 1) : QJsonArray());
        out.append(category);
    }
    return out;
}

Reply listPurchaseCategories(RouteContext& context)
{
    return Reply::json(QJsonObject { { u"data"_s, purchaseTree(context.data.list(kPurchaseCategories), 0) } });
}

Reply purchaseCategoriesDropdown(RouteContext& context)
{
    // Flat, each parent followed by its children, under "categories".
    QJsonArray rows;
    const QJsonArray tree = purchaseTree(context.data.list(kPurchaseCategories), 0);
    for (const QJsonValue& value : tree) {
        QJsonObject parent = value.toObject();
        // take() removes the nested list from the parent while handing it over, so the parent's
        // row goes out flat.
        const QJsonArray children = parent.take(u"children"_s).toArray();
        rows.append(parent);
        for (const QJsonValue& child : children) {
            QJsonObject flat = child.toObject();
            flat.remove(u"children"_s);
            // The label gives a child its context in a flat list, for example "Achats ›
            // Fournitures". Parent rows get no label.
            flat.insert(u"label"_s, QString(parent.value(u"name"_s).toString() + u" › "_s + flat.value(u"name"_s).toString()));
            rows.append(flat);
        }
    }
    return Reply::json(QJsonObject { { u"categories"_s, rows } });
}

// ---- stock ----

/** The warehouse as the locations area names it when it knows the id, else as the catalogue fixture does. */
QJsonObject warehouseOf(const RouteContext& context, qint64 id)
{
    // The order of the two lookups matters: the "warehouses" list has the name to show, and the
    // catalogue's list is the fallback for an id that is absent there.
    QJsonObject warehouse = context.data.record(u"warehouses"_s, id);
    if (warehouse.isEmpty())
        warehouse = context.data.record(kWarehouses, id);
    return warehouse;
}

QList<QJsonObject> shopWarehouses(const RouteContext& context)
{
    QList<QJsonObject> out;
    // The catalogue's list decides which warehouses belong to the shop; warehouseOf then supplies
    // the details for each id.
    for (const QJsonObject& warehouse : context.shopRecords(kWarehouses))
        out.append(warehouseOf(context, warehouse.value(u"id"_s).toInteger()));
    return out;
}

// Used for both warehouses and categories. A record without a "code" gives an option without that
// key, since QJsonObject drops undefined values.
QJsonObject optionOf(const QJsonObject& record)
{
    return QJsonObject { { u"id"_s, record.value(u"id"_s) }, { u"name"_s, record.value(u"name"_s) }, { u"code"_s, record.value(u"code"_s) } };
}

/** One inventory row of a stockable product at the day: quantity, value, prices and margins. */
QJsonObject inventoryRow(const RouteContext& context, const QJsonObject& product, const StockFigures& figures)
{
    // Missing prices count as 0. Sales value and profit use the product's present prices, not
    // those of the day of sale: sale 30, buy 20 and 3 sold give a value of 90, a profit of 30 and
    // a margin of 33.3 %.
    const double sale = numberOf(product.value(u"sale_price"_s)).value_or(0.0);
    const double buy = numberOf(product.value(u"buy_price"_s)).value_or(0.0);
    const double margin = sale - buy;
    const QJsonObject category = context.data.record(kCategories, product.value(u"product_category_id"_s).toInteger());
    return QJsonObject {
        { u"id"_s, product.value(u"id"_s) },
        { u"name"_s, product.value(u"name"_s) },
        { u"reference"_s, product.value(u"reference"_s) },
        { u"barcode"_s, product.value(u"barcode"_s) },
        { u"category"_s,
            category.isEmpty() ? QJsonValue(QJsonValue::Null)
                               : QJsonValue(QJsonObject { { u"name"_s, category.value(u"name"_s) }, { u"color"_s, category.value(u"color"_s) } }) },
        { u"category_id"_s, product.value(u"product_category_id"_s) },
        { u"real_stock"_s, figures.quantity },
        { u"stock_status"_s, stockStatus(figures.quantity, product.value(u"alert_quantity"_s)) },
        { u"alert_quantity"_s, product.value(u"alert_quantity"_s) },
        { u"stock_value"_s, roundCents(std::max(0.0, figures.quantity) * buy) },
        { u"average_purchase_price"_s, buy },
        { u"average_sale_price"_s, sale },
        { u"unit_margin"_s, roundCents(margin) },
        { u"total_sales_value"_s, roundCents(figures.sold * sale) },
        { u"gross_profit"_s, roundCents(figures.sold * margin) },
        { u"gross_profit_percent"_s, sale > 0.0 ? QJsonValue(std::round(margin / sale * 1000.0) / 10.0) : QJsonValue(QJsonValue::Null) },
    };
}

// The criteria of one inventory request. Zero ids and empty texts mean "no filter"; the day is
// always needed, and inventoryFilter reports an error when it is invalid.
struct InventoryFilter {
    QDate day;
    qint64 warehouseId = 0;
    qint64 categoryId = 0;
    QString search;
    QString status;
};

/** The filter of the overview and of the inventory export; a refused criterion adds to the errors. */
InventoryFilter inventoryFilter(const RouteContext& context, QStringView dateKey, FormErrors& errors)
{
    InventoryFilter filter;
    // Without a date, the inventory is that of today. The day is inclusive, so today's movements
    // count.
    filter.day = queryDate(context, dateKey, QDate::currentDate());
    if (!filter.day.isValid())
        errors.add(dateKey.toString(), u"La date doit être au format AAAA-MM-JJ."_s);
    filter.warehouseId = context.queryNumber(u"warehouse_id", 0);
    // An absent key leaves 0, meaning all warehouses. A key that was sent has to name a warehouse
    // of this shop; otherwise a wrong id would look like an empty stock. The category follows the
    // same rule.
    if (hasQuery(context, u"warehouse_id") && context.shopRecord(kWarehouses, filter.warehouseId).isEmpty())
        errors.add(u"warehouse_id"_s, u"L'entrepôt sélectionné est invalide."_s);
    filter.categoryId = context.queryNumber(u"category_id", 0);
    if (hasQuery(context, u"category_id") && context.shopRecord(kCategories, filter.categoryId).isEmpty())
        errors.add(u"category_id"_s, u"La catégorie sélectionnée est invalide."_s);
    filter.search = context.request.queryValue(u"search").trimmed();
    filter.status = context.request.queryValue(u"stock_status");
    return filter;
}

QList<QJsonObject> inventoryRows(const RouteContext& context, const InventoryFilter& filter)
{
    // The warehouse filter acts on the movements, not on the products: a product that never passed
    // through the chosen warehouse is still listed, with 0.
    const QHash<qint64, StockFigures> figures = figuresByProduct(movementsUpTo(context, filter.day, filter.warehouseId));
    const QList<qint64> categories = filter.categoryId != 0 ? categoryWithDescendants(context, filter.categoryId) : QList<qint64> {};
    QList<QJsonObject> rows;
    for (const QJsonObject& product : context.shopRecords(kProducts)) {
        if (!product.value(u"is_stockable"_s).toBool())
            continue;
        if (filter.categoryId != 0 && !categories.contains(product.value(u"product_category_id"_s).toInteger()))
            continue;
        if (!filter.search.isEmpty() && !containsFolded(product, { u"name"_s, u"reference"_s, u"barcode"_s }, filter.search))
            continue;
        // A product without movements gets the default figures and so appears as out_of_stock,
        // where snapshotRows would leave it out.
        const QJsonObject row = inventoryRow(context, product, figures.value(product.value(u"id"_s).toInteger()));
        // The status depends on the computed quantity, so this filter can only run once the row is
        // built.
        if (!filter.status.isEmpty() && row.value(u"stock_status"_s).toString() != filter.status)
            continue;
        rows.append(row);
    }
    return rows;
}

void sortRows(QList<QJsonObject>& rows, const QString& requested, bool ascending)
{
    // The inventory table's column keys, as the page sends them, name these row fields.
    static const QHash<QString, QString> columnKeys { { u"product_category_id"_s, u"category"_s }, { u"avg_buy_price"_s, u"average_purchase_price"_s },
        { u"sales_value"_s, u"total_sales_value"_s }, { u"avg_sale_price"_s, u"average_sale_price"_s }, { u"profit"_s, u"gross_profit"_s },
        { u"margin"_s, u"gross_profit_percent"_s } };
    // A key that is not a column alias is used as it is: "profit" becomes "gross_profit", while
    // "stock_value" passes unchanged.
    const QString sort = columnKeys.value(requested, requested);
    static const QStringList numeric { u"real_stock"_s, u"stock_value"_s, u"average_purchase_price"_s, u"average_sale_price"_s, u"unit_margin"_s,
        u"total_sales_value"_s, u"gross_profit"_s, u"gross_profit_percent"_s };
    // Handles the columns that hold text. The category is an object in the row, so its name is
    // compared, and a key that is not known sorts by product name.
    const auto textOf = [&sort](const QJsonObject& row) {
        if (sort == "category"_L1)
            return row.value(u"category"_s).toObject().value(u"name"_s).toString();
        if (sort == "stock_status"_L1)
            return row.value(u"stock_status"_s).toString();
        return row.value(sort == "reference"_L1 ? u"reference"_s : u"name"_s).toString();
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const QJsonObject& a, const QJsonObject& b) {
        int order = 0;
        if (numeric.contains(sort)) {
            // A gross_profit_percent of null reads as 0, so products without a sale price sort
            // together with those that have no margin.
            const double x = a.value(sort).toDouble();
            const double y = b.value(sort).toDouble();
            order = x < y ? -1 : (x > y ? 1 : 0);
        } else {
            order = QString::compare(textOf(a), textOf(b), Qt::CaseInsensitive);
        }
        // Rows equal in the chosen column are ordered by id. The direction applies to this as
        // well, so a descending sort puts the higher id first.
        if (order == 0)
            order = a.value(u"id"_s).toInteger() < b.value(u"id"_s).toInteger() ? -1 : 1;
        return ascending ? order < 0 : order > 0;
    });
}

Reply stockOverview(RouteContext& context)
{
    FormErrors errors;
    const InventoryFilter filter = inventoryFilter(context, u"date", errors);
    if (!errors.isEmpty())
        return errors.reply();
    QList<QJsonObject> rows = inventoryRows(context, filter);
    // Only the exact value "asc" sorts upwards; anything else, a missing sortOrder included, sorts
    // downwards. The sort must come before the slice, or each page would be sorted on its own.
    sortRows(rows, context.request.queryValue(u"sort"), context.request.queryValue(u"sortOrder") == "asc"_L1);

    double totalValue = 0.0;
    qint64 low = 0;
    qint64 out = 0;
    // These totals cover every filtered row. The footer sums further down cover only the rows of
    // the page shown.
    for (const QJsonObject& row : rows) {
        totalValue += row.value(u"stock_value"_s).toDouble();
        low += row.value(u"stock_status"_s).toString() == "low_stock"_L1 ? 1 : 0;
        out += row.value(u"stock_status"_s).toString() == "out_of_stock"_L1 ? 1 : 0;
    }
    const qint64 total = rows.size();
    const PageSlice slice = PageSlice::of(total, context.queryNumber(u"page", 1), std::min(context.queryNumber(u"perPage", kDefaultPerPage), kMaxPerPage));
    const qint64 first = slice.first;
    const qint64 end = slice.end;
    QJsonObject pageMeta = slice.meta();
    // first counts from 0 and end lies one past the last row, while the page shows positions from
    // 1: first 40 and end 45 become "41 to 45". An empty page gives 0 and 0.
    pageMeta.insert(u"from"_s, end > first ? first + 1 : 0);
    pageMeta.insert(u"to"_s, end > first ? end : 0);
    QJsonArray pageRows;
    double pageStock = 0.0;
    double pageValue = 0.0;
    for (qint64 i = first; i < end; ++i) {
        pageRows.append(rows.at(i));
        pageStock += rows.at(i).value(u"real_stock"_s).toDouble();
        pageValue += rows.at(i).value(u"stock_value"_s).toDouble();
    }

    QJsonArray warehouses;
    for (const QJsonObject& warehouse : shopWarehouses(context))
        warehouses.append(optionOf(warehouse));
    QJsonArray categories;
    // All categories of the shop are offered, not only those in the rows, so the filter can be
    // changed after a narrow choice.
    for (const QJsonObject& category : context.shopRecords(kCategories))
        categories.append(optionOf(category));
    return Reply::json(QJsonObject {
        { u"date"_s, filter.day.toString(Qt::ISODate) },
        { u"products"_s, QJsonObject { { u"data"_s, pageRows } } },
        { u"stats"_s,
            QJsonObject { { u"total_products"_s, total }, { u"total_value"_s, roundCents(totalValue) }, { u"low_stock"_s, low }, { u"out_of_stock"_s, out } } },
        { u"warehouses"_s, warehouses },
        { u"categories"_s, categories },
        { u"currency_symbol"_s, u"€"_s },
        { u"footer"_s, QJsonObject { { u"page_stock_total"_s, pageStock }, { u"page_value_total"_s, roundCents(pageValue) } } },
        { u"meta"_s, pageMeta },
    });
}

/** The stock of every product moved by the day, with its value at the purchase price. */
QList<QJsonObject> snapshotRows(const RouteContext& context, QDate day)
{
    const QHash<qint64, StockFigures> figures = figuresByProduct(movementsUpTo(context, day));
    QList<QJsonObject> rows;
    for (const QJsonObject& product : context.shopRecords(kProducts)) {
        const StockFigures found = figures.value(product.value(u"id"_s).toInteger());
        // Products that never moved up to the day are left out, but one whose movements sum to 0
        // stays. Stock keeping is not tested here, so a product switched to non-stockable keeps
        // its past levels.
        if (!found.moved)
            continue;
        const double buy = numberOf(product.value(u"buy_price"_s)).value_or(0.0);
        // A negative quantity is shown as it is but valued at 0, so that it does not lower the
        // worth of the stock: -2 pieces bought at 20 are worth 0, not -40.
        rows.append(QJsonObject {
            { u"product_id"_s, product.value(u"id"_s) },
            { u"product_name"_s, product.value(u"name"_s) },
            { u"sku"_s, product.value(u"reference"_s) },
            { u"quantity"_s, found.quantity },
            { u"value"_s, roundCents(std::max(0.0, found.quantity) * buy) },
        });
    }
    return rows;
}

Reply stockSnapshot(RouteContext& context)
{
    const QString text = context.request.queryValue(u"date");
    // Here the date is compulsory, so the text is parsed directly instead of through queryDate,
    // which would replace an empty value by a fallback. Empty and malformed texts get different
    // messages.
    const QDate day = QDate::fromString(text, u"yyyy-MM-dd"_s);
    if (!day.isValid()) {
        FormErrors errors;
        errors.add(u"date"_s, text.isEmpty() ? u"La date est obligatoire."_s : u"La date doit être au format AAAA-MM-JJ."_s);
        return errors.reply();
    }
    QJsonArray rows;
    for (const QJsonObject& row : snapshotRows(context, day))
        rows.append(row);
    return Reply::json(QJsonObject { { u"date"_s, day.toString(Qt::ISODate) }, { u"rows"_s, rows } });
}

QJsonObject movementOut(const RouteContext& context, const QJsonObject& movement)
{
    const QJsonObject product = context.data.record(kProducts, movement.value(u"product_id"_s).toInteger());
    const QJsonObject warehouse = warehouseOf(context, movement.value(u"warehouse_id"_s).toInteger());
    QJsonValue document = QJsonValue::Null;
    // A movement made without a document has no document_id, which reads as 0. An id whose
    // document cannot be found also gives null, so a reader has only one case to handle.
    if (const qint64 documentId = movement.value(u"document_id"_s).toInteger(); documentId != 0) {
        const QJsonObject found = context.data.record(u"documents"_s, documentId);
        if (!found.isEmpty())
            document = QJsonObject {
                { u"id"_s, documentId },
                { u"token"_s, found.value(u"token"_s) },
                { u"number"_s, found.value(u"document_number"_s) },
                { u"type_name"_s, found.value(u"type_name"_s) },
                { u"type_slug"_s, found.value(u"type_slug"_s) },
            };
    }
    return QJsonObject {
        { u"id"_s, movement.value(u"id"_s) },
        { u"date"_s, movement.value(u"date"_s) },
        { u"type"_s, movement.value(u"type"_s) },
        { u"quantity"_s, movement.value(u"quantity"_s) },
        { u"reason"_s, movement.value(u"reason"_s) },
        { u"product"_s,
            QJsonObject {
                { u"id"_s, movement.value(u"product_id"_s) }, { u"name"_s, product.value(u"name"_s) }, { u"reference"_s, product.value(u"reference"_s) } } },
        { u"warehouse"_s, warehouse.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(optionOf(warehouse)) },
        { u"document"_s, document },
    };
}

/** The period's movements, newest first; "from" and "to" are optional and inclusive. */
QList<QJsonObject> periodMovements(const RouteContext& context, QDate from, QDate to, qint64 productId, const QString& type)
{
    QList<QJsonObject> rows;
    for (const QJsonObject& movement : context.shopRecords(kMovements)) {
        // An invalid bound leaves that side open. Whole days are compared, so a movement at any
        // hour of the "to" day is included.
        const QDate day = dayOf(movement.value(u"date"_s));
        if ((from.isValid() && day < from) || (to.isValid() && day > to))
            continue;
        if (productId != 0 && movement.value(u"product_id"_s).toInteger() != productId)
            continue;
        if (!type.isEmpty() && movement.value(u"type"_s).toString() != type)
            continue;
        rows.append(movementOut(context, movement));
    }
    // The dates are compared as stored text, largest first. On equal dates the higher id comes
    // first.
    std::sort(rows.begin(), rows.end(), [](const QJsonObject& a, const QJsonObject& b) {
        const QString dateA = a.value(u"date"_s).toString();
        const QString dateB = b.value(u"date"_s).toString();
        return dateA != dateB ? dateA > dateB : a.value(u"id"_s).toInteger() > b.value(u"id"_s).toInteger();
    });
    return rows;
}

/** "from" and "to" of the query; a refused one adds to the errors. */
std::pair<QDate, QDate> queryPeriod(const RouteContext& context, FormErrors& errors)
{
    const QDate from = queryDate(context, u"from", QDate());
    const QDate to = queryDate(context, u"to", QDate());
    // queryDate returns an invalid date both for an absent bound and for wrong text. Testing the
    // raw value again separates the two, and only the wrong text is an error.
    if (hasQuery(context, u"from") && !context.request.queryValue(u"from").isEmpty() && !from.isValid())
        errors.add(u"from"_s, u"La date doit être au format AAAA-MM-JJ."_s);
    if (hasQuery(context, u"to") && !context.request.queryValue(u"to").isEmpty() && !to.isValid())
        errors.add(u"to"_s, u"La date doit être au format AAAA-MM-JJ."_s);
    // A period of a single day, with both bounds equal, is allowed. The error is put on "to", the
    // field shown as having to follow the other.
    if (from.isValid() && to.isValid() && from > to)
        errors.add(u"to"_s, u"La date de fin doit suivre la date de début."_s);
    return { from, to };
}

Reply stockMovements(RouteContext& context)
{
    FormErrors errors;
    const auto [from, to] = queryPeriod(context, errors);
    if (!errors.isEmpty())
        return errors.reply();
    QJsonArray rows;
    // An absent product id gives 0, and periodMovements reads that as all products; an empty type
    // likewise means all types.
    for (const QJsonObject& row : periodMovements(context, from, to, context.queryNumber(u"product_id", 0), context.request.queryValue(u"type")))
        rows.append(row);
    return Reply::json(QJsonObject { { u"movements"_s, rows } });
}

// ---- export files ----

QString amountText(double value)
{
    // Two decimals with the French comma: 12.5 becomes "12,50".
    return QString::number(value, 'f', 2).replace(u'.', u',');
}

QString quantityText(double value)
{
    // Whole quantities are written without decimals, others with two: 3 gives "3" and 2.5 gives
    // "2,50".
    return value == std::floor(value) ? QString::number(qint64(value)) : QString::number(value, 'f', 2).replace(u'.', u',');
}

/** A one-page PDF listing the lines in Helvetica (text in Latin-1, WinAnsi encoding). */
QByteArray pdfOf(const QString& title, const QList<QStringList>& table)
{
    const auto escaped = [](const QString& text) {
        QByteArray latin = text.toLatin1();
        // The backslash must be doubled first. Done last, it would also double the ones placed
        // before the parentheses, which would then end the PDF string too early.
        latin.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
        return latin;
    };
    QByteArray stream = "BT /F1 14 Tf 40 800 Td 16 TL (" + escaped(title) + ") Tj T* /F1 9 Tf 12 TL";
    // Sixty lines, the header row included, are what fits. The title stands at 800, one step of 16
    // leads to 784, and sixty steps of 12 end at 64, just above the foot of the page. Further rows
    // are not printed.
    for (qsizetype i = 0; i < std::min<qsizetype>(table.size(), 60); ++i)
        stream += " T* (" + escaped(table.at(i).join(u"  |  "_s)) + ") Tj";
    stream += " ET";
    return onePagePdf(stream, true);
}

/** A spreadsheet in the XML format that spreadsheet programs open as a workbook of one sheet. */
QByteArray spreadsheetOf(const QString& title, const QList<QStringList>& table)
{
    // Sheet names are limited to 31 characters in Excel. The title is cut before it is escaped, so
    // the cut cannot fall inside an entity such as "&amp;".
    QString xml = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?mso-application progid=\"Excel.Sheet\"?>\n"
                  "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
                  "<Worksheet ss:Name=\"%1\"><Table>\n"_s.arg(title.left(31).toHtmlEscaped());
    for (const QStringList& row : table) {
        xml += u"<Row>"_s;
        // Every cell is written as text, numbers included, because the table arrives already
        // formatted with decimal commas.
        for (const QString& cell : row)
            xml += u"<Cell><Data ss:Type=\"String\">"_s + cell.toHtmlEscaped() + u"</Data></Cell>"_s;
        xml += u"</Row>\n"_s;
    }
    xml += u"</Table></Worksheet>\n</Workbook>\n"_s;
    return xml.toUtf8();
}

QByteArray csvOf(const QList<QStringList>& table)
{
    QByteArray out = "\xEF\xBB\xBF"; // a byte-order mark, so that spreadsheet programs read UTF-8
    for (const QStringList& row : table) {
        QStringList cells;
        for (QString cell : row) {
            // Only cells that would break the layout are quoted, with inner quotes doubled: a"b;c
            // becomes "a""b;c". With the semicolon as separator, amounts such as 12,50 need no
            // quotes.
            if (cell.contains(u';') || cell.contains(u'"') || cell.contains(u'\n'))
                cell = u'"' + cell.replace(u"\""_s, u"\"\""_s) + u'"';
            cells.append(cell);
        }
        out += cells.join(u';').toUtf8() + "\r\n";
    }
    return out;
}

Reply stockExport(RouteContext& context)
{
    const QString type = context.request.queryValue(u"type");
    const QString format = context.request.queryValue(u"format");
    static const QStringList formats { u"excel"_s, u"pdf"_s, u"csv"_s };
    // The format is checked first, so an unsupported one is refused before any stock is computed.
    // After this test, a format that is neither pdf nor csv must be excel, and the last return
    // relies on that.
    if (!formats.contains(format))
        return Reply::error(422, u"Format d'export non pris en charge."_s, u"invalid_format"_s);

    FormErrors errors;
    QString title;
    QList<QStringList> table;
    if (type == "inventory"_L1) {
        const InventoryFilter filter = inventoryFilter(context, u"date", errors);
        if (!errors.isEmpty())
            return errors.reply();
        // The same filter and rows as the overview, so both show the same figures for the same
        // query, but without pages and always sorted by name.
        QList<QJsonObject> rows = inventoryRows(context, filter);
        sortRows(rows, u"name"_s, true);
        title = u"État d'inventaire au "_s + filter.day.toString(u"dd/MM/yyyy"_s);
        table.append({ u"Produit"_s, u"Référence"_s, u"Stock"_s, u"Statut"_s, u"Prix d'achat"_s, u"Valeur"_s });
        for (const QJsonObject& row : rows)
            table.append({ row.value(u"name"_s).toString(), row.value(u"reference"_s).toString(), quantityText(row.value(u"real_stock"_s).toDouble()),
                row.value(u"stock_status"_s).toString(), amountText(row.value(u"average_purchase_price"_s).toDouble()),
                amountText(row.value(u"stock_value"_s).toDouble()) });
    } else if (type == "stock_snapshot"_L1) {
        // The snapshot export reads its own key, "snapshot_date", and falls back to today, whereas
        // the snapshot route insists on a date.
        const QDate day = queryDate(context, u"snapshot_date", QDate::currentDate());
        if (!day.isValid()) {
            errors.add(u"snapshot_date"_s, u"La date doit être au format AAAA-MM-JJ."_s);
            return errors.reply();
        }
        title = u"État du stock au "_s + day.toString(u"dd/MM/yyyy"_s);
        table.append({ u"Produit"_s, u"SKU"_s, u"Quantité"_s, u"Valeur"_s });
        for (const QJsonObject& row : snapshotRows(context, day))
            table.append({ row.value(u"product_name"_s).toString(), row.value(u"sku"_s).toString(), quantityText(row.value(u"quantity"_s).toDouble()),
                amountText(row.value(u"value"_s).toDouble()) });
    } else if (type == "stock_moves"_L1) {
        const auto [from, to] = queryPeriod(context, errors);
        if (!errors.isEmpty())
            return errors.reply();
        title = u"Mouvements de stock"_s;
        // The period is named in the title only when both bounds were given. With one bound, the
        // rows are still filtered by it.
        if (from.isValid() && to.isValid())
            title += u" du "_s + from.toString(u"dd/MM/yyyy"_s) + u" au "_s + to.toString(u"dd/MM/yyyy"_s);
        table.append({ u"Date"_s, u"Produit"_s, u"Type"_s, u"Quantité"_s, u"Motif"_s, u"Document"_s });
        // The export takes all products and all types of the period. Quantities are printed
        // without a sign, so the "Entrée" or "Sortie" column tells the direction, and every type
        // other than an addition is a "Sortie".
        for (const QJsonObject& row : periodMovements(context, from, to, 0, {}))
            table.append({ row.value(u"date"_s).toString().left(10), row.value(u"product"_s).toObject().value(u"name"_s).toString(),
                row.value(u"type"_s).toString() == "addition"_L1 ? u"Entrée"_s : u"Sortie"_s, quantityText(row.value(u"quantity"_s).toDouble()),
                row.value(u"reason"_s).toString(), row.value(u"document"_s).toObject().value(u"number"_s).toString() });
    } else {
        return Reply::error(422, u"Type d'export inconnu."_s, u"invalid_export_type"_s);
    }

    // All three writers receive the same table, so a new export type only has to fill title and
    // table. The CSV has no place for the title.
    if (format == "pdf"_L1)
        return Reply::bytes(200, pdfOf(title, table), "application/pdf");
    if (format == "csv"_L1)
        return Reply::bytes(200, csvOf(table), "text/csv; charset=utf-8");
    return Reply::bytes(200, spreadsheetOf(title, table), "application/vnd.ms-excel");
}

} // namespace CatalogRoutes
} // namespace

void registerRoutes_catalog(BackendRouter& router)
{
    using namespace CatalogRoutes;
    // Product paths accept digits only, as their handlers read the id with argId(0).
    router.get(u"/products"_s, listProducts);
    router.post(u"/products"_s, createProduct);
    router.get(u"/products/(\\d+)"_s, showProduct);
    router.put(u"/products/(\\d+)"_s, updateProduct);
    router.del(u"/products/(\\d+)"_s, deleteProduct);
    router.post(u"/products/(\\d+)/image"_s, uploadProductImage);

    router.get(u"/product-categories"_s, listCategories);
    router.post(u"/product-categories"_s, createCategory);
    // Category paths accept any text up to the next slash; categoryOfKey turns it into an id or an
    // empty record. Stopping at the slash keeps the key apart from the "/products" ending used
    // below.
    router.put(u"/product-categories/([^/]+)"_s, updateCategory);
    router.del(u"/product-categories/([^/]+)"_s, deleteCategory);
    router.get(u"/product-categories/([^/]+)/products"_s, categoryProducts);

    router.get(u"/purchase-categories"_s, listPurchaseCategories);
    router.get(u"/purchase-categories/dropdown"_s, purchaseCategoriesDropdown);

    router.get(u"/stock/overview"_s, stockOverview);
    router.get(u"/stock/snapshot"_s, stockSnapshot);
    router.get(u"/stock/movements"_s, stockMovements);
    router.get(u"/stock/export"_s, stockExport);
}
