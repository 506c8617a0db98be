/*
 * Converts the dashboard answer between JSON and typed records. `DashboardSummary::fromJson` is
 * the outer entry: it hands the "stats", "vat", "charts" and "treasury" objects to the four block
 * readers and maps the document and payment lists record by record. Those four readers keep their
 * whole input in `raw`, which their writers leave out. Figures are copied from the payload rather
 * than recomputed, so a total and the list beside it are independent values.
 */
#include "data/models/dashboard_summary.h"

#include "data/models/json_helpers.h"
#include "data/models/record_lists.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

using RecordJson::orNull;

namespace {

// QJsonArray has no direct conversion from a list of doubles, hence the loop. Order is kept, so
// position i still belongs to bucket i of the x axis, and an empty list gives an empty array, not
// null.
QJsonArray doubles(const QList<double>& values)
{
    QJsonArray out;
    for (double value : values)
        out.append(value);
    return out;
}

}

DashboardStats DashboardStats::fromJson(const QJsonObject& json)
{
    DashboardStats out;
    // The two bounds sit one level down, under "period", while the totals are at the top level of
    // the block.
    const QJsonObject period = asMap(json.value("period"_L1));
    out.start = asDateTime(period.value("start"_L1));
    out.end = asDateTime(period.value("end"_L1));
    out.totalSalesHt = asDouble(json.value("total_sales_ht"_L1));
    out.totalSalesTtc = asDouble(json.value("total_sales_ttc"_L1));
    out.totalPurchasesHt = asDouble(json.value("total_purchases_ht"_L1));
    out.totalPurchasesTtc = asDouble(json.value("total_purchases_ttc"_L1));
    out.totalCreditsHt = asDouble(json.value("total_credits_ht"_L1));
    out.profitHt = asDouble(json.value("profit_ht"_L1));
    out.profitRatio = asDouble(json.value("profit_ratio"_L1));
    out.raw = json;
    return out;
}

// Rebuilds the nested "period" object that `fromJson` reads. Payload keys with no field of their
// own are not written back; they survive in `raw`, so a record read from this output can differ
// from its source under `==` even when the totals agree.
QJsonObject DashboardStats::toJson() const
{
    return QJsonObject {
        { u"period"_s, QJsonObject { { u"start"_s, RecordJson::dateTime(start) }, { u"end"_s, RecordJson::dateTime(end) } } },
        { u"total_sales_ht"_s, totalSalesHt },
        { u"total_sales_ttc"_s, totalSalesTtc },
        { u"total_purchases_ht"_s, totalPurchasesHt },
        { u"total_purchases_ttc"_s, totalPurchasesTtc },
        { u"total_credits_ht"_s, totalCreditsHt },
        { u"profit_ht"_s, profitHt },
        { u"profit_ratio"_s, profitRatio },
    };
}

// `due`, `remainingDue` and the two flags come from separate keys. Nothing is derived here, for
// instance `remainingDue` from `due` and `advanceTotal`, so the block is as consistent as the
// payload was.
DashboardVat DashboardVat::fromJson(const QJsonObject& json)
{
    DashboardVat out;
    out.franchise = asBool(json.value("franchise"_L1), false);
    out.franchiseThreshold = asDouble(json.value("franchise_threshold"_L1));
    out.franchiseYearHt = asDouble(json.value("franchise_year_ht"_L1));
    out.collected = asDouble(json.value("collected"_L1));
    out.deductible = asDouble(json.value("deductible"_L1));
    out.due = asDouble(json.value("due"_L1));
    out.advanceTotal = asDouble(json.value("advance_total"_L1));
    out.remainingDue = asDouble(json.value("remaining_due"_L1));
    out.dueToState = asBool(json.value("due_to_state"_L1), false);
    out.recoverable = asBool(json.value("recoverable"_L1), false);
    // Kept nullable so that "no deadline known" stays distinct from 0 days left.
    out.daysLeft = asIntOrNull(json.value("days_left"_L1));
    out.endDate = asDateTime(json.value("end_date"_L1));
    out.paymentDeadline = asDateTime(json.value("payment_deadline"_L1));
    out.period = asTextOrNull(json.value("period"_L1));
    out.unpaidCount = asInt(json.value("unpaid_count"_L1));
    out.raw = json;
    return out;
}

QJsonObject DashboardVat::toJson() const
{
    return QJsonObject {
        { u"franchise"_s, franchise },
        { u"franchise_threshold"_s, franchiseThreshold },
        { u"franchise_year_ht"_s, franchiseYearHt },
        { u"collected"_s, collected },
        { u"deductible"_s, deductible },
        { u"due"_s, due },
        { u"advance_total"_s, advanceTotal },
        { u"remaining_due"_s, remainingDue },
        { u"due_to_state"_s, dueToState },
        { u"recoverable"_s, recoverable },
        { u"days_left"_s, orNull(daysLeft) },
        { u"end_date"_s, RecordJson::dateTime(endDate) },
        { u"payment_deadline"_s, RecordJson::dateTime(paymentDeadline) },
        { u"period"_s, orNull(period) },
        { u"unpaid_count"_s, unpaidCount },
    };
}

DashboardCharts DashboardCharts::fromJson(const QJsonObject& json)
{
    DashboardCharts out;
    // The axis and the turnover series are accepted under two key names each, but `toJson` writes
    // "xAxis" and "ca" alone: {"labels": ["Jan"], "revenue": [10]} comes back with "xAxis":
    // ["Jan"] and "ca": [10]. The series are read independently, so equal lengths depend on the
    // payload.
    out.xAxis = asStringList(firstOf(json, { "xAxis"_L1, "labels"_L1 }));
    out.ca = asDoubleList(firstOf(json, { "ca"_L1, "revenue"_L1 }));
    out.entries = asDoubleList(json.value("entries"_L1));
    out.benefit = asDoubleList(json.value("benefit"_L1));
    out.groupBy = asTextOrNull(json.value("groupBy"_L1));
    out.raw = json;
    return out;
}

