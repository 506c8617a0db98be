/*
 * Reads a country from a JSON object and writes it back under the same keys. fromJson also keeps
 * the source object in raw, but toJson works from the typed fields alone, so a key held only by
 * raw is not written.
 */
#include "data/models/country.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

Country Country::fromJson(const QJsonObject& json)
{
    Country out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(json.value("name"_L1));
    // Brings codes to one case, so "be" and "BE" compare equal afterwards; isoCode gets no such
    // change.
    out.code = asText(json.value("code"_L1)).toUpper();
    out.isoCode = asTextOrNull(json.value("iso_code"_L1));
    out.image = asTextOrNull(json.value("image"_L1));
    out.flag = asTextOrNull(json.value("flag"_L1));
    out.peppolTinScheme = asTextOrNull(json.value("peppol_tin_scheme"_L1));
    out.peppolPinScheme = asTextOrNull(json.value("peppol_pin_scheme"_L1));
    out.fiscalAccountName = asTextOrNull(json.value("fiscal_account_name"_L1));
    out.fiscalIban = asTextOrNull(json.value("fiscal_iban"_L1));
    out.fiscalBic = asTextOrNull(json.value("fiscal_bic"_L1));
    out.appEnabled = asBool(json.value("app_enabled"_L1));
    // A country without this key counts as active, in line with the field's initial value.
    out.isActive = asBool(json.value("is_active"_L1), true);
    out.raw = json;
    return out;
}

QJsonObject Country::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"name"_s, name },
        { u"code"_s, code },
        { u"iso_code"_s, orNull(isoCode) },
        { u"image"_s, orNull(image) },
        { u"flag"_s, orNull(flag) },
        { u"peppol_tin_scheme"_s, orNull(peppolTinScheme) },
        { u"peppol_pin_scheme"_s, orNull(peppolPinScheme) },
        { u"fiscal_account_name"_s, orNull(fiscalAccountName) },
        { u"fiscal_iban"_s, orNull(fiscalIban) },
        { u"fiscal_bic"_s, orNull(fiscalBic) },
        { u"app_enabled"_s, appEnabled },
        { u"is_active"_s, isActive },
    };
}

#include "moc_country.cpp"
