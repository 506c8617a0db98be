// Ledger routes: the shop's transactions (the payments of its documents and the movements entered
// by hand or brought by the bank), the dashboard computed from the documents, the user's to-do
// tasks, the VAT periods of 2025 and 2026 with their payments and advance payments, and the supporting
// documents with their current accounts.

#include "backend_router.h"
#include "form_errors.h"
#include "route_helpers.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QLocale>
#include <QMap>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

using namespace Qt::StringLiterals;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace LedgerRoutes {

// Keys of the stored records. Documents, customers, suppliers, payment types, the two bank lists
// and the dashboard are only read here; the other ledger lists are also changed.
const QString kDocuments = u"documents"_s;
const QString kCustomers = u"customers"_s;
const QString kSuppliers = u"suppliers"_s;
const QString kPaymentTypes = u"payment_types"_s;
const QString kBankShops = u"bank_sync_shops"_s;
const QString kBankLines = u"bank_sync_transactions"_s;
const QString kTransactions = u"ledger_transactions"_s;
const QString kNotes = u"ledger_transaction_notes"_s;
const QString kDashboard = u"ledger_dashboard"_s;
const QString kTodos = u"ledger_todo_tasks"_s;
const QString kPeriods = u"ledger_vat_periods"_s;
const QString kSupporting = u"ledger_supporting_documents"_s;
const QString kAccounts = u"ledger_current_accounts"_s;
const QString kPending = u"ledger_pending_assignments"_s;

// Id of the payment type that cashBalance counts as cash. It has to match the record in the
// payment types, or the cash figures stay at zero.
constexpr qint64 kCashPaymentType = 1;

/** The first of the query keys that is present and a date. */
std::optional<QDate> queryDate(const RouteContext& context, std::initializer_list<QStringView> keys)
{
    // A value that is no date does not stop the search: from=abc&start_date=2025-01-10 gives 10
    // January. Without any date, the callers treat that end as open or missing.
    for (QStringView key : keys) {
        const QDate date = QDate::fromString(context.request.queryValue(key), Qt::ISODate);
        if (date.isValid())
            return date;
    }
    return std::nullopt;
}

// ---- documents: amounts and parties ----

QString partyName(const RouteContext& context, const QJsonObject& document)
{
    QJsonObject party;
    // The supplier comes first when a document has both ids. A missing id reads as 0, so both
    // tests also cover absent fields.
    if (const qint64 supplierId = document.value(u"supplier_id"_s).toInteger(); supplierId != 0)
        party = context.data.record(kSuppliers, supplierId);
    else if (const qint64 customerId = document.value(u"customer_id"_s).toInteger(); customerId != 0)
        party = context.data.record(kCustomers, customerId);
    // A company name wins over a plain name, and one made only of spaces is passed over.
    for (const QString& key : { u"company_name"_s, u"name"_s }) {
        const QString name = party.value(key).toString().trimmed();
        if (!name.isEmpty())
            return name;
    }
    // Trimming removes the joining space when one of the two names is missing, and leaves an empty
    // text when no party was found.
    return QString(party.value(u"first_name"_s).toString() + u' ' + party.value(u"last_name"_s).toString()).trimmed();
}

QString typeOf(const QJsonObject& document)
{
    return document.value(u"type_slug"_s).toString();
}

/** Whether a document counts in the figures: neither cancelled nor a suspected duplicate awaiting review. */
bool counts(const QJsonObject& document)
{
    return document.value(u"status"_s).toString() != "cancelled"_L1 && !document.value(u"is_pending_duplicate_review"_s).toBool();
}

// ---- transactions ----

QJsonValue paymentTypeObject(const RouteContext& context, const QJsonValue& id)
{
    // An unknown or missing id becomes null, not an empty object, so the client has one value to
    // test for.
    const QJsonObject type = context.data.record(kPaymentTypes, id.toInteger());
    return type.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(type);
}

bool isOutgoing(const QJsonObject& transaction)
{
    // One of the three marks is enough, since rows from different sources do not carry the same
    // fields.
    return transaction.value(u"is_expense"_s).toBool() || transaction.value(u"cash_direction"_s).toString() == "out"_L1
        || transaction.value(u"transaction_type"_s).toString() == "expense"_L1;
}

double signedAmount(const QJsonObject& transaction)
{
    // Amounts are stored without direction, and the sign comes from isOutgoing: 40 with
    // cash_direction "out" counts as -40. An amount that cannot be read counts as 0.
    const double amount = numberOf(transaction.value(u"amount_paid"_s)).value_or(0.0);
    return isOutgoing(transaction) ? -amount : amount;
}

/** Every transaction of the shop as the API sends it: the documents' payments and the movements of the ledger, with their notes. */
QList<QJsonObject> transactionsOf(const RouteContext& context)
{
    QList<QJsonObject> out;
    // Notes live in one map beside the transactions, so a payment held inside a document can get a
    // note without the document being changed.
    const QJsonObject notes = context.data.value(kNotes).toObject();
    const auto finish = [&](QJsonObject transaction) {
        // The map is a JSON object, whose keys are texts, so the id is converted the same way as
        // in setNote.
        const QString id = QString::number(transaction.value(u"id"_s).toInteger());
        // The test is for presence, not for a text: a note that was cleared is stored as null and
        // must still replace the one on the transaction.
        if (notes.contains(id))
            transaction.insert(u"note"_s, notes.value(id));
        transaction.insert(u"payment_type"_s, paymentTypeObject(context, transaction.value(u"payment_type_id"_s)));
        out.append(transaction);
    };
    for (const QJsonObject& document : context.shopRecords(kDocuments)) {
        for (const QJsonValue& value : document.value(u"transactions"_s).toArray()) {
            QJsonObject transaction = value.toObject();
            // This link is what marks the row as a document's payment; deleteTransaction refuses
            // rows that have one.
            transaction.insert(u"document_id"_s, document.value(u"id"_s));
            transaction.insert(u"document_number"_s, document.value(u"document_number"_s));
            // A document with a supplier never shows a customer id, even when it has one. The
            // party's name goes under "customer_name" in both cases.
            const bool supplier = document.value(u"supplier_id"_s).toInteger() != 0;
            transaction.insert(u"customer_name"_s, partyName(context, document));
            transaction.insert(u"customer_id"_s, supplier ? QJsonValue(QJsonValue::Null) : document.value(u"customer_id"_s));
            transaction.insert(u"supplier_id"_s, supplier ? document.value(u"supplier_id"_s) : QJsonValue(QJsonValue::Null));
            if (!transaction.contains(u"note"_s))
                transaction.insert(u"note"_s, QJsonValue::Null);
            finish(transaction);
        }
    }
    for (const QJsonObject& transaction : context.shopRecords(kTransactions))
        finish(transaction);
    // ISO dates sort correctly as text. Newest comes first, and the higher id first within a day;
    // summaryOf relies on this order to pick the latest five.
    std::sort(out.begin(), out.end(), [](const QJsonObject& a, const QJsonObject& b) {
        const QString da = a.value(u"date"_s).toString();
        const QString db = b.value(u"date"_s).toString();
        return da != db ? da > db : a.value(u"id"_s).toInteger() > b.value(u"id"_s).toInteger();
    });
    return out;
}

/** The cash receipts of the shop as transactions: the ledger's own movements of that source and the register's receipts,
 * which are kept apart from the ledger and listed only when asked by their source. */
QList<QJsonObject> cashReceiptsOf(const RouteContext& context)
{
    QList<QJsonObject> out;
    for (const QJsonObject& transaction : transactionsOf(context)) {
        if (transaction.value(u"source"_s).toString() == "cash_receipt"_L1)
            out.append(transaction);
    }
    // The loop variable is a copy, so dropping the receipt's document and lines keeps them out of
    // the listing but leaves them in the store.
    for (QJsonObject receipt : context.shopRecords(u"cash_receipts"_s)) {
        receipt.remove(u"receipt_document"_s);
        receipt.remove(u"receipt_lines"_s);
        receipt.insert(u"payment_type"_s, paymentTypeObject(context, receipt.value(u"payment_type_id"_s)));
        out.append(receipt);
    }
    // Appending the register's receipts breaks the order that transactionsOf gave, so the joined
    // list is sorted again by the same rule.
    std::sort(out.begin(), out.end(), [](const QJsonObject& a, const QJsonObject& b) {
        const QString da = a.value(u"date"_s).toString();
        const QString db = b.value(u"date"_s).toString();
        return da != db ? da > db : a.value(u"id"_s).toInteger() > b.value(u"id"_s).toInteger();
    });
    return out;
}

// Searches the merged list, so an id from a document's payment is found as well as one from the
// ledger. The register's receipts are not in it. Empty means not found.
QJsonObject findTransaction(const RouteContext& context, qint64 id)
{
    for (const QJsonObject& transaction : transactionsOf(context)) {
        if (transaction.value(u"id"_s).toInteger() == id)
            return transaction;
    }
    return {};
}

// Adds up whatever list it is given, without a date limit. Cash in of 100 and out of 30.50, with
// 20 paid by another type, gives 69.50.
double cashBalance(const QList<QJsonObject>& transactions)
{
    double sum = 0.0;
    for (const QJsonObject& transaction : transactions) {
        if (transaction.value(u"payment_type_id"_s).toInteger() == kCashPaymentType)
            sum += signedAmount(transaction);
    }
    // Rounded once at the end, so that small errors of the separate additions do not show.
    return roundCents(sum);
}

std::optional<double> bankBalance(const RouteContext& context)
{
    // The record is looked up by the shop's own id. No value means the balance is unknown, which
    // listTransactions keeps apart from a balance of zero.
    const QJsonValue total = context.data.record(kBankShops, context.currentShopId()).value(u"balance_total"_s);
    return total.isDouble() ? std::optional<double>(total.toDouble()) : std::nullopt;
}

/** The listing's source keys: "internal" takes manual entries and the cash book, "bank_sync" also "bank" and "bank-sync". */
bool sourceMatches(const QString& source, const QString& key)
{
    // Only the stored source is normalised, so "Bank-Sync" on a record is compared as "bank_sync".
    const QString s = source.toLower().replace(u'-', u'_');
    // Movements without a source count as internal.
    if (key == "internal"_L1)
        return s.isEmpty() || s == "internal"_L1 || s == "manual"_L1 || s == "cash_book"_L1;
    if (key == "bank_sync"_L1)
        return s == "bank_sync"_L1 || s == "bank"_L1;
    return s == key;
}

bool inRange(const QDate& date, const std::optional<QDate>& from, const std::optional<QDate>& to)
{
    // Both ends are included and a missing end is open. A date that could not be read is outside
    // every range, even one open at both ends.
    return date.isValid() && (!from || date >= *from) && (!to || date <= *to);
}

Reply listTransactions(RouteContext& context)
{
    const RecordedRequest& request = context.request;
    // Each end of the period can come under two names, and the first one listed wins when both
    // hold a date.
    const std::optional<QDate> from = queryDate(context, { u"from", u"start_date" });
    const std::optional<QDate> to = queryDate(context, { u"to", u"end_date" });
    // 0 stands for "no filter", here and for the customer.
    const qint64 paymentTypeId = context.queryNumber(u"payment_type_id", 0);
    const qint64 customerId = context.queryNumber(u"customer_id", 0);
    const QString search = request.queryValue(u"search").trimmed();
    const QString source = request.queryValue(u"source");
    // "cash_direction" takes precedence; "direction" is looked at only when it is empty.
    const QString direction = request.queryValue(u"cash_direction").isEmpty() ? request.queryValue(u"direction") : request.queryValue(u"cash_direction");
    const QString hasDocument = request.queryValue(u"has_document");
    const std::optional<double> amountMin = numberOf(QJsonValue(request.queryValue(u"amount_min")));
    const std::optional<double> amountMax = numberOf(QJsonValue(request.queryValue(u"amount_max")));

    // The register's receipts enter only through this source, so the ordinary listing and its cash
    // balance never contain them.
    const QList<QJsonObject> all = source == "cash_receipt"_L1 ? cashReceiptsOf(context) : transactionsOf(context);
    QList<QJsonObject> rows;
    for (const QJsonObject& transaction : all) {
        // The date is checked only when a bound was given, so rows without a readable date still
        // appear in the unfiltered list.
        if ((from || to) && !inRange(dayOf(transaction.value(u"date"_s)), from, to))
            continue;
        if (paymentTypeId != 0 && transaction.value(u"payment_type_id"_s).toInteger() != paymentTypeId)
            continue;
        if (customerId != 0 && transaction.value(u"customer_id"_s).toInteger() != customerId)
            continue;
        if (!source.isEmpty() && !sourceMatches(transaction.value(u"source"_s).toString(), source))
            continue;
        // "out" keeps outgoing rows, and any other non-empty value keeps incoming ones.
        if (!direction.isEmpty() && (direction == "out"_L1) != isOutgoing(transaction))
            continue;
        // "1" and "true" keep the rows linked to a document, and other non-empty values the
        // unlinked ones. Only an explicit null counts as unlinked.
        if (!hasDocument.isEmpty() && (hasDocument == "1"_L1 || hasDocument == "true"_L1) != !transaction.value(u"document_id"_s).isNull())
            continue;
        // The bounds apply to the size of the movement: a minimum of 50 keeps both +60 and -60.
        const double amount = std::abs(signedAmount(transaction));
        if ((amountMin && amount < *amountMin) || (amountMax && amount > *amountMax))
            continue;
        if (!search.isEmpty()) {
            // The spaces between the fields stop a search from matching across the end of one and
            // the start of the next.
            const QString haystack = transaction.value(u"reason"_s).toString() + u' ' + transaction.value(u"document_number"_s).toString() + u' '
                + transaction.value(u"customer_name"_s).toString() + u' ' + transaction.value(u"note"_s).toString();
            if (!haystack.contains(search, Qt::CaseInsensitive))
                continue;
        }
        rows.append(transaction);
    }

    // "sort" by "amount" (signed) or "date" (then id), "order" "asc" or "desc" (the default: newest first).
    const bool byAmount = request.queryValue(u"sort") == "amount"_L1;
    // Any value but "asc", also none, means descending.
    const bool ascending = request.queryValue(u"order") == "asc"_L1;
    // Descending order swaps the arguments instead of negating the result, since equal rows must
    // not compare as "before" each other. Being stable, the sort leaves rows of equal amount in
    // the order they came in.
    std::stable_sort(rows.begin(), rows.end(), [&](const QJsonObject& a, const QJsonObject& b) {
        const auto before = [byAmount](const QJsonObject& x, const QJsonObject& y) {
            // Signed amounts put an expense of 50 below an income of 10.
            if (byAmount)
                return signedAmount(x) < signedAmount(y);
            const QString dx = x.value(u"date"_s).toString();
            const QString dy = y.value(u"date"_s).toString();
            return dx != dy ? dx < dy : x.value(u"id"_s).toInteger() < y.value(u"id"_s).toInteger();
        };
        return ascending ? before(a, b) : before(b, a);
    });
    // The page is cut after filtering and sorting, and holds 25 rows unless asked otherwise, at
    // most 500.
    const PageSlice slice = PageSlice::of(rows.size(), context.queryNumber(u"page", 1), std::min<qint64>(context.queryNumber(u"per_page", 25), 500));
    // The balance is taken from the list before the filters, so narrowing the search or turning
    // the page does not change it.
    const double cash = cashBalance(all);
    const std::optional<double> bank = bankBalance(context);
    QJsonObject meta = slice.meta();
    meta.insert(u"cash_balance"_s, cash);
    meta.insert(u"bank_balance_total"_s, bank ? QJsonValue(*bank) : QJsonValue(QJsonValue::Null));
    // An unknown bank balance counts as 0 in the total while its own field stays null: cash 120
    // without a bank gives null and 120.
    meta.insert(u"treasury_total"_s, roundCents(cash + bank.value_or(0.0)));
    return Reply::json(QJsonObject {
        { u"data"_s, slice.rows(rows) },
        { u"meta"_s, meta },
    });
}

Reply createTransaction(RouteContext& context)
{
    const QJsonObject body = context.body();
    FormErrors errors;
    // Only a JSON number is taken; the text "12.5" is refused like a missing amount.
    const std::optional<double> amount
        = body.value(u"amount_paid"_s).isDouble() ? std::optional<double>(body.value(u"amount_paid"_s).toDouble()) : std::nullopt;
    // The amount has to be positive because the direction is kept in separate fields, from which
    // signedAmount derives the sign.
    if (!amount || *amount <= 0)
        errors.add(u"amount_paid"_s, u"Le montant doit être supérieur à zéro."_s);
    if (!dayOf(body.value(u"date"_s)).isValid())
        errors.add(u"date"_s, u"La date est obligatoire."_s);
    const QJsonValue paymentType = body.value(u"payment_type_id"_s);
    // The payment type may be left out. When the key is there it must name an existing record, and
    // a value that is no number is looked up as id 0.
    if (!paymentType.isUndefined() && context.data.record(kPaymentTypes, paymentType.toInteger()).isEmpty())
        errors.add(u"payment_type_id"_s, u"Ce moyen de paiement n'existe pas."_s);
    const QString direction = body.value(u"cash_direction"_s).toString();
    // The direction may be left out too, and "is_expense" is then stored as false.
    if (body.contains(u"cash_direction"_s) && direction != "in"_L1 && direction != "out"_L1)
        errors.add(u"cash_direction"_s, u"Le sens du mouvement doit être « in » ou « out »."_s);
    if (!errors.isEmpty())
        return errors.reply();

    // Starting from the body keeps the extra fields the client sent. The fields the server decides
    // are written after it, so a shop, user or document sent in the body is replaced.
    QJsonObject record = body;
    record.remove(u"id"_s);
    record.insert(u"shop_id"_s, context.currentShopId());
    record.insert(u"user_id"_s, context.userId);
    // The default, "cash_book", is one of the sources that the "internal" filter accepts.
    record.insert(u"source"_s, body.value(u"source"_s).toString().isEmpty() ? u"cash_book"_s : body.value(u"source"_s).toString());
    record.insert(u"is_expense"_s, direction == "out"_L1);
    // The null has to be written: a missing key is undefined, for which isNull() is false, and the
    // movement would then pass for a document's payment that cannot be deleted here.
    record.insert(u"document_id"_s, QJsonValue::Null);
    if (!record.contains(u"note"_s))
        record.insert(u"note"_s, QJsonValue::Null);
    const qint64 id = context.data.insert(kTransactions, record);
    return Reply::json(
        201, QJsonObject { { u"success"_s, true }, { u"message"_s, u"Mouvement enregistré."_s }, { u"data"_s, QJsonObject { { u"id"_s, id } } } });
}

Reply setNote(RouteContext& context)
{
    const qint64 id = context.argId(0);
    // The lookup covers document payments as well, so both kinds of transaction can carry a note.
    if (findTransaction(context, id).isEmpty())
        return Reply::error(404, u"Transaction introuvable."_s);
    const QJsonValue note = context.body().value(u"note"_s);
    // null clears the note, but a body without the key gives undefined and is refused.
    if (!note.isString() && !note.isNull()) {
        FormErrors errors;
        errors.add(u"note"_s, u"La note doit être un texte."_s);
        return errors.reply();
    }
    QJsonObject notes = context.data.value(kNotes).toObject();
    const QString trimmed = note.toString().trimmed();
    // An empty note is kept as null instead of being removed, so that it still overrides a note
    // stored on the transaction itself.
    notes.insert(QString::number(id), trimmed.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(trimmed));
    // The whole map was read as a copy, so it has to be written back for the change to last.
    context.data.setValue(kNotes, notes);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Note enregistrée."_s } });
}

Reply deleteTransaction(RouteContext& context)
{
    const qint64 id = context.argId(0);
    // The lookup goes through the merged list, which supplies the document link and number needed
    // below.
    const QJsonObject transaction = findTransaction(context, id);
    if (transaction.isEmpty())
        return Reply::error(404, u"Transaction introuvable."_s);
    // A document's payment is stored inside that document, not in the ledger's list, so the
    // removal below could not reach it. The message names the document to open.
    if (!transaction.value(u"document_id"_s).isNull()) {
        return Reply::error(403,
            u"Ce paiement est lié au document %1 : supprimez-le depuis le document."_s.arg(transaction.value(u"document_number"_s).toString()),
            u"transaction_linked_to_document"_s);
    }
    context.data.remove(kTransactions, id);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Transaction supprimée."_s } });
}

Reply exportTransactions(RouteContext& context)
{
    const QJsonObject body = context.body();
    const QDate start = dayOf(body.value(u"start_date"_s));
    const QDate end = dayOf(body.value(u"end_date"_s));
    // The order is checked only when both dates can be read. A single date, or none, leaves that
    // side of the period open.
    if (start.isValid() && end.isValid() && end < start) {
        FormErrors errors;
        errors.add(u"end_date"_s, u"La date de fin doit suivre la date de début."_s);
        return errors.reply();
    }
    const QString email = context.data.user(context.userId).value(u"email"_s).toString();
    // The statement covers the dates, the search and the payment type, whatever the source.
    const QString search = body.value(u"search"_s).toString().trimmed();
    const qint64 paymentType = body.value(u"payment_type"_s).toInteger();
    qint64 count = 0;
    for (const QJsonObject& transaction : transactionsOf(context)) {
        // Invalid dates are turned into "no bound" before the call, because inRange would compare
        // a date against an invalid QDate as if it were a real end.
        if ((start.isValid() || end.isValid())
            && !inRange(dayOf(transaction.value(u"date"_s)), start.isValid() ? std::optional<QDate>(start) : std::nullopt,
                end.isValid() ? std::optional<QDate>(end) : std::nullopt))
            continue;
        if (paymentType != 0 && transaction.value(u"payment_type_id"_s).toInteger() != paymentType)
            continue;
        // Unlike the listing, this search does not look into the notes.
        const QString haystack = transaction.value(u"reason"_s).toString() + u' ' + transaction.value(u"document_number"_s).toString() + u' '
            + transaction.value(u"customer_name"_s).toString();
        if (!search.isEmpty() && !haystack.contains(search, Qt::CaseInsensitive))
            continue;
        ++count;
    }
    // The answer gives the user's own address and the number of matching transactions; no row is
    // sent back.
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Le PDF des transactions sera envoyé à %1."_s.arg(email) },
        { u"recipient"_s, email }, { u"count"_s, count } });
}

