/*
 * Maps an unpaid document from JSON to a record and back, folding customer and supplier rows into
 * one set of party members. The isSupplier flag remembers the side and chooses the party keys on
 * writing.
 */
#include "data/models/unpaid_document.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

UnpaidDocument UnpaidDocument::fromJson(const QJsonObject& json)
{
    UnpaidDocument out;
    out.documentId = asInt(firstOf(json, { "document_id"_L1, "id"_L1 }));
    out.documentNumber = asText(json.value("document_number"_L1));
    // One member serves both sides, so the name alone does not tell a customer from a supplier;
    // isSupplier does.
    out.partyName = asText(firstOf(json, { "customer_name"_L1, "supplier_name"_L1 }));
    out.partyLogo = asTextOrNull(firstOf(json, { "customer_logo"_L1, "supplier_logo"_L1 }));
    out.total = asDouble(json.value("total"_L1));
    out.remaining = asDouble(json.value("remaining"_L1));
    out.dueDate = asDateTime(json.value("due_date"_L1));
    out.status = asText(json.value("status"_L1));
    out.preferredFileUrl = asTextOrNull(json.value("preferred_file_url"_L1));
    // Tests the key, not the value, so a row with a null supplier_name still counts as a purchase.
    out.isSupplier = json.contains("supplier_name"_L1);
    return out;
}

QJsonObject UnpaidDocument::toJson() const
{
    // The flag has no key of its own: the name key carries it. With isSupplier true the output has
    // "supplier_name", which makes fromJson set the flag again.
    return QJsonObject {
        { u"document_id"_s, documentId },
        { u"document_number"_s, documentNumber },
        { isSupplier ? u"supplier_name"_s : u"customer_name"_s, partyName },
        { isSupplier ? u"supplier_logo"_s : u"customer_logo"_s, orNull(partyLogo) },
        { u"total"_s, total },
        { u"remaining"_s, remaining },
        { u"due_date"_s, RecordJson::dateTime(dueDate) },
        { u"status"_s, status },
        { u"preferred_file_url"_s, orNull(preferredFileUrl) },
    };
}

#include "moc_unpaid_document.cpp"
