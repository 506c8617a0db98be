/*
 * Builds a customer from a JSON object and writes its editable keys back. fromJson accepts older
 * or shorter names beside the main ones, picks a display name from what is there, and nests the
 * country and Peppol records through their own fromJson. toJson writes the main key names only, so
 * a value read from "email" goes out as "default_email". The name rule in joinNames is shared by
 * fromJson and fullName.
 */
#include "data/models/customer.h"

#include "data/models/drop_nulls.h"
#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

namespace {

// Gives no country when the key is missing or holds something other than an object, so callers can
// tell that from a Country with default fields. The "country_id" key is read separately and may be
// set without it.
std::optional<Country> countryOf(const QJsonObject& json)
{
    if (const auto country = asMapOrNull(json.value("country"_L1)))
        return Country::fromJson(*country);
    return std::nullopt;
}

// Trimming removes the space left by a missing half: "Ana" with no last name gives "Ana", not "Ana
// ". With both missing the result is empty.
QString joinNames(const std::optional<QString>& first, const std::optional<QString>& last)
{
    return QString(first.value_or(QString()) + u' ' + last.value_or(QString())).trimmed();
}

}

Customer Customer::fromJson(const QJsonObject& json)
{
    Customer out;
    out.id = asInt(json.value("id"_L1));
    out.firstName = asTextOrNull(json.value("first_name"_L1));
    out.lastName = asTextOrNull(json.value("last_name"_L1));
    out.company = asTextOrNull(json.value("company"_L1));
    out.companyIdentification = asTextOrNull(firstOf(json, { "company_identification"_L1, "vat_number"_L1 }));
    // The backend's display name (even an empty one), else its name, else the company, else the person.
    const QJsonValue displayName = firstOf(json, { "display_name"_L1, "name"_L1 });
    // Undefined means that neither key was found. The steps below use company and the two names,
    // so those must be read before this point. With a company and a first name but no display
    // name, the company wins.
    if (!displayName.isUndefined())
        out.displayName = asText(displayName);
    else if (out.company)
        out.displayName = *out.company;
    else
        out.displayName = joinNames(out.firstName, out.lastName);
    out.defaultEmail = asTextOrNull(firstOf(json, { "default_email"_L1, "email"_L1 }));
    out.defaultPhone = asTextOrNull(firstOf(json, { "default_phone"_L1, "phone"_L1 }));
    out.mobile = asTextOrNull(json.value("mobile"_L1));
    out.fax = asTextOrNull(json.value("fax"_L1));
    out.address = asTextOrNull(json.value("address"_L1));
    out.postalCode = asTextOrNull(firstOf(json, { "postal_code"_L1, "postcode"_L1 }));
    out.city = asTextOrNull(json.value("city"_L1));
    out.countryId = asIntOrNull(json.value("country_id"_L1));
    out.country = countryOf(json);
    out.languageId = asIntOrNull(json.value("language_id"_L1));
    out.customerCode = asTextOrNull(json.value("customer_code"_L1));
    out.shopId = asIntOrNull(json.value("shop_id"_L1));
    out.isIndividual = asBool(json.value("is_individual"_L1));
    out.isIntracom = asBool(json.value("is_intracom"_L1));
    out.isArchived = asBool(json.value("is_archived"_L1));
    out.isProtected = asBool(json.value("is_protected"_L1));
    out.vatReasonId = asIntOrNull(json.value("vat_reason_id"_L1));
    out.vatReasonLabel = asTextOrNull(json.value("vat_reason_label"_L1));
    out.vatExemptionArticleId = asIntOrNull(json.value("vat_exemption_article_id"_L1));
    out.vatExemptionMention = asTextOrNull(json.value("vat_exemption_mention"_L1));
    out.peppolEnabled = asBool(json.value("peppol_enabled"_L1));
    out.peppolScheme = asTextOrNull(json.value("peppol_scheme"_L1));
    out.peppolIdentifier = asTextOrNull(json.value("peppol_identifier"_L1));
    // Unlike the country this is not optional: the record is built on each read, from whatever
    // asMap gives when there is no "peppol" object.
    out.peppol = PartyPeppol::fromJson(asMap(json.value("peppol"_L1)));
    out.avatarUrl = asTextOrNull(firstOf(json, { "avatar_url"_L1, "display_icon"_L1 }));
    out.resolvedLogo = asTextOrNull(firstOf(json, { "resolved_logo"_L1, "display_logo"_L1, "profile_image"_L1 }));
    out.birthdate = asDateTime(json.value("birthdate"_L1));
    out.createdAt = asDateTime(json.value("created_at"_L1));
    // Keeps the keys that have no field here, for readers that look them up by name.
    out.raw = json;
    return out;
}

QJsonObject Customer::toJson() const
{
    // An unset optional vanishes from the body instead of being sent as null, so clearing a field
    // here does not tell the receiver to clear it. The id and the flags are plain values and are
    // written each time, even as 0 or false. The shop, the protected flag and the VAT reason's
    // label are read above but not written.
    return dropNulls(QJsonObject {
        { u"id"_s, id },
        { u"first_name"_s, orNull(firstName) },
        { u"last_name"_s, orNull(lastName) },
        { u"company"_s, orNull(company) },
        { u"company_identification"_s, orNull(companyIdentification) },
        { u"default_email"_s, orNull(defaultEmail) },
        { u"default_phone"_s, orNull(defaultPhone) },
        { u"mobile"_s, orNull(mobile) },
        { u"fax"_s, orNull(fax) },
        { u"address"_s, orNull(address) },
        { u"postal_code"_s, orNull(postalCode) },
        { u"city"_s, orNull(city) },
        { u"country_id"_s, orNull(countryId) },
        { u"language_id"_s, orNull(languageId) },
        { u"customer_code"_s, orNull(customerCode) },
        { u"is_individual"_s, isIndividual },
        { u"is_intracom"_s, isIntracom },
        { u"is_archived"_s, isArchived },
        { u"vat_reason_id"_s, orNull(vatReasonId) },
        { u"vat_exemption_article_id"_s, orNull(vatExemptionArticleId) },
        { u"vat_exemption_mention"_s, orNull(vatExemptionMention) },
        { u"peppol_enabled"_s, peppolEnabled },
        { u"peppol_scheme"_s, orNull(peppolScheme) },
        { u"peppol_identifier"_s, orNull(peppolIdentifier) },
    });
}

QString Customer::fullName() const
{
    // Does not fall back to the company, so a customer without a first and last name gives an
    // empty text even when displayName has one.
    return joinNames(firstName, lastName);
}

#include "moc_customer.cpp"
