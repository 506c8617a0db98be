// Documents routes: the current shop's sales and purchase documents (list with filters and paging, detail,
// creation, change, trash), their lines and payments, reminders, signatures, duplicates, purchase links,
// e-mail and Peppol sending, bulk submission, exports, templates and numbering.
// DocumentAmounts are never stored: each answer computes them from the lines and the payments, so they always agree.

#include "backend_router.h"
#include "form_errors.h"
#include "generated_pdf.h"
#include "route_helpers.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <QTimeZone>
#include <QUuid>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace DocumentsRoutes {

// Answers the document requests by reading a record from the store, changing a copy of its JSON
// and writing that copy back, so a change that is not followed by an update is lost. Rows are
// shaped by summaryJson and single documents by detailJson, which builds on it. Creation, editing,
// conversion and credit notes go through applyPayload, so they share its checks and its defaults.
// A deleted document moves from this collection to the trash one and can come back, which is why
// numbering and the search for free ids scan both.
const QString kDocuments = u"documents"_s;
const QString kTrash = u"trashed_documents"_s;
const QString kCustomers = u"customers"_s;
const QString kSuppliers = u"suppliers"_s;

// ---- the catalogue of document types the client knows ----

struct TypeInfo {
    // Stored in a document as "document_type_id" and sent by the client when it creates or
    // converts one. The ids are not contiguous (there is no 3), so a type must be looked up by id
    // and not by its position in the list.
    qint64 id;
    // The code tests this key to tell the kinds of document apart, and a stored document carries
    // it as "type_slug". Renaming one changes the rules on purchases, credit notes, signatures and
    // Peppol as well as the addresses the client uses.
    QString slug;
    QString name;
    // First part of a generated number. nextNumberFor recognises earlier numbers by it, so
    // changing a prefix restarts that type's sequence at 001.
    QString prefix;
};

// Built on the first call and kept for the life of the program. typeById and typeBySlug return
// pointers into this list, which stay valid because it is const and static; returning the list by
// value would leave those pointers dangling.
const QList<TypeInfo>& types()
{
    static const QList<TypeInfo> list {
        { 1, u"receipts"_s, u"Reçu"_s, u"REC"_s },
        { 2, u"invoices"_s, u"Facture"_s, u"FAC"_s },
        { 4, u"orders"_s, u"Bon de commande"_s, u"BC"_s },
        { 5, u"credit-notes"_s, u"Note de crédit"_s, u"NC"_s },
        { 6, u"estimates"_s, u"Devis"_s, u"DEV"_s },
        { 7, u"purchases"_s, u"Achat"_s, u"ACH"_s },
    };
    return list;
}

// Gives nullptr for an id outside the catalogue, such as 3 or the 0 of an unreadable field.
// Callers turn that into a form error, a refusal or a 404.
const TypeInfo* typeById(qint64 id)
{
    for (const TypeInfo& type : types()) {
        if (type.id == id)
            return &type;
    }
    return nullptr;
}

// The match is exact and case-sensitive, and an empty or unknown slug gives nullptr. The list
// filter relies on this: without a known "type" it simply does not filter by type.
const TypeInfo* typeBySlug(const QString& slug)
{
    for (const TypeInfo& type : types()) {
        if (type.slug == slug)
            return &type;
    }
    return nullptr;
}

// ---- small readers ----

QList<qint64> idList(const QJsonValue& value)
{
    // Accepts both forms in which ids arrive: a JSON array in a body or a stored record, and a
    // comma-separated string in a query. Order and duplicates are kept, while anything that does
    // not read as a positive number is dropped: "3, 7,x,0" gives 3 and 7. Any other JSON value,
    // null included, gives an empty list.
    QList<qint64> ids;
    if (value.isArray()) {
        for (const QJsonValue& item : value.toArray()) {
            if (const qint64 id = intOf(item); id > 0)
                ids.append(id);
        }
    } else if (value.isString()) {
        for (const QString& part : value.toString().split(u',', Qt::SkipEmptyParts)) {
            // toLongLong returns 0 for text that is not a number, so the test on a positive id
            // also filters out unreadable parts.
            if (const qint64 id = part.trimmed().toLongLong(); id > 0)
                ids.append(id);
        }
    }
    return ids;
}

// For a request that is well formed but breaks a rule of the documents. Faults tied to one field
// of a form go through FormErrors instead, so that the client can show them beside the field.
Reply refused(const QString& message, const QString& code = {})
{
    return Reply::error(422, message, code);
}

// One answer for a document that does not exist and for one that belongs to another shop, so the
// client cannot tell the two cases apart.
Reply documentNotFound()
{
    return Reply::error(404, u"Document introuvable."_s, u"document_not_found"_s);
}

// ---- documents of the current shop ----

QJsonObject findIn(const RouteContext& context, const QString& collection, qint64 id)
{
    // The shop test sits here so that the handlers using this lookup cannot reach another shop's
    // document by its id. An empty object stands for "not found"; callers must test isEmpty()
    // before reading it, because the values of an empty object silently read as 0, false or empty
    // text.
    const QJsonObject document = context.data.record(collection, id);
    if (document.isEmpty() || document.value(u"shop_id"_s).toInteger() != context.currentShopId())
        return {};
    return document;
}

// Looks among the live documents only. A trashed document is not found here, so it must be
// restored before it can be edited, paid or sent; restore and forceDelete call findIn with the
// trash collection instead.
QJsonObject findDocument(const RouteContext& context, qint64 id)
{
    return findIn(context, kDocuments, id);
}

// The supplier is tried first, so a document carrying both ids counts as the supplier's. The
// result is empty when neither id is set or when the contact's record is gone, and callers use
// that emptiness to answer null for the party.
QJsonObject partyOf(const RouteContext& context, const QJsonObject& document)
{
    if (const qint64 supplierId = document.value(u"supplier_id"_s).toInteger(); supplierId != 0)
        return context.data.record(kSuppliers, supplierId);
    if (const qint64 customerId = document.value(u"customer_id"_s).toInteger(); customerId != 0)
        return context.data.record(kCustomers, customerId);
    return {};
}

// The first colour is for the text and the second for its background. A status without a case of
// its own, "created" among them, falls to the neutral grey pair at the end, so a new status still
// gets a readable badge.
std::pair<QString, QString> statusColours(const QString& status)
{
    if (status == "paid"_L1)
        return { u"#15803D"_s, u"#DCFCE7"_s };
    if (status == "partial_paid"_L1)
        return { u"#B45309"_s, u"#FEF3C7"_s };
    if (status == "sent"_L1)
        return { u"#1D4ED8"_s, u"#DBEAFE"_s };
    if (status == "overdue"_L1)
        return { u"#B91C1C"_s, u"#FEE2E2"_s };
    if (status == "cancelled"_L1)
        return { u"#6B7280"_s, u"#F3F4F6"_s };
    return { u"#475569"_s, u"#F1F5F9"_s };
}

QString partyDisplayName(const QJsonObject& party)
{
    const QString first = party.value(u"first_name"_s).toString();
    const QString last = party.value(u"last_name"_s).toString();
    // Trimming removes the joining space when one of the two names is missing: an empty first name
    // and "Martin" give "Martin". When both are missing the result is empty and the contact's
    // "name" is used instead.
    const QString person = QString(first + u' ' + last).trimmed();
    return person.isEmpty() ? party.value(u"name"_s).toString() : person;
}

/** A payment as the API sends it, with its means of payment when the data set knows it. */
QJsonObject transactionJson(const RouteContext& context, QJsonObject transaction, const QJsonObject& document, const QJsonObject& party)
{
    // The payment is taken by value, so the keys added below go into the answer and not into the
    // stored payment. The means of payment, the document number and the party's name are looked up
    // again for each answer and so follow later changes to those records.
    const qint64 typeId = transaction.value(u"payment_type_id"_s).toInteger();
    const QJsonObject paymentType = context.data.record(u"payment_types"_s, typeId);
    transaction.insert(u"payment_type"_s, paymentType.isEmpty() ? QJsonValue() : QJsonValue(paymentType));
    transaction.insert(u"document_number"_s, document.value(u"document_number"_s));
    transaction.insert(u"customer_name"_s, party.isEmpty() ? QJsonValue() : QJsonValue(party.value(u"name"_s)));
    return transaction;
}

// The row form of a document, used by the list, the trash and the duplicate shown in a review, and
// the base that detailJson extends. A key added here therefore reaches all of those answers.
QJsonObject summaryJson(const RouteContext& context, const QJsonObject& document)
{
    const QJsonObject party = partyOf(context, document);
    const DocumentAmounts amounts = documentAmounts(document);
    const QString status = document.value(u"status"_s).toString();
    const auto [colour, background] = statusColours(status);
    QJsonObject out;
    for (const QString& key :
        { u"id"_s, u"document_number"_s, u"document_type_id"_s, u"type_slug"_s, u"customer_id"_s, u"supplier_id"_s, u"shop_id"_s, u"token"_s, u"date"_s,
            u"due_date"_s, u"status"_s, u"party_kind"_s, u"can_edit"_s, u"can_delete"_s, u"delete_lock_reason"_s, u"peppol_invoice_id"_s, u"payment_provider"_s,
            u"document_nature"_s, u"document_nature_label"_s, u"is_non_invoice"_s, u"submitted_to_fiduciary"_s, u"is_pending_duplicate_review"_s,
            u"potential_duplicate_of"_s, u"peppol"_s, u"files"_s, u"activity"_s, u"tag_ids"_s, u"currency"_s, u"object"_s, u"notes"_s, u"created_at"_s }) {
        // Inserting an undefined value into a QJsonObject removes the key. A field that the record
        // lacks is thus absent from the row, whereas one stored as null is sent as null.
        out.insert(key, document.value(key));
    }
    // An imported document waiting for its review reads "is_check" 0 (checked: 1), as the list's rows carry it.
    out.insert(u"is_check"_s, document.value(u"is_pending_review"_s).toBool() ? 0 : 1);
    out.insert(u"status_color"_s, colour);
    out.insert(u"status_background"_s, background);
    out.insert(u"total"_s, amounts.total);
    // Rows carry their amounts excluding VAT and of VAT, unless a test asks for rows without them (as some backends send):
    // the record "rows_without_totals" true under "stand_in_options".
    if (!context.data.record(u"stand_in_options"_s, 1).value(u"rows_without_totals"_s).toBool()) {
        out.insert(u"total_ht"_s, amounts.totalHt);
        out.insert(u"total_tax"_s, amounts.totalTax);
    }
    out.insert(u"remaining"_s, amounts.remaining);
    // A missing party gives an explicit null, so the client can tell "no contact" from a contact
    // whose name is empty. The full display name is used here, while a payment's "customer_name"
    // takes the plain "name" field.
    out.insert(u"customer_name"_s, party.isEmpty() ? QJsonValue() : QJsonValue(partyDisplayName(party)));
    out.insert(u"company"_s, party.value(u"company"_s));
    out.insert(u"company_identification"_s, party.value(u"company_identification"_s));
    out.insert(u"party_logo"_s, party.value(u"logo_url"_s));
    return out;
}

// Starts from the row form and adds what a single document needs: the party as an object, the
// lines with their subtotals, the payments and the files. The edit, review, lines and transactions
// answers take their parts from this result, so they show the same figures as the detail.
QJsonObject detailJson(const RouteContext& context, const QJsonObject& document)
{
    const QJsonObject party = partyOf(context, document);
    const DocumentAmounts amounts = documentAmounts(document);
    QJsonObject out = summaryJson(context, document);
    out.insert(u"type_id"_s, document.value(u"document_type_id"_s));
    out.insert(u"type_name"_s, document.value(u"type_name"_s));
    out.insert(u"notes"_s, document.value(u"notes"_s));
    // Written again although the row may hold it already: summaryJson leaves out the amounts
    // excluding VAT and of VAT when the "rows_without_totals" option is on, and the detail must
    // carry them in both cases.
    out.insert(u"total_ht"_s, amounts.totalHt);
    out.insert(u"total_tax"_s, amounts.totalTax);
    out.insert(u"total"_s, amounts.total);
    out.insert(u"total_paid"_s, amounts.totalPaid);
    out.insert(u"remaining"_s, amounts.remaining);
    // Exactly one of "customer" and "supplier" can be filled, and the other is null. The choice
    // follows the stored "party_kind" and not the ids, so the two must be kept in step, as
    // applyPayload does when it sets a party.
    const bool supplierSide = document.value(u"party_kind"_s).toString() == "supplier"_L1;
    out.insert(u"customer"_s, supplierSide || party.isEmpty() ? QJsonValue() : QJsonValue(party));
    out.insert(u"supplier"_s, !supplierSide || party.isEmpty() ? QJsonValue() : QJsonValue(party));
    QJsonArray items;
    for (const QJsonValue& value : document.value(u"items"_s).toArray()) {
        QJsonObject line = value.toObject();
        line.insert(u"subtotal"_s, lineSubtotal(line));
        // The stored line knows its price as "sale_price". The same value is repeated as
        // "unit_price", a name that linesFromPayload also accepts, so a client may send back a
        // line it has read under either name.
        line.insert(u"unit_price"_s, line.value(u"sale_price"_s));
        items.append(line);
    }
    out.insert(u"items"_s, items);
    QJsonArray transactions;
    for (const QJsonValue& value : document.value(u"transactions"_s).toArray())
        transactions.append(transactionJson(context, value.toObject(), document, party));
    out.insert(u"transactions"_s, transactions);
    out.insert(u"email_logs"_s, document.value(u"email_logs"_s));
    // The accountant's view of the document, when the record carries one.
    if (document.contains(u"accounting"_s))
        out.insert(u"accounting"_s, document.value(u"accounting"_s));
    // Without a "files" object, value() gives undefined and "preferred_file_url" is left out of
    // the answer.
    const QJsonObject files = document.value(u"files"_s).toObject();
    out.insert(u"preferred_file_url"_s, files.value(u"view_url"_s));
    out.insert(u"is_signed"_s, document.value(u"is_signed"_s));
    out.insert(u"signature_enabled"_s, document.value(u"signature_enabled"_s));
    // A purchase can be linked to a supplier's credit note and the reverse, so the link card is
    // offered for purchases and for documents of a supplier. The stricter test on the exact pair
    // is made in changePurchaseLink.
    const bool linkable = document.value(u"type_slug"_s).toString() == "purchases"_L1 || supplierSide;
    out.insert(
        u"purchase_link"_s, QJsonObject { { u"can_link_purchase"_s, linkable }, { u"linked_count"_s, document.value(u"purchase_links"_s).toArray().size() } });
    return out;
}

