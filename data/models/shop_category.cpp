/*
 * Converts an activity category and its whole subtree between JSON and the ShopCategory record,
 * using the same keys both ways.
 */
#include "data/models/shop_category.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

// Calls itself through mapList for each child, and the recursion ends at categories whose
// "children" yields no entries. Parent ids are copied as sent and not checked against the nesting.
ShopCategory ShopCategory::fromJson(const QJsonObject& json)
{
    ShopCategory out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(json.value("name"_L1));
    out.description = asTextOrNull(json.value("description"_L1));
    out.parentId = asIntOrNull(json.value("parent_id"_L1));
    // The fallback is true, in line with the field's default, so a category sent without the flag
    // is active.
    out.isActive = asBool(json.value("is_active"_L1), true);
    out.icon = asTextOrNull(json.value("icon"_L1));
    out.iconClass = asTextOrNull(json.value("icon_class"_L1));
    out.sfSymbol = asTextOrNull(json.value("sf_symbol"_L1));
    out.slug = asTextOrNull(json.value("slug"_L1));
    out.children = mapList<ShopCategory>(json.value("children"_L1), &ShopCategory::fromJson);
    return out;
}

// Writes the subtree nested under "children", the key fromJson reads, so the depth of the tree
// survives a round trip.
QJsonObject ShopCategory::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"name"_s, name },
        { u"description"_s, orNull(description) },
        { u"parent_id"_s, orNull(parentId) },
        { u"is_active"_s, isActive },
        { u"icon"_s, orNull(icon) },
        { u"icon_class"_s, orNull(iconClass) },
        { u"sf_symbol"_s, orNull(sfSymbol) },
        { u"slug"_s, orNull(slug) },
        { u"children"_s, RecordJson::array(children) },
    };
}

#include "moc_shop_category.cpp"
