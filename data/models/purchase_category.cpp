/*
 * Reads a purchase category tree from JSON and writes it back. Both directions recurse through the
 * children, so one call on a root handles its whole subtree.
 */
#include "data/models/purchase_category.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

PurchaseCategory PurchaseCategory::fromJson(const QJsonObject& json)
{
    PurchaseCategory out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(json.value("name"_L1));
    out.code = asTextOrNull(json.value("code"_L1));
    out.image = asTextOrNull(json.value("image"_L1));
    out.iconUrl = asTextOrNull(json.value("icon_url"_L1));
    out.iconClass = asTextOrNull(json.value("icon_class"_L1));
    // Two spellings of the key are accepted, while toJson writes only "class_color".
    out.classColor = asTextOrNull(firstOf(json, { "class_color"_L1, "color_class"_L1 }));
    out.bgClassColor = asTextOrNull(json.value("bg_class_color"_L1));
    out.parentId = asIntOrNull(json.value("parent_id"_L1));
    out.children = mapList<PurchaseCategory>(json.value("children"_L1), &PurchaseCategory::fromJson);
    // Every node keeps its own source object, so a parent's `raw` also contains the JSON of its
    // descendants.
    out.raw = json;
    return out;
}

// Absent fields become JSON null and a leaf gets an empty "children" list, so the key set is the
// same for each node. `raw` is not written.
QJsonObject PurchaseCategory::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"name"_s, name },
        { u"code"_s, orNull(code) },
        { u"image"_s, orNull(image) },
        { u"icon_url"_s, orNull(iconUrl) },
        { u"icon_class"_s, orNull(iconClass) },
        { u"class_color"_s, orNull(classColor) },
        { u"bg_class_color"_s, orNull(bgClassColor) },
        { u"parent_id"_s, orNull(parentId) },
        { u"children"_s, RecordJson::array(children) },
    };
}

#include "moc_purchase_category.cpp"