/** Keeps a document's status in step with its payments: paid, partly paid, or back to sent. */
QJsonObject withPaymentStatus(QJsonObject document)
{
    // Takes and returns a copy; the caller must store the result. It has to run after the payment
    // was appended to "transactions", since it derives the status from the amounts. On a total of
    // 100, a first payment of 40 leaves 60 and gives "partial_paid"; a second of 60 leaves 0 and
    // gives "paid".
    const QString status = document.value(u"status"_s).toString();
    // A cancelled document keeps its status whatever its payments say; cancellation is a decision
    // and not a result of the amounts.
    if (status == "cancelled"_L1)
        return document;
    const DocumentAmounts amounts = documentAmounts(document);
    // This test must precede the next one, which is also true for a fully paid document.
    if (amounts.totalPaid > 0.0 && amounts.remaining <= 0.0)
        document.insert(u"status"_s, u"paid"_s);
    else if (amounts.totalPaid > 0.0)
        document.insert(u"status"_s, u"partial_paid"_s);
    return document;
}

// ---- the editor's lines ----

qint64 nextLineId(const RouteContext& context)
{
    // Line ids are unique across all shops and both collections, because updateLine finds a line
    // by its id alone. The trash is scanned too: a restored document would otherwise bring back
    // ids that had been given to newer lines. With no line stored the first id is 1.
    qint64 last = 0;
    for (const QString& collection : { kDocuments, kTrash }) {
        for (const QJsonValue& document : context.data.list(collection)) {
            for (const QJsonValue& line : document.toObject().value(u"items"_s).toArray())
                last = std::max(last, line.toObject().value(u"id"_s).toInteger());
        }
    }
    return last + 1;
}

/** The lines of an editor payload ("lines", else "items"), checked; the errors name each faulty line. */
QJsonArray linesFromPayload(const RouteContext& context, qint64 documentId, const QJsonArray& input, FormErrors& errors)
{
    // Goes through all lines even after a fault, so that one answer names every faulty line. The
    // values put in place of unreadable ones are only there to let the loop continue: applyPayload
    // discards the returned lines as soon as `errors` holds anything.
    QJsonArray lines;
    // The scan of the store is done once and the number then grows locally, because the lines of
    // this payload are not stored yet and a second scan would return the same id again.
    qint64 nextId = nextLineId(context);
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QJsonObject source = input.at(i).toObject();
        // The field key counts from 0, like the array of the payload, while the message counts
        // from 1 for the reader: the first line gives "lines.0.quantity" and "La quantité de la
        // ligne 1".
        const QString field = u"lines.%1"_s.arg(i);
        QString name = source.value(u"product_name"_s).toString().trimmed();
        // A line needs a product name or a description. The product name is preferred, then
        // "name", and when both are empty the description itself is stored as the product name
        // further down, so that the line still has a title.
        if (name.isEmpty())
            name = source.value(u"name"_s).toString().trimmed();
        const QString description = source.value(u"description"_s).toString();
        if (name.isEmpty() && description.trimmed().isEmpty())
            errors.add(field + u".product_name"_s, u"La ligne %1 n'a ni produit ni description."_s.arg(i + 1));
        const std::optional<double> quantity = numberOf(source.value(u"quantity"_s));
        // "sale_price" wins as soon as the key is present, even with an unreadable value;
        // "unit_price" is read only when it is absent.
        const QJsonValue priceValue = source.contains(u"sale_price"_s) ? source.value(u"sale_price"_s) : source.value(u"unit_price"_s);
        const std::optional<double> price = numberOf(priceValue);
        // A missing quantity is accepted and becomes 1 below, but one that is present and
        // unreadable is an error. The price is stricter: it must be present and be a number,
        // though 0 is allowed.
        if (source.contains(u"quantity"_s) && !quantity)
            errors.add(field + u".quantity"_s, u"La quantité de la ligne %1 n'est pas un nombre."_s.arg(i + 1));
        if (!price)
            errors.add(field + u".sale_price"_s, u"Le prix de la ligne %1 n'est pas un nombre."_s.arg(i + 1));
        // An absent rate is accepted and stored as 0. The rate is a percentage, so 21 stands for
        // 21 %, and both ends of the range 0 to 100 are valid.
        const std::optional<double> rate = numberOf(source.value(u"tax_rate"_s));
        if (rate && (*rate < 0.0 || *rate > 100.0))
            errors.add(field + u".tax_rate"_s, u"Le taux de TVA de la ligne %1 est invalide."_s.arg(i + 1));
        const qint64 existingId = intOf(source.value(u"id"_s));
        // A line that arrives with an id keeps it, so editing a document does not renumber its
        // lines; one without gets the next free id. Positions are rewritten from the order of the
        // payload, so the client reorders lines by sending them in another order.
        QJsonObject line {
            { u"id"_s, existingId > 0 ? existingId : nextId++ },
            { u"document_id"_s, documentId },
            { u"product_id"_s, source.value(u"product_id"_s).isDouble() ? source.value(u"product_id"_s) : QJsonValue() },
            { u"product_name"_s, name.isEmpty() ? description : name },
            { u"description"_s, description.isEmpty() ? QJsonValue() : QJsonValue(description) },
            { u"quantity"_s, quantity.value_or(1.0) },
            { u"sale_price"_s, price.value_or(0.0) },
            { u"discount"_s, numberOf(source.value(u"discount"_s)).value_or(0.0) },
            { u"tax_rate"_s, rate.value_or(0.0) },
            { u"position"_s, i + 1 },
            { u"page_break"_s, source.value(u"page_break"_s).toBool(false) },
        };
        for (const QString& key :
            { u"attribute_id"_s, u"purchase_category_id"_s, u"vat_reason_id"_s, u"vat_exemption_article_id"_s, u"vat_exemption_mention"_s }) {
            // These optional keys are copied only when the payload has them, so a line that never
            // had one is not given an empty one.
            if (source.contains(key))
                line.insert(key, source.value(key));
        }
        lines.append(line);
    }
    return lines;
}

/** The next number of the type in the shop's numbering of that year ("FAC-2026-011"). */
QString nextNumberFor(const RouteContext& context, const TypeInfo& type, int year)
{
    // Each shop, type and year has its own sequence. The result is the highest number found plus
    // one, so gaps are not filled: with 001, 002 and 010 in use the next is 011. Nothing is
    // reserved: two calls with no creation in between give the same number.
    const qint64 shopId = context.currentShopId();
    const QString stem = type.prefix + u'-' + QString::number(year) + u'-';
    int last = 0;
    // Trashed documents count as well. If they did not, a number could be given out again and then
    // clash when the older document is restored.
    for (const QString& collection : { kDocuments, kTrash }) {
        for (const QJsonValue& value : context.data.list(collection)) {
            const QJsonObject document = value.toObject();
            const QString number = document.value(u"document_number"_s).toString();
            // toInt gives 0 when the rest is not a plain number, so a hand-typed "FAC-2026-12B"
            // has no effect on the sequence.
            if (document.value(u"shop_id"_s).toInteger() == shopId && number.startsWith(stem))
                last = std::max(last, number.mid(stem.size()).toInt());
        }
    }
    // The number is padded to three digits at least; after 999 it simply grows to 1000.
    return stem + u"%1"_s.arg(last + 1, 3, 10, QChar(u'0'));
}

// ---- byte answers ----

/** A small valid one-page PDF whose page shows the title. */
QByteArray pdfBytes(const QString& title)
{
    QByteArray text = title.toLatin1();
    // Parentheses delimit a string in a PDF and the backslash escapes them, so all three need a
    // backslash. The backslash itself must be doubled first, or those added for the parentheses
    // would be doubled too.
    text.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
    const QByteArray stream = "BT /F1 18 Tf 72 760 Td (" + text + ") Tj ET";
    return onePagePdf(stream);
}

