/*
 * Reads the backend's tax estimations with their advance payments, income slips, brackets and
 * business shares, and builds the bodies that save slips and create estimations. A detail answer
 * passes through TaxEstimationDetail::fromJson to TaxEstimation::fromShow, which merges two
 * objects, and on to TaxEstimation::fromJson. The time travels along this path as `now`, so one
 * reading judges every due date against the same moment. The tax amounts come from the backend;
 * what is worked out here is limited to missing counts, a missing flag and the sums of what was
 * paid.
 */
#include "data/models/tax_estimation.h"

#include "core/i18n.h"
#include "data/models/json_helpers.h"
#include "data/models/record_lists.h"

#include <algorithm>

using namespace Qt::StringLiterals;

using RecordJson::orNull;

TaxAdvancePayment TaxAdvancePayment::fromJson(const QJsonObject& json)
{
    TaxAdvancePayment out;
    out.quarter = asInt(json.value("quarter"_L1));
    out.dueDate = asDateTime(json.value("due_date"_L1));
    out.amount = asDouble(json.value("amount"_L1));
    out.amountPaid = asDouble(json.value("amount_paid"_L1));
    out.advantageRate = asDoubleOrNull(json.value("advantage_rate"_L1));
    out.status = asText(json.value("status"_L1), u"pending"_s);
    out.transactionId = asIntOrNull(json.value("transaction_id"_L1));
    return out;
}

// Only "pending" can turn into "overdue": a "partial" payment keeps its status however late it is,
// and a pending one without a due date never becomes overdue.
QString TaxAdvancePayment::effectiveStatus(const QDateTime& now) const
{
    if (status != "pending"_L1)
        return status;
    if (dueDate && *dueDate < now)
        return u"overdue"_s;
    return u"pending"_s;
}

// The kind comes from the caller, not from the JSON. The amount keys of both kinds are tried in
// turn whatever the kind is, so the kind matters only when the slip is written back by toJson.
IncomeSlip IncomeSlip::fromJson(const QJsonObject& json, const QString& kind)
{
    IncomeSlip out;
    out.id = asInt(json.value("id"_L1));
    out.kind = kind;
    out.year = asIntOrNull(json.value("year"_L1));
    out.month = asIntOrNull(json.value("month"_L1));
    out.indemnityType = asTextOrNull(json.value("indemnity_type"_L1));
    out.gross = asDouble(firstOf(json, { "gross_salary"_L1, "gross_amount"_L1, "gross"_L1 }));
    out.net = asDouble(firstOf(json, { "net_salary"_L1, "net_amount"_L1, "net"_L1 }));
    out.withholdingTax = asDouble(json.value("withholding_tax"_L1));
    out.socialContributions = asDouble(json.value("social_contributions"_L1));
    out.notes = asTextOrNull(json.value("notes"_L1));
    return out;
}

QJsonObject IncomeSlip::toJson(std::optional<qint64> estimationId) const
{
    QJsonObject out;
    if (estimationId)
        out.insert(u"tax_estimation_id"_s, *estimationId);
    // An absent month or year goes in as null here and is taken out again by withoutNulls at the
    // end, so the key is missing from the body.
    out.insert(u"month"_s, orNull(month));
    out.insert(u"year"_s, orNull(year));
    // Any kind other than "indemnity" is written with the salary keys. An indemnity without a type
    // is sent as "other".
    if (kind == "indemnity"_L1) {
        out.insert(u"indemnity_type"_s, indemnityType.value_or(u"other"_s));
        out.insert(u"gross_amount"_s, gross);
        out.insert(u"net_amount"_s, net);
    } else {
        out.insert(u"gross_salary"_s, gross);
        out.insert(u"net_salary"_s, net);
    }
    out.insert(u"withholding_tax"_s, withholdingTax);
    out.insert(u"social_contributions"_s, socialContributions);
    if (notes)
        out.insert(u"notes"_s, *notes);
    return RecordLists::withoutNulls(out);
}

TaxEstimation TaxEstimation::fromJson(const QJsonObject& json)
{
    return fromJson(json, QDateTime::currentDateTime());
}

