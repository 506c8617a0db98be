/*
 * Reads products and categories from backend JSON, writes them back, and turns image addresses
 * into displayable ones through one replaceable function. A product may carry its tax and category
 * as flat ids, as nested objects or as both, and the reader reconciles the two forms. Categories
 * form a tree, so their reader and writer recurse through the children. The image resolver is
 * state shared by the whole process: what is installed at start-up applies to each later lookup.
 */
#include "data/models/product.h"

#include "data/models/drop_nulls.h"
#include "data/models/json_helpers.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

using RecordJson::orNull;

namespace {

// The one resolver behind both ImageUrls methods. As a function-local static it is constructed on
// first use, so it does not depend on the initialisation order of other globals. It starts empty.
ImageUrls::Resolver& mediaResolver()
{
    static ImageUrls::Resolver resolver;
    return resolver;
}

/** The flat key's value when present, else the key inside the nested object. */
QJsonValue flatElseNested(const QJsonObject& json, QLatin1StringView flatKey, const std::optional<QJsonObject>& nested, QLatin1StringView nestedKey)
{
    // The flat key wins: "tax_id" 5 beside a tax object with id 7 gives 5, and without "tax_id"
    // the result is 7. With neither the key nor an object, the undefined value itself is returned.
    const QJsonValue flat = firstOf(json, { flatKey });
    if (!flat.isUndefined() || !nested)
        return flat;
    return nested->value(nestedKey);
}

}

// Replaces the previous resolver for later lookups; addresses already resolved stay as they are.
void ImageUrls::setResolver(Resolver resolver)
{
    mediaResolver() = std::move(resolver);
}

std::optional<QString> ImageUrls::resolve(const std::optional<QString>& url)
{
    if (!url || url->isEmpty())
        return std::nullopt;
    // An empty std::function tests false, and calling it would throw std::bad_function_call, hence
    // the test before the call.
    const Resolver& resolver = mediaResolver();
    return resolver ? resolver(*url) : *url;
}

// Has the signature of ImageUrls::Resolver, so it can be installed as it stands.
QString resolveMediaUrl(const QString& url)
{
    return url;
}

Product Product::fromJson(const QJsonObject& json)
{
    // Both nested objects stay optional because each serves twice below: as the fallback for an id
    // and as the source of the tax record or category name.
    const std::optional<QJsonObject> taxObject = asMapOrNull(json.value("tax"_L1));
    const std::optional<QJsonObject> category = asMapOrNull(json.value("category"_L1));
    Product out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(json.value("name"_L1));
    out.reference = asTextOrNull(json.value("reference"_L1));
    out.productCode = asTextOrNull(json.value("product_code"_L1));
    out.description = asTextOrNull(json.value("description"_L1));
    out.salePrice = asDouble(firstOf(json, { "sale_price"_L1, "price"_L1 }));
    out.buyPrice = asDoubleOrNull(json.value("buy_price"_L1));
    // Missing flags fall back to the members' initial values, which is why this one and `visible`
    // pass true.
    out.isActive = asBool(json.value("is_active"_L1), true);
    out.isStockable = asBool(json.value("is_stockable"_L1));
    out.currentStock = asDoubleOrNull(json.value("current_stock"_L1));
    out.stockQuantity = asDoubleOrNull(json.value("stock_quantity"_L1));
    out.alertQuantity = asDoubleOrNull(json.value("alert_quantity"_L1));
    out.barcode = asTextOrNull(json.value("barcode"_L1));
    out.visible = asBool(json.value("visible"_L1), true);
    out.weight = asDoubleOrNull(json.value("weight"_L1));
    out.shopId = asIntOrNull(json.value("shop_id"_L1));
    // The id can be set while `tax` stays empty, when only the flat key came. The rate is then
    // unknown here and salePriceTtc returns the net price.
    out.taxId = asIntOrNull(flatElseNested(json, "tax_id"_L1, taxObject, "id"_L1));
    if (taxObject)
        out.tax = Tax::fromJson(*taxObject);
    out.productCategoryId = asIntOrNull(flatElseNested(json, "product_category_id"_L1, category, "id"_L1));
    if (category)
        out.categoryName = asTextOrNull(category->value("name"_L1));
    out.imageUrl = asTextOrNull(json.value("image_url"_L1));
    out.thumbnailUrl = asTextOrNull(json.value("thumbnail_url"_L1));
    out.createdAt = asDateTime(json.value("created_at"_L1));
    out.updatedAt = asDateTime(json.value("updated_at"_L1));
    out.raw = json;
    return out;
}

