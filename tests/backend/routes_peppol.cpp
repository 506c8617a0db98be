// Peppol routes: the current shop's e-invoices received from its suppliers (inbox) and sent to its customers (outbox), their
// history, the PDF of a received one, imports as purchase documents, manual states, the statistics, and the shop's Peppol
// settings with its registration request. A shop without a Peppol identity is refused the e-invoicing routes (403).

#include "backend_router.h"
#include "form_errors.h"
#include "purchase_document.h"
#include "route_helpers.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace PeppolRoutes {

// Answers requests from the record lists in context.data: e-invoices, their events, one settings
// record per shop and registration requests. A handler reads the current shop's e-invoices through
// boxOf or findDocument, which leave out other shops' records, and isImported and isPending then
// derive where a received one stands. Importing or marking an e-invoice updates its record first,
// then adds an event, and must end with refreshPendingCount, because the shop record holds a copy
// of the pending count. The settings and registration handlers run without an active identity,
// since a shop has to reach them before it has one.
const QString kDocuments = u"peppol_documents"_s;
const QString kEvents = u"peppol_events"_s;
const QString kSettings = u"peppol_settings"_s;

const QString kIncoming = u"incoming"_s;
const QString kOutgoing = u"outgoing"_s;

constexpr qint64 kDefaultPerPage = 20;
// Upper limit on the per_page a client may ask for: 1000 is served as 500.
constexpr qint64 kMaxPerPage = 500;

// The states a user may set by hand.
const QStringList& manualStates()
{
    // "pending", "imported" and "sent" are not in this list, so markAs can move an e-invoice out
    // of those states but never back into them.
    static const QStringList states { u"accepted"_s, u"refused"_s, u"annulled"_s, u"paid"_s, u"registered"_s, u"allegedly_paid"_s, u"annotated"_s,
        u"billed"_s };
    return states;
}

// ---- the shop's settings ----

QJsonObject settingsRecord(const RouteContext& context)
{
    // The first record with the shop's id wins. An empty object means that the shop has none,
    // which settingsJson and changeSettings both test for.
    const qint64 shopId = context.currentShopId();
    for (const QJsonValue& value : context.data.list(kSettings)) {
        const QJsonObject record = value.toObject();
        if (record.value(u"shop_id"_s).toInteger() == shopId)
            return record;
    }
    return {};
}

/** The settings as the API sends them; a shop without a record has not joined Peppol. */
QJsonObject settingsJson(const RouteContext& context)
{
    QJsonObject record = settingsRecord(context);
    if (record.isEmpty()) {
        // The defaults carry every key with an explicit null, false or empty array, so a client
        // reads the same shape before and after the shop joins. changeSettings also starts a new
        // record from them.
        record = QJsonObject { { u"identity"_s, QJsonValue() }, { u"pending_request"_s, QJsonValue() }, { u"sendable_documents"_s, QJsonArray() },
            { u"receivable_documents"_s, QJsonArray() }, { u"reception_enabled"_s, false },
            { u"auto_import"_s, QJsonObject { { u"enabled"_s, false }, { u"notify_email"_s, false } } } };
    }
    // The record's own id and shop_id are internal and stay out of the answer. Code that needs the
    // id, as changeSettings does, has to read settingsRecord instead.
    record.remove(u"id"_s);
    record.remove(u"shop_id"_s);
    return record;
}

/** Changes the current shop's settings, making its record when it has none. */
void changeSettings(RouteContext& context, const QJsonObject& changes)
{
    const QJsonObject record = settingsRecord(context);
    if (!record.isEmpty()) {
        context.data.update(kSettings, record.value(u"id"_s).toInteger(), changes);
        return;
    }
    // A first change is laid over the defaults, so the new record is complete even if only one key
    // was given. Each change replaces a whole top-level key: a caller changing auto_import has to
    // pass both its enabled and its notify_email.
    QJsonObject created = settingsJson(context);
    for (auto it = changes.begin(); it != changes.end(); ++it)
        created.insert(it.key(), it.value());
    // settingsJson gives no shop_id, so it is set here; without it settingsRecord would not find
    // the new record and the next change would insert another.
    created.insert(u"shop_id"_s, context.currentShopId());
    context.data.insert(kSettings, created);
}