// ---- dashboard ----

struct Range {
    // Both ends belong to the range, so March 2025 runs from 1 to 31 March.
    QDate start;
    QDate end;
    QString label;
};

QString monthLabel(const QDate& date)
{
    // French month names are written in lower case, so the first letter is raised for use as a
    // title: "mars" becomes "Mars 2025". The test for empty protects the access to the first
    // letter.
    QString name = QLocale(QLocale::French, QLocale::Belgium).standaloneMonthName(date.month());
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name + u' ' + QString::number(date.year());
}

Range rangeOf(const RouteContext& context, const QString& period)
{
    const QDate now = QDate::currentDate();
    // The year is the current calendar year, up to 31 December and not just to today; dates in the
    // query are ignored.
    if (period == "year"_L1)
        return { QDate(now.year(), 1, 1), QDate(now.year(), 12, 31), u"Année %1"_s.arg(now.year()) };
    const std::optional<QDate> start = queryDate(context, { u"start_date", u"start" });
    const std::optional<QDate> end = queryDate(context, { u"end_date", u"end" });
    // Custom dates count only when both are there and in order. Otherwise, as for an unknown
    // period name, the current month below is used.
    if (period == "custom"_L1 && start && end && *start <= *end)
        return { *start, *end, start->toString(u"dd/MM/yyyy"_s) + u" – "_s + end->toString(u"dd/MM/yyyy"_s) };
    const QDate first(now.year(), now.month(), 1);
    // Going to the first of the next month and one day back gives the right last day for each
    // month, such as 29 February 2024.
    return { first, first.addMonths(1).addDays(-1), monthLabel(now) };
}

