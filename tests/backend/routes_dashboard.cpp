// Dashboard routes: the dashboard computed from the documents (figures, charts, unpaid invoices) and the user's to-do
// tasks.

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
namespace DashboardRoutes {

using namespace LedgerData;

// ---- dashboard ----

struct Range {
    // Both ends belong to the range: chartsOf steps through the days while date <= end, and
    // financials counts daysTo plus one.
    QDate start;
    QDate end;
    // Sent as period_label by summaryOf; financials returns the dates without it.
    QString label;
};

// A day in March 2025 gives "Mars 2025": French month names are lower case in the locale data, so
// the first letter is raised by hand.
QString monthLabel(const QDate& date)
{
    QString name = QLocale(QLocale::French, QLocale::Belgium).standaloneMonthName(date.month());
    // Indexing the first character of an empty string is not allowed, hence the test.
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name + u' ' + QString::number(date.year());
}

// Turns a period name into dates. "year" and a usable "custom" have their own branch; an unknown
// name, or a custom period with a missing date or with its dates reversed, falls through to the
// current month, so callers get a valid range in every case.
Range rangeOf(const RouteContext& context, const QString& period)
{
    // The clock is read once so that year, month and label agree even when the call runs across
    // midnight.
    const QDate now = QDate::currentDate();
    if (period == "year"_L1)
        return { QDate(now.year(), 1, 1), QDate(now.year(), 12, 31), u"Année %1"_s.arg(now.year()) };
    const std::optional<QDate> start = queryDate(context, { u"start_date", u"start" });
    const std::optional<QDate> end = queryDate(context, { u"end_date", u"end" });
    // Equal dates are accepted and give a range of one day.
    if (period == "custom"_L1 && start && end && *start <= *end)
        return { *start, *end, start->toString(u"dd/MM/yyyy"_s) + u" – "_s + end->toString(u"dd/MM/yyyy"_s) };
    const QDate first(now.year(), now.month(), 1);
    // Going to the next month's first day and one day back finds the month's length without a
    // table: 1 February 2024 becomes 1 March, then 29 February.
    return { first, first.addMonths(1).addDays(-1), monthLabel(now) };
}

/** The open amounts of the shop's sales invoices (supplier false) or purchases (supplier true), oldest due date first. */
QJsonArray unpaidDocuments(const RouteContext& context, bool supplier, double* total)
{
    QList<QJsonObject> rows;
    double sum = 0.0;
    for (const QJsonObject& document : context.shopRecords(kDocuments)) {
        const QString type = typeOf(document);
        if ((supplier ? type != "purchases"_L1 : type != "invoices"_L1) || !counts(document))
            continue;
        const DocumentAmounts amounts = documentAmounts(document);
        // Amounts are doubles, so a settled document can keep a tiny remainder; less than half a
        // cent counts as paid. Overpaid documents, with a negative remainder, are left out too.
        if (amounts.remaining < 0.005)
            continue;
        const QDate due = dayOf(document.value(u"due_date"_s));
        // A due date before today overrides the stored status in the row only, the document itself
        // is not changed. A document due today, or without a valid due date, keeps its stored
        // status.
        const QString status = due.isValid() && due < QDate::currentDate() ? u"overdue"_s : document.value(u"status"_s).toString();
        QJsonObject row { { u"document_id"_s, document.value(u"id"_s) }, { u"document_number"_s, document.value(u"document_number"_s) },
            { u"total"_s, amounts.total }, { u"remaining"_s, amounts.remaining }, { u"due_date"_s, document.value(u"due_date"_s) }, { u"status"_s, status } };
        row.insert(supplier ? u"supplier_name"_s : u"customer_name"_s, partyName(context, document));
        rows.append(row);
        sum += amounts.remaining;
    }
    // The dates are compared as text, which follows the calendar as long as they are written year
    // first. A row without a due date compares as an empty string and comes first.
    std::sort(rows.begin(), rows.end(),
        [](const QJsonObject& a, const QJsonObject& b) { return a.value(u"due_date"_s).toString() < b.value(u"due_date"_s).toString(); });
    // The sum is rounded once at the end rather than per row, so rounding differences don't add
    // up. Callers that need only the rows may pass null.
    if (total)
        *total = roundCents(sum);
    QJsonArray out;
    for (const QJsonObject& row : rows)
        out.append(row);
    return out;
}

// Adds up the documents dated within the range. Credit notes are kept apart from the sales totals
// and lower only the profit: sales of 1000, credits of 100 and purchases of 400, all excluding
// VAT, give a profit of 500 and a ratio of 50.0 percent, since the ratio is taken on sales before
// credits.
QJsonObject statsOf(const RouteContext& context, const Range& range)
{
    double salesHt = 0.0, salesTtc = 0.0, purchasesHt = 0.0, purchasesTtc = 0.0, creditsHt = 0.0;
    for (const QJsonObject& document : context.shopRecords(kDocuments)) {
        if (!counts(document) || !inRange(dayOf(document.value(u"date"_s)), range.start, range.end))
            continue;
        const QString type = typeOf(document);
        const DocumentAmounts amounts = documentAmounts(document);
        if (type == "invoices"_L1 || type == "receipts"_L1) {
            salesHt += amounts.totalHt;
            salesTtc += amounts.total;
        } else if (type == "purchases"_L1) {
            purchasesHt += amounts.totalHt;
            purchasesTtc += amounts.total;
        } else if (type == "credit-notes"_L1 && document.value(u"supplier_id"_s).toInteger() == 0) {
            // A missing or null supplier_id reads as 0, so only credit notes not tied to a
            // supplier are counted here.
            creditsHt += amounts.totalHt;
        }
    }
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
    // Any other value, including the empty one from summaryOf, lets the length decide. From 1
    // January to 4 March 2025 is 62 days apart and goes by day; one day more goes by month. The
    // choice is sent back as groupBy.
    if (groupBy != "day"_L1 && groupBy != "month"_L1)
        groupBy = range.start.daysTo(range.end) <= 62 ? u"day"_s : u"month"_s;
    const bool byDay = groupBy == "day"_L1;
    // Labels and sums must go through this same function, because the label text is the key that
    // joins them further down.
    const auto bucketOf = [byDay](const QDate& date) { return byDay ? date.toString(u"dd/MM"_s) : date.toString(u"MM/yyyy"_s); };
    QStringList labels;
    // Monthly steps start from the first of the month so that none is missed. From 31 January to 1
    // March, stepping from the 31st would go to 28 February and then 28 March, past the end, and
    // March would have no label.
    for (QDate date = byDay ? range.start : QDate(range.start.year(), range.start.month(), 1); date <= range.end;
         date = byDay ? date.addDays(1) : date.addMonths(1))
        labels.append(bucketOf(date));
    // A bucket is created at 0.0 by its first addition, so the sums need no setup.
    QHash<QString, double> sales, entries, benefit;
    for (const QJsonObject& document : context.shopRecords(kDocuments)) {
        const QDate date = dayOf(document.value(u"date"_s));
        if (!counts(document) || !inRange(date, range.start, range.end))
            continue;
        const QString type = typeOf(document);
        const DocumentAmounts amounts = documentAmounts(document);
        if (type == "invoices"_L1 || type == "receipts"_L1) {
            sales[bucketOf(date)] += amounts.total;
            benefit[bucketOf(date)] += amounts.totalHt;
        } else if (type == "purchases"_L1) {
            entries[bucketOf(date)] += amounts.total;
            benefit[bucketOf(date)] -= amounts.totalHt;
        }
    }
    QJsonArray ca, in, profit;
    // Walking the labels, not the hashes, keeps the order of time and gives the three series the
    // length of the axis; a bucket without documents yields 0.
    for (const QString& label : labels) {
        ca.append(roundCents(sales.value(label)));
        in.append(roundCents(entries.value(label)));
        profit.append(roundCents(benefit.value(label)));
    }
    return QJsonObject { { u"xAxis"_s, QJsonArray::fromStringList(labels) }, { u"ca"_s, ca }, { u"entries"_s, in }, { u"benefit"_s, profit },
        { u"groupBy"_s, groupBy } };
}

/** The quarter's VAT as the server sends it: with the days left until its payment deadline (its end without one), from today. */
QJsonObject vatOf(const QJsonObject& fixed)
{
    QJsonObject vat = fixed.value(u"vat"_s).toObject();
    const QJsonValue deadline = vat.value(u"payment_deadline"_s).isString() ? vat.value(u"payment_deadline"_s) : vat.value(u"end_date"_s);
    // Only the first ten characters are parsed, so a date followed by a time works as well. A
    // stored days_left wins over the computed one; the computed value turns negative once the day
    // has passed, and is left out when there is no valid date.
    if (const QDate day = QDate::fromString(deadline.toString().left(10), Qt::ISODate); day.isValid() && !vat.contains(u"days_left"_s))
        vat.insert(u"days_left"_s, QDate::currentDate().daysTo(day));
    return vat;
}

// Merges the shop's stored dashboard record (flags, VAT, alert) with figures computed on each
// call. The range limits the stats, charts and transaction lists, while the unpaid documents and
// the treasury describe the present state whatever the period.
QJsonObject summaryOf(const RouteContext& context, const Range& range)
{
    const QJsonObject fixed = context.data.record(kDashboard, context.currentShopId());
    const QList<QJsonObject> transactions = transactionsOf(context);
    QJsonArray recent;
    qint64 recentCount = 0;
    // A sorted map, so the types come out in name order on each call.
    QMap<QString, double> byType;
    for (const QJsonObject& transaction : transactions) {
        if (!inRange(dayOf(transaction.value(u"date"_s)), range.start, range.end))
            continue;
        ++recentCount;
        // Only the first five are sent, in the order transactionsOf gives them, while the count
        // covers the whole range.
        if (recent.size() < 5)
            recent.append(transaction);
        byType[transaction.value(u"payment_type"_s).toObject().value(u"name"_s).toString()] += signedAmount(transaction);
    }
    QJsonArray transactionsByType;
    for (auto it = byType.cbegin(); it != byType.cend(); ++it)
        transactionsByType.append(QJsonObject { { u"name"_s, it.key() }, { u"amount"_s, roundCents(it.value()) } });

    double invoicesTotal = 0.0;
    double expensesTotal = 0.0;
    const QJsonArray invoices = unpaidDocuments(context, false, &invoicesTotal);
    const QJsonArray expenses = unpaidDocuments(context, true, &expensesTotal);
    // The cash balance is taken from the full transaction list, not from those in the range.
    const double cash = cashBalance(transactions);
    const double bank = bankBalance(context).value_or(0.0);
    const qint64 accounts = context.data.record(kBankShops, context.currentShopId()).value(u"accounts"_s).toArray().size();
    return QJsonObject {
        { u"bank_setup_needed"_s, fixed.value(u"bank_setup_needed"_s).toBool() },
        { u"simplified_mode"_s, fixed.value(u"simplified_mode"_s).toBool() },
        { u"period_label"_s, range.label },
        { u"stats"_s, statsOf(context, range) },
        { u"vat"_s, vatOf(fixed) },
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
    const QString period = context.request.queryValue(u"period");
    return Reply::json(summaryOf(context, rangeOf(context, period.isEmpty() ? u"month"_s : period)));
}

Reply dashboardStats(RouteContext& context)
{
    return Reply::json(summaryOf(context, rangeOf(context, u"year"_s)));
}

Reply financials(RouteContext& context)
{
    Range range = rangeOf(context, u"custom"_s);
    // Either date missing ends in a form error, reported on start_date in both cases. Without this
    // test the current month from rangeOf would be returned as if it had been asked for.
    if (!queryDate(context, { u"start_date", u"start" }) || !queryDate(context, { u"end_date", u"end" })) {
        FormErrors errors;
        errors.add(u"start_date"_s, u"La période est obligatoire."_s);
        return errors.reply();
    }
    QJsonObject out = chartsOf(context, range, context.request.queryValue(u"group_by"));
    // The day count includes both ends: 1 to 31 January is 30 days apart, so 31 days.
    out.insert(u"period"_s,
        QJsonObject { { u"start"_s, range.start.toString(Qt::ISODate) }, { u"end"_s, range.end.toString(Qt::ISODate) },
            { u"days"_s, range.start.daysTo(range.end) + 1 } });
    out.insert(u"stats"_s, statsOf(context, range));
    out.insert(u"vat"_s, vatOf(context.data.record(kDashboard, context.currentShopId())));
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
    // Holds the tasks of the current user only, by sort_order; a task without one reads as 0.
    QList<QJsonObject> out;
    for (const QJsonValue& value : context.data.list(kTodos)) {
        const QJsonObject task = value.toObject();
        if (task.value(u"user_id"_s).toInteger() == context.userId)
            out.append(task);
    }
    std::sort(out.begin(), out.end(),
        [](const QJsonObject& a, const QJsonObject& b) { return a.value(u"sort_order"_s).toInteger() < b.value(u"sort_order"_s).toInteger(); });
    return out;
}

// A null, missing or empty completed_at all read as an empty string, which means the task is still
// open.
bool isDone(const QJsonObject& task)
{
    return !task.value(u"completed_at"_s).toString().isEmpty();
}

Reply listTasks(RouteContext& context)
{
    QJsonArray tasks;
    qint64 pending = 0, completed = 0, overdue = 0;
    for (const QJsonObject& task : tasksOf(context)) {
        tasks.append(task);
        // Completed tasks leave the loop here, so a late one that is done is not overdue. Overdue
        // tasks are also counted as pending: three open tasks, one of them late, give pending 3
        // and overdue 1.
        if (isDone(task)) {
            ++completed;
            continue;
        }
        ++pending;
        const QDate due = dayOf(task.value(u"due_date"_s));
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
    // Both branches are wrapped in QJsonValue because the conditional needs one common type. Null
    // reopens the task, a timestamp completes it.
    context.data.update(kTodos, id, QJsonObject { { u"completed_at"_s, isDone(task) ? QJsonValue(QJsonValue::Null) : QJsonValue(nowUtc()) } });
    // The record is read again because the local task was copied before the update and still has
    // the old completed_at.
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"task"_s, context.data.record(kTodos, id) } });
}

} // namespace DashboardRoutes
} // namespace

void registerRoutes_dashboard(BackendRouter& router)
{
    using namespace DashboardRoutes;
    router.get(u"/dashboard"_s, dashboard);
    router.get(u"/dashboard/stats"_s, dashboardStats);
    router.get(u"/dashboard/financials"_s, financials);
    router.get(u"/dashboard/unpaid-invoices"_s, unpaidInvoices);
    router.get(u"/todo-tasks"_s, listTasks);
    // The pattern accepts digits only, and its captured group is the argument 0 that toggleTask
    // reads as the task id.
    router.post(u"/todo-tasks/(\\d+)/toggle"_s, toggleTask);
}
