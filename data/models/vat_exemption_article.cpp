/*
 * Maps a VAT exemption article between its JSON object and the record, using the same nine keys in
 * both directions.
 */
#include "data/models/vat_exemption_article.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

VatExemptionArticle VatExemptionArticle::fromJson(const QJsonObject& json)
{
    VatExemptionArticle out;
    out.id = asInt(json.value("id"_L1));
    out.code = asText(json.value("code"_L1));
    // The country, mention, Peppol code and regime may be missing and go into optionals, while the
    // code, article and label are plain text.
    out.countryCode = asTextOrNull(json.value("country_code"_L1));
    out.article = asText(json.value("article"_L1));
    out.label = asText(json.value("label"_L1));
    out.mention = asTextOrNull(json.value("mention"_L1));
    out.peppolCode = asTextOrNull(json.value("peppol_code"_L1));
    out.regime = asTextOrNull(json.value("regime"_L1));
    out.isLocal = asBool(json.value("is_local"_L1));
    return out;
}

QJsonObject VatExemptionArticle::toJson() const
{
    // Empty optionals are written as nulls rather than left out. A new field needs its key both
    // here and in fromJson, or it is lost on a round trip.
    return QJsonObject {
        { u"id"_s, id },
        { u"code"_s, code },
        { u"country_code"_s, orNull(countryCode) },
        { u"article"_s, article },
        { u"label"_s, label },
        { u"mention"_s, orNull(mention) },
        { u"peppol_code"_s, orNull(peppolCode) },
        { u"regime"_s, orNull(regime) },
        { u"is_local"_s, isLocal },
    };
}

#include "moc_vat_exemption_article.cpp"
