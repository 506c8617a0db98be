/*
 * Reads the data set's collections and turns them into the lists and figures that the ledger's
 * routes need. `transactionsOf` is the centre: it merges the payments nested in documents with the
 * ledger's own movements, and both the lookup by id and the cash receipts start from its result.
 * Nothing is cached or written back: a call rebuilds its list from copies, so a change in the data
 * set shows at the next call, while a change to a returned object stays out of the data set.
 */
#pragma once

// What the ledger's routes share (transactions, dashboard, VAT periods, supporting documents): the data set's tables
// they read, and the documents' and transactions' helpers.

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

namespace LedgerData {

using namespace Qt::StringLiterals;

inline const QString kDocuments = u"documents"_s;
inline const QString kCustomers = u"customers"_s;
inline const QString kSuppliers = u"suppliers"_s;
inline const QString kPaymentTypes = u"payment_types"_s;
inline const QString kBankShops = u"bank_sync_shops"_s;
inline const QString kBankLines = u"bank_sync_transactions"_s;
inline const QString kTransactions = u"ledger_transactions"_s;
inline const QString kNotes = u"ledger_transaction_notes"_s;
inline const QString kDashboard = u"ledger_dashboard"_s;
inline const QString kTodos = u"ledger_todo_tasks"_s;
inline const QString kPeriods = u"ledger_vat_periods"_s;
inline const QString kSupporting = u"ledger_supporting_documents"_s;
inline const QString kAccounts = u"ledger_current_accounts"_s;
inline const QString kPending = u"ledger_pending_assignments"_s;

// Id in the payment types collection that `cashBalance` takes as cash; the data set has to keep
// cash under this id.
inline constexpr qint64 kCashPaymentType = 1;

/** The first of the query keys that is present and a date. */
inline std::optional<QDate> queryDate(const RouteContext& context, std::initializer_list<QStringView> keys)
{
    // The order of `keys` is the priority. A key that is empty or does not parse as an ISO date is
    // passed over, so a later key can still supply the date.
    for (QStringView key : keys) {
        const QDate date = QDate::fromString(context.request.queryValue(key), Qt::ISODate);
        if (date.isValid())
            return date;
    }
    return std::nullopt;
}

// ---- documents: amounts and parties ----

inline QString partyName(const RouteContext& context, const QJsonObject& document)
{
    // A supplier id wins over a customer id. A missing or null id reads as 0, which means no such
    // party; if neither is set, `party` stays empty and the result is an empty string.
    QJsonObject party;
    if (const qint64 supplierId = document.value(u"supplier_id"_s).toInteger(); supplierId != 0)
        party = context.data.record(kSuppliers, supplierId);
    else if (const qint64 customerId = document.value(u"customer_id"_s).toInteger(); customerId != 0)
        party = context.data.record(kCustomers, customerId);
    for (const QString& key : { u"company_name"_s, u"name"_s }) {
        const QString name = party.value(key).toString().trimmed();
        if (!name.isEmpty())
            return name;
    }
    // Last resort for a party with neither company nor name. The trim removes the joining space
    // when one of the two parts is missing.
    return QString(party.value(u"first_name"_s).toString() + u' ' + party.value(u"last_name"_s).toString()).trimmed();
}

inline QString typeOf(const QJsonObject& document)
{
    return document.value(u"type_slug"_s).toString();
}

/** Whether a document counts in the figures: neither cancelled nor a suspected duplicate awaiting review. */
inline bool counts(const QJsonObject& document)
{
    return document.value(u"status"_s).toString() != "cancelled"_L1 && !document.value(u"is_pending_duplicate_review"_s).toBool();
}

// ---- transactions ----

inline QJsonValue paymentTypeObject(const RouteContext& context, const QJsonValue& id)
{
    const QJsonObject type = context.data.record(kPaymentTypes, id.toInteger());
    // An unknown id becomes JSON null rather than an empty object, so a reader can test for a
    // missing type directly.
    return type.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(type);
}

// Rows mark their direction in different ways, so one of the three marks is enough to make a
// movement outgoing; a row with none of them counts as incoming.
inline bool isOutgoing(const QJsonObject& transaction)
{
    return transaction.value(u"is_expense"_s).toBool() || transaction.value(u"cash_direction"_s).toString() == "out"_L1
        || transaction.value(u"transaction_type"_s).toString() == "expense"_L1;
}

// `amount_paid` is expected without a sign, since the direction supplies it: 25.00 on an expense
// gives -25.00. An amount that cannot be read counts as 0.
inline double signedAmount(const QJsonObject& transaction)
{
    const double amount = numberOf(transaction.value(u"amount_paid"_s)).value_or(0.0);
    return isOutgoing(transaction) ? -amount : amount;
}

/** Every transaction of the shop as the API sends it: the documents' payments and the movements of the ledger, with their notes. */
inline QList<QJsonObject> transactionsOf(const RouteContext& context)
{
    QList<QJsonObject> out;
    const QJsonObject notes = context.data.value(kNotes).toObject();
    // Takes its argument by value, so the additions touch only the copy. The separate notes are
    // keyed by the id as text and replace a note held in the row itself. As the id alone is the
    // key, document payments and ledger movements need ids distinct from each other.
    const auto finish = [&](QJsonObject transaction) {
        const QString id = QString::number(transaction.value(u"id"_s).toInteger());
        if (notes.contains(id))
            transaction.insert(u"note"_s, notes.value(id));
        transaction.insert(u"payment_type"_s, paymentTypeObject(context, transaction.value(u"payment_type_id"_s)));
        out.append(transaction);
    };
    for (const QJsonObject& document : context.shopRecords(kDocuments)) {
        for (const QJsonValue& value : document.value(u"transactions"_s).toArray()) {
            QJsonObject transaction = value.toObject();
            transaction.insert(u"document_id"_s, document.value(u"id"_s));
            transaction.insert(u"document_number"_s, document.value(u"document_number"_s));
            const bool supplier = document.value(u"supplier_id"_s).toInteger() != 0;
            // Holds the name of whichever party the document has, so for a purchase it is the
            // supplier's; the two ids below tell which kind it is, with the other set to null.
            transaction.insert(u"customer_name"_s, partyName(context, document));
            transaction.insert(u"customer_id"_s, supplier ? QJsonValue(QJsonValue::Null) : document.value(u"customer_id"_s));
            transaction.insert(u"supplier_id"_s, supplier ? document.value(u"supplier_id"_s) : QJsonValue(QJsonValue::Null));
            // Gives document payments a `note` key even when there is no note; it has to come
            // before `finish`, which may put the separate note in its place.
            if (!transaction.contains(u"note"_s))
                transaction.insert(u"note"_s, QJsonValue::Null);
            finish(transaction);
        }
    }
    for (const QJsonObject& transaction : context.shopRecords(kTransactions))
        finish(transaction);
    // Newest first. ISO dates sort correctly as text, and the higher id goes first within a day,
    // which keeps the order repeatable although `std::sort` is not stable.
    std::sort(out.begin(), out.end(), [](const QJsonObject& a, const QJsonObject& b) {
        const QString da = a.value(u"date"_s).toString();
        const QString db = b.value(u"date"_s).toString();
        return da != db ? da > db : a.value(u"id"_s).toInteger() > b.value(u"id"_s).toInteger();
    });
    return out;
}

/** The cash receipts of the shop as transactions: the ledger's own movements of that source and the register's receipts,
 * which are kept apart from the ledger and listed only when asked by their source. */
inline QList<QJsonObject> cashReceiptsOf(const RouteContext& context)
{
    QList<QJsonObject> out;
    for (const QJsonObject& transaction : transactionsOf(context)) {
        if (transaction.value(u"source"_s).toString() == "cash_receipt"_L1)
            out.append(transaction);
    }
    // Iterates by value because the receipt is trimmed and completed before it is listed: its
    // document and lines are dropped, and the payment type is added as for other transactions.
    for (QJsonObject receipt : context.shopRecords(u"cash_receipts"_s)) {
        receipt.remove(u"receipt_document"_s);
        receipt.remove(u"receipt_lines"_s);
        receipt.insert(u"payment_type"_s, paymentTypeObject(context, receipt.value(u"payment_type_id"_s)));
        out.append(receipt);
    }
    // The register's receipts were appended after an already sorted part, so the whole list is
    // sorted again by the same rule.
    std::sort(out.begin(), out.end(), [](const QJsonObject& a, const QJsonObject& b) {
        const QString da = a.value(u"date"_s).toString();
        const QString db = b.value(u"date"_s).toString();
        return da != db ? da > db : a.value(u"id"_s).toInteger() > b.value(u"id"_s).toInteger();
    });
    return out;
}

// Builds and sorts the full list for one lookup, so a caller with several ids does better to keep
// the list. Returns an empty object when the id is unknown; the register's receipts are not
// searched.
inline QJsonObject findTransaction(const RouteContext& context, qint64 id)
{
    for (const QJsonObject& transaction : transactionsOf(context)) {
        if (transaction.value(u"id"_s).toInteger() == id)
            return transaction;
    }
    return {};
}

inline double cashBalance(const QList<QJsonObject>& transactions)
{
    double sum = 0.0;
    for (const QJsonObject& transaction : transactions) {
        if (transaction.value(u"payment_type_id"_s).toInteger() == kCashPaymentType)
            sum += signedAmount(transaction);
    }
    return roundCents(sum);
}

inline std::optional<double> bankBalance(const RouteContext& context)
{
    return accountsBalance(context.data.record(kBankShops, context.currentShopId()));
}

/** The listing's source keys: "internal" takes manual entries and the cash book, "bank_sync" also "bank" and "bank-sync". */
inline bool sourceMatches(const QString& source, const QString& key)
{
    // Only the source is normalised, so "Bank-Sync" becomes "bank_sync"; `key` must already be in
    // lower case with underscores. A row without a source counts as internal.
    const QString s = source.toLower().replace(u'-', u'_');
    if (key == "internal"_L1)
        return s.isEmpty() || s == "internal"_L1 || s == "manual"_L1 || s == "cash_book"_L1;
    if (key == "bank_sync"_L1)
        return s == "bank_sync"_L1 || s == "bank"_L1;
    return s == key;
}

// Both bounds are inclusive and an absent one leaves that side open. An invalid date is out of
// range even without bounds.
inline bool inRange(const QDate& date, const std::optional<QDate>& from, const std::optional<QDate>& to)
{
    return date.isValid() && (!from || date >= *from) && (!to || date <= *to);
}

} // namespace LedgerData
