/*
 * Reads and writes the choice lists of a shop's settings. Lists of different shapes are reduced to
 * one NamedOption form, and the shops use Shop's own conversion. toJson writes a single key for
 * each value, which fromJson accepts too, so saved options can be loaded again.
 */
#include "data/models/shop_options.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

// One reader serves several kinds of list, so what `code` and `extra` hold depends on the keys of
// the entry: { "label": "UTC", "offset": "+00:00" } gives the name "UTC" and the code "+00:00",
// written back under "name" and "code".
NamedOption NamedOption::fromJson(const QJsonObject& json)
{
    NamedOption out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(firstOf(json, { "name"_L1, "label"_L1 }));
    out.code = asTextOrNull(firstOf(json, { "code"_L1, "offset"_L1, "logo"_L1 }));
    // "extra" last: the key toJson writes, so that a written option reads back the same.
    out.extra = asTextOrNull(firstOf(json, { "format_string"_L1, "iso_code"_L1, "extra"_L1 }));
    return out;
}

QJsonObject NamedOption::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"name"_s, name },
        { u"code"_s, orNull(code) },
        { u"extra"_s, orNull(extra) },
    };
}

ShopOptions ShopOptions::fromJson(const QJsonObject& json)
{
    // The lists may sit inside an "options" object or directly at the top. When "options" is an
    // object, lists beside it are ignored.
    const QJsonObject source = asMapOrNull(json.value("options"_L1)).value_or(json);
    ShopOptions out;
    out.countries = mapList<NamedOption>(source.value("countries"_L1), &NamedOption::fromJson);
    out.languages = mapList<NamedOption>(source.value("languages"_L1), &NamedOption::fromJson);
    out.timezones = mapList<NamedOption>(source.value("timezones"_L1), &NamedOption::fromJson);
    out.dateFormats = mapList<NamedOption>(source.value("date_formats"_L1), &NamedOption::fromJson);
    out.timeFormats = mapList<NamedOption>(source.value("time_formats"_L1), &NamedOption::fromJson);
    out.categories = mapList<NamedOption>(source.value("categories"_L1), &NamedOption::fromJson);
    // Either key is read, but toJson writes only "devises".
    out.devises = mapList<NamedOption>(firstOf(source, { "devises"_L1, "currencies"_L1 }), &NamedOption::fromJson);
    out.shops = mapList<Shop>(source.value("shops"_L1), &Shop::fromJson);
    return out;
}

// Writes the lists at the top level without an "options" wrapper, the second layout fromJson
// accepts.
QJsonObject ShopOptions::toJson() const
{
    return QJsonObject {
        { u"countries"_s, RecordJson::array(countries) },
        { u"languages"_s, RecordJson::array(languages) },
        { u"timezones"_s, RecordJson::array(timezones) },
        { u"date_formats"_s, RecordJson::array(dateFormats) },
        { u"time_formats"_s, RecordJson::array(timeFormats) },
        { u"categories"_s, RecordJson::array(categories) },
        { u"devises"_s, RecordJson::array(devises) },
        { u"shops"_s, RecordJson::array(shops) },
    };
}

#include "moc_shop_options.cpp"
