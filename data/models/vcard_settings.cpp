/*
 * Maps the business card settings between JSON and the record. Settings, defaults, presets and
 * socials stay as JSON objects, while the addresses and the shop become typed fields.
 */
#include "data/models/vcard_settings.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

VCardSettings VCardSettings::fromJson(const QJsonObject& json)
{
    VCardSettings out;
    // Keeping the object whole lets setting keys this code does not know pass through to toJson.
    out.settings = asMap(json.value("settings"_L1));
    out.defaults = asMap(json.value("defaults"_L1));
    out.presets = asMapList(json.value("presets"_L1));
    out.cardUrl = asTextOrNull(json.value("card_url"_L1));
    out.previewUrl = asTextOrNull(json.value("preview_url"_L1));
    // Only the shop's id and name are kept; other keys of this object are dropped.
    const QJsonObject shop = asMap(json.value("shop"_L1));
    out.shopId = asIntOrNull(shop.value("id"_L1));
    out.shopName = asTextOrNull(shop.value("name"_L1));
    out.socials = asMapList(json.value("socials"_L1));
    out.availableSocials = asMapList(json.value("available_socials"_L1));
    return out;
}

QJsonObject VCardSettings::toJson() const
{
    // "shop" is rebuilt as an object even when both its values are null.
    return QJsonObject {
        { u"settings"_s, settings },
        { u"defaults"_s, defaults },
        { u"presets"_s, RecordJson::objects(presets) },
        { u"card_url"_s, orNull(cardUrl) },
        { u"preview_url"_s, orNull(previewUrl) },
        { u"shop"_s, QJsonObject { { u"id"_s, orNull(shopId) }, { u"name"_s, orNull(shopName) } } },
        { u"socials"_s, RecordJson::objects(socials) },
        { u"available_socials"_s, RecordJson::objects(availableSocials) },
    };
}

#include "moc_vcard_settings.cpp"