// The order matters: the advance payments and the yearly employment income must be read before the
// flag and the counts below, which fall back on them.
TaxEstimation TaxEstimation::fromJson(const QJsonObject& json, const QDateTime& now)
{
    TaxEstimation out;
    out.advancePayments = mapList<TaxAdvancePayment>(json.value("advance_payments"_L1), &TaxAdvancePayment::fromJson);
    out.id = asInt(json.value("id"_L1));
    out.reference = asTextOrNull(json.value("reference"_L1));
    out.year = asInt(json.value("year"_L1));
    out.status = asText(json.value("status"_L1), u"active"_s);
    out.notes = asTextOrNull(json.value("notes"_L1));
    out.totalTaxableIncome = asDouble(json.value("total_taxable_income"_L1));
    out.estimatedTax = asDouble(json.value("estimated_tax"_L1));
    out.effectiveTaxRate = asDouble(json.value("effective_tax_rate"_L1));
    out.remainingTax = asDouble(firstOf(json, { "remaining_tax"_L1, "estimated_remaining_tax"_L1 }));
    out.monthlyProvision = asDouble(json.value("monthly_provision"_L1));
    out.progressPercent = asDouble(json.value("progress_percent"_L1));
    out.employmentGrossAnnual = asDouble(json.value("employment_gross_annual"_L1));
    out.employmentWithholdingTax = asDouble(json.value("employment_withholding_tax"_L1));
    out.indemnityGrossAnnual = asDouble(json.value("indemnity_gross_annual"_L1));
    out.indemnityWithholdingTax = asDouble(json.value("indemnity_withholding_tax"_L1));
    out.businessRevenue = asDouble(json.value("business_revenue"_L1));
    out.businessExpenses = asDouble(json.value("business_expenses"_L1));
    out.socialContributionsPaid = asDouble(json.value("social_contributions_paid"_L1));
    out.professionalExpenses = asDouble(json.value("professional_expenses"_L1));
    out.otherDeductions = asDouble(json.value("other_deductions"_L1));
    out.depreciationAmount = asDouble(json.value("depreciation_amount"_L1));
    out.replacementIncomeReduction = asDouble(json.value("replacement_income_reduction"_L1));

    // A flag sent by the backend wins, even when false. Without one, any employment income sets
    // it: a yearly gross of 30000 gives true, 0 gives false.
    out.isComplementary = json.contains("is_complementary"_L1) ? asBool(json.value("is_complementary"_L1), false) : out.employmentGrossAnnual > 0.0;
    out.paidAdvanceCount = json.contains("paid_advance_count"_L1)
        ? asInt(json.value("paid_advance_count"_L1))
        : std::count_if(out.advancePayments.cbegin(), out.advancePayments.cend(), [](const TaxAdvancePayment& p) { return p.status == "paid"_L1; });
    // The fallback goes through effectiveStatus, since the stored status of a late payment is
    // still "pending". With `now` at 1 July, a pending payment due 10 April counts, while a
    // partial one due that day does not.
    out.overdueAdvanceCount = json.contains("overdue_advance_count"_L1)
        ? asInt(json.value("overdue_advance_count"_L1))
        : std::count_if(
            out.advancePayments.cbegin(), out.advancePayments.cend(), [&now](const TaxAdvancePayment& p) { return p.effectiveStatus(now) == "overdue"_L1; });

    out.salarySlips = mapList<IncomeSlip>(json.value("salary_slips"_L1), [](const QJsonObject& row) { return IncomeSlip::fromJson(row, u"salary"_s); });
    out.indemnitySlips
        = mapList<IncomeSlip>(json.value("indemnity_slips"_L1), [](const QJsonObject& row) { return IncomeSlip::fromJson(row, u"indemnity"_s); });
    // Tests that the keys are present, not what they hold: an empty payment list still counts as
    // full detail. alreadyPaid chooses its formula by this flag.
    out.hasFullDetail = json.contains("advance_payments"_L1) && json.contains("employment_gross_annual"_L1);
    return out;
}

// The merge is done on the JSON, before parsing, so the fallbacks in fromJson see the combined
// keys. A null in the summary also replaces the estimation's value.
TaxEstimation TaxEstimation::fromShow(const QJsonObject& estimation, const QJsonObject& summary, const QDateTime& now)
{
    QJsonObject merged = estimation;
    for (auto it = summary.begin(); it != summary.end(); ++it)
        merged.insert(it.key(), it.value());
    return fromJson(merged, now);
}

// Everything but the id keeps its default, so hasFullDetail is false and alreadyPaid gives 0.
TaxEstimation TaxEstimation::withId(qint64 id)
{
    TaxEstimation out;
    out.id = id;
    return out;
}