// The standard CRC-32 that ZIP requires, computed bit by bit from the lowest bit and without a
// table, which is enough for small files. The text "123456789" gives 0xCBF43926, a handy check
// after any change.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// ZIP stores its integers with the lowest byte first, whatever the machine's own order: 0x0800 on
// 2 bytes is written 00 08. `size` is the number of bytes to write, and higher bytes of the value
// are dropped.
void appendLe(QByteArray& out, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

/** A ZIP archive of stored (uncompressed) entries. */
QByteArray zipBytes(const QList<std::pair<QString, QByteArray>>& entries)
{
    // The archive and its closing directory are built side by side in one pass. Each entry adds
    // its header and content to the first and a matching record to the second; the directory is
    // appended at the end, because a reader starts from there.
    QByteArray archive;
    QByteArray directory;
    for (const auto& [name, content] : entries) {
        const QByteArray fileName = name.toUtf8();
        const quint32 crc = crc32(content);
        // Must be taken before the header is written: the directory record points to the start of
        // this entry's header and not to its content.
        const quint32 offset = quint32(archive.size());
        appendLe(archive, 0x04034b50, 4);
        appendLe(archive, 20, 2); // version needed
        appendLe(archive, 0x0800, 2); // UTF-8 names
        appendLe(archive, 0, 2); // stored
        appendLe(archive, 0, 4); // time and date
        appendLe(archive, crc, 4);
        // The size is written twice, as compressed and uncompressed size; both are the same
        // because the content is stored as it is.
        appendLe(archive, quint32(content.size()), 4);
        appendLe(archive, quint32(content.size()), 4);
        appendLe(archive, quint32(fileName.size()), 2);
        appendLe(archive, 0, 2);
        archive += fileName + content;

        // The record must repeat the flags, checksum, sizes and name length of the header above,
        // since readers compare the two. Field widths and order are fixed by the format, so a
        // change to one block usually needs the same change in the other.
        appendLe(directory, 0x02014b50, 4);
        appendLe(directory, 20, 2);
        appendLe(directory, 20, 2);
        appendLe(directory, 0x0800, 2);
        appendLe(directory, 0, 2);
        appendLe(directory, 0, 4);
        appendLe(directory, crc, 4);
        appendLe(directory, quint32(content.size()), 4);
        appendLe(directory, quint32(content.size()), 4);
        appendLe(directory, quint32(fileName.size()), 2);
        appendLe(directory, 0, 2); // extra
        appendLe(directory, 0, 2); // comment
        appendLe(directory, 0, 2); // disk
        appendLe(directory, 0, 2); // internal attributes
        appendLe(directory, 0, 4); // external attributes
        appendLe(directory, offset, 4);
        directory += fileName;
    }
    // Read before the directory is appended, while the archive's size is still the position at
    // which the directory starts.
    const quint32 directoryOffset = quint32(archive.size());
    archive += directory;
    appendLe(archive, 0x06054b50, 4);
    appendLe(archive, 0, 4);
    // The number of entries is written twice, for this disk and for the whole archive, which are
    // the same in an archive of one part.
    appendLe(archive, quint32(entries.size()), 2);
    appendLe(archive, quint32(entries.size()), 2);
    appendLe(archive, quint32(directory.size()), 4);
    appendLe(archive, directoryOffset, 4);
    appendLe(archive, 0, 2);
    return archive;
}

QString xmlEscaped(const QString& text)
{
    // Qt's HTML escaping turns &, <, > and the double quote into entities that XML also defines,
    // so the result is valid as XML text.
    return text.toHtmlEscaped();
}

QByteArray invoiceXml(const RouteContext& context, const QJsonObject& document)
{
    // Builds a compact UBL-style invoice as text, used for a single export and for the XML entries
    // of the ZIP. Buyer and seller are filled from the party and the shop's record, and the
    // amounts are computed at the time of the export, so a later payment changes the payable
    // amount.
    const QJsonObject party = partyOf(context, document);
    const QJsonObject shop = context.data.record(u"shops"_s, document.value(u"shop_id"_s).toInteger());
    const DocumentAmounts amounts = documentAmounts(document);
    QString xml = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\" "
                  "xmlns:cbc=\"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2\" "
                  "xmlns:cac=\"urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2\">\n"_s;
    xml += u"  <cbc:ID>%1</cbc:ID>\n  <cbc:IssueDate>%2</cbc:IssueDate>\n"_s.arg(
        xmlEscaped(document.value(u"document_number"_s).toString()), document.value(u"date"_s).toString());
    // The due date is optional. A null one is left out as a whole element, where an empty date
    // element would not be a valid date.
    if (document.value(u"due_date"_s).isString())
        xml += u"  <cbc:DueDate>%1</cbc:DueDate>\n"_s.arg(document.value(u"due_date"_s).toString());
    xml += u"  <cbc:DocumentCurrencyCode>EUR</cbc:DocumentCurrencyCode>\n"_s;
    xml += u"  <cac:AccountingSupplierParty><cac:Party><cbc:Name>%1</cbc:Name><cbc:CompanyID>%2</cbc:CompanyID></cac:Party></cac:AccountingSupplierParty>\n"_s
               .arg(xmlEscaped(shop.value(u"company"_s).toString()), shop.value(u"company_identification"_s).toString());
    xml += u"  <cac:AccountingCustomerParty><cac:Party><cbc:Name>%1</cbc:Name><cbc:CompanyID>%2</cbc:CompanyID></cac:Party></cac:AccountingCustomerParty>\n"_s
               .arg(xmlEscaped(party.value(u"name"_s).toString()), party.value(u"company_identification"_s).toString());
    // Amounts are written with format 'f' and two decimals, giving a point as separator whatever
    // the locale: 21 becomes "21.00".
    xml += u"  <cac:TaxTotal><cbc:TaxAmount currencyID=\"EUR\">%1</cbc:TaxAmount></cac:TaxTotal>\n"_s.arg(amounts.totalTax, 0, 'f', 2);
    xml += u"  <cac:LegalMonetaryTotal><cbc:TaxExclusiveAmount currencyID=\"EUR\">%1</cbc:TaxExclusiveAmount>"
           "<cbc:TaxInclusiveAmount currencyID=\"EUR\">%2</cbc:TaxInclusiveAmount>"
           "<cbc:PayableAmount currencyID=\"EUR\">%3</cbc:PayableAmount></cac:LegalMonetaryTotal>\n"_s.arg(amounts.totalHt, 0, 'f', 2)
               .arg(amounts.total, 0, 'f', 2)
               .arg(amounts.remaining, 0, 'f', 2);
    int index = 0;
    for (const QJsonValue& value : document.value(u"items"_s).toArray()) {
        const QJsonObject line = value.toObject();
        // Chained arg() calls fill the lowest marker that is left, so their order must follow %1
        // to %5: line number, quantity, amount, name and VAT rate. The line number is its rank in
        // the document and not its stored id.
        xml += u"  <cac:InvoiceLine><cbc:ID>%1</cbc:ID><cbc:InvoicedQuantity>%2</cbc:InvoicedQuantity>"
               "<cbc:LineExtensionAmount currencyID=\"EUR\">%3</cbc:LineExtensionAmount><cac:Item><cbc:Name>%4</cbc:Name>"
               "<cac:ClassifiedTaxCategory><cbc:Percent>%5</cbc:Percent></cac:ClassifiedTaxCategory></cac:Item></cac:InvoiceLine>\n"_s.arg(++index)
                   .arg(line.value(u"quantity"_s).toDouble())
                   .arg(lineSubtotal(line), 0, 'f', 2)
                   .arg(xmlEscaped(line.value(u"product_name"_s).toString()))
                   .arg(line.value(u"tax_rate"_s).toDouble());
    }
    xml += u"</Invoice>\n"_s;
    return xml.toUtf8();
}

// ---- list and detail ----

bool matchesSearch(const RouteContext& context, const QJsonObject& document, const QString& search)
{
    // An empty search, or one of spaces only, matches everything, so callers need no special case.
    // Otherwise the text must appear, in any letter case, inside a single one of the fields below;
    // words are not looked up separately.
    if (search.trimmed().isEmpty())
        return true;
    const QJsonObject party = partyOf(context, document);
    // Both the plain name and the built display name are searched, since a contact may be known by
    // a company name in one and by a first and last name in the other.
    const QStringList haystack { document.value(u"document_number"_s).toString(), party.value(u"name"_s).toString(), party.value(u"company"_s).toString(),
        partyDisplayName(party), document.value(u"notes"_s).toString() };
    for (const QString& text : haystack) {
        if (text.contains(search.trimmed(), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Works in four steps: read the filters, keep the documents that pass them all, sort, then cut out
// the page. The counts are taken between the last two steps and so cover the whole result and not
// only the rows sent.
Reply listDocuments(RouteContext& context)
{
    const RecordedRequest& request = context.request;
    const qint64 shopId = context.currentShopId();
    // An id given as "document_type_id" takes precedence; the slug in "type" is used only when
    // that id is missing or reads as 0.
    qint64 typeId = request.queryValue(u"document_type_id").toLongLong();
    if (const TypeInfo* type = typeBySlug(request.queryValue(u"type")); typeId == 0 && type)
        typeId = type->id;
    const bool inTrash = request.queryValue(u"trash") == "1"_L1 || request.queryValue(u"trash") == "true"_L1;
    const bool unsubmittedOnly = request.queryValue(u"unsubmitted") == "1"_L1 || request.queryValue(u"unsubmitted") == "true"_L1;
    const QString status = request.queryValue(u"status");
    const QString search = request.queryValue(u"search");
    // Two pairs of names are accepted for the period. A valid "start_date" or "end_date" replaces
    // "from" or "to"; an invalid one is ignored, so the other name still counts.
    QDate from = QDate::fromString(request.queryValue(u"from"), Qt::ISODate);
    QDate to = QDate::fromString(request.queryValue(u"to"), Qt::ISODate);
    if (const QDate start = QDate::fromString(request.queryValue(u"start_date"), Qt::ISODate); start.isValid())
        from = start;
    if (const QDate end = QDate::fromString(request.queryValue(u"end_date"), Qt::ISODate); end.isValid())
        to = end;
    const std::optional<double> amountMin = numberOf(QJsonValue(request.queryValue(u"amount_min")));
    const std::optional<double> amountMax = numberOf(QJsonValue(request.queryValue(u"amount_max")));
    const bool validatedOnly = request.queryValue(u"validated") == "1"_L1;
    const qint64 customerId = request.queryValue(u"customer_id").toLongLong();
    const qint64 supplierId = request.queryValue(u"supplier_id").toLongLong();
    const QString provider = request.queryValue(u"payment_provider");
    const QList<qint64> tagIds = idList(QJsonValue(request.queryValue(u"tag_ids")));

    QList<QJsonObject> matches;
    for (const QJsonValue& value : context.data.list(inTrash ? kTrash : kDocuments)) {
        const QJsonObject document = value.toObject();
        if (document.value(u"shop_id"_s).toInteger() != shopId)
            continue;
        if (unsubmittedOnly && document.value(u"submitted_to_fiduciary"_s).toBool())
            continue;
        if (typeId != 0 && document.value(u"document_type_id"_s).toInteger() != typeId)
            continue;
        if (!status.isEmpty() && document.value(u"status"_s).toString() != status)
            continue;
        const QDate date = dayOf(document.value(u"date"_s));
        // Both ends of the period are included, and each end applies only when it was given: a
        // lone "from" leaves the period open towards the future.
        if ((from.isValid() && date < from) || (to.isValid() && date > to))
            continue;
        // The total is computed from the lines for each document examined, including VAT as the
        // rows show it. Both limits are included.
        const double total = documentAmounts(document).total;
        if ((amountMin && total < *amountMin) || (amountMax && total > *amountMax))
            continue;
        // A document still in its first status, "created", is a draft and is left out when only
        // validated ones are asked for.
        if (validatedOnly && document.value(u"status"_s).toString() == "created"_L1)
            continue;
        if (customerId != 0 && document.value(u"customer_id"_s).toInteger() != customerId)
            continue;
        if (supplierId != 0 && document.value(u"supplier_id"_s).toInteger() != supplierId)
            continue;
        // "normal" means anything that did not come through Stripe, documents without a provider
        // included. Another value of the filter, or none, keeps both groups.
        const bool viaStripe = document.value(u"payment_provider"_s).toString() == "stripe"_L1;
        if ((provider == "stripe"_L1 && !viaStripe) || (provider == "normal"_L1 && viaStripe))
            continue;
        // One shared tag is enough: asking for tags 2 and 5 also keeps a document that has only
        // tag 5.
        if (!tagIds.isEmpty()) {
            const QList<qint64> own = idList(document.value(u"tag_ids"_s));
            if (std::none_of(tagIds.begin(), tagIds.end(), [&own](qint64 id) { return own.contains(id); }))
                continue;
        }
        if (!matchesSearch(context, document, search))
            continue;
        matches.append(document);
    }
    // Newest first, unless "sort" names another key ("date", "due_date", "document_number", "total"; a leading "-" or
    // "direction"/"order" = "desc" sorts it descending, else ascending); ties by id in the same direction.
    QString sortKey = request.queryValue(u"sort");
    bool descending = true;
    if (!sortKey.isEmpty()) {
        // The leading "-" is removed from the key before the key is compared, and an explicit
        // direction then has the last word: "sort=-total&direction=asc" sorts by total ascending.
        // "direction" is read before "order".
        descending = sortKey.startsWith(u'-');
        if (descending)
            sortKey.remove(0, 1);
        const QString direction = request.queryValue(u"direction").isEmpty() ? request.queryValue(u"order") : request.queryValue(u"direction");
        if (!direction.isEmpty())
            descending = direction.compare("desc"_L1, Qt::CaseInsensitive) == 0;
    }
    // A key that is empty after the "-" was removed, or the alias "issue_date", means the
    // document's date. An unknown key also ends at the date, through the last return of sortValue.
    if (sortKey.isEmpty() || sortKey == "issue_date"_L1)
        sortKey = u"date"_s;
    // Dates are compared as text, which gives the right order because they are stored as
    // year-month-day. Document numbers are text too, and their padding to three digits keeps them
    // in sequence up to 999.
    const auto sortValue = [&sortKey](const QJsonObject& document) -> QVariant {
        if (sortKey == "total"_L1 || sortKey == "amount"_L1)
            return documentAmounts(document).total;
        if (sortKey == "due_date"_L1 || sortKey == "document_number"_L1)
            return document.value(sortKey).toString();
        return document.value(u"date"_s).toString();
    };
    // Equal keys are settled by id in the same direction, so the order is complete and paging
    // neither repeats nor skips a row between two requests on unchanged data.
    std::stable_sort(matches.begin(), matches.end(), [&](const QJsonObject& a, const QJsonObject& b) {
        const QVariant va = sortValue(a);
        const QVariant vb = sortValue(b);
        const auto order = QVariant::compare(va, vb);
        if (order != QPartialOrdering::Equivalent)
            return descending ? order == QPartialOrdering::Greater : order == QPartialOrdering::Less;
        const qint64 ida = a.value(u"id"_s).toInteger();
        const qint64 idb = b.value(u"id"_s).toInteger();
        return descending ? ida > idb : ida < idb;
    });

    // Counted over all matches, after the filters. With the "stripe" filter on, "all" and "stripe"
    // are therefore equal and "normal" is 0.
    qint64 stripe = 0;
    qint64 duplicates = 0;
    for (const QJsonObject& document : matches) {
        stripe += document.value(u"payment_provider"_s).toString() == "stripe"_L1 ? 1 : 0;
        duplicates += document.value(u"is_pending_duplicate_review"_s).toBool() ? 1 : 0;
    }
    const qint64 total = matches.size();
    // "limit" and "per_page" mean the same, and the larger one wins. Missing, zero or negative
    // values give 50 rows, and no request gets more than 1000.
    const qint64 requestedLimit = std::max(request.queryValue(u"limit").toLongLong(), request.queryValue(u"per_page").toLongLong());
    const qint64 limit = requestedLimit > 0 ? std::min<qint64>(requestedLimit, 1000) : 50;
    // "offset" counts rows; without it a 1-based "page" gives the offset.
    qint64 requestedOffset = request.queryValue(u"offset").toLongLong();
    // An "offset" that is present takes precedence over "page". With a limit of 50, page 3 starts
    // at row 100.
    if (request.queryValue(u"offset").isEmpty() && request.queryValue(u"page").toLongLong() > 1)
        requestedOffset = (request.queryValue(u"page").toLongLong() - 1) * limit;
    // An offset past the end is brought back to the total, which gives an empty page and not an
    // error; a negative one becomes 0.
    const qint64 offset = std::clamp<qint64>(requestedOffset, 0, total);
    QJsonArray rows;
    for (qint64 i = offset; i < std::min(total, offset + limit); ++i)
        rows.append(summaryJson(context, matches.at(i)));
    // With 120 matches, a limit of 50 and an offset of 100, 20 rows are sent: "has_more" is false
    // because 100 + 20 reaches the total, "page" is 100 / 50 + 1 = 3 and "last_page" is (120 + 49)
    // / 50 = 3. An empty result still has one page.
    return Reply::json(QJsonObject {
        { u"data"_s, rows },
        { u"pagination"_s,
            QJsonObject { { u"total"_s, total }, { u"limit"_s, limit }, { u"offset"_s, offset }, { u"has_more"_s, offset + rows.size() < total },
                { u"page"_s, offset / limit + 1 }, { u"per_page"_s, limit }, { u"last_page"_s, std::max<qint64>(1, (total + limit - 1) / limit) } } },
        { u"source_counts"_s, QJsonObject { { u"all"_s, total }, { u"stripe"_s, stripe }, { u"normal"_s, total - stripe } } },
        { u"duplicate_count"_s, duplicates },
    });
}

Reply showDocument(RouteContext& context)
{
    const QJsonObject document = findDocument(context, context.argId(0));
    if (document.isEmpty())
        return documentNotFound();
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"document"_s, detailJson(context, document) } });
}

/** The saved document as a create or update answers it: the detail, its lines also under "document_lines". */
QJsonObject savedJson(const RouteContext& context, const QJsonObject& document)
{
    QJsonObject saved = detailJson(context, document);
    saved.insert(u"document_lines"_s, saved.value(u"items"_s));
    return saved;
}

/** Checks and applies an editor payload onto a document (a new one when `document` holds only its id and shop). */
Reply applyPayload(RouteContext& context, QJsonObject document, bool creating)
{
    // Runs in two halves: the first only checks and collects errors, the second changes the
    // document and stores it. Nothing is written before all checks have passed, so a refused
    // request leaves the store as it was. On an update, a key missing from the body keeps its
    // stored value.
    const QJsonObject body = context.body();
    FormErrors errors;
    const TypeInfo* type = nullptr;
    // The type is compulsory for a new document. An update that does not name one falls back on
    // the stored type, which the party rules below still need; there `type` can be null without
    // being an error, and the type fields are then left alone.
    if (creating || body.contains(u"document_type_id"_s)) {
        type = typeById(intOf(body.value(u"document_type_id"_s)));
        if (!type)
            errors.add(u"document_type_id"_s, u"Le type de document est obligatoire."_s);
    } else {
        type = typeById(document.value(u"document_type_id"_s).toInteger());
    }
    const qint64 shopId = context.currentShopId();
    // A purchase belongs to a supplier by nature. Another type turns to the supplier's side when
    // the payload names a supplier, which is how a supplier's credit note is made.
    const bool supplierSide = type && (type->slug == "purchases"_L1 || intOf(body.value(u"supplier_id"_s)) != 0);
    const QString partyKey = supplierSide ? u"supplier_id"_s : u"customer_id"_s;
    const QString partyCollection = supplierSide ? kSuppliers : kCustomers;
    if (creating || body.contains(partyKey)) {
        const qint64 partyId = intOf(body.value(partyKey));
        // The party must belong to the current shop too. A contact of another shop gets the same
        // message as one that does not exist.
        const QJsonObject party = context.data.record(partyCollection, partyId);
        if (partyId == 0)
            errors.add(partyKey, supplierSide ? u"Le fournisseur est obligatoire."_s : u"Le client est obligatoire."_s);
        else if (party.isEmpty() || party.value(u"shop_id"_s).toInteger() != shopId)
            errors.add(partyKey, supplierSide ? u"Ce fournisseur n'existe pas."_s : u"Ce client n'existe pas."_s);
    }
    QDate date = dayOf(document.value(u"date"_s));
    if (creating || body.contains(u"date"_s)) {
        date = dayOf(body.value(u"date"_s));
        // Only a new document without any "date" key gets today's date. A key that is present but
        // null or unreadable is an error, on creation as well as on an update.
        if (creating && body.value(u"date"_s).isUndefined())
            date = QDate::currentDate();
        else if (!date.isValid())
            errors.add(u"date"_s, u"La date n'est pas une date valide."_s);
    }
    // Null or empty text is a valid way to clear the due date and is not checked here. Otherwise
    // the date may equal the document's date but not precede it, and `date` already holds the new
    // date when the payload changes both.
    if (body.contains(u"due_date"_s) && !body.value(u"due_date"_s).isNull() && !body.value(u"due_date"_s).toString().isEmpty()) {
        const QDate due = dayOf(body.value(u"due_date"_s));
        if (!due.isValid())
            errors.add(u"due_date"_s, u"L'échéance n'est pas une date valide."_s);
        else if (date.isValid() && due < date)
            errors.add(u"due_date"_s, u"L'échéance ne peut pas précéder la date du document."_s);
    }
    // "lines" wins over "items" when both are sent. An update with neither leaves the stored lines
    // untouched; one with an empty array is refused, so a document cannot lose its last line.
    const QJsonValue linesValue = body.contains(u"lines"_s) ? body.value(u"lines"_s) : body.value(u"items"_s);
    QJsonArray lines;
    if (creating || !linesValue.isUndefined()) {
        if (!linesValue.isArray() || linesValue.toArray().isEmpty())
            errors.add(u"lines"_s, u"Le document doit contenir au moins une ligne."_s);
        else
            lines = linesFromPayload(context, document.value(u"id"_s).toInteger(), linesValue.toArray(), errors);
    }
    // From here on a new document is known to have a type, a party, a valid date and at least one
    // line; the code below relies on that without testing again.
    if (!errors.isEmpty())
        return errors.reply();

    if (type) {
        document.insert(u"document_type_id"_s, type->id);
        document.insert(u"type_slug"_s, type->slug);
        document.insert(u"type_name"_s, type->name);
    }
    // The kind of party and both ids are written together, and the id of the other side becomes
    // null. Setting only one would leave a document that partyOf and detailJson attribute to
    // different sides.
    if (creating || body.contains(partyKey)) {
        document.insert(u"party_kind"_s, supplierSide ? u"supplier"_s : u"customer"_s);
        document.insert(u"customer_id"_s, supplierSide ? QJsonValue() : QJsonValue(intOf(body.value(partyKey))));
        document.insert(u"supplier_id"_s, supplierSide ? QJsonValue(intOf(body.value(partyKey))) : QJsonValue());
    }
    if (date.isValid())
        document.insert(u"date"_s, date.toString(Qt::ISODate));
    // An empty or null due date reaches this point and is stored as null. A new invoice without
    // the key gets 30 days: dated 2026-01-15, it falls due on 2026-02-14. The other types get
    // none.
    if (body.contains(u"due_date"_s)) {
        const QDate due = dayOf(body.value(u"due_date"_s));
        document.insert(u"due_date"_s, due.isValid() ? QJsonValue(due.toString(Qt::ISODate)) : QJsonValue());
    } else if (creating) {
        document.insert(u"due_date"_s, type && type->slug == "invoices"_L1 ? QJsonValue(date.addDays(30).toString(Qt::ISODate)) : QJsonValue());
    }
    for (const QString& key : { u"notes"_s, u"currency"_s }) {
        if (body.contains(key))
            document.insert(key, body.value(key));
    }
    // A number in the payload is kept as typed, apart from outer spaces. Otherwise a new document
    // takes the next number of the year of its own date, not of the current year, and an update
    // keeps the number it has.
    const QString number = body.value(u"document_number"_s).toString().trimmed();
    if (!number.isEmpty())
        document.insert(u"document_number"_s, number);
    else if (creating)
        document.insert(u"document_number"_s, type ? nextNumberFor(context, *type, date.year()) : QString());
    if (!lines.isEmpty())
        document.insert(u"items"_s, lines);

    if (creating) {
        // The defaults below give a new record the fields that other handlers read later, such as
        // "can_edit", "can_delete", "activity" and "purchase_links". A field added to the stored
        // document should get its first value here.
        const QString slug = type->slug;
        const bool invoiceLike = slug == "invoices"_L1 || slug == "purchases"_L1 || slug == "credit-notes"_L1 || slug == "receipts"_L1;
        document.insert(u"shop_id"_s, shopId);
        document.insert(u"token"_s, QUuid::createUuid().toString(QUuid::Id128).left(24));
        document.insert(u"status"_s, u"created"_s);
        document.insert(u"transactions"_s, QJsonArray());
        document.insert(u"can_edit"_s, true);
        document.insert(u"can_delete"_s, true);
        document.insert(u"delete_lock_reason"_s, QJsonValue());
        document.insert(u"peppol_invoice_id"_s, QJsonValue());
        document.insert(u"payment_provider"_s, QJsonValue());
        // Dropping the last letter turns the plural slug into the singular nature: "orders"
        // becomes "order" and "estimates" becomes "estimate".
        document.insert(u"document_nature"_s, invoiceLike ? u"invoice"_s : slug.chopped(1));
        document.insert(u"document_nature_label"_s, QJsonValue());
        document.insert(u"is_non_invoice"_s, !invoiceLike);
        document.insert(u"submitted_to_fiduciary"_s, false);
        document.insert(u"is_pending_duplicate_review"_s, false);
        document.insert(u"potential_duplicate_of"_s, QJsonValue());
        document.insert(u"is_pending_review"_s, false);
        document.insert(u"is_signed"_s, false);
        // Only an estimate can be signed; requestSignature refuses the documents for which this is
        // false.
        document.insert(u"signature_enabled"_s, slug == "estimates"_L1);
        document.insert(u"tag_ids"_s, QJsonArray());
        document.insert(u"purchase_links"_s, QJsonArray());
        document.insert(u"credited_document_id"_s, QJsonValue());
        // Peppol is enabled for invoices and credit notes of shop 1 alone, so the refusal for a
        // shop or a type without it can be exercised too. sendPeppol fills in the null fields.
        document.insert(u"peppol"_s,
            QJsonObject { { u"enabled"_s, shopId == 1 && (slug == "invoices"_L1 || slug == "credit-notes"_L1) }, { u"state"_s, QJsonValue() },
                { u"network_status"_s, QJsonValue() }, { u"certified_company"_s, QJsonValue() }, { u"peppol_document_id"_s, QJsonValue() },
                { u"available_states"_s, QJsonArray() }, { u"can_change_state"_s, false } });
        document.insert(u"activity"_s,
            QJsonObject {
                { u"email_sent"_s, false }, { u"email_opened"_s, false }, { u"email_count"_s, 0 }, { u"peppol_sent"_s, false }, { u"reminder_count"_s, 0 } });
        document.insert(u"email_logs"_s, QJsonArray());
        document.insert(u"reminder_count"_s, 0);
        document.insert(u"created_at"_s, nowUtc());
        // The id comes from the store, so the document is written in two steps: this insert
        // obtains the id, and the update below saves the lines and the file address that contain
        // it.
        const qint64 id = context.data.insert(kDocuments, document);
        // The lines were numbered before the document had its id.
        QJsonArray owned;
        for (const QJsonValue& line : document.value(u"items"_s).toArray()) {
            QJsonObject object = line.toObject();
            object.insert(u"document_id"_s, id);
            owned.append(object);
        }
        document.insert(u"id"_s, id);
        document.insert(u"items"_s, owned);
        document.insert(u"files"_s,
            QJsonObject { { u"has_original"_s, false }, { u"original_url"_s, QJsonValue() }, { u"view_url"_s, u"/storage/documents/%1/view.pdf"_s.arg(id) } });
        context.data.update(kDocuments, id, document);
        return Reply::json(201, QJsonObject { { u"success"_s, true }, { u"message"_s, u"Document créé."_s }, { u"data"_s, savedJson(context, document) } });
    }
    document.insert(u"updated_at"_s, nowUtc());
    // The answer is built from the same copy that was just stored, so it shows the document after
    // the change, with its amounts computed from the new lines.
    context.data.update(kDocuments, document.value(u"id"_s).toInteger(), document);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Document mis à jour."_s }, { u"data"_s, savedJson(context, document) } });
}

Reply createDocument(RouteContext& context)
{
    // The empty object is the starting record: it has no id, which is what makes applyPayload give
    // the lines a provisional owner.
    return applyPayload(context, QJsonObject {}, true);
}

Reply updateDocument(RouteContext& context)
{
    const QJsonObject document = findDocument(context, context.argId(0));
    if (document.isEmpty())
        return documentNotFound();
    // A record without the key counts as editable. Cancelling a document sets it to false, and
    // from then on this route answers 403.
    if (!document.value(u"can_edit"_s).toBool(true))
        return Reply::error(403, u"Ce document ne peut plus être modifié."_s, u"document_locked"_s);
    return applyPayload(context, document, false);
}

Reply updateLine(RouteContext& context)
{
    const qint64 lineId = context.argId(0);
    const qint64 shopId = context.currentShopId();
    // The address holds only the line's id, so the documents of the current shop are searched
    // until one contains it. The search stops at the first match, which is sufficient because line
    // ids are unique.
    for (const QJsonValue& value : context.data.list(kDocuments)) {
        QJsonObject document = value.toObject();
        if (document.value(u"shop_id"_s).toInteger() != shopId)
            continue;
        QJsonArray lines = document.value(u"items"_s).toArray();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QJsonObject line = lines.at(i).toObject();
            if (line.value(u"id"_s).toInteger() != lineId)
                continue;
            const QJsonObject body = context.body();
            if (body.contains(u"description"_s) && !body.value(u"description"_s).isString() && !body.value(u"description"_s).isNull())
                return refused(u"La description doit être un texte."_s);
            // Only the keys sent are changed. The line's id and its owner are protected:
            // overwriting them would detach the line from its document or make it impossible to
            // find again.
            for (auto it = body.begin(); it != body.end(); ++it) {
                if (it.key() != "id"_L1 && it.key() != "document_id"_L1)
                    line.insert(it.key(), it.value());
            }
            lines.replace(i, line);
            document.insert(u"items"_s, lines);
            context.data.update(kDocuments, document.value(u"id"_s).toInteger(), document);
            return Reply::json(ack(u"Ligne mise à jour."_s, QJsonObject { { u"data"_s, line } }));
        }
    }
    return Reply::error(404, u"Ligne introuvable."_s);
}

Reply deleteDocument(RouteContext& context)
{
    QJsonObject document = findDocument(context, context.argId(0));
    if (document.isEmpty())
        return documentNotFound();
    // A missing key means that deletion is allowed. The stored reason, set for instance by
    // sendPeppol, is shown to the user when there is one, and a general sentence otherwise.
    if (!document.value(u"can_delete"_s).toBool(true)) {
        const QString reason = document.value(u"delete_lock_reason"_s).toString();
        return Reply::error(403, reason.isEmpty() ? u"Ce document ne peut pas être supprimé."_s : reason, u"delete_locked"_s);
    }
    const qint64 id = document.value(u"id"_s).toInteger();
    // The removed record is still held in the local copy, which gets its deletion time and goes to
    // the trash. The id travels inside it, so restore can find the document under the id the
    // client already knows.
    context.data.remove(kDocuments, id);
    document.insert(u"deleted_at"_s, nowUtc());
    context.data.insert(kTrash, document);
    return Reply::json(ack(u"Document déplacé dans la corbeille."_s, QJsonObject { { u"id"_s, id } }));
}

// ---- reading ----

Reply documentLines(RouteContext& context)
{
    const QJsonObject document = findDocument(context, context.argId(0));
    if (document.isEmpty())
        return documentNotFound();
    // Takes the lines from the detail and not from the record, so they come with their subtotal
    // and "unit_price".
    return Reply::json(QJsonObject { { u"data"_s, detailJson(context, document).value(u"items"_s) } });
}

Reply documentTransactions(RouteContext& context)
{
    const QJsonObject document = findDocument(context, context.argId(0));
    if (document.isEmpty())
        return documentNotFound();
    return Reply::json(QJsonObject { { u"data"_s, detailJson(context, document).value(u"transactions"_s) } });
}

Reply trash(RouteContext& context)
{
    // Trashed documents keep their "shop_id", so the current shop sees only its own. The rows have
    // the form of the ordinary list plus the time of deletion.
    const qint64 shopId = context.currentShopId();
    QJsonArray rows;
    for (const QJsonValue& value : context.data.list(kTrash)) {
        const QJsonObject document = value.toObject();
        if (document.value(u"shop_id"_s).toInteger() != shopId)
            continue;
        QJsonObject row = summaryJson(context, document);
        row.insert(u"deleted_at"_s, document.value(u"deleted_at"_s));
        rows.append(row);
    }
    return Reply::json(QJsonObject { { u"data"_s, rows } });
}

Reply editData(RouteContext& context)
{
    const QJsonObject document = findDocument(context, context.argId(0));
    if (document.isEmpty()) {
        // A cash receipt's document: its own keys and its line, nothing of the editor's lists.
        for (const QJsonObject& receipt : context.shopRecords(u"cash_receipts"_s)) {
            if (receipt.value(u"document_id"_s).toInteger() == context.argId(0) && context.argId(0) != 0) {
                return Reply::json(QJsonObject { { u"success"_s, true },
                    { u"data"_s,
                        QJsonObject { { u"document"_s, receipt.value(u"receipt_document"_s) }, { u"lines"_s, receipt.value(u"receipt_lines"_s) } } } });
            }
        }
        return documentNotFound();
    }
    const qint64 shopId = context.currentShopId();
    // A record without a shop, or with a null one, is shared and offered to all shops; one with a
    // shop is offered to that shop only.
    const auto ofShop = [&context, shopId](const QString& collection) {
        QJsonArray out;
        for (const QJsonValue& value : context.data.list(collection)) {
            const QJsonValue shop = value.toObject().value(u"shop_id"_s);
            if (shop.isUndefined() || shop.isNull() || shop.toInteger() == shopId)
                out.append(value);
        }
        return out;
    };
    QJsonObject own = detailJson(context, document);
    // take() moves the lines out of the document, so they appear once, beside it and not inside
    // it. The payments are removed because the editor does not change them.
    const QJsonValue lines = own.take(u"items"_s);
    own.remove(u"transactions"_s);
    return Reply::json(QJsonObject { { u"success"_s, true },
        { u"data"_s,
            QJsonObject {
                { u"document"_s, own },
                { u"lines"_s, lines },
                { u"products"_s, ofShop(u"products"_s) },
                { u"clients"_s, ofShop(kCustomers) },
                { u"suppliers"_s, ofShop(kSuppliers) },
                { u"attributes"_s, context.data.list(u"document_line_attributes"_s) },
                { u"document_types"_s, context.data.list(u"document_types"_s) },
                { u"taxes"_s, ofShop(u"taxes"_s) },
                { u"notes"_s, document.value(u"notes"_s) },
            } } });
}

// Declared ahead because reviewData needs the rate, while the definition stands further down with
// the other currency code.
double euroRate(const QString& currency);

Reply reviewData(RouteContext& context)
{
    const QJsonObject document = findDocument(context, context.argId(0));
    if (document.isEmpty())
        return documentNotFound();
    QJsonArray checks;
    const DocumentAmounts amounts = documentAmounts(document);
    checks.append(QJsonObject { { u"key"_s, u"totals"_s }, { u"ok"_s, true }, { u"label"_s, u"Les totaux correspondent aux lignes."_s } });
    const bool hasParty = !partyOf(context, document).isEmpty();
    // The label speaks of a supplier in both cases, as the review is meant for imported purchases.
    // The check itself accepts any party found.
    checks.append(QJsonObject { { u"key"_s, u"party"_s }, { u"ok"_s, hasParty },
        { u"label"_s, hasParty ? u"Le fournisseur est identifié."_s : u"Aucun fournisseur n'est associé."_s } });
    const qint64 duplicateOf = document.value(u"potential_duplicate_of"_s).toInteger();
    QJsonValue duplicate;
    // An original that is in the trash or belongs to another shop is not found, and the duplicate
    // is then answered as null.
    if (duplicateOf != 0) {
        const QJsonObject original = findDocument(context, duplicateOf);
        if (!original.isEmpty())
            duplicate = summaryJson(context, original);
    }
    // The currency data of the review's foreign-currency card: the document's currency, the rate of its date (units for one
    // euro), the currencies offered and the total in the document's currency.
    const QString currency = document.value(u"currency"_s).toString().isEmpty() ? u"EUR"_s : document.value(u"currency"_s).toString().toUpper();
    // The currencies go in the backend's order, which a JSON object of ours would sort: written by hand into the answer.
    const QList<std::pair<QString, QString>> offered { { u"EUR"_s, u"€"_s }, { u"USD"_s, u"$"_s }, { u"GBP"_s, u"£"_s }, { u"CHF"_s, u"CHF"_s } };
    QJsonObject sorted;
    QByteArrayList members;
    for (const auto& [code, symbol] : offered) {
        sorted.insert(code, symbol);
        members.append(jsonBytes(code) + ':' + jsonBytes(symbol));
    }
    QJsonObject fx { { u"currency"_s, currency }, { u"rate_date"_s, document.value(u"date"_s) }, { u"currencies"_s, sorted },
        { u"original_total"_s, amounts.total } };
    // The table gives euros for one unit and the card shows units for one euro, hence the inverse,
    // rounded to four decimals: 0.92 for USD gives 1.087. An unknown currency has the rate 0 and
    // gets no "rate", which also avoids dividing by zero.
    if (currency != "EUR"_L1 && euroRate(currency) > 0.0)
        fx.insert(u"rate"_s, std::round(10000.0 / euroRate(currency)) / 10000.0);
    QByteArray body = jsonBytes(QJsonObject { { u"success"_s, true }, { u"fx"_s, fx },
        { u"data"_s,
            QJsonObject { { u"document"_s, detailJson(context, document) }, { u"is_pending_review"_s, document.value(u"is_pending_review"_s) },
                { u"checks"_s, checks }, { u"duplicate_of"_s, duplicate }, { u"currency"_s, document.value(u"currency"_s) },
                { u"total"_s, amounts.total } } } });
    // QJsonObject sorts its keys, so the currencies come out as CHF, EUR, GBP, USD. The exact text
    // of that object is replaced with one in the order of `offered`, which starts with EUR. This
    // works only while jsonBytes writes the nested object as it writes it alone; otherwise nothing
    // is found and the sorted order stays.
    const QByteArray written = QByteArray("\"currencies\":") + jsonBytes(sorted);
    const QByteArray ordered = QByteArray("\"currencies\":{") + members.join(',') + '}';
    body.replace(written, ordered);
    return Reply::bytes(200, body, "application/json");
}

Reply reminderData(RouteContext& context)
{
    const QJsonObject document = findDocument(context, context.argId(0));
    if (document.isEmpty())
        return documentNotFound();
    const QJsonObject party = partyOf(context, document);
    const DocumentAmounts amounts = documentAmounts(document);
    const QDate due = dayOf(document.value(u"due_date"_s));
    // A due date in the future gives a negative number of days late, which is raised to 0; a
    // document without a due date also has 0.
    const qint64 daysOverdue = due.isValid() ? std::max<qint64>(0, due.daysTo(QDate::currentDate())) : 0;
    const QString number = document.value(u"document_number"_s).toString();
    // The French form of the amount, with a comma: 1234.5 becomes "1234,50 €". It is meant for the
    // texts only; the numeric fields of the answer stay numbers.
    const QString amount = QString::number(amounts.remaining, 'f', 2).replace(u'.', u',') + u" €"_s;
    const QString name = partyDisplayName(party);
    // The texts are filled in here so that the client can show and edit them before sending.
    // Giving all values to a single arg() call replaces the markers in one pass, so a "%2" inside
    // a customer's name would not be taken for a marker.
    const QJsonArray templates {
        QJsonObject { { u"type"_s, u"polite"_s }, { u"subject"_s, u"Rappel : facture %1"_s.arg(number) },
            { u"body"_s,
                u"<p>Bonjour %1,</p><p>Sauf erreur de notre part, la facture %2 reste impayée à ce jour (solde : %3). "
                "Nous vous remercions d'en effectuer le règlement dès que possible.</p><p>Bien cordialement,</p>"_s.arg(name, number, amount) } },
        QJsonObject { { u"type"_s, u"firm"_s }, { u"subject"_s, u"Deuxième rappel : facture %1"_s.arg(number) },
            { u"body"_s,
                u"<p>Bonjour %1,</p><p>Malgré notre précédent rappel, la facture %2 (solde : %3) n'est toujours pas réglée. "
                "Merci de procéder au paiement sous huit jours.</p>"_s.arg(name, number, amount) } },
        QJsonObject { { u"type"_s, u"legal"_s }, { u"subject"_s, u"Mise en demeure : facture %1"_s.arg(number) },
            { u"body"_s,
                u"<p>Madame, Monsieur,</p><p>Par la présente, nous vous mettons en demeure de régler la facture %1 (solde : %2) "
                "dans un délai de quinze jours, faute de quoi nous nous verrons contraints d'entamer une procédure de recouvrement.</p>"_s.arg(
                    number, amount) } },
    };
    const QJsonArray smsTemplates {
        QJsonObject { { u"type"_s, u"polite"_s }, { u"subject"_s, QJsonValue() },
            { u"message"_s, u"Bonjour, la facture %1 (%2) reste impayée. Merci pour votre règlement."_s.arg(number, amount) } },
        QJsonObject { { u"type"_s, u"firm"_s }, { u"subject"_s, QJsonValue() },
            { u"message"_s, u"Deuxième rappel : la facture %1 (%2) est toujours impayée."_s.arg(number, amount) } },
    };
    return Reply::json(QJsonObject { { u"success"_s, true },
        { u"data"_s,
            QJsonObject {
                { u"document_number"_s, number },
                { u"customer_name"_s, party.isEmpty() ? QJsonValue() : QJsonValue(name) },
                { u"customer_email"_s, party.value(u"email"_s) },
                { u"customer_phone"_s, party.value(u"phone"_s) },
                { u"total"_s, amounts.total },
                { u"total_paid"_s, amounts.totalPaid },
                { u"remaining"_s, amounts.remaining },
                { u"days_overdue"_s, daysOverdue },
                { u"due_date"_s, document.value(u"due_date"_s) },
                { u"reminder_count"_s, document.value(u"reminder_count"_s).toInteger() },
                { u"sms_enabled"_s, !party.value(u"phone"_s).toString().isEmpty() },
                { u"templates"_s, templates },
                { u"sms_templates"_s, smsTemplates },
            } } });
}

Reply nextNumber(RouteContext& context)
{
    const TypeInfo* type = typeById(context.argId(0));
    if (!type)
        return Reply::error(404, u"Type de document inconnu."_s);
    // A purchase carries the number its supplier gave it, so none is proposed; null and the
    // message let the editor leave the field to the user.
    if (type->slug == "purchases"_L1)
        return Reply::json(QJsonObject { { u"number"_s, QJsonValue() }, { u"message"_s, u"Le numéro d'un achat est celui du fournisseur."_s } });
    // Only a proposal for the current year. applyPayload computes the number again at creation, so
    // a document created in the meantime does not cause a duplicate as long as the client does not
    // send the proposed number back.
    return Reply::json(QJsonObject { { u"number"_s, nextNumberFor(context, *type, QDate::currentDate().year()) } });
}

QJsonObject templateSelection(const RouteContext& context)
{
    // One object holds the choice of all shops, keyed by the shop's id written as text, because
    // JSON keys are strings. It is empty until a first choice has been saved.
    return context.data.value(u"document_template_selection"_s).toObject();
}

Reply templates(RouteContext& context)
{
    const QJsonValue selected = templateSelection(context).value(QString::number(context.currentShopId()));
    return Reply::json(QJsonObject { { u"templates"_s, context.data.list(u"document_templates"_s) }, { u"selected_id"_s, selected } });
}

Reply selectTemplate(RouteContext& context)
{
    const qint64 id = intOf(context.body().value(u"template_id"_s));
    if (context.data.record(u"document_templates"_s, id).isEmpty())
        return refused(u"Ce modèle n'existe pas."_s, u"template_not_found"_s);
    // The whole object is read, changed for the current shop and written back. Saving only the new
    // entry would erase the choices of the other shops.
    QJsonObject selection = templateSelection(context);
    selection.insert(QString::number(context.currentShopId()), id);
    context.data.setValue(u"document_template_selection"_s, selection);
    return Reply::json(ack(u"Modèle de document enregistré."_s));
}

Reply templatePreview(RouteContext& context)
{
    const QJsonObject found = context.data.record(u"document_templates"_s, context.argId(0));
    if (found.isEmpty())
        return Reply::error(404, u"Modèle introuvable."_s);
    return Reply::bytes(200, pdfBytes(u"Apercu du modele "_s + found.value(u"name"_s).toString()), "application/pdf");
}

Reply lineAttributes(RouteContext& context)
{
    return Reply::json(QJsonObject { { u"data"_s, context.data.list(u"document_line_attributes"_s) } });
}

// ---- purchase links and credit offsets ----

bool isPurchase(const QJsonObject& document)
{
    return document.value(u"type_slug"_s).toString() == "purchases"_L1;
}

// A credit note can also be one issued to a customer, so the kind of party has to be tested along
// with the type.
bool isSupplierCredit(const QJsonObject& document)
{
    return document.value(u"type_slug"_s).toString() == "credit-notes"_L1 && document.value(u"party_kind"_s).toString() == "supplier"_L1;
}

QJsonObject linkRow(const RouteContext& context, const QJsonObject& document)
{
    const QJsonObject party = partyOf(context, document);
    // "linked" starts as false because the search and the credit list do not show links;
    // purchaseLinks overwrites it for its own rows.
    return QJsonObject { { u"id"_s, document.value(u"id"_s) }, { u"document_number"_s, document.value(u"document_number"_s) },
        { u"document_type_id"_s, document.value(u"document_type_id"_s) }, { u"type_slug"_s, document.value(u"type_slug"_s) },
        { u"date"_s, document.value(u"date"_s) }, { u"total"_s, documentAmounts(document).total }, { u"supplier_name"_s, party.value(u"name"_s) },
        { u"supplier"_s, party.value(u"name"_s) }, { u"remaining"_s, documentAmounts(document).remaining }, { u"linked"_s, false } };
}

Reply purchaseLinkSearch(RouteContext& context)
{
    const QJsonObject document = findDocument(context, context.argId(0));
    if (document.isEmpty())
        return documentNotFound();
    if (!isPurchase(document) && !isSupplierCredit(document))
        return refused(u"Seuls les achats et les notes de crédit fournisseur peuvent être liés."_s);
    const QString search = context.request.queryValue(u"q");
    const QList<qint64> linked = idList(document.value(u"purchase_links"_s));
    QJsonArray rows;
    for (const QJsonValue& value : context.data.list(kDocuments)) {
        const QJsonObject other = value.toObject();
        // Documents already linked are left out, so the search offers only new choices. The
        // document itself cannot appear, since the test below asks for the opposite kind.
        if (other.value(u"shop_id"_s) != document.value(u"shop_id"_s) || linked.contains(other.value(u"id"_s).toInteger()))
            continue;
        // Links join opposite kinds: a purchase is offered supplier credit notes, and a supplier
        // credit note is offered purchases.
        const bool counterpart = isPurchase(document) ? isSupplierCredit(other) : isPurchase(other);
        if (counterpart && matchesSearch(context, other, search))
            rows.append(linkRow(context, other));
    }
    return Reply::json(QJsonObject { { u"data"_s, rows } });
}

Reply purchaseLinks(RouteContext& context)
{
    const QJsonObject document = findDocument(context, context.argId(0));
    if (document.isEmpty())
        return documentNotFound();
    QJsonArray links;
    double linkedTotal = 0.0;
    // Each link offsets what is left of this document's amount, up to the linked document's own amount.
    double left = std::abs(documentAmounts(document).total);
    for (const qint64 id : idList(document.value(u"purchase_links"_s))) {
        const QJsonObject other = findDocument(context, id);
        // A linked document that has since gone to the trash is not found and is passed over, so
        // it offsets nothing while it stays there. Its id remains in the list, and the link shows
        // again after a restore.
        if (!other.isEmpty()) {
            QJsonObject row = linkRow(context, other);
            const double offset = std::min(left, std::abs(documentAmounts(other).total));
            left -= offset;
            row.insert(u"offset_amount"_s, roundCents(offset));
            row.insert(u"linked"_s, true);
            links.append(row);
            linkedTotal += documentAmounts(other).total;
        }
    }
    const bool credit = isSupplierCredit(document);
    // The links are given once under the general key "links" and once under the key that names
    // their kind; the key of the other kind holds an empty array, so the client can read both.
    return Reply::json(QJsonObject { { u"data"_s,
        QJsonObject { { u"can_link_purchase"_s, isPurchase(document) || credit }, { u"links"_s, links }, { u"linked_total"_s, roundCents(linkedTotal) },
            { credit ? u"linked_purchases"_s : u"linked_credit_notes"_s, links }, { credit ? u"linked_credit_notes"_s : u"linked_purchases"_s, QJsonArray() },
            { u"credit_offset"_s, roundCents(std::abs(documentAmounts(document).total) - left) } } } });
}

Reply changePurchaseLink(RouteContext& context, bool link)
{
    QJsonObject document = findDocument(context, context.argId(0));
    QJsonObject other = findDocument(context, context.argId(1));
    if (document.isEmpty() || other.isEmpty())
        return documentNotFound();
    // The pair is accepted in either order, so a link can be created from the purchase or from the
    // credit note. It is not tested when a link is removed, so an old link can be undone even if a
    // document's type has changed since.
    const bool pair = (isPurchase(document) && isSupplierCredit(other)) || (isSupplierCredit(document) && isPurchase(other));
    if (link && !pair)
        return refused(u"Un achat ne peut être lié qu'à une note de crédit fournisseur."_s, u"link_invalid"_s);
    // Returns a changed copy of one side's record. The id is removed before it is added, so
    // linking twice does not store it twice.
    const auto changed = [link](QJsonObject record, qint64 id) {
        QList<qint64> ids = idList(record.value(u"purchase_links"_s));
        ids.removeAll(id);
        if (link)
            ids.append(id);
        QJsonArray array;
        for (qint64 each : ids)
            array.append(each);
        record.insert(u"purchase_links"_s, array);
        return record;
    };
    const qint64 id = document.value(u"id"_s).toInteger();
    const qint64 otherId = other.value(u"id"_s).toInteger();
    if (!link && !idList(document.value(u"purchase_links"_s)).contains(otherId))
        return Reply::error(404, u"Ces documents ne sont pas liés."_s);
    // The link is stored on both documents, each holding the other's id. The two updates belong
    // together: with only one, the link would be visible from one side alone.
    context.data.update(kDocuments, id, changed(document, otherId));
    context.data.update(kDocuments, otherId, changed(other, id));
    return Reply::json(ack(link ? u"Documents liés."_s : u"Lien supprimé."_s));
}

Reply creditOffsets(RouteContext& context)
{
    const QJsonObject document = findDocument(context, context.argId(0));
    if (document.isEmpty())
        return documentNotFound();
    QJsonArray rows;
    const qint64 id = document.value(u"id"_s).toInteger();
    // The relation is stored on the credit note, in the field that copyAs fills, so the notes of
    // an invoice are found by scanning the documents. Those in the trash are not counted.
    for (const QJsonValue& value : context.data.list(kDocuments)) {
        const QJsonObject other = value.toObject();
        if (other.value(u"credited_document_id"_s).toInteger() == id) {
            QJsonObject row = linkRow(context, other);
            row.insert(u"status"_s, other.value(u"status"_s));
            rows.append(row);
        }
    }
    return Reply::json(QJsonObject { { u"data"_s, rows } });
}

// ---- sending ----

/** Marks a document as sent by e-mail to its party; the refusal message when it cannot be. */
std::optional<QString> sendByEmail(RouteContext& context, QJsonObject document)
{
    // The result is inverted from what one may expect: an empty optional means that the document
    // was sent, and a value is the reason why it was not. The document is a copy, and the update
    // at the end stores it together with its log and counters.
    const QJsonObject party = partyOf(context, document);
    const QString email = party.value(u"email"_s).toString();
    if (email.isEmpty())
        return u"%1 n'a pas d'adresse e-mail."_s.arg(party.value(u"name"_s).toString(u"Le destinataire"_s));
    QJsonObject activity = document.value(u"activity"_s).toObject();
    activity.insert(u"email_sent"_s, true);
    activity.insert(u"email_count"_s, activity.value(u"email_count"_s).toInteger() + 1);
    document.insert(u"activity"_s, activity);
    QJsonArray logs = document.value(u"email_logs"_s).toArray();
    const QString subject = document.value(u"type_name"_s).toString() + u' ' + document.value(u"document_number"_s).toString();
    logs.append(QJsonObject { { u"id"_s, document.value(u"id"_s).toInteger() * 10 + logs.size() + 1 }, { u"to"_s, email }, { u"subject"_s, subject },
        { u"sent_at"_s, nowUtc() }, { u"opened_at"_s, QJsonValue() }, { u"status"_s, u"delivered"_s } });
    document.insert(u"email_logs"_s, logs);
    // Only a draft becomes "sent". Sending a paid or partly paid document again must not take its
    // status back.
    if (document.value(u"status"_s).toString() == "created"_L1)
        document.insert(u"status"_s, u"sent"_s);
    context.data.update(kDocuments, document.value(u"id"_s).toInteger(), document);
    return std::nullopt;
}

Reply sendEmailByToken(RouteContext& context)
{
    const QString slug = context.args.value(0);
    const qint64 shopId = context.argId(1);
    const QString token = context.args.value(2);
    // The shop in the address must be the current one. A mismatch gets the same answer as an
    // unknown document.
    if (shopId != context.currentShopId())
        return documentNotFound();
    for (const QJsonValue& value : context.data.list(kDocuments)) {
        const QJsonObject document = value.toObject();
        if (document.value(u"shop_id"_s).toInteger() != shopId || document.value(u"token"_s).toString() != token)
            continue;
        // The token already identifies the document, but the type in the address must agree with
        // it; an address made for another type is not followed.
        if (document.value(u"type_slug"_s).toString() != slug)
            return documentNotFound();
        if (const std::optional<QString> refusal = sendByEmail(context, document))
            return Reply::json(422, QJsonObject { { u"success"_s, false }, { u"message"_s, *refusal } });
        return Reply::json(ack(u"Le document a été envoyé par e-mail."_s));
    }
    return documentNotFound();
}

Reply emailPreview(RouteContext& context)
{
    QJsonArray rows;
    for (const qint64 id : idList(QJsonValue(context.request.queryValue(u"ids")))) {
        const QJsonObject document = findDocument(context, id);
        // Unknown ids are passed over without an error, so "count" is the number of documents
        // found and may be smaller than the number of ids asked for.
        if (document.isEmpty())
            continue;
        const QJsonObject party = partyOf(context, document);
        const QString email = party.value(u"email"_s).toString();
        rows.append(QJsonObject { { u"id"_s, id }, { u"document_number"_s, document.value(u"document_number"_s) },
            { u"customer_name"_s, party.value(u"name"_s) }, { u"email"_s, email.isEmpty() ? QJsonValue() : QJsonValue(email) },
            { u"can_send"_s, !email.isEmpty() }, { u"reason"_s, email.isEmpty() ? QJsonValue(u"Adresse e-mail manquante"_s) : QJsonValue() } });
    }
    return Reply::json(QJsonObject { { u"data"_s, QJsonObject { { u"documents"_s, rows }, { u"count"_s, rows.size() } } } });
}

Reply sendEmails(RouteContext& context)
{
    const QList<qint64> ids = idList(context.body().value(u"ids"_s));
    if (ids.isEmpty())
        return refused(u"Aucun document sélectionné."_s);
    int sent = 0;
    int failed = 0;
    for (const qint64 id : ids) {
        const QJsonObject document = findDocument(context, id);
        // sendByEmail returns a value when it refuses, so a true result here is a failure. The
        // test for an empty document comes first and keeps an unknown id from reaching it. One
        // failure does not stop the others.
        if (document.isEmpty() || sendByEmail(context, document))
            ++failed;
        else
            ++sent;
    }
    const QString message
        = failed == 0 ? u"%1 document(s) envoyé(s) par e-mail."_s.arg(sent) : u"%1 document(s) envoyé(s), %2 en échec."_s.arg(sent).arg(failed);
    // Success means that at least one document went out. The client has to read "failed_count" to
    // notice a partial failure.
    return Reply::json(QJsonObject { { u"success"_s, sent > 0 }, { u"message"_s, message }, { u"sent_count"_s, sent }, { u"failed_count"_s, failed } });
}

Reply sendPeppol(RouteContext& context)
{
    QJsonObject document = findDocument(context, context.argId(0));
    if (document.isEmpty())
        return documentNotFound();
    QJsonObject peppol = document.value(u"peppol"_s).toObject();
    // The refusals go from the general to the particular: Peppol not enabled, no company number
    // for the recipient, already sent. Each has its own code, so the client can react to the
    // cause, and all come before the first change.
    if (!peppol.value(u"enabled"_s).toBool())
        return refused(u"L'envoi Peppol n'est pas activé pour ce document."_s, u"peppol_disabled"_s);
    const QJsonObject party = partyOf(context, document);
    if (party.value(u"company_identification"_s).toString().isEmpty())
        return refused(u"Le client n'a pas de numéro d'entreprise : envoi Peppol impossible."_s, u"peppol_no_identifier"_s);
    if (document.value(u"activity"_s).toObject().value(u"peppol_sent"_s).toBool())
        return refused(u"Ce document a déjà été envoyé via Peppol."_s, u"peppol_already_sent"_s);
    // The highest Peppol id in the store is raised by one, with 300 as the floor, so the first
    // document sent gets 301. Documents of all shops are examined because the ids form one
    // sequence.
    qint64 lastPeppolId = 300;
    for (const QJsonValue& value : context.data.list(kDocuments))
        lastPeppolId = std::max(lastPeppolId, value.toObject().value(u"peppol_invoice_id"_s).toInteger());
    peppol.insert(u"state"_s, u"sent"_s);
    peppol.insert(u"network_status"_s, u"Pending"_s);
    peppol.insert(u"certified_company"_s, party.value(u"company"_s));
    peppol.insert(u"peppol_document_id"_s, lastPeppolId + 1);
    peppol.insert(u"available_states"_s, QJsonArray { u"sent"_s, u"delivered"_s });
    document.insert(u"peppol"_s, peppol);
    // The id is kept on the document as well as inside "peppol": the rows send it as a field of
    // its own, and the loop above reads it there.
    document.insert(u"peppol_invoice_id"_s, lastPeppolId + 1);
    QJsonObject activity = document.value(u"activity"_s).toObject();
    activity.insert(u"peppol_sent"_s, true);
    document.insert(u"activity"_s, activity);
    // After transmission the document may no longer disappear, and deleteDocument shows the reason
    // stored here. Editing is not blocked at this point.
    document.insert(u"can_delete"_s, false);
    document.insert(u"delete_lock_reason"_s, u"Ce document a été transmis via Peppol et ne peut plus être supprimé."_s);
    if (document.value(u"status"_s).toString() == "created"_L1)
        document.insert(u"status"_s, u"sent"_s);
    context.data.update(kDocuments, document.value(u"id"_s).toInteger(), document);
    return Reply::json(ack(u"Document envoyé via Peppol."_s, QJsonObject { { u"peppol_invoice_id"_s, lastPeppolId + 1 } }));
}

// ---- states ----

Reply toggleSubmitted(RouteContext& context)
{
    QJsonObject document = findDocument(context, context.argId(0));
    if (document.isEmpty())
        return documentNotFound();
    // Inverts the stored state, so sending the request twice brings the document back to where it
    // was. The answer carries the new state for the client to show.
    const bool submitted = !document.value(u"submitted_to_fiduciary"_s).toBool();
    document.insert(u"submitted_to_fiduciary"_s, submitted);
    context.data.update(kDocuments, document.value(u"id"_s).toInteger(), document);
    return Reply::json(ack(submitted ? u"Document transmis à la fiduciaire."_s : u"Document retiré de la fiduciaire."_s,
        QJsonObject { { u"submitted_to_fiduciary"_s, submitted } }));
}

Reply restore(RouteContext& context)
{
    QJsonObject document = findIn(context, kTrash, context.argId(0));
    if (document.isEmpty())
        return Reply::error(404, u"Ce document n'est pas dans la corbeille."_s);
    const qint64 id = document.value(u"id"_s).toInteger();
    // The reverse of deleteDocument: the record leaves the trash, loses its deletion time and
    // returns with its id, number, lines and payments unchanged.
    context.data.remove(kTrash, id);
    document.remove(u"deleted_at"_s);
    context.data.insert(kDocuments, document);
    return Reply::json(ack(u"Document restauré."_s, QJsonObject { { u"id"_s, id } }));
}

Reply forceDelete(RouteContext& context)
{
    const QList<qint64> ids = idList(context.body().value(u"ids"_s));
    if (ids.isEmpty())
        return refused(u"Aucun document sélectionné."_s);
    int removed = 0;
    for (const qint64 id : ids) {
        // Only documents of the current shop that are already in the trash are removed; the id of
        // a live document is ignored. Each removal counts once, because a repeated id is no longer
        // found the second time.
        if (!findIn(context, kTrash, id).isEmpty() && context.data.remove(kTrash, id))
            ++removed;
    }
    if (removed == 0)
        return Reply::error(404, u"Aucun de ces documents n'est dans la corbeille."_s);
    return Reply::json(ack(u"%1 document(s) supprimé(s) définitivement."_s.arg(removed), QJsonObject { { u"deleted_count"_s, removed } }));
}

Reply reviewDone(RouteContext& context)
{
    QJsonObject document = findDocument(context, context.argId(0));
    if (document.isEmpty())
        return documentNotFound();
    document.insert(u"is_pending_review"_s, false);
    context.data.update(kDocuments, document.value(u"id"_s).toInteger(), document);
    return Reply::json(ack(u"Document vérifié."_s));
}

Reply duplicateDecision(RouteContext& context, const QString& decision)
{
    QJsonObject document = findDocument(context, context.argId(0));
    if (document.isEmpty())
        return documentNotFound();
    // A decision is possible only while the flag is set, so a second click on any of the three
    // buttons is refused and does not move the document again.
    if (!document.value(u"is_pending_duplicate_review"_s).toBool())
        return refused(u"Ce document n'est pas signalé comme doublon."_s, u"not_a_duplicate"_s);
    const qint64 id = document.value(u"id"_s).toInteger();
    // Keeping the document clears both the flag and the pointer to the presumed original, and is
    // the one decision that leaves it among the live documents.
    if (decision == "approve"_L1) {
        document.insert(u"is_pending_duplicate_review"_s, false);
        document.insert(u"potential_duplicate_of"_s, QJsonValue());
        context.data.update(kDocuments, id, document);
        return Reply::json(ack(u"Le document est conservé."_s));
    }
    if (decision == "merge"_L1) {
        const qint64 originalId = document.value(u"potential_duplicate_of"_s).toInteger();
        QJsonObject original = findDocument(context, originalId);
        // Without its original a merge would lose the data, so it is refused before anything
        // changes and the duplicate stays in place.
        if (original.isEmpty())
            return refused(u"Le document d'origine n'existe plus."_s);
        const QJsonObject body = context.body();
        // The fields chosen from the duplicate replace the original's.
        for (const QJsonValue& field : body.value(u"fields"_s).toArray()) {
            const QString key = field.toString();
            // Only these four fields can be taken over; any other name in the list is ignored. In
            // particular the original's id, status and payments cannot be replaced by a merge.
            if (key == "notes"_L1 || key == "due_date"_L1 || key == "document_number"_L1 || key == "items"_L1)
                original.insert(key, document.value(key));
        }
        context.data.update(kDocuments, originalId, original);
    }
    // Reached by both a merge and a rejection: in either case the duplicate ends in the trash,
    // from which it can still be restored. The flag is cleared so that a restored document is not
    // reported again.
    context.data.remove(kDocuments, id);
    document.insert(u"is_pending_duplicate_review"_s, false);
    document.insert(u"deleted_at"_s, nowUtc());
    context.data.insert(kTrash, document);
    return Reply::json(ack(decision == "merge"_L1 ? u"Les documents ont été fusionnés."_s : u"Le doublon a été placé dans la corbeille."_s));
}

Reply requestSignature(RouteContext& context)
{
    QJsonObject document = findDocument(context, context.argId(0));
    if (document.isEmpty())
        return documentNotFound();
    if (!document.value(u"signature_enabled"_s).toBool())
        return refused(u"La signature électronique n'est pas disponible pour ce document."_s, u"signature_disabled"_s);
    if (document.value(u"is_signed"_s).toBool())
        return refused(u"Ce document est déjà signé."_s, u"already_signed"_s);
    const QJsonObject body = context.body();
    // The party's address is the default when the body has no text under "email". An empty text
    // that was sent is not replaced and leads to the error below.
    const QString email = body.value(u"email"_s).toString(partyOf(context, document).value(u"email"_s).toString()).trimmed();
    if (email.isEmpty() || !email.contains(u'@')) {
        FormErrors errors;
        errors.add(u"email"_s, u"L'adresse e-mail du signataire est invalide."_s);
        return errors.reply();
    }
    document.insert(u"signature_requested_at"_s, nowUtc());
    document.insert(u"signature_email"_s, email);
    context.data.update(kDocuments, document.value(u"id"_s).toInteger(), document);
    return Reply::json(ack(u"Demande de signature envoyée à %1."_s.arg(email)));
}

/**
 * The PDF of a document at its storage address: a real multi-page PDF, one page for the header and up to eight
 * lines, then a page per further eight lines, and at least two pages. A plain GET without a token, as the backend's
 * storage serves files.
 */
Reply storedDocumentPdf(RouteContext& context)
{
    const QJsonObject document = context.data.record(kDocuments, context.argId(0));
    if (document.isEmpty())
        return Reply::notFound();
    const int lines = int(document.value(u"items"_s).toArray().size());
    // The division is rounded up: no line or up to 8 lines give 2 pages, 9 to 16 give 3, and 17
    // give 1 + 24 / 8 = 4.
    return Reply::bytes(200, generatedPdf(std::max(2, 1 + (lines + 7) / 8)), "application/pdf");
}

Reply signaturePdf(RouteContext& context)
{
    const QJsonObject document = findDocument(context, context.argId(0));
    if (document.isEmpty())
        return documentNotFound();
    // Until the document is signed there is no signed copy, hence a 404 and not a refusal.
    if (!document.value(u"is_signed"_s).toBool())
        return Reply::error(404, u"Aucun exemplaire signé de ce document."_s);
    return Reply::bytes(200, pdfBytes(document.value(u"document_number"_s).toString() + u" - signe"_s), "application/pdf");
}

Reply sendReminder(RouteContext& context)
{
    QJsonObject document = findDocument(context, context.argId(0));
    if (document.isEmpty())
        return documentNotFound();
    // Tested first, since no channel makes sense when nothing is left to pay. The amount takes the
    // payments into account and does not depend on the stored status.
    if (documentAmounts(document).remaining <= 0.0)
        return refused(u"Ce document est entièrement payé : aucun rappel à envoyer."_s, u"nothing_due"_s);
    const QJsonObject body = context.body();
    const QString channel = body.value(u"channel"_s).toString(u"email"_s);
    const QJsonObject party = partyOf(context, document);
    // Each channel needs its own contact detail, so a customer without an e-mail address can still
    // be reminded by SMS. Without a "channel" in the body, e-mail is assumed.
    if (channel == "email"_L1 && party.value(u"email"_s).toString().isEmpty())
        return refused(u"Le client n'a pas d'adresse e-mail."_s, u"no_email"_s);
    if (channel == "sms"_L1 && party.value(u"phone"_s).toString().isEmpty())
        return refused(u"Le client n'a pas de numéro de téléphone."_s, u"no_phone"_s);
    const qint64 count = document.value(u"reminder_count"_s).toInteger() + 1;
    document.insert(u"reminder_count"_s, count);
    QJsonObject activity = document.value(u"activity"_s).toObject();
    // The count is kept in two places: on the document, where reminderData reads it, and in
    // "activity", which the rows send. Both take the same value here so that they do not drift
    // apart.
    activity.insert(u"reminder_count"_s, count);
    document.insert(u"activity"_s, activity);
    context.data.update(kDocuments, document.value(u"id"_s).toInteger(), document);
    return Reply::json(ack(u"Rappel envoyé."_s, QJsonObject { { u"reminder_count"_s, count } }));
}

// ---- actions ----

Reply copyAs(RouteContext& context, const QJsonObject& source, const TypeInfo& target, const QString& message, bool credit)
{
    // The copy is made by writing an ordinary creation payload and passing it to applyPayload, so
    // it gets its own number, token, status and defaults, and undergoes the same checks. Payments,
    // links and e-mail logs are not part of the payload and so are not copied.
    QJsonObject copy;
    copy.insert(u"document_type_id"_s, target.id);
    const QString partyKey = source.value(u"party_kind"_s).toString() == "supplier"_L1 ? u"supplier_id"_s : u"customer_id"_s;
    copy.insert(partyKey, source.value(partyKey));
    copy.insert(u"date"_s, todayIso());
    copy.insert(u"notes"_s, source.value(u"notes"_s));
    QJsonArray lines;
    for (const QJsonValue& value : source.value(u"items"_s).toArray()) {
        QJsonObject line = value.toObject();
        // Without its id the line gets a new one in linesFromPayload. Kept, it would give two
        // documents a line with the same id, and updateLine would change whichever comes first.
        line.remove(u"id"_s);
        lines.append(line);
    }
    copy.insert(u"lines"_s, lines);
    // Creation reads its payload from the request: hand it the copy instead.
    RecordedRequest request = context.request;
    request.body = jsonBytes(copy);
    // Same arguments, data and user as the outer request, with only the body replaced; the new
    // document is therefore stored in the same shop and the same store.
    RouteContext inner { request, context.args, context.data, context.userId, context.token };
    Reply created = applyPayload(inner, QJsonObject {}, true);
    // A failed creation is passed on unchanged, so the client sees the actual errors, for example
    // when the source's customer no longer exists.
    if (created.status >= 300)
        return created;
    const QJsonObject detail = QJsonDocument::fromJson(created.body).object().value(u"data"_s).toObject();
    const qint64 newId = detail.value(u"id"_s).toInteger();
    if (credit) {
        // The reference to the invoice is added after creation because applyPayload sets it to
        // null for each new document. The record is read again from the store so that the fields
        // completed during creation are kept.
        QJsonObject stored = context.data.record(kDocuments, newId);
        stored.insert(u"credited_document_id"_s, source.value(u"id"_s));
        context.data.update(kDocuments, newId, stored);
    }
    return Reply::json(
        ack(message, QJsonObject { { u"data"_s, QJsonObject { { u"id"_s, newId }, { u"document_number"_s, detail.value(u"document_number"_s) } } } }));
}

Reply documentAction(RouteContext& context)
{
    QJsonObject document = findDocument(context, context.argId(0));
    const QString action = context.args.value(1);
    if (document.isEmpty())
        return documentNotFound();
    const qint64 id = document.value(u"id"_s).toInteger();
    const QString status = document.value(u"status"_s).toString();
    if (action == "cancel"_L1) {
        if (status == "cancelled"_L1)
            return refused(u"Ce document est déjà annulé."_s);
        // A payment must stay attached to a valid document, so the correction goes through a
        // credit note. Cancelling also makes the document read-only below.
        if (documentAmounts(document).totalPaid > 0.0)
            return refused(u"Un document qui a reçu un paiement ne peut pas être annulé : créez une note de crédit."_s, u"has_payments"_s);
        document.insert(u"status"_s, u"cancelled"_s);
        document.insert(u"can_edit"_s, false);
        context.data.update(kDocuments, id, document);
        return Reply::json(ack(u"Document annulé."_s));
    }
    if (action == "mark-sent"_L1) {
        // Only a draft can be marked; other statuses already say more than "sent" does.
        if (status != "created"_L1)
            return refused(u"Seul un document en brouillon peut être marqué comme envoyé."_s);
        document.insert(u"status"_s, u"sent"_s);
        context.data.update(kDocuments, id, document);
        return Reply::json(ack(u"Document marqué comme envoyé."_s));
    }
    if (action == "convert"_L1) {
        const QJsonObject body = context.body();
        // The target may be given as an id or, failing that, as a slug. A purchase cannot be the
        // result of a conversion, and neither can the document's own type. The source stays as it
        // is in all cases.
        const TypeInfo* target = typeById(intOf(body.value(u"target_type_id"_s)));
        if (!target)
            target = typeBySlug(body.value(u"target"_s).toString());
        if (!target || target->slug == "purchases"_L1 || target->slug == document.value(u"type_slug"_s).toString())
            return refused(u"Conversion impossible vers ce type de document."_s, u"convert_invalid"_s);
        return copyAs(context, document, *target, u"%1 créé(e) à partir de %2."_s.arg(target->name, document.value(u"document_number"_s).toString()), false);
    }
    if (action == "credit-note"_L1) {
        if (document.value(u"type_slug"_s).toString() != "invoices"_L1)
            return refused(u"Une note de crédit ne peut être créée qu'à partir d'une facture."_s, u"credit_invalid"_s);
        // The slug is part of the fixed catalogue, so the lookup finds it and its result can be
        // dereferenced directly. The last argument asks copyAs to record which invoice is
        // credited.
        return copyAs(context, document, *typeBySlug(u"credit-notes"_s),
            u"Note de crédit créée pour la facture %1."_s.arg(document.value(u"document_number"_s).toString()), true);
    }
    return Reply::error(404, u"Action inconnue."_s);
}

Reply exportXml(RouteContext& context)
{
    const QJsonObject document = findDocument(context, context.argId(0));
    if (document.isEmpty())
        return documentNotFound();
    return Reply::bytes(200, invoiceXml(context, document), "application/xml");
}

Reply downloadZip(RouteContext& context)
{
    const QString format = context.request.queryValue(u"format");
    if (format != "pdf"_L1 && format != "xml"_L1)
        return refused(u"Format d'export inconnu."_s);
    QList<std::pair<QString, QByteArray>> entries;
    for (const qint64 id : idList(QJsonValue(context.request.queryValue(u"ids")))) {
        const QJsonObject document = findDocument(context, id);
        if (document.isEmpty())
            continue;
        QString name = document.value(u"document_number"_s).toString();
        // A slash in a ZIP entry's name would create a folder, so a number such as "2026/15" is
        // written "2026-15".
        name.replace(u'/', u'-');
        entries.append({ name + u'.' + format,
            format == "pdf"_L1 ? pdfBytes(document.value(u"type_name"_s).toString() + u' ' + document.value(u"document_number"_s).toString())
                               : invoiceXml(context, document) });
    }
    // Unknown ids are passed over above; only when none is left does the request fail, so the
    // client never receives an archive without entries.
    if (entries.isEmpty())
        return refused(u"Aucun document à exporter."_s);
    return Reply::bytes(200, zipBytes(entries), "application/zip");
}

Reply exportByPeriod(RouteContext& context)
{
    const QJsonObject body = context.body();
    FormErrors errors;
    const QDate start = dayOf(body.value(u"start_date"_s));
    const QDate end = dayOf(body.value(u"end_date"_s));
    if (!start.isValid())
        errors.add(u"start_date"_s, u"La date de début est obligatoire."_s);
    if (!end.isValid())
        errors.add(u"end_date"_s, u"La date de fin est obligatoire."_s);
    else if (start.isValid() && end < start)
        errors.add(u"end_date"_s, u"La date de fin doit suivre la date de début."_s);
    if (!errors.isEmpty())
        return errors.reply();
    return Reply::json(ack(u"L'export de la période vous sera envoyé par e-mail."_s));
}

// ---- payments ----

Reply addPayment(RouteContext& context)
{
    QJsonObject document = findDocument(context, context.argId(0));
    if (document.isEmpty())
        return documentNotFound();
    const QJsonObject body = context.body();
    FormErrors errors;
    // The checks come in two stages: the fields of the form, reported together, then the rules
    // that depend on the document, refused one at a time with a code.
    const std::optional<double> amount = numberOf(body.value(u"amount_paid"_s));
    // A negative amount is a refund; only a missing or zero amount is refused.
    if (!amount || *amount == 0.0)
        errors.add(u"amount_paid"_s, u"Le montant ne peut pas être nul."_s);
    const QDate date = dayOf(body.value(u"date"_s));
    if (!date.isValid())
        errors.add(u"date"_s, u"La date du paiement est obligatoire."_s);
    const qint64 paymentTypeId = intOf(body.value(u"payment_type_id"_s));
    if (paymentTypeId == 0)
        errors.add(u"payment_type_id"_s, u"Le moyen de paiement est obligatoire."_s);
    if (!errors.isEmpty())
        return errors.reply();
    if (document.value(u"status"_s).toString() == "cancelled"_L1)
        return refused(u"Un document annulé ne peut pas recevoir de paiement."_s, u"document_cancelled"_s);
    const DocumentAmounts amounts = documentAmounts(document);
    // The tolerance of half a cent absorbs the rounding errors of floating-point numbers: with 50
    // remaining, 50.00 passes and 50.01 is refused.
    if (roundCents(*amount) > amounts.remaining + 0.005)
        return refused(
            u"Le montant dépasse le solde restant dû (%1 €)."_s.arg(QString::number(amounts.remaining, 'f', 2).replace(u'.', u',')), u"amount_too_high"_s);

    // Payment ids form one sequence over all shops and over the trash, so a restored document does
    // not bring back an id already in use. The first one given is 5001.
    qint64 lastId = 5000;
    for (const QString& collection : { kDocuments, kTrash }) {
        for (const QJsonValue& value : context.data.list(collection)) {
            for (const QJsonValue& transaction : value.toObject().value(u"transactions"_s).toArray())
                lastId = std::max(lastId, transaction.toObject().value(u"id"_s).toInteger());
        }
    }
    QJsonObject transaction { { u"id"_s, lastId + 1 }, { u"document_id"_s, document.value(u"id"_s) }, { u"shop_id"_s, document.value(u"shop_id"_s) },
        { u"date"_s, date.toString(Qt::ISODate) }, { u"amount_paid"_s, roundCents(*amount) }, { u"payment_type_id"_s, paymentTypeId },
        { u"reason"_s, body.value(u"reason"_s).isString() ? body.value(u"reason"_s) : QJsonValue() },
        { u"reference"_s, body.value(u"reference"_s).isString() ? body.value(u"reference"_s) : QJsonValue() },
        { u"time"_s, body.value(u"time"_s).isString() ? body.value(u"time"_s) : QJsonValue() }, { u"source"_s, u"internal"_s },
        { u"is_expense"_s, document.value(u"party_kind"_s).toString() == "supplier"_L1 } };
    QJsonArray transactions = document.value(u"transactions"_s).toArray();
    transactions.append(transaction);
    document.insert(u"transactions"_s, transactions);
    // Must follow the insertion of the payment, as the status is derived from it, and must precede
    // the update, so that payment and status are stored together.
    document = withPaymentStatus(document);
    context.data.update(kDocuments, document.value(u"id"_s).toInteger(), document);
    return Reply::json(ack(u"Paiement enregistré."_s,
        QJsonObject { { u"data"_s, transactionJson(context, transaction, document, partyOf(context, document)) },
            { u"remaining"_s, documentAmounts(document).remaining }, { u"status"_s, document.value(u"status"_s) } }));
}

// ---- bulk submission and foreign currencies ----

QString vatCutoff()
{
    // The last day of the previous quarter: documents up to it belong to a period already declared.
    const QDate now = QDate::currentDate();
    // The integer division gives the quarter: May is (5 - 1) / 3 = 1, hence month 1 * 3 + 1 = 4,
    // and the day before 1 April is 31 March. In January to March the result is 31 December of the
    // previous year.
    const QDate quarterStart(now.year(), ((now.month() - 1) / 3) * 3 + 1, 1);
    return quarterStart.addDays(-1).toString(Qt::ISODate);
}

Reply bulkSubmitPreflight(RouteContext& context)
{
    // Changes nothing: it sorts the chosen documents into groups so that the client can show what
    // a submission would do. Ids that are not found are left out of both the counts and the list.
    const QList<qint64> ids = idList(context.body().value(u"document_ids"_s));
    int eligible = 0;
    int blockedPeppol = 0;
    int alreadySent = 0;
    QJsonArray perDocument;
    for (const qint64 id : ids) {
        const QJsonObject document = findDocument(context, id);
        if (document.isEmpty())
            continue;
        QString status;
        // The order of the tests matters: a document already submitted is reported as such even if
        // it was never sent through Peppol. Only invoices are held back for Peppol; a credit note
        // with Peppol enabled is eligible.
        if (document.value(u"submitted_to_fiduciary"_s).toBool()) {
            status = u"already_sent"_s;
            ++alreadySent;
        } else if (document.value(u"peppol"_s).toObject().value(u"enabled"_s).toBool()
            && !document.value(u"activity"_s).toObject().value(u"peppol_sent"_s).toBool() && document.value(u"type_slug"_s).toString() == "invoices"_L1) {
            status = u"blocked_peppol"_s;
            ++blockedPeppol;
        } else {
            status = u"eligible"_s;
            ++eligible;
        }
        perDocument.append(QJsonObject { { u"id"_s, id }, { u"document_number"_s, document.value(u"document_number"_s) }, { u"status"_s, status } });
    }
    return Reply::json(QJsonObject {
        { u"counts"_s,
            QJsonObject {
                { u"eligible"_s, eligible }, { u"blocked_peppol"_s, blockedPeppol }, { u"already_sent"_s, alreadySent }, { u"no_integration"_s, 0 } } },
        { u"vat_cutoff"_s, vatCutoff() },
        { u"per_doc"_s, perDocument },
    });
}

Reply bulkToggleSubmitted(RouteContext& context)
{
    const QJsonObject body = context.body();
    const QList<qint64> ids = idList(body.value(u"document_ids"_s));
    if (ids.isEmpty())
        return refused(u"Aucun document sélectionné."_s);
    const QDate cutoff = dayOf(body.value(u"cutoff_date"_s));
    const bool submit = body.value(u"submit"_s).toBool(true);
    int sent = 0;
    int failed = 0;
    for (const qint64 id : ids) {
        QJsonObject document = findDocument(context, id);
        // A document counts as failed when it is unknown, dated after the cutoff or already in the
        // requested state. The cutoff day itself is included, and without a valid cutoff the date
        // is not looked at. An id listed twice therefore succeeds once and fails once.
        if (document.isEmpty() || (cutoff.isValid() && dayOf(document.value(u"date"_s)) > cutoff)
            || document.value(u"submitted_to_fiduciary"_s).toBool() == submit) {
            ++failed;
            continue;
        }
        document.insert(u"submitted_to_fiduciary"_s, submit);
        context.data.update(kDocuments, id, document);
        ++sent;
    }
    return Reply::json(QJsonObject { { u"success"_s, sent > 0 }, { u"sent_count"_s, sent }, { u"failed_count"_s, failed },
        { u"message"_s, u"%1 document(s) transmis à la fiduciaire, %2 ignoré(s)."_s.arg(sent).arg(failed) } });
}

double euroRate(const QString& currency)
{
    // Euros for one unit of the currency (reference rates of the demo).
    if (currency == "USD"_L1)
        return 0.92;
    if (currency == "GBP"_L1)
        return 1.17;
    if (currency == "CHF"_L1)
        return 1.05;
    // 0 means "no rate known" and must be tested before any division. EUR ends here as well, since
    // there is nothing to convert.
    return 0.0;
}

Reply reviewFx(RouteContext& context)
{
    QJsonObject document = findDocument(context, context.argId(0));
    if (document.isEmpty())
        return documentNotFound();
    const QJsonObject body = context.body();
    const QString currency = body.value(u"currency"_s).toString().trimmed().toUpper();
    const double rate = euroRate(currency);
    // Exact comparison is right here, because euroRate returns the literal 0.0 for an unsupported
    // currency and not a computed value.
    if (rate == 0.0)
        return refused(u"Devise non prise en charge : %1."_s.arg(currency.isEmpty() ? u"(aucune)"_s : currency), u"currency_unsupported"_s);
    const DocumentAmounts before = documentAmounts(document);
    QJsonArray lines = document.value(u"items"_s).toArray();
    QJsonArray preview;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QJsonObject line = lines.at(i).toObject();
        const double price = line.value(u"sale_price"_s).toDouble();
        // Each price is converted and rounded by itself and the total is then computed from the
        // rounded prices, so it always matches the lines: 10 dollars at 0.92 become 9.20 euros. It
        // may differ by cents from converting the old total.
        const double converted = roundCents(price * rate);
        preview.append(QJsonObject { { u"id"_s, line.value(u"id"_s) }, { u"product_name"_s, line.value(u"product_name"_s) }, { u"original_price"_s, price },
            { u"converted_price"_s, converted } });
        line.insert(u"sale_price"_s, converted);
        lines.replace(i, line);
    }
    // The conversion is done on a copy, so without "apply" the stored document is left alone and
    // the figures are only a preview. Both paths share the computation above, and the user gets
    // the amounts that were shown.
    QJsonObject converted = document;
    converted.insert(u"items"_s, lines);
    const DocumentAmounts after = documentAmounts(converted);
    if (!body.value(u"apply"_s).toBool(false)) {
        // The rate as the review card shows it: units of the currency for one euro.
        return Reply::json(QJsonObject { { u"success"_s, true }, { u"currency"_s, currency }, { u"rate"_s, std::round(10000.0 / rate) / 10000.0 },
            { u"rate_date"_s, document.value(u"date"_s) }, { u"original_total"_s, before.total }, { u"converted_total"_s, after.total },
            { u"lines"_s, preview } });
    }
    // From now on the prices are in euros; the former currency and the rate are kept to show where
    // they come from. "fx_rate" is in euros for one unit, the inverse of the "rate" in the
    // preview.
    converted.insert(u"currency"_s, u"EUR"_s);
    converted.insert(u"original_currency"_s, currency);
    converted.insert(u"fx_rate"_s, rate);
    context.data.update(kDocuments, document.value(u"id"_s).toInteger(), converted);
    return Reply::json(ack(u"Montants convertis de %1 en EUR au taux de %2."_s.arg(currency, QString::number(rate, 'f', 2).replace(u'.', u',')),
        QJsonObject { { u"converted_total"_s, after.total } }));
}

} // namespace DocumentsRoutes
} // namespace

