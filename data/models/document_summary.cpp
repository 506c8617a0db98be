/*
 * Reads and writes one row of a documents list and works out the party name to show. fromJson
 * fills the flat fields, accepts second key names for the type id and the total, and passes the
 * "peppol", "files" and "activity" objects to their own types. toJson writes the modelled fields
 * under one fixed set of keys. partyName works from the stored fields on each call and caches
 * nothing.
 */
#include "data/models/document_summary.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

DocumentSummary DocumentSummary::fromJson(const QJsonObject& json)
{
    DocumentSummary out;
    out.id = asInt(json.value("id"_L1));
    out.documentNumber = asText(json.value("document_number"_L1));
    // Two key names lead to one field: a row with only "type_id": 6 gets documentTypeId 6, and
    // toJson writes it as "document_type_id".
    out.documentTypeId = asIntOrNull(firstOf(json, { "document_type_id"_L1, "type_id"_L1 }));
    out.typeSlug = asTextOrNull(json.value("type_slug"_L1));
    out.customerId = asIntOrNull(json.value("customer_id"_L1));
    out.supplierId = asIntOrNull(json.value("supplier_id"_L1));
    out.shopId = asIntOrNull(json.value("shop_id"_L1));
    out.token = asTextOrNull(json.value("token"_L1));
    out.date = asDateTime(json.value("date"_L1));
    out.dueDate = asDateTime(json.value("due_date"_L1));
    out.status = asText(json.value("status"_L1));
    out.statusColor = asTextOrNull(json.value("status_color"_L1));
    out.statusBackground = asTextOrNull(json.value("status_background"_L1));
    // "amount_ttc" stands in for "total", so { "amount_ttc": 121 } gives a total of 121. The
    // remaining amount below has one key name only and is not derived from the total.
    out.total = asDouble(firstOf(json, { "total"_L1, "amount_ttc"_L1 }));
    out.remaining = asDouble(json.value("remaining"_L1));
    out.customerName = asTextOrNull(json.value("customer_name"_L1));
    out.company = asTextOrNull(json.value("company"_L1));
    out.companyIdentification = asTextOrNull(json.value("company_identification"_L1));
    out.partyKind = asTextOrNull(json.value("party_kind"_L1));
    out.partyLogo = asTextOrNull(json.value("party_logo"_L1));
    // Both permissions default to true, as the fields' initialisers do: a row is locked only when
    // the backend says so. Keep the defaults in both places equal.
    out.canEdit = asBool(json.value("can_edit"_L1), true);
    out.canDelete = asBool(json.value("can_delete"_L1), true);
    out.deleteLockReason = asTextOrNull(json.value("delete_lock_reason"_L1));
    out.peppolInvoiceId = asIntOrNull(json.value("peppol_invoice_id"_L1));
    out.paymentProvider = asTextOrNull(json.value("payment_provider"_L1));
    out.documentNature = asTextOrNull(json.value("document_nature"_L1));
    out.documentNatureLabel = asTextOrNull(json.value("document_nature_label"_L1));
    out.isNonInvoice = asBool(json.value("is_non_invoice"_L1));
    out.submittedToFiduciary = asBool(json.value("submitted_to_fiduciary"_L1));
    out.isPendingDuplicateReview = asBool(json.value("is_pending_duplicate_review"_L1));
    out.potentialDuplicateOf = asIntOrNull(json.value("potential_duplicate_of"_L1));
    // Each nested block is read through asMap, so its type's fromJson runs even when the row lacks
    // the key, and the three members are filled without a presence check here.
    out.peppol = DocumentPeppolState::fromJson(asMap(json.value("peppol"_L1)));
    out.files = DocumentFiles::fromJson(asMap(json.value("files"_L1)));
    out.activity = DocumentActivity::fromJson(asMap(json.value("activity"_L1)));
    // Keeps the keys that have no field. The copy is cheap, since QJsonObject shares its data
    // until one side is modified.
    out.raw = json;
    return out;
}

// Any key name accepted only on reading is replaced by its main one here, so the output can differ
// from `raw` even when no field was changed.
QJsonObject DocumentSummary::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"document_number"_s, documentNumber },
        { u"document_type_id"_s, orNull(documentTypeId) },
        { u"type_slug"_s, orNull(typeSlug) },
        { u"customer_id"_s, orNull(customerId) },
        { u"supplier_id"_s, orNull(supplierId) },
        { u"shop_id"_s, orNull(shopId) },
        { u"token"_s, orNull(token) },
        { u"date"_s, RecordJson::dateTime(date) },
        { u"due_date"_s, RecordJson::dateTime(dueDate) },
        { u"status"_s, status },
        { u"status_color"_s, orNull(statusColor) },
        { u"status_background"_s, orNull(statusBackground) },
        { u"total"_s, total },
        { u"remaining"_s, remaining },
        { u"customer_name"_s, orNull(customerName) },
        { u"company"_s, orNull(company) },
        { u"company_identification"_s, orNull(companyIdentification) },
        { u"party_kind"_s, orNull(partyKind) },
        { u"party_logo"_s, orNull(partyLogo) },
        { u"can_edit"_s, canEdit },
        { u"can_delete"_s, canDelete },
        { u"delete_lock_reason"_s, orNull(deleteLockReason) },
        { u"peppol_invoice_id"_s, orNull(peppolInvoiceId) },
        { u"payment_provider"_s, orNull(paymentProvider) },
        { u"document_nature"_s, orNull(documentNature) },
        { u"document_nature_label"_s, orNull(documentNatureLabel) },
        { u"is_non_invoice"_s, isNonInvoice },
        { u"submitted_to_fiduciary"_s, submittedToFiduciary },
        { u"is_pending_duplicate_review"_s, isPendingDuplicateReview },
        { u"potential_duplicate_of"_s, orNull(potentialDuplicateOf) },
        { u"peppol"_s, peppol.toJson() },
        { u"files"_s, files.toJson() },
        { u"activity"_s, activity.toJson() },
    };
}

// The company wins only if something is left after trimming: company "  " with customer name " Ana
// " gives "Ana", while company " Acme " gives "Acme" whatever the customer name is.
QString DocumentSummary::partyName() const
{
    const QString companyName = company.value_or(QString()).trimmed();
    if (!companyName.isEmpty())
        return companyName;
    const QString personName = customerName.value_or(QString()).trimmed();
    // With no customer name, trimming a null string gives a null string again, so it is swapped
    // for an empty one. The two compare equal in Qt; the difference shows only to code that tests
    // isNull().
    return personName.isNull() ? u""_s : personName;
}

#include "moc_document_summary.cpp"
