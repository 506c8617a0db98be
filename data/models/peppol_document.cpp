/*
 * Reads a Peppol document from answers that name the same value in different ways and writes it
 * under one set of keys. Most fields go through firstOf, where the first present, non-null key
 * wins, so reordering a key list changes which value is shown. The whole answer stays in raw for
 * keys without a field, and toJson does not write it.
 */
#include "data/models/peppol_document.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

PeppolDocument PeppolDocument::fromJson(const QJsonObject& json)
{
    PeppolDocument out;
    out.id = asInt(json.value("id"_L1));
    out.direction = asTextOrNull(json.value("direction"_L1));
    out.documentNumber = asTextOrNull(firstOf(json, { "document_number"_L1, "invoice_number"_L1, "number"_L1 }));
    // With both supplier_name and customer_name present, the supplier's is taken, whatever the
    // direction says.
    out.partyName
        = asTextOrNull(firstOf(json, { "supplier_name"_L1, "customer_name"_L1, "sender_name"_L1, "receiver_name"_L1, "party_name"_L1, "company"_L1 }));
    // Chosen independently of the name: a receiver_id can stand beside a supplier_name if the
    // answer holds no sender_id.
    out.partyIdentifier = asTextOrNull(firstOf(json, { "sender_id"_L1, "receiver_id"_L1, "participant_id"_L1, "peppol_identifier"_L1 }));
    out.partyLogo = asTextOrNull(firstOf(json, { "party_logo"_L1, "logo"_L1 }));
    out.date = asDateTime(firstOf(json, { "date"_L1, "issue_date"_L1, "received_at"_L1 }));
    out.dueDate = asDateTime(json.value("due_date"_L1));
    // Stays null when no amount is given, so a missing total is not shown as zero.
    out.total = asDoubleOrNull(firstOf(json, { "total"_L1, "amount_ttc"_L1, "amount"_L1 }));
    out.totalHt = asDoubleOrNull(firstOf(json, { "total_ht"_L1, "amount_ht"_L1 }));
    out.currency = asTextOrNull(json.value("currency"_L1));
    out.status = asTextOrNull(firstOf(json, { "status"_L1, "state"_L1 }));
    out.networkStatus = asTextOrNull(json.value("network_status"_L1));
    out.documentType = asTextOrNull(firstOf(json, { "document_type"_L1, "type"_L1 }));
    // Linked to a document, whatever its id looks like, means imported.
    const bool linked = !firstOf(json, { "document_id"_L1 }).isUndefined();
    // An answer with imported false and document_id 42 still counts as imported, while a null
    // document_id links nothing.
    out.imported = asBool(firstOf(json, { "imported"_L1, "is_imported"_L1 })) || linked;
    // Can be null although imported is true, when the id is present but cannot be read as a
    // number. Test imported, not this field, to learn whether the document was taken over.
    out.documentId = asIntOrNull(json.value("document_id"_L1));
    // A PDF is assumed unless the answer says otherwise; the XML flag below gets no such default.
    out.hasPdf = asBool(firstOf(json, { "has_pdf"_L1, "pdf_available"_L1 }), true);
    out.hasXml = asBool(json.value("has_xml"_L1));
    out.createdAt = asDateTime(json.value("created_at"_L1));
    out.raw = json;
    return out;
}

QJsonObject PeppolDocument::toJson() const
{
    // The key a value came from is not remembered: a number read from invoice_number is written as
    // document_number. Null fields stay in the object as null entries.
    return QJsonObject {
        { u"id"_s, id },
        { u"direction"_s, orNull(direction) },
        { u"document_number"_s, orNull(documentNumber) },
        { u"party_name"_s, orNull(partyName) },
        { u"party_identifier"_s, orNull(partyIdentifier) },
        { u"party_logo"_s, orNull(partyLogo) },
        { u"date"_s, RecordJson::dateTime(date) },
        { u"due_date"_s, RecordJson::dateTime(dueDate) },
        { u"total"_s, orNull(total) },
        { u"total_ht"_s, orNull(totalHt) },
        { u"currency"_s, orNull(currency) },
        { u"status"_s, orNull(status) },
        { u"network_status"_s, orNull(networkStatus) },
        { u"document_type"_s, orNull(documentType) },
        { u"imported"_s, imported },
        { u"document_id"_s, orNull(documentId) },
        { u"has_pdf"_s, hasPdf },
        { u"has_xml"_s, hasXml },
        { u"created_at"_s, RecordJson::dateTime(createdAt) },
    };
}

#include "moc_peppol_document.cpp"