/** The open amounts of the shop's sales invoices (supplier false) or purchases (supplier true), oldest due date first. */
QJsonArray unpaidDocuments(const RouteContext& context, bool supplier, double* total)
{
    QList<QJsonObject> rows;
    double sum = 0.0;
    for (const QJsonObject& document : context.shopRecords(kDocuments)) {
        const QString type = typeOf(document);
        // The supplier flag picks the document type. Cancelled documents and those held as
        // possible duplicates are not claimed as open.
        if ((supplier ? type != "purchases"_L1 : type != "invoices"_L1) || !counts(document))
            continue;
        const DocumentAmounts amounts = documentAmounts(document);
        // Less than half a cent is a rounding remainder of the additions, not a debt, so the
        // document counts as paid.
        if (amounts.remaining < 0.005)
            continue;
        const QDate due = dayOf(document.value(u"due_date"_s));
        // Lateness is worked out on each call and replaces the stored status. A document due today
        // is not late yet, and one without a due date keeps its status.
        const QString status = due.isValid() && due < QDate::currentDate() ? u"overdue"_s : document.value(u"status"_s).toString();
        QJsonObject row { { u"document_id"_s, document.value(u"id"_s) }, { u"document_number"_s, document.value(u"document_number"_s) },
            { u"total"_s, amounts.total }, { u"remaining"_s, amounts.remaining }, { u"due_date"_s, document.value(u"due_date"_s) }, { u"status"_s, status } };
        row.insert(supplier ? u"supplier_name"_s : u"customer_name"_s, partyName(context, document));
        rows.append(row);
        sum += amounts.remaining;
    }
    // The dates are compared as text, so documents without a due date come first.
    std::sort(rows.begin(), rows.end(),
        [](const QJsonObject& a, const QJsonObject& b) { return a.value(u"due_date"_s).toString() < b.value(u"due_date"_s).toString(); });
    // The sum is optional: a null pointer asks for the rows alone.
    if (total)
        *total = roundCents(sum);
    QJsonArray out;
    for (const QJsonObject& row : rows)
        out.append(row);
    return out;
}

