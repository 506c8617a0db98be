/*
 * Maps a VAT reason between its JSON object and the record.
 */
#include "data/models/vat_reason.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

VatReason VatReason::fromJson(const QJsonObject& json)
{
    VatReason out;
    out.id = asInt(json.value("id"_L1));
    out.code = asText(json.value("code"_L1));
    out.slug = asText(json.value("slug"_L1));
    // The fallback is true, matching the field's initial value, so an answer without this key
    // counts as tax included.
    out.taxIncluded = asBool(json.value("tax_included"_L1), true);
    // "label" is preferred over "name"; toJson writes only "label", which this line finds first
    // when reading back.
    out.label = asText(firstOf(json, { "label"_L1, "name"_L1 }));
    out.description = asTextOrNull(json.value("description"_L1));
    return out;
}

QJsonObject VatReason::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"code"_s, code },
        { u"slug"_s, slug },
        { u"tax_included"_s, taxIncluded },
        { u"label"_s, label },
        { u"description"_s, orNull(description) },
    };
}

#include "moc_vat_reason.cpp"