// Binds addresses to the handlers above. The groups in a pattern reach a handler in their order,
// as argId(0), argId(1) or context.args, so adding a group in front of another shifts the
// arguments the handler reads.
void registerRoutes_documents(BackendRouter& router)
{
    using namespace DocumentsRoutes;
    // Fixed paths first: "/documents/trash" and the like must not be read as a document id.
    router.get(u"/documents"_s, listDocuments);
    router.post(u"/documents"_s, createDocument);
    router.get(u"/documents/trash"_s, trash);
    router.get(u"/documents/next-number/(\\d+)"_s, nextNumber);
    router.post(u"/documents/bulk-submit-preflight"_s, bulkSubmitPreflight);
    router.post(u"/documents/bulk-toggle-submitted"_s, bulkToggleSubmitted);
    router.post(u"/documents/export-by-period"_s, exportByPeriod);
    // The groups are the type's slug, the shop and the document's token, in the order
    // sendEmailByToken reads them. The first accepts letters and hyphens only, so it does not take
    // a numeric document id.
    router.get(u"/documents/([a-z-]+)/send-email/(\\d+)/([^/]+)"_s, sendEmailByToken);

    router.get(u"/documents/(\\d+)"_s, showDocument);
    router.put(u"/documents/(\\d+)"_s, updateDocument);
    router.del(u"/documents/(\\d+)"_s, deleteDocument);
    router.get(u"/documents/(\\d+)/lines"_s, documentLines);
    router.get(u"/documents/(\\d+)/transactions"_s, documentTransactions);
    router.post(u"/documents/(\\d+)/transactions"_s, addPayment);
    router.get(u"/documents/(\\d+)/edit"_s, editData);
    router.get(u"/documents/(\\d+)/review"_s, reviewData);
    router.post(u"/documents/(\\d+)/review-done"_s, reviewDone);
    router.post(u"/documents/(\\d+)/review-fx"_s, reviewFx);
    router.get(u"/documents/(\\d+)/reminder"_s, reminderData);
    router.post(u"/documents/(\\d+)/reminder"_s, sendReminder);
    router.post(u"/documents/(\\d+)/peppol/send"_s, sendPeppol);
    router.post(u"/documents/(\\d+)/toggle-submitted"_s, toggleSubmitted);
    router.post(u"/documents/(\\d+)/restore"_s, restore);
    // The three decisions share one handler; the lambda supplies the word that tells them apart,
    // since the router passes only the context.
    router.post(u"/documents/(\\d+)/duplicate-approve"_s, [](RouteContext& c) { return duplicateDecision(c, u"approve"_s); });
    router.post(u"/documents/(\\d+)/duplicate-reject"_s, [](RouteContext& c) { return duplicateDecision(c, u"reject"_s); });
    router.post(u"/documents/(\\d+)/duplicate-merge"_s, [](RouteContext& c) { return duplicateDecision(c, u"merge"_s); });
    router.post(u"/documents/(\\d+)/signature/request"_s, requestSignature);
    router.get(u"/documents/(\\d+)/signature/pdf"_s, signaturePdf);
    // Registered through add() because it needs public access: the file is fetched by a plain
    // request without a token. Its address must stay equal to the "view_url" that applyPayload
    // stores.
    router.add(u"GET"_s, u"/storage/documents/(\\d+)/view.pdf"_s, storedDocumentPdf, BackendRouter::Access::Public);
    router.get(u"/documents/(\\d+)/purchase-link"_s, purchaseLinks);
    router.get(u"/documents/(\\d+)/purchase-link/search"_s, purchaseLinkSearch);
    // Linking and unlinking use the same address and differ by method only; the flag passed on
    // tells changePurchaseLink which one was asked for.
    router.post(u"/documents/(\\d+)/purchase-link/(\\d+)"_s, [](RouteContext& c) { return changePurchaseLink(c, true); });
    router.del(u"/documents/(\\d+)/purchase-link/(\\d+)"_s, [](RouteContext& c) { return changePurchaseLink(c, false); });
    router.put(u"/document-lines/(\\d+)"_s, updateLine);

    router.get(u"/document-actions/email-preview"_s, emailPreview);
    router.get(u"/document-actions/zip"_s, downloadZip);
    router.post(u"/document-actions/force-delete"_s, forceDelete);
    router.post(u"/document-actions/send-email"_s, sendEmails);
    router.get(u"/document-actions/(\\d+)/credit-offsets"_s, creditOffsets);
    router.get(u"/document-actions/(\\d+)/xml"_s, exportXml);
    // The second group is the name of the action, read by documentAction, which answers 404 for
    // one it does not know. A new action needs a branch there and no new route.
    router.post(u"/document-actions/(\\d+)/([a-z-]+)"_s, documentAction);

    router.get(u"/document-templates"_s, templates);
    router.post(u"/document-templates/select"_s, selectTemplate);
    router.get(u"/document-templates/(\\d+)/preview"_s, templatePreview);
    router.get(u"/document-line-attributes"_s, lineAttributes);
}