QJsonObject statsOf(const RouteContext& context, const Range& range)
{
    double salesHt = 0.0, salesTtc = 0.0, purchasesHt = 0.0, purchasesTtc = 0.0, creditsHt = 0.0;
    for (const QJsonObject& document : context.shopRecords(kDocuments)) {
        // An undated document falls outside the range and is left out of the figures.
        if (!counts(document) || !inRange(dayOf(document.value(u"date"_s)), range.start, range.end))
            continue;
        const QString type = typeOf(document);
        const DocumentAmounts amounts = documentAmounts(document);
        // Invoices and receipts both count as sales.
        if (type == "invoices"_L1 || type == "receipts"_L1) {
            salesHt += amounts.totalHt;
            salesTtc += amounts.total;
        } else if (type == "purchases"_L1) {
            purchasesHt += amounts.totalHt;
            purchasesTtc += amounts.total;
        } else if (type == "credit-notes"_L1 && document.value(u"supplier_id"_s).toInteger() == 0) {
            creditsHt += amounts.totalHt;
        }
    }
    // Sales of 1000, credits of 100 and purchases of 400, all excluding VAT, give a profit of 500
    // and a ratio of 50. The ratio divides by sales before credits, and is 0 without sales to
    // avoid dividing by zero.
    const double profit = roundCents(salesHt - creditsHt - purchasesHt);
    return QJsonObject {
        { u"period"_s, QJsonObject { { u"start"_s, range.start.toString(Qt::ISODate) }, { u"end"_s, range.end.toString(Qt::ISODate) } } },
        { u"total_sales_ht"_s, roundCents(salesHt) },
        { u"total_sales_ttc"_s, roundCents(salesTtc) },
        { u"total_purchases_ht"_s, roundCents(purchasesHt) },
        { u"total_purchases_ttc"_s, roundCents(purchasesTtc) },
        { u"total_credits_ht"_s, roundCents(creditsHt) },
        { u"profit_ht"_s, profit },
        { u"profit_ratio"_s, salesHt > 0 ? roundCents(profit / salesHt * 100.0) : 0.0 },
    };
}

/** The series of a range, by day up to 62 days, else by month: sales incl. VAT, purchases incl. VAT, sales less purchases excl. VAT. */
QJsonObject chartsOf(const RouteContext& context, const Range& range, QString groupBy)
{
    // An empty or unknown grouping is chosen from the length. daysTo does not count the first day,
    // so 1 January to 4 March 2025 gives 62 and stays by day.
    if (groupBy != "day"_L1 && groupBy != "month"_L1)
        groupBy = range.start.daysTo(range.end) <= 62 ? u"day"_s : u"month"_s;
    const bool byDay = groupBy == "day"_L1;
    // The label is also the key under which amounts are added up, so axis and sums must both use
    // this function.
    const auto bucketOf = [byDay](const QDate& date) { return byDay ? date.toString(u"dd/MM"_s) : date.toString(u"MM/yyyy"_s); };
    QStringList labels;
    // Months are stepped from the first of the month. Stepping from 20 January would jump from 20
    // February to 20 March and miss March in a range that ends on 5 March.
    for (QDate date = byDay ? range.start : QDate(range.start.year(), range.start.month(), 1); date <= range.end;
         date = byDay ? date.addDays(1) : date.addMonths(1))
        labels.append(bucketOf(date));
    QHash<QString, double> sales, entries, benefit;
    for (const QJsonObject& document : context.shopRecords(kDocuments)) {
        const QDate date = dayOf(document.value(u"date"_s));
        // The same two tests as in statsOf, so the series and the totals cover the same documents.
        if (!counts(document) || !inRange(date, range.start, range.end))
            continue;
        const QString type = typeOf(document);
        const DocumentAmounts amounts = documentAmounts(document);
        if (type == "invoices"_L1 || type == "receipts"_L1) {
            // An invoice feeds two series: its total with VAT goes to the sales, its amount
            // without VAT to the benefit.
            sales[bucketOf(date)] += amounts.total;
            benefit[bucketOf(date)] += amounts.totalHt;
        } else if (type == "purchases"_L1) {
            entries[bucketOf(date)] += amounts.total;
            // Purchases lower the benefit by their amount without VAT. Credit notes are in none of
            // the series, although statsOf subtracts them from its profit.
            benefit[bucketOf(date)] -= amounts.totalHt;
        }
    }
    QJsonArray ca, in, profit;
    // Reading by label gives 0 for a day or month without documents, so the three series have as
    // many points as the axis.
    for (const QString& label : labels) {
        ca.append(roundCents(sales.value(label)));
        in.append(roundCents(entries.value(label)));
        profit.append(roundCents(benefit.value(label)));
    }
    return QJsonObject { { u"xAxis"_s, QJsonArray::fromStringList(labels) }, { u"ca"_s, ca }, { u"entries"_s, in }, { u"benefit"_s, profit },
        { u"groupBy"_s, groupBy } };
}

QJsonObject summaryOf(const RouteContext& context, const Range& range)
{
    // The setup flags, the VAT block and the alert are stored per shop and passed on as they are;
    // the other figures are computed here.
    const QJsonObject fixed = context.data.record(kDashboard, context.currentShopId());
    const QList<QJsonObject> transactions = transactionsOf(context);
    QJsonArray recent;
    qint64 recentCount = 0;
    QMap<QString, double> byType;
    for (const QJsonObject& transaction : transactions) {
        if (!inRange(dayOf(transaction.value(u"date"_s)), range.start, range.end))
            continue;
        // The count covers the whole range while the list stops at five. They are the latest five
        // because transactionsOf sorts newest first.
        ++recentCount;
        if (recent.size() < 5)
            recent.append(transaction);
        // Amounts are signed, so money out lowers its type's total. Transactions without a known
        // payment type are gathered under an empty name.
        byType[transaction.value(u"payment_type"_s).toObject().value(u"name"_s).toString()] += signedAmount(transaction);
    }
    QJsonArray transactionsByType;
    for (auto it = byType.cbegin(); it != byType.cend(); ++it)
        transactionsByType.append(QJsonObject { { u"name"_s, it.key() }, { u"amount"_s, roundCents(it.value()) } });

    double invoicesTotal = 0.0;
    double expensesTotal = 0.0;
    // Open invoices and purchases ignore the range: what is owed stays owed whatever period is
    // shown.
    const QJsonArray invoices = unpaidDocuments(context, false, &invoicesTotal);
    const QJsonArray expenses = unpaidDocuments(context, true, &expensesTotal);
    // The cash balance is also taken over all transactions, not just those of the range.
    const double cash = cashBalance(transactions);
    // Here an unknown bank balance is shown as 0, where the transaction listing sends null.
    const double bank = bankBalance(context).value_or(0.0);
    const qint64 accounts = context.data.record(kBankShops, context.currentShopId()).value(u"accounts"_s).toArray().size();
    // The charts get an empty grouping, so chartsOf decides between days and months from the
    // length of the range.
    return QJsonObject {
        { u"bank_setup_needed"_s, fixed.value(u"bank_setup_needed"_s).toBool() },
        { u"simplified_mode"_s, fixed.value(u"simplified_mode"_s).toBool() },
        { u"period_label"_s, range.label },
        { u"stats"_s, statsOf(context, range) },
        { u"vat"_s, fixed.value(u"vat"_s) },
        { u"charts"_s, chartsOf(context, range, {}) },
        { u"treasury"_s, QJsonObject { { u"bank"_s, bank }, { u"cash"_s, cash }, { u"total"_s, roundCents(bank + cash) }, { u"accounts_count"_s, accounts } } },
        { u"unpaid_invoices"_s, invoices },
        { u"unpaid_invoices_count"_s, invoices.size() },
        { u"unpaid_invoices_total"_s, invoicesTotal },
        { u"unpaid_expenses"_s, expenses },
        { u"unpaid_expenses_count"_s, expenses.size() },
        { u"unpaid_expenses_total"_s, expensesTotal },
        { u"transactions_by_type"_s, transactionsByType },
        { u"recent_transactions"_s, recent },
        { u"recent_transactions_count"_s, recentCount },
        { u"alert"_s, fixed.value(u"alert"_s) },
    };
}

Reply dashboard(RouteContext& context)
{
    // Without a period the dashboard shows the current month.
    const QString period = context.request.queryValue(u"period");
    return Reply::json(summaryOf(context, rangeOf(context, period.isEmpty() ? u"month"_s : period)));
}

Reply dashboardStats(RouteContext& context)
{
    // The same object as the dashboard, fixed on the current year.
    return Reply::json(summaryOf(context, rangeOf(context, u"year"_s)));
}

Reply financials(RouteContext& context)
{
    Range range = rangeOf(context, u"custom"_s);
    // The check is needed because rangeOf falls back to the current month when a date is missing,
    // and the client would get figures for a period it did not ask for.
    if (!queryDate(context, { u"start_date", u"start" }) || !queryDate(context, { u"end_date", u"end" })) {
        FormErrors errors;
        errors.add(u"start_date"_s, u"La période est obligatoire."_s);
        return errors.reply();
    }
    QJsonObject out = chartsOf(context, range, context.request.queryValue(u"group_by"));
    // One is added because daysTo leaves out the first day: 1 to 31 March gives 30, shown as 31
    // days.
    out.insert(u"period"_s,
        QJsonObject { { u"start"_s, range.start.toString(Qt::ISODate) }, { u"end"_s, range.end.toString(Qt::ISODate) },
            { u"days"_s, range.start.daysTo(range.end) + 1 } });
    out.insert(u"stats"_s, statsOf(context, range));
    out.insert(u"vat"_s, context.data.record(kDashboard, context.currentShopId()).value(u"vat"_s));
    return Reply::json(out);
}