// Not every member is written: current stock, the nested tax, the category name, the image
// addresses and the timestamps are left out. A product read back from this object therefore has a
// tax id but no rate. An absent barcode leaves no key at all, not a null.
QJsonObject Product::toJson() const
{
    return dropNulls(QJsonObject {
        { u"id"_s, id },
        { u"name"_s, name },
        { u"reference"_s, orNull(reference) },
        { u"product_code"_s, orNull(productCode) },
        { u"description"_s, orNull(description) },
        { u"sale_price"_s, salePrice },
        { u"buy_price"_s, orNull(buyPrice) },
        { u"is_active"_s, isActive },
        { u"is_stockable"_s, isStockable },
        { u"stock_quantity"_s, orNull(stockQuantity) },
        { u"alert_quantity"_s, orNull(alertQuantity) },
        { u"barcode"_s, orNull(barcode) },
        { u"visible"_s, visible },
        { u"weight"_s, orNull(weight) },
        { u"shop_id"_s, orNull(shopId) },
        { u"tax_id"_s, orNull(taxId) },
        { u"product_category_id"_s, orNull(productCategoryId) },
    });
}

double Product::salePriceTtc() const
{
    // The rate is a percentage: a price of 50 at rate 20 gives 50 * 1.2 = 60. Any rounding is left
    // to the caller.
    const double rate = tax ? tax->rate : 0.0;
    return salePrice * (1.0 + rate / 100.0);
}

ProductCategory ProductCategory::fromJson(const QJsonObject& json)
{
    ProductCategory out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(json.value("name"_L1));
    out.description = asTextOrNull(json.value("description"_L1));
    out.image = asTextOrNull(json.value("image"_L1));
    out.parentId = asIntOrNull(json.value("parent_id"_L1));
    out.shopId = asIntOrNull(json.value("shop_id"_L1));
    out.color = asTextOrNull(json.value("color"_L1));
    out.icon = asTextOrNull(json.value("icon"_L1));
    out.position = asIntOrNull(json.value("position"_L1));
    out.token = asTextOrNull(json.value("token"_L1));
    out.slug = asTextOrNull(json.value("slug"_L1));
    out.isDefault = asBool(json.value("is_default"_L1));
    // Recurses once per level and accepts the subtree under either key; toJson writes it back as
    // "children" only.
    out.children = mapList<ProductCategory>(firstOf(json, { "children"_L1, "subcategories"_L1 }), ProductCategory::fromJson);
    out.productsCount = asIntOrNull(json.value("products_count"_L1));
    return out;
}

// Wraps a copy of each child, with its own subtree, so changing the returned list does not change
// this category.
QVariantList ProductCategory::childrenValue() const
{
    QVariantList out;
    out.reserve(children.size());
    for (const ProductCategory& child : children)
        out.append(QVariant::fromValue(child));
    return out;
}

// Unlike Product::toJson, this keeps null entries. `productsCount` is read but not written.
QJsonObject ProductCategory::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"name"_s, name },
        { u"description"_s, orNull(description) },
        { u"image"_s, orNull(image) },
        { u"parent_id"_s, orNull(parentId) },
        { u"shop_id"_s, orNull(shopId) },
        { u"color"_s, orNull(color) },
        { u"icon"_s, orNull(icon) },
        { u"position"_s, orNull(position) },
        { u"token"_s, orNull(token) },
        { u"slug"_s, orNull(slug) },
        { u"is_default"_s, isDefault },
        { u"children"_s, RecordJson::array(children) },
    };
}

#include "moc_product.cpp"
