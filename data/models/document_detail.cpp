/*
 * Builds the full record of a document from one JSON object and writes it back. Reading hands
 * nested objects and lists to the readers of the party, line, transaction, Peppol and file types,
 * while the totals are read from the same top-level object as the plain fields. Writing reverses
 * this and merges the totals back into the top level. The list getters at the end turn the typed
 * lists into QVariantList for the property system.
 */
#include "data/models/document_detail.h"

#include "data/models/json_helpers.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

using RecordJson::orNull;

namespace {
// Keeps a missing party apart from an empty one: without an object the result is nullopt, whereas
// an empty object still gives a DocumentParty whose fields hold what its reader makes of absent
// keys.
std::optional<DocumentParty> partyOf(const QJsonValue& value)
{
    const std::optional<QJsonObject> object = asMapOrNull(value);
    if (!object)
        return std::nullopt;
    return DocumentParty::fromJson(*object);
}

// The explicit Null matters: QJsonObject::insert with an Undefined value would remove the key,
// while Null keeps "customer" and "supplier" in the output.
QJsonValue partyJson(const std::optional<DocumentParty>& party)
{
    return party ? QJsonValue(party->toJson()) : QJsonValue(QJsonValue::Null);
}

// Wraps each item by value, so the result is a snapshot: changing an element of it does not touch
// the record. Order is kept, and each read of a list property builds a new list.
template <class T> QVariantList variants(const QList<T>& items)
{
    QVariantList out;
    out.reserve(items.size());
    for (const T& item : items)
        out.append(QVariant::fromValue(item));
    return out;
}
}

DocumentDetail DocumentDetail::fromJson(const QJsonObject& json)
{
    DocumentDetail out;
    out.id = asInt(json.value("id"_L1));
    out.documentNumber = asText(json.value("document_number"_L1));
    out.typeId = asIntOrNull(firstOf(json, { "type_id"_L1, "document_type_id"_L1 }));
    out.typeName = asTextOrNull(json.value("type_name"_L1));
    out.typeSlug = asTextOrNull(json.value("type_slug"_L1));
    out.status = asText(json.value("status"_L1));
    out.notes = asTextOrNull(json.value("notes"_L1));
    out.date = asDateTime(json.value("date"_L1));
    out.dueDate = asDateTime(json.value("due_date"_L1));
    // Gets the whole document object and not a nested one, because the amounts sit beside "id" and
    // "status".
    out.totals = DocumentTotals::fromJson(json);
    out.customer = partyOf(json.value("customer"_L1));
    out.supplier = partyOf(json.value("supplier"_L1));
    out.lines = mapList<DocumentLine>(firstOf(json, { "items"_L1, "lines"_L1 }), &DocumentLine::fromJson);
    out.transactions = mapList<Transaction>(json.value("transactions"_L1), &Transaction::fromJson);
    out.emailLogs = asMapList(json.value("email_logs"_L1));
    out.peppol = DocumentPeppolState::fromJson(asMap(json.value("peppol"_L1)));
    out.files = DocumentFiles::fromJson(asMap(json.value("files"_L1)));
    out.preferredFileUrl = asTextOrNull(json.value("preferred_file_url"_L1));
    // Falls back to true, in line with the member's initial value, so an answer that says nothing
    // about deletion leaves the document deletable.
    out.canDelete = asBool(json.value("can_delete"_L1), true);
    out.deleteLockReason = asTextOrNull(json.value("delete_lock_reason"_L1));
    out.isSigned = asBool(json.value("is_signed"_L1));
    out.signatureEnabled = asBool(json.value("signature_enabled"_L1));
    out.peppolInvoiceId = asIntOrNull(json.value("peppol_invoice_id"_L1));
    out.documentNature = asTextOrNull(json.value("document_nature"_L1));
    out.documentNatureLabel = asTextOrNull(json.value("document_nature_label"_L1));
    out.isNonInvoice = asBool(json.value("is_non_invoice"_L1));
    out.partyLogo = asTextOrNull(json.value("party_logo"_L1));
    out.purchaseLink = asMapOrNull(json.value("purchase_link"_L1));
    out.raw = json;
    return out;
}

QJsonObject DocumentDetail::toJson() const
{
    QJsonObject out {
        { u"id"_s, id },
        { u"document_number"_s, documentNumber },
        { u"type_id"_s, orNull(typeId) },
        { u"type_name"_s, orNull(typeName) },
        { u"type_slug"_s, orNull(typeSlug) },
        { u"status"_s, status },
        { u"notes"_s, orNull(notes) },
        { u"date"_s, RecordJson::dateTime(date) },
        { u"due_date"_s, RecordJson::dateTime(dueDate) },
    };
    // Copies the amounts one by one into the top level, where fromJson looks for them. Insert
    // replaces an existing key, so a totals key named like one of the fields above would overwrite
    // it.
    const QJsonObject amounts = totals.toJson();
    for (auto it = amounts.constBegin(); it != amounts.constEnd(); ++it)
        out.insert(it.key(), it.value());
    out.insert(u"customer"_s, partyJson(customer));
    out.insert(u"supplier"_s, partyJson(supplier));
    // Lines are written under "items" even if they were read from "lines"; fromJson lists "items"
    // first, so the output reads back.
    out.insert(u"items"_s, RecordJson::array(lines));
    out.insert(u"transactions"_s, RecordJson::array(transactions));
    out.insert(u"email_logs"_s, RecordJson::objects(emailLogs));
    out.insert(u"peppol"_s, peppol.toJson());
    out.insert(u"files"_s, files.toJson());
    out.insert(u"preferred_file_url"_s, orNull(preferredFileUrl));
    out.insert(u"can_delete"_s, canDelete);
    out.insert(u"delete_lock_reason"_s, orNull(deleteLockReason));
    out.insert(u"is_signed"_s, isSigned);
    out.insert(u"signature_enabled"_s, signatureEnabled);
    out.insert(u"peppol_invoice_id"_s, orNull(peppolInvoiceId));
    out.insert(u"document_nature"_s, orNull(documentNature));
    out.insert(u"document_nature_label"_s, orNull(documentNatureLabel));
    out.insert(u"is_non_invoice"_s, isNonInvoice);
    out.insert(u"party_logo"_s, orNull(partyLogo));
    out.insert(u"purchase_link"_s, orNull(purchaseLink));
    return out;
}

// With total 100 and remaining 0 the amounts alone give true, whatever the status says. With total
// 0 and remaining 0, or with a negative total, the first test fails and the status decides.
bool DocumentDetail::isPaid() const
{
    // Written so that a NaN amount fails the comparison and the status decides.
    if (totals.remaining <= 0.0 && totals.total > 0.0)
        return true;
    // The comparison is exact and case-sensitive: "Paid" does not match.
    return status == "paid"_L1;
}

QVariantList DocumentDetail::linesValue() const
{
    return variants(lines);
}

QVariantList DocumentDetail::transactionsValue() const
{
    return variants(transactions);
}

QVariantList DocumentDetail::emailLogsValue() const
{
    return variants(emailLogs);
}

#include "moc_document_detail.cpp"
