/*
 * Maps a deleted document's summary from JSON to a record and back. Both directions use the same
 * keys, so a new field has to be added to fromJson, toJson and the struct together. Identifiers
 * and names that may be missing stay optional and are written as null.
 */
#include "data/models/trashed_document.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

TrashedDocument TrashedDocument::fromJson(const QJsonObject& json)
{
    TrashedDocument out;
    out.id = asInt(json.value("id"_L1));
    out.documentNumber = asText(json.value("document_number"_L1));
    out.documentTypeId = asIntOrNull(json.value("document_type_id"_L1));
    out.typeSlug = asTextOrNull(json.value("type_slug"_L1));
    // Both moments are kept as asDateTime returns them, with no conversion to local time or to a
    // bare date here.
    out.date = asDateTime(json.value("date"_L1));
    out.deletedAt = asDateTime(json.value("deleted_at"_L1));
    // Customer and supplier ids are read independently; nothing here requires exactly one of them
    // to be present.
    out.customerId = asIntOrNull(json.value("customer_id"_L1));
    out.supplierId = asIntOrNull(json.value("supplier_id"_L1));
    out.customerName = asTextOrNull(json.value("customer_name"_L1));
    out.company = asTextOrNull(json.value("company"_L1));
    out.total = asDouble(json.value("total"_L1));
    out.token = asTextOrNull(json.value("token"_L1));
    return out;
}

QJsonObject TrashedDocument::toJson() const
{
    // Both dates go through RecordJson::dateTime, which takes the optional itself, so no presence
    // test is needed here.
    return QJsonObject {
        { u"id"_s, id },
        { u"document_number"_s, documentNumber },
        { u"document_type_id"_s, orNull(documentTypeId) },
        { u"type_slug"_s, orNull(typeSlug) },
        { u"date"_s, RecordJson::dateTime(date) },
        { u"deleted_at"_s, RecordJson::dateTime(deletedAt) },
        { u"customer_id"_s, orNull(customerId) },
        { u"supplier_id"_s, orNull(supplierId) },
        { u"customer_name"_s, orNull(customerName) },
        { u"company"_s, orNull(company) },
        { u"total"_s, total },
        { u"token"_s, orNull(token) },
    };
}

#include "moc_trashed_document.cpp"