QJsonObject DashboardCharts::toJson() const
{
    return QJsonObject {
        { u"xAxis"_s, QJsonArray::fromStringList(xAxis) },
        { u"ca"_s, doubles(ca) },
        { u"entries"_s, doubles(entries) },
        { u"benefit"_s, doubles(benefit) },
        { u"groupBy"_s, orNull(groupBy) },
    };
}

DashboardTreasury DashboardTreasury::fromJson(const QJsonObject& json)
{
    DashboardTreasury out;
    out.bank = asDouble(json.value("bank"_L1));
    out.cash = asDouble(json.value("cash"_L1));
    // Read from its own key, not added up from `bank` and `cash`.
    out.total = asDouble(json.value("total"_L1));
    out.accountsCount = asInt(json.value("accounts_count"_L1));
    out.raw = json;
    return out;
}

QJsonObject DashboardTreasury::toJson() const
{
    return QJsonObject {
        { u"bank"_s, bank },
        { u"cash"_s, cash },
        { u"total"_s, total },
        { u"accounts_count"_s, accountsCount },
    };
}

// The summary keeps no `raw` of its own: unknown keys inside the four blocks stay reachable
// through each block's `raw`, but unknown keys at this level are dropped.
DashboardSummary DashboardSummary::fromJson(const QJsonObject& json)
{
    DashboardSummary out;
    out.bankSetupNeeded = asBool(json.value("bank_setup_needed"_L1), false);
    out.simplifiedMode = asBool(json.value("simplified_mode"_L1), false);
    out.periodLabel = asText(json.value("period_label"_L1));
    out.stats = DashboardStats::fromJson(asMap(json.value("stats"_L1)));
    out.vat = DashboardVat::fromJson(asMap(json.value("vat"_L1)));
    out.charts = DashboardCharts::fromJson(asMap(json.value("charts"_L1)));
    out.treasury = DashboardTreasury::fromJson(asMap(json.value("treasury"_L1)));
    out.unpaidInvoices = mapList<UnpaidDocument>(json.value("unpaid_invoices"_L1), &UnpaidDocument::fromJson);
    // Count and total are the payload's own figures, not taken from the list just read. Two listed
    // invoices with a count of 12 give a list of size 2 and a count of 12.
    out.unpaidInvoicesCount = asInt(json.value("unpaid_invoices_count"_L1));
    out.unpaidInvoicesTotal = asDouble(json.value("unpaid_invoices_total"_L1));
    out.unpaidExpenses = mapList<UnpaidDocument>(json.value("unpaid_expenses"_L1), &UnpaidDocument::fromJson);
    out.unpaidExpensesCount = asInt(json.value("unpaid_expenses_count"_L1));
    out.unpaidExpensesTotal = asDouble(json.value("unpaid_expenses_total"_L1));
    out.transactionsByType = asMapList(json.value("transactions_by_type"_L1));
    out.recentTransactions = mapList<Transaction>(json.value("recent_transactions"_L1), &Transaction::fromJson);
    out.recentTransactionsCount = asInt(json.value("recent_transactions_count"_L1));
    out.alert = asMapOrNull(json.value("alert"_L1));
    return out;
}

// Record lists go through `RecordJson::array`, whereas `transactionsByType` already holds JSON
// objects and goes through `RecordJson::objects`. An unset `alert` is handed to `orNull`, so its
// key stays in the output.
QJsonObject DashboardSummary::toJson() const
{
    return QJsonObject {
        { u"bank_setup_needed"_s, bankSetupNeeded },
        { u"simplified_mode"_s, simplifiedMode },
        { u"period_label"_s, periodLabel },
        { u"stats"_s, stats.toJson() },
        { u"vat"_s, vat.toJson() },
        { u"charts"_s, charts.toJson() },
        { u"treasury"_s, treasury.toJson() },
        { u"unpaid_invoices"_s, RecordJson::array(unpaidInvoices) },
        { u"unpaid_invoices_count"_s, unpaidInvoicesCount },
        { u"unpaid_invoices_total"_s, unpaidInvoicesTotal },
        { u"unpaid_expenses"_s, RecordJson::array(unpaidExpenses) },
        { u"unpaid_expenses_count"_s, unpaidExpensesCount },
        { u"unpaid_expenses_total"_s, unpaidExpensesTotal },
        { u"transactions_by_type"_s, RecordJson::objects(transactionsByType) },
        { u"recent_transactions"_s, RecordJson::array(recentTransactions) },
        { u"recent_transactions_count"_s, recentTransactionsCount },
        { u"alert"_s, orNull(alert) },
    };
}

// Backs the `unpaidInvoices` property, whose type is a QVariantList instead of the typed list. The
// result is returned by value, so changing it leaves the summary as it was.
QVariantList DashboardSummary::unpaidInvoicesValue() const
{
    return RecordLists::variants(unpaidInvoices);
}

QVariantList DashboardSummary::unpaidExpensesValue() const
{
    return RecordLists::variants(unpaidExpenses);
}

QVariantList DashboardSummary::recentTransactionsValue() const
{
    return RecordLists::variants(recentTransactions);
}

#include "moc_dashboard_summary.cpp"