Reply unpaidInvoices(RouteContext& context)
{
    double total = 0.0;
    const QJsonArray rows = unpaidDocuments(context, false, &total);
    return Reply::json(QJsonObject { { u"data"_s, rows }, { u"total"_s, total } });
}

// ---- to-do tasks ----

QList<QJsonObject> tasksOf(const RouteContext& context)
{
    QList<QJsonObject> out;
    for (const QJsonValue& value : context.data.list(kTodos)) {
        const QJsonObject task = value.toObject();
        // Tasks belong to the user, so they stay the same when another shop is chosen.
        if (task.value(u"user_id"_s).toInteger() == context.userId)
            out.append(task);
    }
    std::sort(out.begin(), out.end(),
        [](const QJsonObject& a, const QJsonObject& b) { return a.value(u"sort_order"_s).toInteger() < b.value(u"sort_order"_s).toInteger(); });
    return out;
}

bool isDone(const QJsonObject& task)
{
    // The completion time doubles as the flag: null, missing or empty means the task is still
    // open.
    return !task.value(u"completed_at"_s).toString().isEmpty();
}

Reply listTasks(RouteContext& context)
{
    QJsonArray tasks;
    qint64 pending = 0, completed = 0, overdue = 0;
    for (const QJsonObject& task : tasksOf(context)) {
        tasks.append(task);
        // Done tasks leave the loop here, so a task completed after its due date is not counted as
        // overdue.
        if (isDone(task)) {
            ++completed;
            continue;
        }
        ++pending;
        const QDate due = dayOf(task.value(u"due_date"_s));
        // An overdue task is also counted as pending. One due today is not overdue.
        if (due.isValid() && due < QDate::currentDate())
            ++overdue;
    }
    return Reply::json(QJsonObject {
        { u"tasks"_s, tasks }, { u"counts"_s, QJsonObject { { u"pending"_s, pending }, { u"completed"_s, completed }, { u"overdue"_s, overdue } } } });
}

Reply toggleTask(RouteContext& context)
{
    const qint64 id = context.argId(0);
    const QJsonObject task = context.data.record(kTodos, id);
    // Another user's task gets the same answer as one that does not exist.
    if (task.isEmpty() || task.value(u"user_id"_s).toInteger() != context.userId)
        return Reply::error(404, u"Tâche introuvable."_s);
    // The new state is the reverse of the stored one: reopening writes null and completing writes
    // the present time. The client sends no state, so a repeated call undoes the first.
    context.data.update(kTodos, id, QJsonObject { { u"completed_at"_s, isDone(task) ? QJsonValue(QJsonValue::Null) : QJsonValue(nowUtc()) } });
    // The task is read again, since the object fetched above still has the old completion time.
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"task"_s, context.data.record(kTodos, id) } });
}

// ---- VAT periods ----

double advanceTotalOf(const QJsonObject& period)
{
    // Advances are the part payments made before the period is settled; a period without the list
    // gives 0.
    double sum = 0.0;
    for (const QJsonValue& value : period.value(u"advance_payments"_s).toArray())
        sum += value.toObject().value(u"amount"_s).toDouble();
    return roundCents(sum);
}

double netOf(const QJsonObject& period)
{
    // Positive is VAT to pay and negative a refund: 2100 collected and 2500 deductible give -400.
    return roundCents(period.value(u"vat_collected"_s).toDouble() - period.value(u"vat_deductible"_s).toDouble());
}

/** The figures of a period's declaration, at the top level of the object (the detail form). */
QJsonObject declarationOf(const QJsonObject& period)
{
    const double net = netOf(period);
    const double advances = advanceTotalOf(period);
    const bool paid = period.value(u"paid"_s).toBool();
    // A net of 1500 with 500 in advances leaves 1000. A refund, or advances above the net, leaves
    // 0 and not a negative amount, and a paid period leaves 0 whatever its figures.
    const double remaining = paid ? 0.0 : std::max(0.0, roundCents(net - advances));
    const QDate deadline = dayOf(period.value(u"deadline_date"_s));
    // When paid, the settled amount is the stored payment plus the advances: 1000 and 500 give
    // 1500. If no payment amount was stored, or it is null, the open part is assumed. Before
    // payment it is the advances alone. The days until the deadline turn negative once it has
    // passed.
    QJsonObject out {
        { u"token"_s, period.value(u"token"_s) },
        { u"slug"_s, period.value(u"slug"_s) },
        { u"label"_s, period.value(u"label"_s) },
        { u"start_date"_s, period.value(u"start_date"_s) },
        { u"end_date"_s, period.value(u"end_date"_s) },
        { u"status"_s, period.value(u"status"_s) },
        { u"vat_collected"_s, period.value(u"vat_collected"_s) },
        { u"vat_deductible"_s, period.value(u"vat_deductible"_s) },
        { u"net_amount"_s, net },
        { u"is_refund"_s, net < 0 },
        { u"submitted"_s, period.value(u"submitted"_s) },
        { u"submitted_at"_s, period.value(u"submitted_at"_s) },
        { u"paid"_s, paid },
        { u"paid_at"_s, period.value(u"paid_at"_s) },
        { u"payment_method"_s, period.value(u"payment_method"_s) },
        { u"payment_reference"_s, period.value(u"payment_reference"_s) },
        { u"notes"_s, period.value(u"notes"_s) },
        { u"deadline_date"_s, period.value(u"deadline_date"_s) },
        { u"days_until_deadline"_s, deadline.isValid() ? QJsonValue(QDate::currentDate().daysTo(deadline)) : QJsonValue(QJsonValue::Null) },
        { u"advance_total"_s, advances },
        { u"remaining"_s, remaining },
        { u"settled_amount"_s, paid ? period.value(u"settled_amount"_s).toDouble(std::max(0.0, roundCents(net - advances))) + advances : advances },
        { u"advance_payments"_s, period.value(u"advance_payments"_s) },
    };
    return out;
}

QJsonObject findPeriod(const RouteContext& context, const QString& token)
{
    // Only the current shop's periods are searched, so the token of another shop's period ends in
    // the same 404 as an unknown one.
    for (const QJsonObject& period : context.shopRecords(kPeriods)) {
        if (period.value(u"token"_s).toString() == token)
            return period;
    }
    return {};
}

Reply periodNotFound()
{
    return Reply::error(404, u"Déclaration introuvable."_s);
}

Reply listPeriods(RouteContext& context)
{
    QList<QJsonObject> periods = context.shopRecords(kPeriods);
    // The latest period comes first; ISO dates compare correctly as text.
    std::sort(periods.begin(), periods.end(),
        [](const QJsonObject& a, const QJsonObject& b) { return a.value(u"start_date"_s).toString() > b.value(u"start_date"_s).toString(); });
    QJsonArray rows;
    qint64 pendingCount = 0;
    double du = 0.0, credit = 0.0, regle = 0.0, toPay = 0.0;
    QString nextDeadline;
    for (const QJsonObject& period : periods) {
        const QJsonObject declaration = declarationOf(period);
        rows.append(QJsonObject { { u"id"_s, period.value(u"id"_s) }, { u"slug"_s, period.value(u"slug"_s) }, { u"label"_s, period.value(u"label"_s) },
            { u"start_date"_s, period.value(u"start_date"_s) }, { u"end_date"_s, period.value(u"end_date"_s) }, { u"status"_s, period.value(u"status"_s) },
            { u"declaration"_s, declaration } });
        // Paid periods stay in the list above but leave the balance, the amount to pay and the
        // next deadline.
        if (period.value(u"paid"_s).toBool())
            continue;
        const double net = declaration.value(u"net_amount"_s).toDouble();
        // Amounts due and refunds are added up apart, both as positive figures: a net of -400 adds
        // 400 to the credit.
        if (net > 0)
            du += net;
        else
            credit -= net;
        regle += declaration.value(u"advance_total"_s).toDouble();
        const double remaining = declaration.value(u"remaining"_s).toDouble();
        // Only periods with at least about a cent left to pay count as pending, and only these
        // compete for the next deadline. Refunds never do.
        if (remaining > 0.005) {
            ++pendingCount;
            toPay += remaining;
            const QString deadline = period.value(u"deadline_date"_s).toString();
            // The dates are texts in ISO form, so the smaller text is the earlier deadline.
            if (nextDeadline.isEmpty() || deadline < nextDeadline)
                nextDeadline = deadline;
        }
    }
    QJsonArray paymentTypes;
    for (const QJsonValue& value : context.data.list(kPaymentTypes)) {
        // A payment type without the flag counts as active, so only those switched off are left
        // out.
        if (value.toObject().value(u"is_active"_s).toBool(true))
            paymentTypes.append(value);
    }
    // The exemption is read from the VAT block of the dashboard record, so both screens agree on
    // it.
    const bool franchise = context.data.record(kDashboard, context.currentShopId()).value(u"vat"_s).toObject().value(u"franchise"_s).toBool();
    // Open periods with nets of 1500 and -400 and 500 in advances give du 1500, credit 400, regle
    // 500 and solde 600. The total to pay is then 1000, because a refund does not lower what
    // another period still owes.
    return Reply::json(QJsonObject {
        { u"franchise"_s, franchise },
        { u"franchise_mention"_s, franchise ? QJsonValue(u"Régime particulier de franchise des petites entreprises"_s) : QJsonValue(QJsonValue::Null) },
        { u"periods"_s, rows },
        { u"stats"_s,
            QJsonObject { { u"pending_count"_s, pendingCount }, { u"total_to_pay"_s, roundCents(toPay) },
                { u"next_deadline"_s, nextDeadline.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(nextDeadline) },
                { u"balance"_s,
                    QJsonObject { { u"du"_s, roundCents(du) }, { u"credit"_s, roundCents(credit) }, { u"regle"_s, roundCents(regle) },
                        { u"solde"_s, roundCents(du - credit - regle) } } } } },
        { u"payment_types"_s, paymentTypes },
        { u"fiscal_bank"_s,
            QJsonObject { { u"account_name"_s, u"SPF Finances - TVA"_s }, { u"iban"_s, u"BE39 6792 0022 9319"_s }, { u"bic"_s, u"PCHQBEBB"_s } } },
    });
}

