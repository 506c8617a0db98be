/*
 * Turns a short draft into a complete stored document. The caller fills a `NewDocument` with its
 * lines and passes it to `insert`, which resolves the type, stores the document with default
 * values, then adds the lines and file links in a second step because both contain the new
 * document's id. Totals are not stored; the lines carry quantity, price, discount and VAT rate.
 */
#pragma once

// Documents made by the stand-in outside the documents routes (an imported Peppol e-invoice, a verified OCR reading), stored in
// the "documents" collection in the shape that the documents routes keep, so that the documents list and detail show them.

#include "demo_data.h"
#include "route_helpers.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUuid>

#include <algorithm>
#include <optional>

namespace StandInDocuments {

using namespace Qt::StringLiterals;

/** A document type of the catalogue the client knows: its id, slug and French name. */
struct TypeEntry {
    qint64 id;
    // Points to a UTF-16 literal, as `name` does, so an entry owns nothing and can be copied
    // freely.
    const char16_t* slug;
    const char16_t* name;
};

// The ids have gaps: 3, for example, gives `nullopt`, as does any other id outside the table, and
// the caller chooses the fallback.
inline std::optional<TypeEntry> typeById(qint64 id)
{
    static const TypeEntry types[] = {
        { 1, u"receipts", u"Reçu" },
        { 2, u"invoices", u"Facture" },
        { 4, u"orders", u"Bon de commande" },
        { 5, u"credit-notes", u"Note de crédit" },
        { 6, u"estimates", u"Devis" },
        { 7, u"purchases", u"Achat" },
    };
    for (const TypeEntry& type : types) {
        if (type.id == id)
            return type;
    }
    return std::nullopt;
}

/** One line of a new document. */
struct NewLine {
    QString description;
    double quantity = 1;
    double unitPrice = 0; // excluding VAT
    double taxRate = 21;
    // A percentage, so 10 means ten percent off and not an amount of 10.
    double discount = 0; // percent
};

/** What a new document needs; the rest takes the values of a freshly created document. */
struct NewDocument {
    qint64 shopId = 0;
    // Purchase by default, matching the fallback type in `insert`.
    qint64 typeId = 7;
    // Set one of the two parties. With both, the document is stored on the supplier's side, though
    // both ids are kept.
    std::optional<qint64> supplierId;
    std::optional<qint64> customerId;
    QString number;
    QDate date;
    std::optional<QDate> dueDate;
    QString notes;
    QList<NewLine> lines;
    std::optional<qint64> peppolInvoiceId;
    std::optional<QString> originalUrl;
};

/** The next free line id over every document's items. */
inline qint64 nextLineId(const DemoData& data)
{
    qint64 last = 0;
    for (const QJsonValue& document : data.list(u"documents"_s)) {
        for (const QJsonValue& item : document.toObject().value(u"items"_s).toArray())
            last = std::max(last, item.toObject().value(u"id"_s).toInteger());
    }
    return last + 1;
}

/** Stores the document and returns its id. */
inline qint64 insert(DemoData& data, const NewDocument& draft)
{
    // An unknown type id does not fail: the document is stored as a purchase, with the id, slug
    // and name all taken from this fallback so that they agree.
    const TypeEntry type = typeById(draft.typeId).value_or(TypeEntry { 7, u"purchases", u"Achat" });
    const QString slug = QString::fromUtf16(type.slug);
    // Decides the nature fields below. Orders and estimates are the two types left out; they get
    // their slug without its final "s", so "orders" becomes "order", and are marked as
    // non-invoices.
    const bool invoiceLike = slug == u"invoices"_s || slug == u"purchases"_s || slug == u"credit-notes"_s || slug == u"receipts"_s;
    const bool supplierSide = draft.supplierId.has_value();
    // A draft without a valid date gets today's; an invalid due date is instead stored as null
    // further down.
    const QDate date = draft.date.isValid() ? draft.date : QDate::currentDate();
    // Keeps an absent id as JSON null instead of 0, so the key is present in the document either
    // way.
    const auto orNull = [](const std::optional<qint64>& value) { return value ? QJsonValue(*value) : QJsonValue(); };

    QJsonObject document {
        { u"shop_id"_s, draft.shopId },
        { u"document_type_id"_s, type.id },
        { u"type_slug"_s, slug },
        { u"type_name"_s, QString::fromUtf16(type.name) },
        { u"document_number"_s, draft.number },
        { u"token"_s, QUuid::createUuid().toString(QUuid::Id128).left(24) },
        { u"date"_s, date.toString(Qt::ISODate) },
        { u"due_date"_s, draft.dueDate && draft.dueDate->isValid() ? QJsonValue(draft.dueDate->toString(Qt::ISODate)) : QJsonValue() },
        { u"status"_s, u"created"_s },
        { u"notes"_s, draft.notes.isEmpty() ? QJsonValue() : QJsonValue(draft.notes) },
        { u"currency"_s, u"EUR"_s },
        { u"created_at"_s, nowUtc() },
        { u"party_kind"_s, supplierSide ? u"supplier"_s : u"customer"_s },
        { u"customer_id"_s, orNull(draft.customerId) },
        { u"supplier_id"_s, orNull(draft.supplierId) },
        { u"transactions"_s, QJsonArray() },
        { u"can_edit"_s, true },
        { u"can_delete"_s, true },
        { u"delete_lock_reason"_s, QJsonValue() },
        { u"peppol_invoice_id"_s, orNull(draft.peppolInvoiceId) },
        { u"payment_provider"_s, QJsonValue() },
        { u"document_nature"_s, invoiceLike ? u"invoice"_s : slug.chopped(1) },
        { u"document_nature_label"_s, QJsonValue() },
        { u"is_non_invoice"_s, !invoiceLike },
        { u"submitted_to_fiduciary"_s, false },
        { u"is_pending_duplicate_review"_s, false },
        { u"potential_duplicate_of"_s, QJsonValue() },
        { u"is_pending_review"_s, false },
        { u"is_signed"_s, false },
        { u"signature_enabled"_s, false },
        { u"tag_ids"_s, QJsonArray() },
        { u"purchase_links"_s, QJsonArray() },
        { u"credited_document_id"_s, QJsonValue() },
        { u"peppol"_s,
            QJsonObject { { u"enabled"_s, false }, { u"state"_s, QJsonValue() }, { u"network_status"_s, QJsonValue() },
                { u"certified_company"_s, QJsonValue() }, { u"peppol_document_id"_s, QJsonValue() }, { u"available_states"_s, QJsonArray() },
                { u"can_change_state"_s, false } } },
        { u"activity"_s,
            QJsonObject {
                { u"email_sent"_s, false }, { u"email_opened"_s, false }, { u"email_count"_s, 0 }, { u"peppol_sent"_s, false }, { u"reminder_count"_s, 0 } } },
        { u"email_logs"_s, QJsonArray() },
        { u"reminder_count"_s, 0 },
    };
    // Has to precede the lines: the id assigned here goes into their `document_id` and into the
    // view address.
    const qint64 id = data.insert(u"documents"_s, document);

    QJsonArray items;
    // Read once and then counted up locally. The new lines reach the data set only with the update
    // below, so calling `nextLineId` for each of them would return the same id again.
    qint64 lineId = nextLineId(data);
    // Positions start at 1 and follow the order of the draft's lines. A draft without lines is
    // accepted and gets an empty array.
    int position = 1;
    for (const NewLine& line : draft.lines) {
        items.append(QJsonObject {
            { u"id"_s, lineId++ },
            { u"document_id"_s, id },
            { u"product_id"_s, QJsonValue() },
            { u"product_name"_s, line.description },
            { u"description"_s, QString() },
            { u"quantity"_s, line.quantity },
            { u"sale_price"_s, line.unitPrice },
            { u"discount"_s, line.discount },
            { u"tax_rate"_s, line.taxRate },
            { u"attribute_id"_s, QJsonValue() },
            { u"position"_s, position++ },
            { u"page_break"_s, false },
        });
    }
    // Built from the id alone, so document 57 gets "/storage/documents/57/view.pdf" whether or not
    // an original file exists; the original's address is a separate field, null when the draft has
    // none.
    const QString viewUrl = u"/storage/documents/%1/view.pdf"_s.arg(id);
    data.update(u"documents"_s, id,
        QJsonObject {
            { u"items"_s, items },
            { u"files"_s,
                QJsonObject { { u"has_original"_s, draft.originalUrl.has_value() },
                    { u"original_url"_s, draft.originalUrl ? QJsonValue(*draft.originalUrl) : QJsonValue() }, { u"view_url"_s, viewUrl } } },
        });
    return id;
}

}
