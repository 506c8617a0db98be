/*
 * Reads the stock pages, snapshots and movements from JSON. StockOverview::fromJson is the widest
 * entry point: it hands the nested objects and lists to the smaller records' own fromJson and
 * takes the page figures from "footer" and "meta". Totals are taken as sent and not recomputed
 * from the rows, so they need not match what the product list adds up to.
 */
#include "data/models/stock.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

StockStats StockStats::fromJson(const QJsonObject& json)
{
    StockStats out;
    out.totalProducts = asInt(json.value("total_products"_L1));
    out.totalValue = asDouble(json.value("total_value"_L1));
    out.lowStock = asInt(json.value("low_stock"_L1));
    out.outOfStock = asInt(json.value("out_of_stock"_L1));
    return out;
}

StockOption StockOption::fromJson(const QJsonObject& json)
{
    StockOption out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(json.value("name"_L1));
    out.code = asTextOrNull(json.value("code"_L1));
    return out;
}

QString StockOption::label() const
{
    // An empty code counts as none, which avoids a label such as "Main ()".
    if (code && !code->isEmpty())
        return name + u" ("_s + *code + u')';
    return name;
}

StockCategory StockCategory::fromJson(const QJsonObject& json)
{
    StockCategory out;
    out.name = asText(json.value("name"_L1));
    out.color = asTextOrNull(json.value("color"_L1));
    return out;
}

StockProduct StockProduct::fromJson(const QJsonObject& json)
{
    StockProduct out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(json.value("name"_L1));
    out.reference = asTextOrNull(json.value("reference"_L1));
    // The category stays absent unless the value is an object, so a row without one differs from a
    // row whose category has an empty name.
    if (const auto category = asMapOrNull(json.value("category"_L1)))
        out.category = StockCategory::fromJson(*category);
    out.realStock = asDouble(json.value("real_stock"_L1));
    out.stockStatus = asText(json.value("stock_status"_L1), u"in_stock"_s);
    out.unitMargin = asDouble(json.value("unit_margin"_L1));
    out.averagePurchasePrice = asDouble(json.value("average_purchase_price"_L1));
    out.totalSalesValue = asDouble(json.value("total_sales_value"_L1));
    out.averageSalePrice = asDouble(json.value("average_sale_price"_L1));
    out.grossProfit = asDouble(json.value("gross_profit"_L1));
    // Unlike the amounts above, the percentage can be absent, which keeps "not known" apart from a
    // real 0.
    out.grossProfitPercent = asDoubleOrNull(json.value("gross_profit_percent"_L1));
    return out;
}

StockOverview StockOverview::fromJson(const QJsonObject& json)
{
    // Both are plain objects even when the key is missing, so the lookups below need no checks of
    // their own.
    const QJsonObject footer = asMap(json.value("footer"_L1));
    const QJsonObject meta = asMap(json.value("meta"_L1));
    StockOverview out;
    out.products = mapList<StockProduct>(json.value("products"_L1), StockProduct::fromJson);
    out.stats = StockStats::fromJson(asMap(json.value("stats"_L1)));
    out.warehouses = mapList<StockOption>(json.value("warehouses"_L1), StockOption::fromJson);
    out.categories = mapList<StockOption>(json.value("categories"_L1), StockOption::fromJson);
    out.currencySymbol = asText(json.value("currency_symbol"_L1), u"€"_s);
    out.pageStockTotal = asDouble(footer.value("page_stock_total"_L1));
    out.pageValueTotal = asDouble(footer.value("page_value_total"_L1));
    // These describe the position within the full result and come from "meta"; the length of the
    // product list plays no part.
    out.total = asInt(meta.value("total"_L1));
    out.from = asInt(meta.value("from"_L1));
    out.to = asInt(meta.value("to"_L1));
    return out;
}

StockSnapshotRow StockSnapshotRow::fromJson(const QJsonObject& json)
{
    StockSnapshotRow out;
    out.productId = asIntOrNull(json.value("product_id"_L1));
    out.productName = asTextOrNull(json.value("product_name"_L1));
    out.sku = asTextOrNull(json.value("sku"_L1));
    out.quantity = asDouble(json.value("quantity"_L1));
    out.value = asDouble(json.value("value"_L1));
    return out;
}

StockMovement StockMovement::fromJson(const QJsonObject& json)
{
    StockMovement out;
    out.date = asDateTime(json.value("date"_L1));
    // Lower-casing matters because isEntry() compares exactly: "Addition" must become "addition"
    // to count as an entry. The fallback also makes a movement an entry.
    out.type = asText(json.value("type"_L1), u"addition"_s).toLower();
    out.quantity = asDouble(json.value("quantity"_L1));
    out.reason = asTextOrNull(json.value("reason"_L1));
    // Without a product object both product fields stay absent; the document fields below follow
    // the same rule.
    if (const auto product = asMapOrNull(json.value("product"_L1))) {
        out.productId = asIntOrNull(product->value("id"_L1));
        out.productName = asTextOrNull(product->value("name"_L1));
    }
    if (const auto document = asMapOrNull(json.value("document"_L1))) {
        out.documentId = asIntOrNull(document->value("id"_L1));
        out.documentToken = asTextOrNull(document->value("token"_L1));
        out.documentNumber = asTextOrNull(document->value("number"_L1));
        out.documentTypeLabel = asTextOrNull(firstOf(*document, { "type_label"_L1, "type_name"_L1 }));
        out.documentTypeSlug = asTextOrNull(document->value("type_slug"_L1));
    }
    return out;
}

#include "moc_stock.cpp"
