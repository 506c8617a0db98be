// Transactions routes: the shop's transactions (the payments of its documents and the movements entered by hand or
// brought by the bank), a note on one, their deletion and their export by e-mail.

#include "ledger_data.h"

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
namespace TransactionsRoutes {

using namespace LedgerData;

// Filters combine with AND: a row is kept only if it passes each test whose parameter was given.
// The full list is loaded first, then filtered, sorted and cut into a page, in that order, so the
// page is taken from the filtered and sorted rows.
Reply listTransactions(RouteContext& context)
{
    const RecordedRequest& request = context.request;
    const std::optional<QDate> from = queryDate(context, { u"from", u"start_date" });
    const std::optional<QDate> to = queryDate(context, { u"to", u"end_date" });
    const qint64 paymentTypeId = context.queryNumber(u"payment_type_id", 0);
    const qint64 customerId = context.queryNumber(u"customer_id", 0);
    const QString search = request.queryValue(u"search").trimmed();
    const QString source = request.queryValue(u"source");
    // When both names are sent, "cash_direction" wins and "direction" is ignored.
    const QString direction = request.queryValue(u"cash_direction").isEmpty() ? request.queryValue(u"direction") : request.queryValue(u"cash_direction");
    const QString hasDocument = request.queryValue(u"has_document");
    const std::optional<double> amountMin = numberOf(QJsonValue(request.queryValue(u"amount_min")));
    const std::optional<double> amountMax = numberOf(QJsonValue(request.queryValue(u"amount_max")));

    // A source of "cash_receipt" swaps the list itself, not just the filter: the rows then come
    // from the receipts, and they still go through the source test in the loop.
    const QList<QJsonObject> all = source == "cash_receipt"_L1 ? cashReceiptsOf(context) : transactionsOf(context);
    QList<QJsonObject> rows;
    for (const QJsonObject& transaction : all) {
        // The date is tested only when at least one bound was given, so without a range a row with
        // an unreadable date is not dropped here.
        if ((from || to) && !inRange(dayOf(transaction.value(u"date"_s)), from, to))
            continue;
        if (paymentTypeId != 0 && transaction.value(u"payment_type_id"_s).toInteger() != paymentTypeId)
            continue;
        if (customerId != 0 && transaction.value(u"customer_id"_s).toInteger() != customerId)
            continue;
        if (!source.isEmpty() && !sourceMatches(transaction.value(u"source"_s).toString(), source))
            continue;
        // Only "out" asks for outgoing rows; "in" or any other non-empty text keeps the incoming
        // ones.
        if (!direction.isEmpty() && (direction == "out"_L1) != isOutgoing(transaction))
            continue;
        // "1" and "true" keep the rows tied to a document; any other non-empty value, such as "0",
        // keeps the others. The test relies on an explicit JSON null: a missing "document_id" key
        // is undefined, not null, and so counts as tied.
        if (!hasDocument.isEmpty() && (hasDocument == "1"_L1 || hasDocument == "true"_L1) != !transaction.value(u"document_id"_s).isNull())
            continue;
        // The bounds apply to the size of the movement, not its sign: with amount_min=50, both +80
        // and -80 are kept and -20 is dropped.
        const double amount = std::abs(signedAmount(transaction));
        if ((amountMin && amount < *amountMin) || (amountMax && amount > *amountMax))
            continue;
        if (!search.isEmpty()) {
            // The spaces keep the end of one field and the start of the next from joining into a
            // word that neither contains.
            const QString haystack = transaction.value(u"reason"_s).toString() + u' ' + transaction.value(u"document_number"_s).toString() + u' '
                + transaction.value(u"customer_name"_s).toString() + u' ' + transaction.value(u"note"_s).toString();
            if (!haystack.contains(search, Qt::CaseInsensitive))
                continue;
        }
        rows.append(transaction);
    }

    // "sort" by "amount" (signed) or "date" (then id), "order" "asc" or "desc" (the default: newest first).
    const bool byAmount = request.queryValue(u"sort") == "amount"_L1;
    const bool ascending = request.queryValue(u"order") == "asc"_L1;
    // Descending order swaps the arguments instead of negating the result, because a negated "less
    // than" would be true for equal rows, which the sort does not allow. Rows of equal amount keep
    // their list order in both directions. Dates compare as text, which is chronological only
    // while they are written year first; the id settles equal dates.
    std::stable_sort(rows.begin(), rows.end(), [&](const QJsonObject& a, const QJsonObject& b) {
        const auto before = [byAmount](const QJsonObject& x, const QJsonObject& y) {
            if (byAmount)
                return signedAmount(x) < signedAmount(y);
            const QString dx = x.value(u"date"_s).toString();
            const QString dy = y.value(u"date"_s).toString();
            return dx != dy ? dx < dy : x.value(u"id"_s).toInteger() < y.value(u"id"_s).toInteger();
        };
        return ascending ? before(a, b) : before(b, a);
    });
    // The page is computed from the filtered count. A per_page of 1000 is cut to 500, and 25
    // applies when none is sent.
    const PageSlice slice = PageSlice::of(rows.size(), context.queryNumber(u"page", 1), std::min<qint64>(context.queryNumber(u"per_page", 25), 500));
    // Computed from the list as it was before the loop, so the date, amount or search filters do
    // not change the balance shown.
    const double cash = cashBalance(all);
    // An unknown bank balance is sent as null but counts as zero in the total: with 100 in cash
    // and no bank figure, "treasury_total" is 100.
    const std::optional<double> bank = bankBalance(context);
    QJsonObject meta = slice.meta();
    meta.insert(u"cash_balance"_s, cash);
    meta.insert(u"bank_balance_total"_s, bank ? QJsonValue(*bank) : QJsonValue(QJsonValue::Null));
    meta.insert(u"treasury_total"_s, roundCents(cash + bank.value_or(0.0)));
    return Reply::json(QJsonObject {
        { u"data"_s, slice.rows(rows) },
        { u"meta"_s, meta },
    });
}

// The checks gather their errors so that the form gets them in one answer; nothing is stored
// unless they all pass.
Reply createTransaction(RouteContext& context)
{
    const QJsonObject body = context.body();
    FormErrors errors;
    // The amount must be a JSON number above zero: the text "12.50" is refused like a missing
    // value. It is stored positive, the direction being held by "cash_direction" and "is_expense".
    const std::optional<double> amount
        = body.value(u"amount_paid"_s).isDouble() ? std::optional<double>(body.value(u"amount_paid"_s).toDouble()) : std::nullopt;
    if (!amount || *amount <= 0)
        errors.add(u"amount_paid"_s, u"Le montant doit être supérieur à zéro."_s);
    if (!dayOf(body.value(u"date"_s)).isValid())
        errors.add(u"date"_s, u"La date est obligatoire."_s);
    const QJsonValue paymentType = body.value(u"payment_type_id"_s);
    // The payment type may be left out. An explicit null is not the same as a missing key: it is
    // looked up as id 0.
    if (!paymentType.isUndefined() && context.data.record(kPaymentTypes, paymentType.toInteger()).isEmpty())
        errors.add(u"payment_type_id"_s, u"Ce moyen de paiement n'existe pas."_s);
    const QString direction = body.value(u"cash_direction"_s).toString();
    // A missing direction is accepted and gives "is_expense" false below; a direction that is
    // present must be one of the two words.
    if (body.contains(u"cash_direction"_s) && direction != "in"_L1 && direction != "out"_L1)
        errors.add(u"cash_direction"_s, u"Le sens du mouvement doit être « in » ou « out »."_s);
    if (!errors.isEmpty())
        return errors.reply();

    // The body is copied first and the server's own fields are written over it afterwards.
    // Reversing the order would let a "shop_id", "user_id" or "document_id" in the body replace
    // them.
    QJsonObject record = body;
    record.remove(u"id"_s);
    record.insert(u"shop_id"_s, context.currentShopId());
    record.insert(u"user_id"_s, context.userId);
    record.insert(u"source"_s, body.value(u"source"_s).toString().isEmpty() ? u"cash_book"_s : body.value(u"source"_s).toString());
    record.insert(u"is_expense"_s, direction == "out"_L1);
    // An explicit null, since deleteTransaction and the "has_document" filter both test with
    // isNull(), which is false for a missing key.
    record.insert(u"document_id"_s, QJsonValue::Null);
    if (!record.contains(u"note"_s))
        record.insert(u"note"_s, QJsonValue::Null);
    const qint64 id = context.data.insert(kTransactions, record);
    return Reply::json(
        201, QJsonObject { { u"success"_s, true }, { u"message"_s, u"Mouvement enregistré."_s }, { u"data"_s, QJsonObject { { u"id"_s, id } } } });
}

// Notes live in one object under kNotes, keyed by the transaction id as text, so the transaction
// record itself is not modified.
Reply setNote(RouteContext& context)
{
    const qint64 id = context.argId(0);
    if (findTransaction(context, id).isEmpty())
        return Reply::error(404, u"Transaction introuvable."_s);
    const QJsonValue note = context.body().value(u"note"_s);
    // Null is accepted and clears the note; a body without the "note" key is undefined and gets
    // the error.
    if (!note.isString() && !note.isNull()) {
        FormErrors errors;
        errors.add(u"note"_s, u"La note doit être un texte."_s);
        return errors.reply();
    }
    QJsonObject notes = context.data.value(kNotes).toObject();
    const QString trimmed = note.toString().trimmed();
    // Text of spaces only is stored as null, like an explicit null; "  payé " is stored as "payé".
    notes.insert(QString::number(id), trimmed.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(trimmed));
    // The object read above is a copy, so it has to be written back whole for the change to last.
    context.data.setValue(kNotes, notes);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Note enregistrée."_s } });
}

Reply deleteTransaction(RouteContext& context)
{
    const qint64 id = context.argId(0);
    const QJsonObject transaction = findTransaction(context, id);
    if (transaction.isEmpty())
        return Reply::error(404, u"Transaction introuvable."_s);
    // A payment that belongs to a document can't be removed from here; the distinct error code
    // lets the caller tell this refusal from others.
    if (!transaction.value(u"document_id"_s).isNull()) {
        return Reply::error(403,
            u"Ce paiement est lié au document %1 : supprimez-le depuis le document."_s.arg(transaction.value(u"document_number"_s).toString()),
            u"transaction_linked_to_document"_s);
    }
    context.data.remove(kTransactions, id);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Transaction supprimée."_s } });
}

// Counts the matching rows and answers with that count and the user's address; no PDF is built in
// this handler.
Reply exportTransactions(RouteContext& context)
{
    const QJsonObject body = context.body();
    const QDate start = dayOf(body.value(u"start_date"_s));
    const QDate end = dayOf(body.value(u"end_date"_s));
    // The order is checked only when both dates are readable. Equal dates pass, giving a range of
    // one day.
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
        // An invalid QDate becomes an empty optional, so a missing start or end leaves that side
        // of the range open.
        if ((start.isValid() || end.isValid())
            && !inRange(dayOf(transaction.value(u"date"_s)), start.isValid() ? std::optional<QDate>(start) : std::nullopt,
                end.isValid() ? std::optional<QDate>(end) : std::nullopt))
            continue;
        if (paymentType != 0 && transaction.value(u"payment_type_id"_s).toInteger() != paymentType)
            continue;
        // The note is not part of this text, unlike in listTransactions, so the same search can
        // count fewer rows here.
        const QString haystack = transaction.value(u"reason"_s).toString() + u' ' + transaction.value(u"document_number"_s).toString() + u' '
            + transaction.value(u"customer_name"_s).toString();
        if (!search.isEmpty() && !haystack.contains(search, Qt::CaseInsensitive))
            continue;
        ++count;
    }
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Le PDF des transactions sera envoyé à %1."_s.arg(email) },
        { u"recipient"_s, email }, { u"count"_s, count } });
}

} // namespace TransactionsRoutes
} // namespace

// The digits captured in the last two paths are what setNote and deleteTransaction read with
// argId(0).
void registerRoutes_transactions(BackendRouter& router)
{
    using namespace TransactionsRoutes;
    router.get(u"/transactions"_s, listTransactions);
    router.post(u"/transactions"_s, createTransaction);
    router.post(u"/transactions/export-pdf-email"_s, exportTransactions);
    router.post(u"/transactions/(\\d+)/note"_s, setNote);
    router.del(u"/transactions/(\\d+)"_s, deleteTransaction);
}