// Only an identity held as an object counts. A null identity, a missing one and a missing settings
// record all read as not activated, and a pending request alone does not activate the shop.
bool activated(const RouteContext& context)
{
    return settingsRecord(context).value(u"identity"_s).isObject();
}

Reply notActivated()
{
    return Reply::error(403, u"Peppol n'est pas activé pour votre entreprise."_s, u"peppol_not_activated"_s);
}

// ---- the e-invoices ----

QList<QJsonObject> boxOf(const RouteContext& context, const QString& direction)
{
    // An empty direction selects both boxes, as stats needs. The result is a list of copies, so a
    // caller may update the stored records while looping over it, as importAll does.
    const qint64 shopId = context.currentShopId();
    QList<QJsonObject> out;
    for (const QJsonValue& value : context.data.list(kDocuments)) {
        const QJsonObject document = value.toObject();
        if (document.value(u"shop_id"_s).toInteger() == shopId && (direction.isEmpty() || document.value(u"direction"_s).toString() == direction))
            out.append(document);
    }
    // Newest first.
    std::sort(out.begin(), out.end(), [](const QJsonObject& a, const QJsonObject& b) {
        // The dates are compared as text, which follows time as long as they share one ISO format.
        // Equal dates fall back to the higher id first, so the order is fixed and pages do not
        // shift between requests.
        const QString dateA = a.value(u"created_at"_s).toString();
        const QString dateB = b.value(u"created_at"_s).toString();
        return dateA != dateB ? dateA > dateB : a.value(u"id"_s).toInteger() > b.value(u"id"_s).toInteger();
    });
    return out;
}

/** An e-invoice of the current shop; an empty direction takes either box. */
QJsonObject findDocument(const RouteContext& context, qint64 id, const QString& direction)
{
    // An unknown id, another shop's record and a record of the wrong box all give the same empty
    // object, so callers answer 404 in each case without telling them apart.
    const QJsonObject document = context.data.record(kDocuments, id);
    if (document.isEmpty() || document.value(u"shop_id"_s).toInteger() != context.currentShopId())
        return {};
    if (!direction.isEmpty() && document.value(u"direction"_s).toString() != direction)
        return {};
    return document;
}

Reply documentNotFound()
{
    return Reply::error(404, u"Document Peppol introuvable."_s, u"peppol_document_not_found"_s);
}

// Either mark is enough, so an imported e-invoice still counts as imported after its status is
// changed by hand. A record not yet imported needs document_id present as null: a missing key
// reads as undefined, for which isNull() is false.
bool isImported(const QJsonObject& document)
{
    return document.value(u"imported"_s).toBool() || !document.value(u"document_id"_s).isNull();
}

// All three conditions are needed: a sent e-invoice is never pending, and a received one stops
// being so once it is imported or its status changes, for instance to "refused".
bool isPending(const QJsonObject& document)
{
    return document.value(u"direction"_s).toString() == kIncoming && !isImported(document) && document.value(u"status"_s).toString() == "pending"_L1;
}

// The supplier's name comes first and the receiver's is used only when that is empty, whatever the
// direction of the e-invoice.
QString partyName(const QJsonObject& document)
{
    const QString supplier = document.value(u"supplier_name"_s).toString();
    return supplier.isEmpty() ? document.value(u"receiver_name"_s).toString() : supplier;
}

QString numberOf(const QJsonObject& document)
{
    const QString number = document.value(u"invoice_number"_s).toString();
    return number.isEmpty() ? document.value(u"number"_s).toString() : number;
}

// Only adds to the history; the caller updates the e-invoice itself. The creation time is what the
// events route sorts by.
void addEvent(RouteContext& context, qint64 documentId, const QString& type, const QString& status, const QString& message)
{
    context.data.insert(kEvents,
        QJsonObject {
            { u"peppol_document_id"_s, documentId }, { u"type"_s, type }, { u"status"_s, status }, { u"message"_s, message }, { u"created_at"_s, nowUtc() } });
}