QJsonObject TaxEstimation::toJson() const
{
    QJsonObject out { { u"year"_s, year } };
    if (notes && !notes->isEmpty())
        out.insert(u"notes"_s, *notes);
    return out;
}

QString TaxEstimation::name() const
{
    // QString::number adds no digit grouping, so the year reads "2025" in any locale.
    return zvTr(u"Estimation fiscale {year}"_s, { { u"year"_s, QString::number(year) } });
}

// Adds the paid part of every payment whatever its status, so the money of a "partial" payment is
// included.
double TaxEstimation::totalAdvancePaid() const
{
    double sum = 0.0;
    for (const TaxAdvancePayment& payment : advancePayments)
        sum += payment.amountPaid;
    return sum;
}

// With full detail, the tax withheld on salary and the advances are added: 4000 withheld and two
// advances of 1500 give 7000. Otherwise the figure is derived from the totals: 12000 estimated
// with 9500 remaining gives 2500. A remaining tax above the estimate would make that negative, so
// it is held at 0.
double TaxEstimation::alreadyPaid() const
{
    if (hasFullDetail)
        return employmentWithholdingTax + totalAdvancePaid();
    const double difference = estimatedTax - remainingTax;
    return difference < 0.0 ? 0.0 : difference;
}

// The typed list serves the C++ code, while the property of the same name reads its entries as
// variants through this method. The slips, brackets and shares follow the same pattern.
QVariantList TaxEstimation::advancePaymentsValue() const
{
    return RecordLists::variants(advancePayments);
}

QVariantList TaxEstimation::salarySlipsValue() const
{
    return RecordLists::variants(salarySlips);
}

QVariantList TaxEstimation::indemnitySlipsValue() const
{
    return RecordLists::variants(indemnitySlips);
}

TaxBracket TaxBracket::fromJson(const QJsonObject& json)
{
    TaxBracket out;
    out.min = asDouble(json.value("min"_L1));
    // Stays empty when there is no upper limit, so that an open bracket is not mistaken for one
    // ending at 0.
    out.max = asDoubleOrNull(json.value("max"_L1));
    out.rate = asDouble(json.value("rate"_L1));
    out.amount = asDouble(json.value("amount"_L1));
    out.tax = asDouble(json.value("tax"_L1));
    return out;
}

TaxShopShare TaxShopShare::fromJson(const QJsonObject& json)
{
    TaxShopShare out;
    // A business without a name is shown by its id, for example "#12".
    out.shopName = asText(json.value("shop_name"_L1), u"#"_s + QString::number(asInt(json.value("shop_id"_L1))));
    out.shopLogo = asTextOrNull(json.value("shop_logo"_L1));
    out.percentage = asDouble(json.value("percentage"_L1));
    // A share that does not say whether it is included counts as included.
    out.included = asBool(json.value("included"_L1), true);
    out.legalForm = asTextOrNull(json.value("legal_form"_L1));
    out.revenue = asDouble(json.value("revenue"_L1));
    out.expenses = asDouble(json.value("expenses"_L1));
    out.netResult = asDouble(json.value("net_result"_L1));
    return out;
}

// The estimation is spread over two objects, "estimation" and "summary", which fromShow joins. The
// keys "taxFreeAmount" and "shopShares" are in camel case, unlike the snake case used inside the
// records, and must be matched exactly.
TaxEstimationDetail TaxEstimationDetail::fromJson(const QJsonObject& json, const QDateTime& now)
{
    TaxEstimationDetail out;
    out.estimation = TaxEstimation::fromShow(asMap(json.value("estimation"_L1)), asMap(json.value("summary"_L1)), now);
    out.breakdown = mapList<TaxBracket>(json.value("breakdown"_L1), &TaxBracket::fromJson);
    out.taxFreeAmount = asDouble(json.value("taxFreeAmount"_L1));
    out.shopShares = mapList<TaxShopShare>(json.value("shopShares"_L1), &TaxShopShare::fromJson);
    return out;
}

QVariantList TaxEstimationDetail::breakdownValue() const
{
    return RecordLists::variants(breakdown);
}

QVariantList TaxEstimationDetail::shopSharesValue() const
{
    return RecordLists::variants(shopShares);
}

#include "moc_tax_estimation.cpp"
