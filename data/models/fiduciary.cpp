/*
 * Converts accountant records between JSON and three structs: a search hit, the access rights
 * given to an accountant, and an accountant linked to the shop. LinkedFiduciary contains a
 * FiduciaryAccess and delegates its "access" block to it in both directions, while search results
 * stand alone. The functions keep no state between calls.
 */
#include "data/models/fiduciary.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

FiduciarySearchResult FiduciarySearchResult::fromJson(const QJsonObject& json)
{
    FiduciarySearchResult out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(json.value("name"_L1));
    out.city = asTextOrNull(json.value("city"_L1));
    out.vatNumber = asTextOrNull(json.value("vat_number"_L1));
    out.email = asTextOrNull(json.value("email"_L1));
    out.claimed = asBool(json.value("claimed"_L1));
    // The logo may come under any of three keys: { "icon": "a.png" } gives logoUrl "a.png". toJson
    // writes it as "logo_url", so the key it came from is lost.
    out.logoUrl = asTextOrNull(firstOf(json, { "logo_url"_L1, "logo"_L1, "icon"_L1 }));
    return out;
}

QJsonObject FiduciarySearchResult::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"name"_s, name },
        { u"city"_s, orNull(city) },
        { u"vat_number"_s, orNull(vatNumber) },
        { u"email"_s, orNull(email) },
        { u"claimed"_s, claimed },
        { u"logo_url"_s, orNull(logoUrl) },
    };
}

// Each right is read on its own, and a missing one is off; none of them implies another.
FiduciaryAccess FiduciaryAccess::fromJson(const QJsonObject& json)
{
    FiduciaryAccess out;
    out.clientsDocs = asBool(json.value("clients_docs"_L1));
    out.suppliersDocs = asBool(json.value("suppliers_docs"_L1));
    out.financialReports = asBool(json.value("financial_reports"_L1));
    out.bankDocuments = asBool(json.value("bank_documents"_L1));
    return out;
}

QJsonObject FiduciaryAccess::toJson() const
{
    return QJsonObject {
        { u"clients_docs"_s, clientsDocs },
        { u"suppliers_docs"_s, suppliersDocs },
        { u"financial_reports"_s, financialReports },
        { u"bank_documents"_s, bankDocuments },
    };
}

LinkedFiduciary LinkedFiduciary::fromJson(const QJsonObject& json)
{
    LinkedFiduciary out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(json.value("name"_L1));
    out.vatNumber = asTextOrNull(json.value("vat_number"_L1));
    out.email = asTextOrNull(json.value("email"_L1));
    out.phone = asTextOrNull(json.value("phone"_L1));
    out.logo = asTextOrNull(json.value("logo"_L1));
    out.status = asText(json.value("status"_L1));
    out.isDefault = asBool(json.value("is_default"_L1));
    // A link sent without an "access" block ends up with all four rights off.
    out.access = FiduciaryAccess::fromJson(asMap(json.value("access"_L1)));
    // Both dates are optional, so an invitation that has not been accepted can be held without a
    // made-up date.
    out.acceptedAt = asDateTime(json.value("accepted_at"_L1));
    out.invitedAt = asDateTime(json.value("invited_at"_L1));
    return out;
}

// The rights are nested under "access" again, where fromJson looks for them; written at the top
// level they would be read back as off.
QJsonObject LinkedFiduciary::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"name"_s, name },
        { u"vat_number"_s, orNull(vatNumber) },
        { u"email"_s, orNull(email) },
        { u"phone"_s, orNull(phone) },
        { u"logo"_s, orNull(logo) },
        { u"status"_s, status },
        { u"is_default"_s, isDefault },
        { u"access"_s, access.toJson() },
        { u"accepted_at"_s, RecordJson::dateTime(acceptedAt) },
        { u"invited_at"_s, RecordJson::dateTime(invitedAt) },
    };
}

#include "moc_fiduciary.cpp"