Reply showPeriod(RouteContext& context)
{
    const QJsonObject period = findPeriod(context, context.args.value(0));
    if (period.isEmpty())
        return periodNotFound();
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"declaration"_s, declarationOf(period) } });
}

// The common end of the changing routes. It reads the period again by id, because the one passed
// in was fetched before the update and holds the old figures.
Reply done(const RouteContext& context, const QJsonObject& period, const QString& message)
{
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, message },
        { u"declaration"_s, declarationOf(context.data.record(kPeriods, period.value(u"id"_s).toInteger())) } });
}

/** The payment fields of a body, checked; the changes to store, or the 422 answer. */
std::variant<QJsonObject, Reply> paymentChanges(const RouteContext& context, bool amountRequired)
{
    const QJsonObject body = context.body();
    FormErrors errors;
    const QJsonValue amount = body.value(u"amount"_s);
    // An advance needs an amount above zero. For a full payment it may be left out, and 0 is
    // accepted, but a negative number or a text is refused.
    if (amountRequired && (!amount.isDouble() || amount.toDouble() <= 0))
        errors.add(u"amount"_s, u"Le montant est obligatoire."_s);
    else if (!amount.isUndefined() && (!amount.isDouble() || amount.toDouble() < 0))
        errors.add(u"amount"_s, u"Le montant doit être un nombre positif."_s);
    // The payment date is required in each case, also when an existing payment is changed.
    if (!dayOf(body.value(u"paid_at"_s)).isValid())
        errors.add(u"paid_at"_s, u"La date de paiement est obligatoire."_s);
    const QJsonValue typeId = body.value(u"payment_type_id"_s);
    // Looked up before it is known whether a type was sent; the result is used only when there was
    // one.
    const QJsonObject type = context.data.record(kPaymentTypes, typeId.toInteger());
    if (!typeId.isUndefined() && type.isEmpty())
        errors.add(u"payment_type_id"_s, u"Ce moyen de paiement n'existe pas."_s);
    if (!errors.isEmpty())
        return errors.reply();
    // Only fields present in the body are put among the changes, so a caller can tell "not sent"
    // from "sent".
    QJsonObject changes { { u"paid_at"_s, body.value(u"paid_at"_s) } };
    if (!amount.isUndefined())
        changes.insert(u"amount"_s, amount);
    if (!typeId.isUndefined()) {
        changes.insert(u"payment_type_id"_s, typeId);
        // The name is stored beside the id, since the declaration shows the payment method as
        // text.
        changes.insert(u"payment_method"_s, type.value(u"name"_s));
    }
    if (body.contains(u"payment_reference"_s))
        changes.insert(u"payment_reference"_s, body.value(u"payment_reference"_s));
    return changes;
}

Reply submitPeriod(RouteContext& context)
{
    const QJsonObject period = findPeriod(context, context.args.value(0));
    if (period.isEmpty())
        return periodNotFound();
    // A declaration can be sent once; a second call is refused, so the first sending time is kept.
    if (period.value(u"submitted"_s).toBool())
        return Reply::error(422, u"Cette déclaration a déjà été envoyée."_s, u"already_submitted"_s);
    // Status and flag are set together, because unmarkPaid later uses the flag to find the status
    // to return to.
    context.data.update(kPeriods, period.value(u"id"_s).toInteger(),
        QJsonObject { { u"submitted"_s, true }, { u"submitted_at"_s, nowUtc() }, { u"status"_s, u"submitted"_s } });
    return done(context, period, u"Déclaration envoyée."_s);
}

Reply markPaid(RouteContext& context, bool update)
{
    const QJsonObject period = findPeriod(context, context.args.value(0));
    if (period.isEmpty())
        return periodNotFound();
    const bool paid = period.value(u"paid"_s).toBool();
    // The same steps serve two routes with opposite conditions: marking needs an unpaid period and
    // changing a payment needs a paid one. Each wrong state has its own error code.
    if (!update && paid)
        return Reply::error(422, u"Cette déclaration est déjà marquée comme payée."_s, u"already_paid"_s);
    if (update && !paid)
        return Reply::error(422, u"Cette déclaration n'est pas marquée comme payée."_s, u"not_paid"_s);
    auto checked = paymentChanges(context, false);
    // get_if gives a null pointer when the check succeeded, so the block runs only when there is a
    // refusal to send.
    if (Reply* refusal = std::get_if<Reply>(&checked))
        return *refusal;
    QJsonObject changes = std::get<QJsonObject>(checked);
    // The form calls it "amount" but the period stores "settled_amount"; take() removes the old
    // key so that it is not stored as well. Without an amount, declarationOf uses the open part.
    if (changes.contains(u"amount"_s))
        changes.insert(u"settled_amount"_s, changes.take(u"amount"_s));
    changes.insert(u"paid"_s, true);
    changes.insert(u"status"_s, u"paid"_s);
    context.data.update(kPeriods, period.value(u"id"_s).toInteger(), changes);
    return done(context, period, update ? u"Paiement modifié."_s : u"Déclaration marquée comme payée."_s);
}

Reply markPaidRoute(RouteContext& context)
{
    // The router takes handlers with the context alone, so this one and the next fix the flag of
    // markPaid.
    return markPaid(context, false);
}

Reply updatePaymentRoute(RouteContext& context)
{
    return markPaid(context, true);
}

Reply unmarkPaid(RouteContext& context)
{
    const QJsonObject period = findPeriod(context, context.args.value(0));
    if (period.isEmpty())
        return periodNotFound();
    // Only a paid period can be undone, so a status is never reset by mistake on one that was
    // still open.
    if (!period.value(u"paid"_s).toBool())
        return Reply::error(422, u"Cette déclaration n'est pas marquée comme payée."_s, u"not_paid"_s);
    // The payment details are emptied, and the status goes back to "submitted" or "open" depending
    // on whether the declaration was sent. The advances are not touched, so they count against the
    // net again.
    context.data.update(kPeriods, period.value(u"id"_s).toInteger(),
        QJsonObject { { u"paid"_s, false }, { u"paid_at"_s, QJsonValue::Null }, { u"payment_reference"_s, QJsonValue::Null },
            { u"payment_method"_s, QJsonValue::Null }, { u"settled_amount"_s, QJsonValue::Null },
            { u"status"_s, period.value(u"submitted"_s).toBool() ? u"submitted"_s : u"open"_s } });
    return done(context, period, u"Paiement annulé."_s);
}

// Looks through the periods of every shop, so that an id is not used twice at the same moment.
// With 3 and 7 in use it gives 8, and with no advance at all 1.
qint64 nextAdvanceId(const RouteContext& context)
{
    qint64 last = 0;
    for (const QJsonValue& period : context.data.list(kPeriods)) {
        for (const QJsonValue& payment : period.toObject().value(u"advance_payments"_s).toArray())
            last = std::max(last, payment.toObject().value(u"id"_s).toInteger());
    }
    return last + 1;
}

