/*
 * Converts a supplier between its JSON form and the Supplier value type. Reading accepts
 * alternative key names for some fields and also stores the received object untouched; writing
 * builds a new object from the members, without consulting that stored copy. The two directions
 * are not symmetrical, because several members are read but not written back.
 */
#include "data/models/supplier.h"

#include "data/models/drop_nulls.h"
#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

Supplier Supplier::fromJson(const QJsonObject& json)
{
    Supplier out;
    out.id = asInt(json.value("id"_L1));
    // Two key names are accepted here, but toJson() writes the value under "company" whichever one
    // it came from.
    out.company = asText(firstOf(json, { "company"_L1, "name"_L1 }));
    // Must follow the company line, as the company is the fallback: with company "Alpha" and no
    // display name, both members read "Alpha".
    out.displayName = asText(json.value("display_name"_L1), out.company);
    out.supplierCode = asTextOrNull(json.value("supplier_code"_L1));
    out.contactPersonne = asTextOrNull(firstOf(json, { "contact_personne"_L1, "contact_person"_L1 }));
    out.address = asTextOrNull(json.value("address"_L1));
    out.postalCode = asTextOrNull(json.value("postal_code"_L1));
    out.city = asTextOrNull(json.value("city"_L1));
    out.countryId = asIntOrNull(json.value("country_id"_L1));
    // The nested object is optional and independent of country_id, so a supplier can have a
    // country id while country stays unset.
    if (const auto country = asMapOrNull(json.value("country"_L1)))
        out.country = Country::fromJson(*country);
    out.vatNumber = asTextOrNull(firstOf(json, { "vat_number"_L1, "company_identification"_L1 }));
    out.iban = asTextOrNull(json.value("iban"_L1));
    out.bic = asTextOrNull(json.value("bic"_L1));
    out.email = asTextOrNull(json.value("email"_L1));
    out.phone = asTextOrNull(json.value("phone"_L1));
    out.website = asTextOrNull(json.value("website"_L1));
    out.peppolEnabled = asBool(json.value("peppol_enabled"_L1));
    out.peppolScheme = asTextOrNull(json.value("peppol_scheme"_L1));
    out.peppolIdentifier = asTextOrNull(json.value("peppol_identifier"_L1));
    // Read for display only; toJson() does not send this time back.
    out.peppolValidatedAt = asDateTime(json.value("peppol_validated_at"_L1));
    out.categoryId = asIntOrNull(json.value("category_id"_L1));
    out.defaultPurchaseCategoryId = asIntOrNull(json.value("default_purchase_category_id"_L1));
    out.defaultPaymentTypeId = asIntOrNull(json.value("default_payment_type_id"_L1));
    out.defaultBankAccountId = asIntOrNull(json.value("default_bank_account_id"_L1));
    out.defaultBankCardId = asIntOrNull(json.value("default_bank_card_id"_L1));
    out.shopId = asIntOrNull(json.value("shop_id"_L1));
    out.isArchived = asBool(json.value("is_archived"_L1));
    out.displayIcon = asTextOrNull(json.value("display_icon"_L1));
    out.displayLogo = asTextOrNull(firstOf(json, { "display_logo"_L1, "profile_image"_L1 }));
    out.createdAt = asDateTime(json.value("created_at"_L1));
    // Keeps the keys that have no member of their own. Later changes to the members are not
    // reflected in this copy.
    out.raw = json;
    return out;
}

// Leaves out the display name, the nested country, the validation time, the shop id, the icon and
// logo, the creation time and raw. A new member that must be sent needs its own entry here as well
// as a line in fromJson().
QJsonObject Supplier::toJson() const
{
    // orNull turns an unset optional into a null entry, which dropNulls then removes: a supplier
    // without an IBAN yields an object with no "iban" key at all. The id, company and the two
    // flags are not optional, so they are written even when 0, empty or false.
    return dropNulls(QJsonObject {
        { u"id"_s, id },
        { u"company"_s, company },
        { u"supplier_code"_s, orNull(supplierCode) },
        { u"contact_personne"_s, orNull(contactPersonne) },
        { u"address"_s, orNull(address) },
        { u"postal_code"_s, orNull(postalCode) },
        { u"city"_s, orNull(city) },
        { u"country_id"_s, orNull(countryId) },
        { u"vat_number"_s, orNull(vatNumber) },
        { u"iban"_s, orNull(iban) },
        { u"bic"_s, orNull(bic) },
        { u"email"_s, orNull(email) },
        { u"phone"_s, orNull(phone) },
        { u"website"_s, orNull(website) },
        { u"peppol_enabled"_s, peppolEnabled },
        { u"peppol_scheme"_s, orNull(peppolScheme) },
        { u"peppol_identifier"_s, orNull(peppolIdentifier) },
        { u"category_id"_s, orNull(categoryId) },
        { u"default_purchase_category_id"_s, orNull(defaultPurchaseCategoryId) },
        { u"default_payment_type_id"_s, orNull(defaultPaymentTypeId) },
        { u"default_bank_account_id"_s, orNull(defaultBankAccountId) },
        { u"default_bank_card_id"_s, orNull(defaultBankCardId) },
        { u"is_archived"_s, isArchived },
    });
}

#include "moc_supplier.cpp"