/** The shop record's count of received e-invoices waiting for the user, kept equal to the inbox. */
void refreshPendingCount(RouteContext& context)
{
    // The count is recomputed from the whole inbox rather than adjusted by one, so it comes out
    // right whatever changed before. It has to run after the e-invoice's update, or it would count
    // the old state.
    const QList<QJsonObject> inbox = boxOf(context, kIncoming);
    const qint64 pending = std::count_if(inbox.cbegin(), inbox.cend(), isPending);
    context.data.update(u"shops"_s, context.currentShopId(), QJsonObject { { u"peppol_pending_count"_s, pending } });
}

// "pending" and "imported" are derived conditions, not plain status values: an imported e-invoice
// later marked "paid" is found under both "imported" and "paid". Other words are compared with the
// stored status, so an unknown one gives an empty list.
bool matchesFilter(const QJsonObject& document, const QString& filter)
{
    if (filter.isEmpty() || filter == "all"_L1)
        return true;
    if (filter == "pending"_L1)
        return isPending(document);
    if (filter == "imported"_L1)
        return isImported(document);
    return document.value(u"status"_s).toString() == filter;
}

// One matching field is enough. The search looks for the text anywhere in the field and ignores
// case, so "dup" finds "Dupont".
bool matchesSearch(const QJsonObject& document, const QString& search)
{
    if (search.isEmpty())
        return true;
    for (const QString& key : { u"invoice_number"_s, u"number"_s, u"supplier_name"_s, u"receiver_name"_s, u"sender_id"_s, u"receiver_id"_s }) {
        if (document.value(key).toString().contains(search, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

/** A document as the list and item routes send it: the counterparty as an object, the server's badge of an imported one,
 *  the states a sent one may take by hand. Keys the record already holds are kept. */
QJsonObject presented(const QJsonObject& document)
{
    QJsonObject out = document;
    const bool incoming = document.value(u"direction"_s).toString() == kIncoming;
    const QString partyKey = incoming ? u"sender"_s : u"recipient"_s;
    if (!out.value(partyKey).isObject()) {
        const QString name = document.value(incoming ? u"supplier_name"_s : u"receiver_name"_s).toString();
        const QString identifier = document.value(incoming ? u"sender_id"_s : u"receiver_id"_s).toString();
        // Takes what follows the first colon of the identifier: "0208:0123456789" gives
        // "0123456789" and so the VAT number "BE0123456789". Without a colon nothing is left, and
        // vat_number is sent as null.
        const QString digits = identifier.section(u':', 1);
        out.insert(partyKey,
            QJsonObject { { u"name"_s, name }, { u"vat_number"_s, digits.isEmpty() ? QJsonValue() : QJsonValue(u"BE"_s + digits) },
                { u"logo_url"_s, document.value(u"logo"_s) } });
    }
    // A received e-invoice that is not imported gets no badge key at all, and neither does a sent
    // one.
    if (!out.contains(u"status_badge"_s) && incoming && isImported(document))
        out.insert(
            u"status_badge"_s, QJsonObject { { u"key"_s, u"validated"_s }, { u"label"_s, u"Importé"_s }, { u"class"_s, u"bg-green-100 text-green-700"_s } });
    // These are the choices offered to the user, which differ by direction. markAs checks against
    // the longer manualStates list, so a state added here has to be added there too or choosing it
    // is refused.
    if (!out.contains(u"available_states"_s))
        out.insert(u"available_states"_s,
            incoming ? QJsonArray { u"accepted"_s, u"refused"_s, u"registered"_s, u"allegedly_paid"_s, u"paid"_s, u"annulled"_s }
                     : QJsonArray { u"annotated"_s, u"billed"_s, u"annulled"_s });
    if (!out.contains(u"duplicates_count"_s))
        out.insert(u"duplicates_count"_s, 0);
    return out;
}

// Both boxes share this path: filter, search, complete the rows, then cut the page.
Reply listBox(RouteContext& context, const QString& direction)
{
    if (!activated(context))
        return notActivated();
    const QString filter = context.request.queryValue(u"filter").trimmed();
    const QString search = context.request.queryValue(u"search").trimmed();
    const QList<QJsonObject> box = boxOf(context, direction);
    QList<QJsonObject> chosen;
    for (const QJsonObject& document : box) {
        if (matchesFilter(document, filter) && matchesSearch(document, search))
            chosen.append(document);
    }
    // Rows are completed only after filtering, so filter and search work on the stored fields and
    // not on the added ones.
    for (QJsonObject& document : chosen)
        document = presented(document);
    const PageSlice slice
        = PageSlice::of(chosen.size(), context.queryNumber(u"page", 1), std::min(context.queryNumber(u"per_page", kDefaultPerPage), kMaxPerPage));
    return Reply::json(QJsonObject {
        { u"success"_s, true },
        { u"count"_s, qint64(chosen.size()) },
        { u"peppolDocuments"_s, slice.rows(chosen) },
        { u"meta"_s, slice.meta() },
        { u"counts"_s,
            QJsonObject { { u"all"_s, qint64(box.size()) }, { u"pending"_s, qint64(std::count_if(box.cbegin(), box.cend(), isPending)) },
                { u"imported"_s, qint64(std::count_if(box.cbegin(), box.cend(), isImported)) } } },
    });
}

Reply inbox(RouteContext& context)
{
    return listBox(context, kIncoming);
}

Reply outbox(RouteContext& context)
{
    return listBox(context, kOutgoing);
}

Reply inboxItem(RouteContext& context)
{
    if (!activated(context))
        return notActivated();
    const QJsonObject document = findDocument(context, context.argId(0), kIncoming);
    if (document.isEmpty())
        return documentNotFound();
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"document"_s, presented(document) } });
}

// Sends the e-invoice under "data" and without a success flag, unlike inboxItem, which uses
// "document". Clients depend on the difference.
Reply outboxItem(RouteContext& context)
{
    if (!activated(context))
        return notActivated();
    const QJsonObject document = findDocument(context, context.argId(0), kOutgoing);
    if (document.isEmpty())
        return documentNotFound();
    return Reply::json(QJsonObject { { u"data"_s, presented(document) } });
}

Reply events(RouteContext& context)
{
    if (!activated(context))
        return notActivated();
    const qint64 id = context.argId(0);
    // The lookup serves as the ownership check: events carry no shop id, so without it a shop
    // could read the history of another's e-invoice. The empty direction accepts both boxes.
    if (findDocument(context, id, {}).isEmpty())
        return documentNotFound();
    QList<QJsonObject> found;
    for (const QJsonValue& value : context.data.list(kEvents)) {
        const QJsonObject event = value.toObject();
        if (event.value(u"peppol_document_id"_s).toInteger() == id)
            found.append(event);
    }
    // Oldest first, as a history reads.
    std::stable_sort(found.begin(), found.end(),
        [](const QJsonObject& a, const QJsonObject& b) { return a.value(u"created_at"_s).toString() < b.value(u"created_at"_s).toString(); });
    QJsonArray rows;
    for (const QJsonObject& event : found)
        rows.append(event);
    return Reply::json(QJsonObject { { u"events"_s, rows } });
}

/** A one-page PDF naming the e-invoice, enough for a viewer to open. */
QByteArray pdfOf(const QJsonObject& document)
{
    // Both values go into one arg() call, so a "%2" inside an invoice number is not taken for a
    // placeholder. The backslash has to be escaped first below, or those added for the parentheses
    // would be doubled: "Dupont (SA)" becomes "Dupont \(SA\)".
    QString text = u"Facture %1 - %2"_s.arg(numberOf(document), partyName(document));
    // PDF strings escape their delimiters; the text stays Latin-1 for the standard font.
    text.replace(u'\\', u"\\\\"_s).replace(u'(', u"\\("_s).replace(u')', u"\\)"_s);
    // Draws the text in 14-point type at x 72, y 760, measured from the bottom left of the page.
    // Characters outside Latin-1 do not survive the conversion.
    const QByteArray content = "BT /F1 14 Tf 72 760 Td (" + text.toLatin1() + ") Tj ET";
    return onePagePdf(content);
}

Reply inboxPdf(RouteContext& context)
{
    if (!activated(context))
        return notActivated();
    // The same route renders a sent e-invoice: the box asks it for rows of both tabs.
    const QJsonObject document = findDocument(context, context.argId(0), {});
    if (document.isEmpty())
        return documentNotFound();
    // A record that says nothing about a PDF counts as having one; only an explicit false leads to
    // this 404.
    if (!document.value(u"has_pdf"_s).toBool(true))
        return Reply::error(404, u"Aucun PDF n'est disponible pour cette facture."_s, u"peppol_pdf_missing"_s);
    return Reply::bytes(200, pdfOf(document), "application/pdf");
}

// ---- imports and states ----

/** Turns a received e-invoice into a purchase document of its supplier; returns the new document's id. */
qint64 importDocument(RouteContext& context, const QJsonObject& document)
{
    // The caller must have checked that the e-invoice is not yet imported, because this function
    // creates a purchase document each time it is called. It leaves the pending count to the
    // caller too, so importAll refreshes it once for the whole batch.
    StandInDocuments::NewDocument draft;
    draft.shopId = context.currentShopId();
    // Credit notes take type 5; any other document type, a missing one included, takes type 7.
    draft.typeId = document.value(u"document_type"_s).toString() == "credit_note"_L1 ? 5 : 7;
    draft.supplierId = document.value(u"supplier_id"_s).toInteger();
    draft.number = numberOf(document);
    draft.date = QDate::fromString(document.value(u"issue_date"_s).toString(), Qt::ISODate);
    const QDate due = QDate::fromString(document.value(u"due_date"_s).toString(), Qt::ISODate);
    // A missing or unreadable due date leaves the draft's own default untouched.
    if (due.isValid())
        draft.dueDate = due;
    draft.peppolInvoiceId = document.value(u"id"_s).toInteger();
    for (const QJsonValue& value : document.value(u"lines"_s).toArray()) {
        const QJsonObject line = value.toObject();
        // Fields missing from a line fall back to a quantity of 1, a tax rate of 21 and a price
        // and discount of 0. A rate given as 0 is kept, as the fallback applies only where there
        // is no number.
        draft.lines.append({ line.value(u"description"_s).toString(), line.value(u"quantity"_s).toDouble(1), line.value(u"unit_price"_s).toDouble(),
            line.value(u"tax_rate"_s).toDouble(21), line.value(u"discount"_s).toDouble() });
    }
    const qint64 newId = StandInDocuments::insert(context.data, draft);
    const qint64 id = document.value(u"id"_s).toInteger();
    // Links the e-invoice to its purchase document, which already points back through
    // peppolInvoiceId. These marks make isImported true and isPending false, which is what stops a
    // second import.
    context.data.update(kDocuments, id, QJsonObject { { u"imported"_s, true }, { u"document_id"_s, newId }, { u"status"_s, u"imported"_s } });
    addEvent(context, id, u"imported"_s, u"imported"_s, u"Importée comme achat."_s);
    return newId;
}

Reply importOne(RouteContext& context)
{
    if (!activated(context))
        return notActivated();
    const QJsonObject document = findDocument(context, context.argId(0), kIncoming);
    if (document.isEmpty())
        return documentNotFound();
    // A repeated import creates nothing. It is answered with success false and the id of the
    // existing purchase document instead of an error reply, so the client can still open that
    // document.
    if (isImported(document)) {
        return Reply::json(QJsonObject {
            { u"success"_s, false }, { u"message"_s, u"Cette facture a déjà été importée."_s }, { u"document_id"_s, document.value(u"document_id"_s) } });
    }
    const qint64 newId = importDocument(context, document);
    refreshPendingCount(context);
    return Reply::json(QJsonObject {
        { u"success"_s, true },
        { u"message"_s, u"Facture %1 importée comme achat."_s.arg(numberOf(document)) },
        { u"document"_s, QJsonObject { { u"id"_s, newId }, { u"document_number"_s, numberOf(document) } } },
    });
}

Reply importAll(RouteContext& context)
{
    if (!activated(context))
        return notActivated();
    QJsonArray created;
    for (const QJsonObject& document : boxOf(context, kIncoming)) {
        // Takes only pending e-invoices, whereas importOne accepts any received one not yet
        // imported, even one marked "refused" by hand.
        if (isPending(document))
            created.append(importDocument(context, document));
    }
    refreshPendingCount(context);
    const QString message = created.isEmpty() ? u"Aucune facture en attente d'import."_s
        : created.size() == 1                 ? u"1 facture importée."_s
                                              : u"%1 factures importées."_s.arg(created.size());
    return Reply::json(
        QJsonObject { { u"success"_s, true }, { u"message"_s, message }, { u"imported"_s, qint64(created.size()) }, { u"document_ids"_s, created } });
}

Reply markAs(RouteContext& context)
{
    if (!activated(context))
        return notActivated();
    const QJsonObject body = context.body();
    // "status" is read only when "state" is not a string. An empty "state" string therefore still
    // fails as missing, even if "status" holds a value.
    const QString state = (body.value(u"state"_s).isString() ? body.value(u"state"_s) : body.value(u"status"_s)).toString().trimmed();
    FormErrors errors;
    if (state.isEmpty())
        errors.add(u"state"_s, u"Le statut est obligatoire."_s);
    else if (!manualStates().contains(state))
        errors.add(u"state"_s, u"Le statut « %1 » ne peut pas être choisi."_s.arg(state));
    if (!errors.isEmpty())
        return errors.reply();
    const qint64 id = context.argId(0);
    const QJsonObject document = findDocument(context, id, {});
    if (document.isEmpty())
        return documentNotFound();

    context.data.update(kDocuments, id, QJsonObject { { u"status"_s, state } });
    addEvent(context, id, u"status_changed"_s, state, u"Statut changé à la main : %1."_s.arg(state));
    // A sent e-invoice's document shows the same state.
    const qint64 documentId = document.value(u"document_id"_s).toInteger();
    if (document.value(u"direction"_s).toString() == kOutgoing && documentId > 0) {
        QJsonObject linked = context.data.record(u"documents"_s, documentId);
        if (!linked.isEmpty()) {
            // The nested object is read, changed and written back whole, so that its other keys
            // survive the update.
            QJsonObject peppol = linked.value(u"peppol"_s).toObject();
            peppol.insert(u"state"_s, state);
            context.data.update(u"documents"_s, documentId, QJsonObject { { u"peppol"_s, peppol } });
        }
    }
    // Needed because marking a pending e-invoice, say as "accepted", takes it out of the pending
    // count.
    refreshPendingCount(context);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Statut mis à jour."_s } });
}

// ---- statistics ----

QDate dayOf(const QJsonObject& document)
{
    // The issue date wins. Otherwise the first ten characters of the creation time are used:
    // "2025-03-14T09:30:00Z" gives 14 March 2025. An unreadable date gives an invalid QDate, whose
    // year is 0, so stats counts it in no month or year.
    const QString issued = document.value(u"issue_date"_s).toString();
    if (!issued.isEmpty())
        return QDate::fromString(issued, Qt::ISODate);
    return QDate::fromString(document.value(u"created_at"_s).toString().left(10), Qt::ISODate);
}

Reply stats(RouteContext& context)
{
    if (!activated(context))
        return notActivated();
    const QDate today = QDate::currentDate();
    const QList<QJsonObject> all = boxOf(context, {});
    qint64 incomingMonth = 0, outgoingMonth = 0, incomingYear = 0, outgoingYear = 0, pending = 0, outgoingPending = 0;
    QJsonArray recent;
    for (const QJsonObject& document : all) {
        // Whatever is not marked as incoming is counted as outgoing in the figures below.
        const bool incoming = document.value(u"direction"_s).toString() == kIncoming;
        const QDate day = dayOf(document);
        if (day.year() == today.year()) {
            (incoming ? incomingYear : outgoingYear) += 1;
            if (day.month() == today.month())
                (incoming ? incomingMonth : outgoingMonth) += 1;
        }
        if (isPending(document))
            ++pending;
        if (!incoming && document.value(u"status"_s).toString() == "sent"_L1)
            ++outgoingPending;
        // The list comes newest first by creation time, so the first five imported ones met are
        // the latest received, not the latest to be imported.
        if (incoming && isImported(document) && recent.size() < 5)
            recent.append(document);
    }
    // Runs from 1 to 12, so the division below cannot be by zero. The current month counts as a
    // full one, even on its first day.
    const qint64 months = today.month();
    // Rounded to one decimal: 27 e-invoices by April give 27 / 4 = 6.75, sent as 6.8. The yearly
    // projection starts from this rounded figure, so it is 6.8 * 12 = 81.6 and not 81.
    const double monthlyAvg = std::round(double(incomingYear + outgoingYear) / double(months) * 10.0) / 10.0;
    return Reply::json(QJsonObject {
        { u"success"_s, true },
        { u"stats"_s,
            QJsonObject { { u"incoming_this_month"_s, incomingMonth }, { u"outgoing_this_month"_s, outgoingMonth },
                { u"total_this_month"_s, incomingMonth + outgoingMonth }, { u"pending_import"_s, pending } } },
        { u"usage"_s,
            QJsonObject { { u"period"_s, u"year"_s }, { u"outgoing"_s, outgoingYear }, { u"incoming"_s, incomingYear }, { u"incoming_pending"_s, pending },
                { u"outgoing_pending"_s, outgoingPending } } },
        { u"aggregates"_s,
            QJsonObject { { u"months_elapsed"_s, months }, { u"monthly_avg"_s, monthlyAvg },
                { u"projected_annual"_s, std::round(monthlyAvg * 12.0 * 10.0) / 10.0 }, { u"year"_s, today.year() } } },
        { u"recent_imported"_s, recent },
    });
}

// ---- settings and registration ----

Reply settings(RouteContext& context)
{
    // No activation check here: a shop outside Peppol gets the defaults with a null identity, from
    // which a client can tell that it has not joined.
    QJsonObject answer = settingsJson(context);
    answer.insert(u"success"_s, true);
    return Reply::json(answer);
}

Reply setAutoImport(RouteContext& context)
{
    const QJsonObject body = context.body();
    FormErrors errors;
    // The main switch is required and must be a real boolean; a text such as "true" is refused.
    // The e-mail switch may be absent or null, which counts as off.
    if (!body.value(u"auto_import_peppol"_s).isBool())
        errors.add(u"auto_import_peppol"_s, u"Le champ import automatique doit être vrai ou faux."_s);
    const QJsonValue notify = body.value(u"auto_import_peppol_notify_email"_s);
    if (!notify.isUndefined() && !notify.isNull() && !notify.isBool())
        errors.add(u"auto_import_peppol_notify_email"_s, u"Le champ notification par e-mail doit être vrai ou faux."_s);
    if (!errors.isEmpty())
        return errors.reply();
    const bool enabled = body.value(u"auto_import_peppol"_s).toBool();
    // Notification cannot stay on without the import: a request with import false and notify true
    // stores false for both.
    const bool notifyByEmail = enabled && notify.toBool();
    changeSettings(context, QJsonObject { { u"auto_import"_s, QJsonObject { { u"enabled"_s, enabled }, { u"notify_email"_s, notifyByEmail } } } });
    // The shop record repeats the import switch, so both places have to be written together.
    context.data.update(u"shops"_s, context.currentShopId(), QJsonObject { { u"auto_import_peppol"_s, enabled } });
    return Reply::json(
        QJsonObject { { u"success"_s, true }, { u"message"_s, enabled ? u"Import automatique activé."_s : u"Import automatique désactivé."_s } });
}

Reply requestRegistration(RouteContext& context)
{
    const QJsonObject current = settingsJson(context);
    // The identity is tested before the pending request, so a registered shop that is waiting for
    // its removal is told that it is already registered.
    if (current.value(u"identity"_s).isObject())
        return Reply::error(409, u"Votre entreprise est déjà enregistrée sur Peppol."_s, u"peppol_already_registered"_s);
    if (current.value(u"pending_request"_s).isObject())
        return Reply::error(409, u"Une demande d'enregistrement est déjà en cours."_s, u"peppol_request_pending"_s);

    QJsonValue documentName;
    if (context.request.header(u"content-type").startsWith("multipart/form-data"_L1, Qt::CaseInsensitive)) {
        // Points into the request's own list of parts, which is why the loop takes each part by
        // reference; a pointer to a copy would dangle. If several parts qualify, the last one is
        // used.
        const RecordedPart* file = nullptr;
        for (const RecordedPart& part : context.request.parts) {
            if (part.name == "file"_L1 && !part.fileName.isEmpty())
                file = &part;
        }
        FormErrors errors;
        // The file is required in multipart requests only. With any other content type the request
        // goes through and document_name stays null.
        if (!file || file->content.isEmpty())
            errors.add(u"file"_s, u"Le justificatif est obligatoire."_s);
        if (!errors.isEmpty())
            return errors.reply();
        documentName = file->fileName;
    }
    const QJsonObject request { { u"status"_s, u"pending"_s }, { u"created_at"_s, nowUtc() }, { u"document_name"_s, documentName } };
    // The request is kept twice: its own record carries the shop's id, while the copy in the
    // settings carries the record's id, by which deleteRequest finds it again.
    QJsonObject stored = request;
    stored.insert(u"shop_id"_s, context.currentShopId());
    const qint64 id = context.data.insert(u"peppol_registration_requests"_s, stored);
    QJsonObject pending = request;
    pending.insert(u"id"_s, id);
    changeSettings(context, QJsonObject { { u"pending_request"_s, pending } });
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Demande d'enregistrement envoyée."_s }, { u"request"_s, pending } });
}

Reply deleteRequest(RouteContext& context)
{
    const QString reason = context.body().value(u"reason_type"_s).toString().trimmed();
    FormErrors errors;
    if (reason.isEmpty())
        errors.add(u"reason_type"_s, u"Le motif est obligatoire."_s);
    if (!errors.isEmpty())
        return errors.reply();
    const QJsonObject current = settingsJson(context);
    // A null or missing request becomes an empty object, so isEmpty() covers both. A pending
    // request is handled before the identity is considered.
    const QJsonObject pending = current.value(u"pending_request"_s).toObject();
    // A registered shop asks for its identity to be removed: the request waits for the team's review.
    if (pending.isEmpty() && current.value(u"identity"_s).isObject()) {
        changeSettings(context,
            QJsonObject { { u"pending_request"_s, QJsonObject { { u"type"_s, u"delete"_s }, { u"status"_s, u"pending"_s }, { u"created_at"_s, nowUtc() } } } });
        return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Demande de suppression enregistrée."_s } });
    }
    if (pending.isEmpty())
        return Reply::error(404, u"Aucune demande d'enregistrement en cours."_s, u"peppol_no_pending_request"_s);
    context.data.update(
        u"peppol_registration_requests"_s, pending.value(u"id"_s).toInteger(), QJsonObject { { u"status"_s, u"withdrawn"_s }, { u"reason_type"_s, reason } });
    // Writing null makes the isObject() test in requestRegistration fail, so the shop may ask
    // again. The withdrawn request stays in its own list with the reason.
    changeSettings(context, QJsonObject { { u"pending_request"_s, QJsonValue() } });
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Demande d'enregistrement retirée."_s } });
}

} // namespace PeppolRoutes
} // namespace

void registerRoutes_peppol(BackendRouter& router)
{
    using namespace PeppolRoutes;
    // The digits captured by a pattern reach the handler as argId(0). "import-all" cannot be
    // mistaken for an e-invoice's id, since the id patterns accept digits only.
    router.get(u"/peppol/stats"_s, stats);
    router.get(u"/peppol/settings"_s, settings);
    router.post(u"/peppol/auto-import"_s, setAutoImport);
    router.post(u"/peppol/request"_s, requestRegistration);
    router.post(u"/peppol/request/delete"_s, deleteRequest);
    router.get(u"/peppol/inbox"_s, inbox);
    router.post(u"/peppol/inbox/import-all"_s, importAll);
    router.get(u"/peppol/inbox/(\\d+)"_s, inboxItem);
    router.get(u"/peppol/inbox/(\\d+)/pdf"_s, inboxPdf);
    router.post(u"/peppol/inbox/(\\d+)/import"_s, importOne);
    router.get(u"/peppol/outbox"_s, outbox);
    router.get(u"/peppol/outbox/(\\d+)"_s, outboxItem);
    router.get(u"/peppol/documents/(\\d+)/events"_s, events);
    router.post(u"/peppol/documents/(\\d+)/mark-as"_s, markAs);
}