Reply addAdvance(RouteContext& context)
{
    const QJsonObject period = findPeriod(context, context.args.value(0));
    if (period.isEmpty())
        return periodNotFound();
    // A paid period takes no more advances: declarationOf adds them to the stored payment, so a
    // late one would raise the settled amount.
    if (period.value(u"paid"_s).toBool())
        return Reply::error(422, u"Cette déclaration est déjà payée : aucun acompte ne peut être ajouté."_s, u"already_paid"_s);
    // Here the amount is required, unlike in markPaid.
    auto checked = paymentChanges(context, true);
    if (Reply* refusal = std::get_if<Reply>(&checked))
        return *refusal;
    const QJsonObject changes = std::get<QJsonObject>(checked);
    QJsonArray payments = period.value(u"advance_payments"_s).toArray();
    const qint64 id = nextAdvanceId(context);
    // The payment date is stored as "date". Optional fields that were not sent are undefined and
    // are left out of the object.
    payments.append(QJsonObject { { u"id"_s, id }, { u"amount"_s, changes.value(u"amount"_s) }, { u"date"_s, changes.value(u"paid_at"_s) },
        { u"payment_method"_s, changes.value(u"payment_method"_s) }, { u"payment_type_id"_s, changes.value(u"payment_type_id"_s) },
        { u"payment_reference"_s, changes.value(u"payment_reference"_s) } });
    // The list was read as a copy, so the complete new list is stored in place of the old one.
    context.data.update(kPeriods, period.value(u"id"_s).toInteger(), QJsonObject { { u"advance_payments"_s, payments } });
    Reply reply = done(context, period, u"Acompte enregistré."_s);
    return reply;
}

Reply deleteAdvance(RouteContext& context)
{
    const QJsonObject period = findPeriod(context, context.args.value(0));
    if (period.isEmpty())
        return periodNotFound();
    // The first captured part of the path is the period's token, the second the advance's id.
    const qint64 paymentId = context.argId(1);
    QJsonArray kept;
    // The flag is needed because an empty result does not tell whether the only advance was
    // removed or there was none to begin with.
    bool found = false;
    for (const QJsonValue& payment : period.value(u"advance_payments"_s).toArray()) {
        if (payment.toObject().value(u"id"_s).toInteger() == paymentId)
            found = true;
        else
            kept.append(payment);
    }
    if (!found)
        return Reply::error(404, u"Acompte introuvable."_s);
    // The rest is stored as the new list, and the remaining amount rises by itself since it is
    // computed on each reading.
    context.data.update(kPeriods, period.value(u"id"_s).toInteger(), QJsonObject { { u"advance_payments"_s, kept } });
    return done(context, period, u"Acompte supprimé."_s);
}

// ---- supporting documents ----

QJsonObject supportingJson(const QJsonObject& document)
{
    QJsonObject out = document;
    out.remove(u"shop_id"_s);
    const QString path = document.value(u"file_path"_s).toString();
    // The stored path stays in the object as it is; the client gets a flag and an address built
    // from it, or null when there is no file.
    out.insert(u"has_file"_s, !path.isEmpty());
    out.insert(u"file_url"_s, path.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(u"/storage/"_s + path));
    return out;
}

Reply supportingFeed(RouteContext& context)
{
    const QString q = context.request.queryValue(u"q").trimmed();
    const QString category = context.request.queryValue(u"category");
    // One call fills the whole screen: the page of documents, the current accounts, the bank lines
    // waiting for one, and the figures above them.
    QList<QJsonObject> all = context.shopRecords(kSupporting);
    std::sort(all.begin(), all.end(), [](const QJsonObject& a, const QJsonObject& b) {
        const QString da = a.value(u"doc_date"_s).toString();
        const QString db = b.value(u"doc_date"_s).toString();
        return da != db ? da > db : a.value(u"id"_s).toInteger() > b.value(u"id"_s).toInteger();
    });
    QList<QJsonObject> rows;
    double documentsTotal = 0.0;
    for (const QJsonObject& document : all) {
        // Added before the filters, so the total and the count in the figures cover all documents
        // whatever the search.
        documentsTotal += document.value(u"amount"_s).toDouble();
        if (!category.isEmpty() && document.value(u"category"_s).toString() != category)
            continue;
        const QString haystack
            = document.value(u"label"_s).toString() + u' ' + document.value(u"counterparty_name"_s).toString() + u' ' + document.value(u"notes"_s).toString();
        if (!q.isEmpty() && !haystack.contains(q, Qt::CaseInsensitive))
            continue;
        rows.append(document);
    }
    // Pages are limited to 100 rows here, against 500 for the transactions.
    const PageSlice slice = PageSlice::of(rows.size(), context.queryNumber(u"page", 1), std::min<qint64>(context.queryNumber(u"per_page", 25), 100));
    QJsonObject documents = slice.meta();
    // supportingJson is handed over as the form for each row, so the client does not see the
    // stored shop id.
    documents.insert(u"data"_s, slice.rows(rows, supportingJson));

    QJsonArray accounts;
    double receivable = 0.0;
    for (const QJsonObject& account : context.shopRecords(kAccounts)) {
        QJsonObject out = account;
        out.remove(u"shop_id"_s);
        accounts.append(out);
        // Only positive balances are owed to the shop: accounts at 200 and -50 give 200, not 150.
        receivable += std::max(0.0, account.value(u"balance"_s).toDouble());
    }
    QJsonArray pending;
    // The lines are copied so that the shop id can be dropped; they leave the stored list only
    // through assignLine.
    for (QJsonObject line : context.shopRecords(kPending)) {
        line.remove(u"shop_id"_s);
        pending.append(line);
    }
    return Reply::json(QJsonObject {
        { u"documents"_s, documents },
        { u"accounts"_s, accounts },
        { u"pending"_s, pending },
        { u"stats"_s,
            QJsonObject { { u"documents_count"_s, all.size() }, { u"documents_total"_s, roundCents(documentsTotal) }, { u"accounts_count"_s, accounts.size() },
                { u"receivable"_s, roundCents(receivable) }, { u"pending_count"_s, pending.size() } } },
    });
}

Reply storeSupporting(RouteContext& context)
{
    QHash<QString, QString> fields;
    // Points into the parts of the request, which must live until the file name is read at the
    // end.
    const RecordedPart* file = nullptr;
    for (const RecordedPart& part : context.request.parts) {
        // A part with a file name is a file, one without is a text field. If a name is repeated,
        // the last part wins. Files under other names are ignored.
        if (part.name == "file"_L1 && !part.fileName.isEmpty())
            file = &part;
        else if (part.fileName.isEmpty())
            fields.insert(part.name, QString::fromUtf8(part.content));
    }
    FormErrors errors;
    if (fields.value(u"label"_s).trimmed().isEmpty())
        errors.add(u"label"_s, u"Le libellé est obligatoire."_s);
    // A file that was sent but has no content is refused like a missing one. After this check the
    // pointer can be used without another test.
    if (!file || file->content.isEmpty())
        errors.add(u"file"_s, u"Le fichier est obligatoire."_s);
    std::optional<double> amount;
    // The amount may be left out, but a field that is there and empty is not a number and is
    // refused.
    if (fields.contains(u"amount"_s)) {
        bool ok = false;
        amount = fields.value(u"amount"_s).toDouble(&ok);
        if (!ok)
            errors.add(u"amount"_s, u"Le montant doit être un nombre."_s);
    }
    const QString date = fields.value(u"doc_date"_s);
    // Only a date that is filled in is checked; an absent one is stored as null and an empty one
    // as an empty text.
    if (!date.isEmpty() && !QDate::fromString(date, Qt::ISODate).isValid())
        errors.add(u"doc_date"_s, u"La date n'est pas valide."_s);
    if (!errors.isEmpty())
        return errors.reply();
    const auto textOrNull = [&fields](const QString& key) { return fields.contains(key) ? QJsonValue(fields.value(key)) : QJsonValue(QJsonValue::Null); };
    // Form fields arrive as texts, so the numbers are converted before storing. A document without
    // a category goes under "other".
    QJsonObject record {
        { u"shop_id"_s, context.currentShopId() },
        { u"label"_s, fields.value(u"label"_s) },
        { u"category"_s, fields.value(u"category"_s).isEmpty() ? u"other"_s : fields.value(u"category"_s) },
        { u"purchase_category_id"_s,
            fields.contains(u"purchase_category_id"_s) ? QJsonValue(fields.value(u"purchase_category_id"_s).toLongLong()) : QJsonValue() },
        { u"amount"_s, amount ? QJsonValue(*amount) : QJsonValue(QJsonValue::Null) },
        { u"doc_date"_s, textOrNull(u"doc_date"_s) },
        { u"counterparty_name"_s, textOrNull(u"counterparty_name"_s) },
        { u"notes"_s, textOrNull(u"notes"_s) },
        { u"links"_s, QJsonArray {} },
    };
    // The record is stored first because the path of its file contains the new id, and the path is
    // then added by the update.
    const qint64 id = context.data.insert(kSupporting, record);
    // The name is percent-encoded because the path becomes part of an address: "facture mars.pdf"
    // is stored as "facture%20mars.pdf".
    context.data.update(
        kSupporting, id, QJsonObject { { u"file_path"_s, QString(u"supporting/%1/"_s.arg(id) + QString::fromUtf8(QUrl::toPercentEncoding(file->fileName))) } });
    return Reply::json(201,
        QJsonObject {
            { u"success"_s, true }, { u"message"_s, u"Justificatif enregistré."_s }, { u"data"_s, supportingJson(context.data.record(kSupporting, id)) } });
}

