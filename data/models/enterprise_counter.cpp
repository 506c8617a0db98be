/*
 * Converts an enterprise counter between the backend's JSON and EnterpriseCounter. The id, slug
 * and name are plain values, and the descriptive and contact fields are optional; both directions
 * use the same keys, so a new field must be added to both functions.
 */
#include "data/models/enterprise_counter.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

EnterpriseCounter EnterpriseCounter::fromJson(const QJsonObject& json)
{
    EnterpriseCounter out;
    out.id = asInt(json.value("id"_L1));
    out.slug = asText(json.value("slug"_L1));
    out.name = asText(json.value("name"_L1));
    out.description = asTextOrNull(json.value("description"_L1));
    out.logo = asTextOrNull(json.value("logo"_L1));
    out.phone = asTextOrNull(json.value("phone"_L1));
    out.email = asTextOrNull(json.value("email"_L1));
    out.website = asTextOrNull(json.value("website"_L1));
    out.address = asTextOrNull(json.value("address"_L1));
    out.postcode = asTextOrNull(json.value("postcode"_L1));
    out.city = asTextOrNull(json.value("city"_L1));
    return out;
}

// Absent contact details are written as null and not as empty text, which keeps "not given" apart
// from "given but empty" when the object is read again.
QJsonObject EnterpriseCounter::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"slug"_s, slug },
        { u"name"_s, name },
        { u"description"_s, orNull(description) },
        { u"logo"_s, orNull(logo) },
        { u"phone"_s, orNull(phone) },
        { u"email"_s, orNull(email) },
        { u"website"_s, orNull(website) },
        { u"address"_s, orNull(address) },
        { u"postcode"_s, orNull(postcode) },
        { u"city"_s, orNull(city) },
    };
}

#include "moc_enterprise_counter.cpp"
