/*
 * Converts a shop between its JSON object and the Shop record. Reading accepts alternative keys
 * for several fields, and writing uses one fixed key for each, so a shop read from varied input
 * comes out in a uniform shape. The two methods mirror each other: a new field has to be added to
 * both, or it is lost when a shop is written and read back.
 */
#include "data/models/shop.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

// Optional fields keep "not given" apart from a real value, while id, name, the flags and the
// pending count are plain values that cannot express absence.
Shop Shop::fromJson(const QJsonObject& json)
{
    Shop out;
    out.id = asInt(json.value("id"_L1));
    // The company can stand in for a missing name. It is also read into its own field below, so
    // `company` stays unset when only "name" was sent.
    out.name = asText(firstOf(json, { "name"_L1, "company"_L1 }));
    out.token = asTextOrNull(json.value("token"_L1));
    out.enterpriseId = asIntOrNull(json.value("enterprise_id"_L1));
    out.company = asTextOrNull(json.value("company"_L1));
    out.companyIdentification = asTextOrNull(firstOf(json, { "company_identification"_L1, "vat_number"_L1 }));
    // The prefixed form is the alternative key here, as it is for phone and address. toJson writes
    // only the short form, so "shop_email" comes back as "email".
    out.email = asTextOrNull(firstOf(json, { "email"_L1, "shop_email"_L1 }));
    out.phone = asTextOrNull(firstOf(json, { "phone"_L1, "shop_phone"_L1 }));
    out.mobile = asTextOrNull(json.value("mobile"_L1));
    out.address = asTextOrNull(firstOf(json, { "address"_L1, "shop_address"_L1 }));
    out.city = asTextOrNull(json.value("city"_L1));
    out.postcode = asTextOrNull(json.value("postcode"_L1));
    out.countryId = asIntOrNull(json.value("country_id"_L1));
    out.stateId = asIntOrNull(json.value("state_id"_L1));
    out.timezoneId = asIntOrNull(json.value("timezone_id"_L1));
    out.legalFormId = asIntOrNull(json.value("legal_form_id"_L1));
    out.vatRegimeId = asIntOrNull(json.value("vat_regime_id"_L1));
    out.isVatExempt = asBool(json.value("is_vat_exempt"_L1));
    out.enterpriseCounterId = asIntOrNull(json.value("enterprise_counter_id"_L1));
    out.logoUrl = asTextOrNull(firstOf(json, { "logo_url"_L1, "logo"_L1 }));
    out.iconUrl = asTextOrNull(firstOf(json, { "icon_url"_L1, "icon"_L1 }));
    out.slug = asTextOrNull(firstOf(json, { "slug"_L1, "website_slug"_L1 }));
    out.websiteEnabled = asBool(json.value("website_enabled"_L1));
    // The three bank fields are resolved one by one, so a bank name from the shop's own key can
    // stand beside an IBAN from the default key.
    out.bankName = asTextOrNull(firstOf(json, { "bank_name"_L1, "default_bank_name"_L1 }));
    out.bankIban = asTextOrNull(firstOf(json, { "bank_iban"_L1, "default_iban"_L1 }));
    out.bankBic = asTextOrNull(firstOf(json, { "bank_bic"_L1, "default_bic"_L1 }));
    out.peppolScheme = asTextOrNull(json.value("peppol_scheme"_L1));
    out.peppolIdentifier = asTextOrNull(json.value("peppol_identifier"_L1));
    out.autoImportPeppol = asBool(json.value("auto_import_peppol"_L1));
    out.peppolPendingCount = asInt(firstOf(json, { "peppol_pending_count"_L1, "pending_peppol_documents_count"_L1 }));
    // Keeps the received object whole, so keys that have no field can still be read from it. Later
    // changes to the fields do not reach it.
    out.raw = json;
    return out;
}

// Builds the object from the fields alone, so keys known only to `raw` are absent and a Shop read
// back from this output has a smaller `raw`. Each key written is one that fromJson looks up.
QJsonObject Shop::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"name"_s, name },
        { u"token"_s, orNull(token) },
        { u"enterprise_id"_s, orNull(enterpriseId) },
        { u"company"_s, orNull(company) },
        { u"company_identification"_s, orNull(companyIdentification) },
        { u"email"_s, orNull(email) },
        { u"phone"_s, orNull(phone) },
        { u"mobile"_s, orNull(mobile) },
        { u"address"_s, orNull(address) },
        { u"city"_s, orNull(city) },
        { u"postcode"_s, orNull(postcode) },
        { u"country_id"_s, orNull(countryId) },
        { u"state_id"_s, orNull(stateId) },
        { u"timezone_id"_s, orNull(timezoneId) },
        { u"legal_form_id"_s, orNull(legalFormId) },
        { u"vat_regime_id"_s, orNull(vatRegimeId) },
        { u"is_vat_exempt"_s, isVatExempt },
        { u"enterprise_counter_id"_s, orNull(enterpriseCounterId) },
        { u"logo_url"_s, orNull(logoUrl) },
        { u"icon_url"_s, orNull(iconUrl) },
        { u"slug"_s, orNull(slug) },
        { u"website_enabled"_s, websiteEnabled },
        { u"bank_name"_s, orNull(bankName) },
        { u"bank_iban"_s, orNull(bankIban) },
        { u"bank_bic"_s, orNull(bankBic) },
        { u"peppol_scheme"_s, orNull(peppolScheme) },
        { u"peppol_identifier"_s, orNull(peppolIdentifier) },
        { u"auto_import_peppol"_s, autoImportPeppol },
        { u"peppol_pending_count"_s, peppolPendingCount },
    };
}

#include "moc_shop.cpp"