Reply linkSupporting(RouteContext& context)
{
    const qint64 id = context.argId(0);
    // The lookup is limited to the current shop, so another shop's document is answered as not
    // found.
    const QJsonObject document = context.shopRecord(kSupporting, id);
    if (document.isEmpty())
        return Reply::error(404, u"Justificatif introuvable."_s);
    const QJsonObject body = context.body();
    const QString classification = body.value(u"classification"_s).toString();
    FormErrors errors;
    if (!body.value(u"tx_id"_s).isDouble())
        errors.add(u"tx_id"_s, u"La transaction bancaire est obligatoire."_s);
    if (classification != "purchase"_L1 && classification != "current_account"_L1)
        errors.add(u"classification"_s, u"La classification doit être « purchase » ou « current_account »."_s);
    // An account is needed only for this classification, and it has to be one of the current
    // shop's.
    if (classification == "current_account"_L1 && context.shopRecord(kAccounts, body.value(u"current_account_id"_s).toInteger()).isEmpty())
        errors.add(u"current_account_id"_s, u"Choisissez un compte courant."_s);
    if (!errors.isEmpty())
        return errors.reply();
    // The bank line is looked up after the form checks, so field errors are reported before an
    // unknown transaction.
    const QJsonObject line = context.shopRecord(kBankLines, body.value(u"tx_id"_s).toInteger());
    if (line.isEmpty())
        return Reply::error(404, u"Transaction bancaire introuvable."_s);
    QJsonArray links = document.value(u"links"_s).toArray();
    // The line's date, amount and bank are copied into the link, so the document can show them
    // without another lookup. They stay as they were when the link was made.
    links.append(QJsonObject { { u"transaction_id"_s, line.value(u"id"_s) }, { u"date"_s, line.value(u"date"_s) }, { u"amount"_s, line.value(u"amount"_s) },
        { u"bank_name"_s, line.value(u"bank_name"_s) }, { u"classification"_s, classification },
        { u"current_account_id"_s, classification == "current_account"_L1 ? body.value(u"current_account_id"_s) : QJsonValue(QJsonValue::Null) } });
    context.data.update(kSupporting, id, QJsonObject { { u"links"_s, links } });
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Justificatif lié à la transaction."_s } });
}

Reply destroySupporting(RouteContext& context)
{
    const qint64 id = context.argId(0);
    // The shop is checked here because the removal below goes by id alone.
    if (context.shopRecord(kSupporting, id).isEmpty())
        return Reply::error(404, u"Justificatif introuvable."_s);
    context.data.remove(kSupporting, id);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Justificatif supprimé."_s } });
}

Reply storeAccount(RouteContext& context)
{
    const QJsonObject body = context.body();
    FormErrors errors;
    if (FormChecks::missingText(body, u"label"_s))
        errors.add(u"label"_s, u"Le libellé est obligatoire."_s);
    if (FormChecks::missingText(body, u"counterparty_name"_s))
        errors.add(u"counterparty_name"_s, u"Le nom de la contrepartie est obligatoire."_s);
    if (!errors.isEmpty())
        return errors.reply();
    // A new account starts at zero, and in these routes only assignLine moves its balance. Notes
    // that are not a text are stored as null.
    const qint64 id = context.data.insert(kAccounts,
        QJsonObject { { u"shop_id"_s, context.currentShopId() }, { u"label"_s, body.value(u"label"_s).toString().trimmed() },
            { u"counterparty_name"_s, body.value(u"counterparty_name"_s).toString().trimmed() },
            { u"notes"_s, body.value(u"notes"_s).isString() ? body.value(u"notes"_s) : QJsonValue(QJsonValue::Null) }, { u"balance"_s, 0.0 } });
    return Reply::json(
        201, QJsonObject { { u"success"_s, true }, { u"message"_s, u"Compte courant créé."_s }, { u"data"_s, QJsonObject { { u"id"_s, id } } } });
}

Reply destroyAccount(RouteContext& context)
{
    const qint64 id = context.argId(0);
    const QJsonObject account = context.shopRecord(kAccounts, id);
    if (account.isEmpty())
        return Reply::error(404, u"Compte courant introuvable."_s);
    // A balance in either direction blocks the removal. Less than half a cent counts as empty, so
    // a rounding remainder does not keep the account alive.
    if (std::abs(account.value(u"balance"_s).toDouble()) >= 0.005)
        return Reply::error(422, u"Ce compte courant a encore un solde : il ne peut pas être supprimé."_s, u"account_not_empty"_s);
    context.data.remove(kAccounts, id);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Compte courant supprimé."_s } });
}

Reply assignLine(RouteContext& context)
{
    const QJsonObject body = context.body();
    // Account and bank line are both looked up within the current shop, and before anything is
    // changed, so a refusal leaves the two lists as they were.
    const QJsonObject account = context.shopRecord(kAccounts, body.value(u"current_account_id"_s).toInteger());
    if (account.isEmpty())
        return Reply::error(404, u"Compte courant introuvable."_s);
    const qint64 lineId = body.value(u"transaction_id"_s).toInteger();
    const QJsonObject line = context.shopRecord(kPending, lineId);
    // A line that was already assigned is gone from the list, so assigning it a second time ends
    // here too.
    if (line.isEmpty())
        return Reply::error(422, u"Cette ligne bancaire n'attend pas de compte courant."_s, u"not_pending"_s);
    // Taking the line off the list is what makes it count only once. Its signed amount then moves
    // the balance: 100 with a line of -30.25 gives 69.75.
    context.data.remove(kPending, lineId);
    context.data.update(kAccounts, account.value(u"id"_s).toInteger(),
        QJsonObject { { u"balance"_s, roundCents(account.value(u"balance"_s).toDouble() + line.value(u"amount"_s).toDouble()) } });
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Ligne attribuée au compte courant."_s } });
}

} // namespace LedgerRoutes
} // namespace

void registerRoutes_ledger(BackendRouter& router)
{
    using namespace LedgerRoutes;
    // The captured groups of a path reach the handlers as args, in order from 0. A handler that
    // reads argId(1) therefore needs two groups in its pattern.
    router.get(u"/transactions"_s, listTransactions);
    router.post(u"/transactions"_s, createTransaction);
    router.post(u"/transactions/export-pdf-email"_s, exportTransactions);
    router.post(u"/transactions/(\\d+)/note"_s, setNote);
    router.del(u"/transactions/(\\d+)"_s, deleteTransaction);

    // The four views share the same helpers, so a change to the document filters shows in all of
    // them.
    router.get(u"/dashboard"_s, dashboard);
    router.get(u"/dashboard/stats"_s, dashboardStats);
    router.get(u"/dashboard/financials"_s, financials);
    router.get(u"/dashboard/unpaid-invoices"_s, unpaidInvoices);

    router.get(u"/todo-tasks"_s, listTasks);
    router.post(u"/todo-tasks/(\\d+)/toggle"_s, toggleTask);

    // A period is addressed by its token, which may be any text without a slash, so the actions
    // come after it as separate path parts.
    router.get(u"/vat-declarations"_s, listPeriods);
    router.get(u"/vat-declarations/([^/]+)"_s, showPeriod);
    router.post(u"/vat-declarations/([^/]+)/submit"_s, submitPeriod);
    router.post(u"/vat-declarations/([^/]+)/mark-paid"_s, markPaidRoute);
    router.post(u"/vat-declarations/([^/]+)/unmark-paid"_s, unmarkPaid);
    router.post(u"/vat-declarations/([^/]+)/update-payment"_s, updatePaymentRoute);
    router.post(u"/vat-declarations/([^/]+)/advance-payment"_s, addAdvance);
    router.post(u"/vat-declarations/([^/]+)/advance-payment/(\\d+)/delete"_s, deleteAdvance);

    router.get(u"/supporting-documents"_s, supportingFeed);
    router.post(u"/supporting-documents"_s, storeSupporting);
    // The patterns for document ids take digits only, so "assign" and "accounts" cannot be read as
    // an id.
    router.post(u"/supporting-documents/assign"_s, assignLine);
    router.post(u"/supporting-documents/accounts"_s, storeAccount);
    router.del(u"/supporting-documents/accounts/(\\d+)"_s, destroyAccount);
    router.post(u"/supporting-documents/(\\d+)/link"_s, linkSupporting);
    router.del(u"/supporting-documents/(\\d+)"_s, destroySupporting);
}
