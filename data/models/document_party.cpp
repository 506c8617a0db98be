/*
 * Reads a customer or supplier from JSON with varying key names into one flat shape, and writes it
 * back under the first-choice names.
 */
#include "data/models/document_party.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

DocumentParty DocumentParty::fromJson(const QJsonObject& json)
{
    DocumentParty out;
    out.id = asInt(json.value("id"_L1));
    // The company name can stand in for a missing name; `company` is still filled separately, so
    // both may hold the same text.
    out.name = asText(firstOf(json, { "name"_L1, "display_name"_L1, "company"_L1 }));
    out.company = asTextOrNull(json.value("company"_L1));
    out.email = asTextOrNull(firstOf(json, { "email"_L1, "default_email"_L1 }));
    out.phone = asTextOrNull(firstOf(json, { "phone"_L1, "default_phone"_L1 }));
    out.address = asTextOrNull(json.value("address"_L1));
    out.city = asTextOrNull(json.value("city"_L1));
    out.zip = asTextOrNull(firstOf(json, { "zip"_L1, "postal_code"_L1 }));
    const QJsonValue country = json.value("country"_L1);
    // Accepts both {"name": "Belgium"} and plain "Belgium", and keeps just the text. toJson writes
    // that plain form, which the second branch reads back; other keys of a country object are
    // lost.
    out.country = country.isObject() ? asTextOrNull(country.toObject().value("name"_L1)) : asTextOrNull(country);
    out.companyIdentification = asTextOrNull(firstOf(json, { "company_identification"_L1, "vat_number"_L1 }));
    return out;
}

QJsonObject DocumentParty::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"name"_s, name },
        { u"company"_s, orNull(company) },
        { u"email"_s, orNull(email) },
        { u"phone"_s, orNull(phone) },
        { u"address"_s, orNull(address) },
        { u"city"_s, orNull(city) },
        { u"zip"_s, orNull(zip) },
        { u"country"_s, orNull(country) },
        { u"company_identification"_s, orNull(companyIdentification) },
    };
}

#include "moc_document_party.cpp"
