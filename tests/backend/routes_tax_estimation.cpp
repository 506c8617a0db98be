// Tax estimation routes: the signed-in person's yearly income tax estimations, computed here with the Belgian
// personal income tax scale (brackets and tax-free amount of the year), the salary and indemnity slips that feed
// them, the reading and ingestion of income documents, and the income folders with their files.

#include "backend_router.h"
#include "form_errors.h"
#include "route_helpers.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QMap>
#include <QUrl>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace TaxRoutes {

// Names of the four stored collections. A slip points to its estimation through
// `tax_estimation_id` and a file to its folder through `category_id`. Only estimations and folders
// carry `user_id`, so the owner of a slip or file has to be checked through its parent.
const QString kEstimations = u"tax_estimations"_s;
const QString kSlips = u"tax_slips"_s;
const QString kFolders = u"tax_income_categories"_s;
const QString kFiles = u"tax_income_files"_s;

/** The scale applied to a year's income: upper limits of the first three brackets and the tax-free amount. */
struct TaxScale {
    // Cumulative limits in ascending order, not bracket widths: `compute` takes each one as the
    // lower bound of the next bracket. Income above the third limit falls in a fourth bracket that
    // has no limit of its own.
    double limits[3];
    // An amount of income, not of tax. `compute` turns it into a tax reduction at the lowest rate.
    double taxFree;
};

// Picks between two scales with one cut. Years up to 2025 share the first and later ones the
// second, so an estimation for 2010 gets the same limits as one for 2025, and 2040 the same as
// 2026.
TaxScale scaleFor(qint64 year)
{
    if (year <= 2025)
        return { { 15820.0, 27920.0, 48320.0 }, 10570.0 };
    return { { 16320.0, 28800.0, 49840.0 }, 10910.0 };
}

// Percentages, matched by index to the brackets: entries 0 to 2 go with `limits`, entry 3 with the
// open top bracket. Entry 0 also sets the value of the tax-free amount, so changing it moves both
// sides of the calculation.
constexpr double kRates[4] = { 25.0, 40.0, 45.0, 50.0 };

Reply notFound(const QString& message)
{
    return Reply::error(404, message);
}

// Returns an empty object when the estimation belongs to someone else. Callers test `isEmpty()`
// and answer as for an unknown id, so a reply does not reveal that another person's record exists.
QJsonObject ownEstimation(const RouteContext& context, qint64 id)
{
    const QJsonObject estimation = context.data.record(kEstimations, id);
    return estimation.value(u"user_id"_s).toInteger() == context.userId ? estimation : QJsonObject();
}

// Same ownership rule as `ownEstimation`, for folders: the folder routes that take an id start
// here and treat an empty object as not found.
QJsonObject ownFolder(const RouteContext& context, qint64 id)
{
    const QJsonObject folder = context.data.record(kFolders, id);
    return folder.value(u"user_id"_s).toInteger() == context.userId ? folder : QJsonObject();
}

// Scans the whole slip collection and keeps those of one estimation and one kind. It does not
// check the owner, so the estimation id must come from a record already known to be the user's.
QList<QJsonObject> slipsOf(const RouteContext& context, qint64 estimationId, const QString& kind)
{
    QList<QJsonObject> out;
    for (const QJsonValue& value : context.data.list(kSlips)) {
        const QJsonObject slip = value.toObject();
        if (slip.value(u"tax_estimation_id"_s).toInteger() == estimationId && slip.value(u"kind"_s).toString() == kind)
            out.append(slip);
    }
    // Orders by year, then by month within a year. `std::sort` is not stable, so two slips of the
    // same month may come out in either order.
    std::sort(out.begin(), out.end(), [](const QJsonObject& a, const QJsonObject& b) {
        const qint64 ya = a.value(u"year"_s).toInteger(), yb = b.value(u"year"_s).toInteger();
        return ya != yb ? ya < yb : a.value(u"month"_s).toInteger() < b.value(u"month"_s).toInteger();
    });
    return out;
}

/** A slip as the API sends it: the amounts under the keys of its kind. */
QJsonObject slipJson(const QJsonObject& slip)
{
    // Both kinds are stored under the same `gross` and `net` keys and get their public names only
    // here. A stored 3000 in `gross` leaves as `gross_salary` for a salary slip and as
    // `gross_amount` for an indemnity. `slipFields` does the reverse for requests, so the two must
    // change together.
    const bool indemnity = slip.value(u"kind"_s).toString() == "indemnity"_L1;
    QJsonObject out {
        { u"id"_s, slip.value(u"id"_s) },
        { u"tax_estimation_id"_s, slip.value(u"tax_estimation_id"_s) },
        { u"year"_s, slip.value(u"year"_s) },
        { u"month"_s, slip.value(u"month"_s) },
        { indemnity ? u"gross_amount"_s : u"gross_salary"_s, slip.value(u"gross"_s) },
        { indemnity ? u"net_amount"_s : u"net_salary"_s, slip.value(u"net"_s) },
        { u"withholding_tax"_s, slip.value(u"withholding_tax"_s) },
        { u"social_contributions"_s, slip.value(u"social_contributions"_s) },
        { u"notes"_s, slip.value(u"notes"_s).isString() ? slip.value(u"notes"_s) : QJsonValue(QJsonValue::Null) },
    };
    // Salary slips go out without this key, rather than with a null.
    if (indemnity)
        out.insert(u"indemnity_type"_s, slip.value(u"indemnity_type"_s));
    return out;
}

// Adds one stored amount over the slips. A missing or non-numeric value counts as 0 and nothing is
// rounded here, so rounding happens once, on the totals in `compute`.
double sumOf(const QList<QJsonObject>& slips, const QString& key)
{
    double total = 0.0;
    for (const QJsonObject& slip : slips)
        total += slip.value(key).toDouble();
    return total;
}

/** What the backend computes for an estimation: its totals, the tax by bracket and the tax-free amount. */
struct Computation {
    // Flat set of totals. `summaryRow` copies these keys into the estimation object itself, so a
    // new key must not clash with a stored field that clients still need.
    QJsonObject summary;
    // One object per bracket, lowest first, including brackets that no income reaches.
    QJsonArray breakdown;
    double taxFree = 0.0;
};

// Derives everything from the stored estimation and its slips and writes nothing back. The results
// are therefore never stale: a changed slip shows in the next list, detail or recompute reply.
Computation compute(const RouteContext& context, const QJsonObject& estimation)
{
    const qint64 id = estimation.value(u"id"_s).toInteger();
    const QList<QJsonObject> salary = slipsOf(context, id, u"salary"_s);
    const QList<QJsonObject> indemnity = slipsOf(context, id, u"indemnity"_s);
    const double employmentGross = sumOf(salary, u"gross"_s);
    const double employmentTax = sumOf(salary, u"withholding_tax"_s);
    const double employmentSocial = sumOf(salary, u"social_contributions"_s);
    const double indemnityGross = sumOf(indemnity, u"gross"_s);
    const double indemnityTax = sumOf(indemnity, u"withholding_tax"_s);
    // Can be negative when the costs exceed the revenue. Fields that are absent count as 0.
    const double business = estimation.value(u"business_revenue"_s).toDouble() - estimation.value(u"business_expenses"_s).toDouble()
        - estimation.value(u"social_contributions_paid"_s).toDouble() - estimation.value(u"professional_expenses"_s).toDouble()
        - estimation.value(u"other_deductions"_s).toDouble() - estimation.value(u"depreciation_amount"_s).toDouble();
    // A business loss lowers the other income before the floor at zero applies. With a business
    // result of -5000, salaries of 30000 gross and 4000 of social contributions, 21000 is taxable.
    // Net amounts play no part, and withholding tax counts later as tax already paid, not as a
    // deduction.
    const double taxable = roundCents(std::max(0.0, business + employmentGross - employmentSocial + indemnityGross));

    const TaxScale scale = scaleFor(estimation.value(u"year"_s).toInteger());
    Computation out;
    out.taxFree = scale.taxFree;
    double tax = 0.0;
    double lower = 0.0;
    // Cuts the income into slices. For 30000 in 2026: 16320 at 25% gives 4080, the next 12480 at
    // 40% gives 4992, the last 1200 at 45% gives 540 and the top bracket gives 0, so `tax` ends at
    // 9612.
    for (int i = 0; i < 4; ++i) {
        const bool top = i == 3;
        // The top bracket has no limit, so the income itself closes it, and `limits` is not read
        // at index 3, which would be past its end.
        const double upper = top ? taxable : scale.limits[i];
        // The outer `max` gives 0 for brackets that start above the income, where the difference
        // would be negative.
        const double amount = std::max(0.0, std::min(taxable, upper) - lower);
        // Rounded per bracket before it is added, so the total before the reduction matches the
        // sum of the `tax` values in the breakdown.
        const double bracketTax = roundCents(amount * kRates[i] / 100.0);
        // A null `max` tells the client that the bracket is open-ended; `taxable` is only a
        // working bound and is not sent as a limit.
        QJsonObject bracket { { u"min"_s, lower }, { u"max"_s, top ? QJsonValue(QJsonValue::Null) : QJsonValue(upper) }, { u"rate"_s, kRates[i] },
            { u"amount"_s, roundCents(amount) }, { u"tax"_s, bracketTax } };
        out.breakdown.append(bracket);
        tax += bracketTax;
        // Moves the lower bound up only after the row is built, as the row needs the old value for
        // `min`.
        if (!top)
            lower = scale.limits[i];
    }
    // The tax-free amount lowers the tax at the first rate instead of lowering the income. For
    // 2026 that is 10910 at 25%, or 2727.50, so a tax of 9612 becomes 6884.50. An income of 8000
    // gives a tax of 2000, less than the reduction, and the floor makes it 0 instead of a refund.
    const double estimated = roundCents(std::max(0.0, tax - scale.taxFree * kRates[0] / 100.0));

    double advancesPaid = 0.0;
    qint64 paidCount = 0;
    qint64 overdueCount = 0;
    const QString today = todayIso();
    // `amount_paid` counts whatever the status, so a part payment on a pending advance is
    // included. The status only drives the two counters.
    for (const QJsonValue& value : estimation.value(u"advance_payments"_s).toArray()) {
        const QJsonObject payment = value.toObject();
        advancesPaid += payment.value(u"amount_paid"_s).toDouble();
        const QString status = payment.value(u"status"_s).toString();
        if (status == "paid"_L1)
            ++paidCount;
        else if (status == "pending"_L1 && payment.value(u"due_date"_s).toString() < today)
            ++overdueCount;
    }
    // Advances plus the tax withheld at source on both kinds of slip. Social contributions are
    // left out because they are not tax.
    const double alreadyPaid = advancesPaid + employmentTax + indemnityTax;
    // The ratios are guarded against division by zero. With 6884.50 estimated on 30000 and 2000
    // already paid, the effective rate is 22.95, the remaining tax 4884.50, the monthly provision
    // 573.71 and the progress 29.05. Overpaying leaves 0 remaining and stops the progress at 100.
    out.summary = QJsonObject {
        { u"total_taxable_income"_s, taxable },
        { u"estimated_tax"_s, estimated },
        { u"effective_tax_rate"_s, taxable > 0 ? roundCents(estimated / taxable * 100.0) : 0.0 },
        { u"estimated_remaining_tax"_s, roundCents(std::max(0.0, estimated - alreadyPaid)) },
        { u"monthly_provision"_s, roundCents(estimated / 12.0) },
        { u"progress_percent"_s, estimated > 0 ? roundCents(std::min(100.0, alreadyPaid / estimated * 100.0)) : 0.0 },
        { u"paid_advance_count"_s, paidCount },
        { u"overdue_advance_count"_s, overdueCount },
        { u"employment_gross_annual"_s, roundCents(employmentGross) },
        { u"employment_withholding_tax"_s, roundCents(employmentTax) },
        { u"indemnity_gross_annual"_s, roundCents(indemnityGross) },
        { u"indemnity_withholding_tax"_s, roundCents(indemnityTax) },
        { u"replacement_income_reduction"_s, 0.0 },
    };
    return out;
}

/** The estimation object without the private keys, with its slips. */
QJsonObject estimationJson(const RouteContext& context, QJsonObject estimation)
{
    // `estimation` is a by-value copy, so adding the slips and dropping keys here does not touch
    // the caller's object.
    const qint64 id = estimation.value(u"id"_s).toInteger();
    QJsonArray salary;
    for (const QJsonObject& slip : slipsOf(context, id, u"salary"_s))
        salary.append(slipJson(slip));
    QJsonArray indemnity;
    for (const QJsonObject& slip : slipsOf(context, id, u"indemnity"_s))
        indemnity.append(slipJson(slip));
    estimation.insert(u"salary_slips"_s, salary);
    estimation.insert(u"indemnity_slips"_s, indemnity);
    estimation.remove(u"user_id"_s);
    // Kept out because these entries hold a `shop_id`. `showEstimation` sends them separately once
    // that id is removed.
    estimation.remove(u"shop_shares"_s);
    return estimation;
}

/** A list row: the estimation with its computed totals. */
QJsonObject summaryRow(const RouteContext& context, const QJsonObject& estimation)
{
    // Starts from the public form of the record, then lays the totals over it. `compute` gets the
    // original estimation, and a total replaces a field of the same name.
    QJsonObject row = estimationJson(context, estimation);
    const QJsonObject summary = compute(context, estimation).summary;
    for (auto it = summary.begin(); it != summary.end(); ++it)
        row.insert(it.key(), it.value());
    return row;
}

// Rebuilds every row from the slips on each request, as totals are not stored.
Reply listEstimations(RouteContext& context)
{
    QList<QJsonObject> mine;
    for (const QJsonValue& value : context.data.list(kEstimations)) {
        if (value.toObject().value(u"user_id"_s).toInteger() == context.userId)
            mine.append(value.toObject());
    }
    // Newest year first; estimations of one year keep their stored order.
    std::stable_sort(
        mine.begin(), mine.end(), [](const QJsonObject& a, const QJsonObject& b) { return a.value(u"year"_s).toInteger() > b.value(u"year"_s).toInteger(); });
    QJsonArray rows;
    for (const QJsonObject& estimation : mine)
        rows.append(summaryRow(context, estimation));
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"estimations"_s, rows } });
}

// Sends the computed parts beside the estimation, not merged into it as in the list rows, and adds
// the breakdown that the list leaves out.
Reply showEstimation(RouteContext& context)
{
    const QJsonObject estimation = ownEstimation(context, context.argId(0));
    if (estimation.isEmpty())
        return notFound(u"Estimation introuvable."_s);
    const Computation computed = compute(context, estimation);
    QJsonArray shares;
    // Works on copies, so the stored shares keep their `shop_id`.
    for (const QJsonValue& value : estimation.value(u"shop_shares"_s).toArray()) {
        QJsonObject share = value.toObject();
        share.remove(u"shop_id"_s);
        shares.append(share);
    }
    return Reply::json(QJsonObject {
        { u"success"_s, true },
        { u"estimation"_s, estimationJson(context, estimation) },
        { u"summary"_s, computed.summary },
        { u"breakdown"_s, computed.breakdown },
        { u"taxFreeAmount"_s, computed.taxFree },
        { u"shopShares"_s, shares },
    });
}

// Creates a draft with zero amounts. Field errors are gathered and sent together; the check for an
// existing year comes after them, since it needs a valid year.
Reply createEstimation(RouteContext& context)
{
    const QJsonObject body = context.body();
    const QJsonValue yearValue = body.value(u"year"_s);
    FormErrors errors;
    // `toInteger` gives 0 for a number with a fraction, so 2026.5 fails the range check below just
    // like a year out of bounds.
    const qint64 year = yearValue.isDouble() ? yearValue.toInteger() : 0;
    if (!yearValue.isDouble() || year < 2000 || year > 2100)
        errors.add(u"year"_s, u"L'année doit être comprise entre 2000 et 2100."_s);
    // Notes may be left out, but a key that is present must hold text; an explicit null is
    // refused.
    if (body.contains(u"notes"_s) && !body.value(u"notes"_s).isString())
        errors.add(u"notes"_s, u"Les notes doivent être un texte."_s);
    if (!errors.isEmpty())
        return errors.reply();
    // Keeps one estimation per user and year. The reference built below always ends in 001, so
    // this check is also what keeps a user's references distinct.
    for (const QJsonValue& value : context.data.list(kEstimations)) {
        const QJsonObject existing = value.toObject();
        if (existing.value(u"user_id"_s).toInteger() == context.userId && existing.value(u"year"_s).toInteger() == year)
            return Reply::json(422,
                QJsonObject { { u"message"_s, u"Une estimation existe déjà pour %1."_s.arg(year) },
                    { u"errors"_s, QJsonObject { { u"year"_s, QJsonArray { u"Une estimation existe déjà pour %1."_s.arg(year) } } } } });
    }
    // Built field by field rather than from the body, so a client cannot set the owner, the status
    // or the amounts through this route.
    QJsonObject record {
        { u"user_id"_s, context.userId },
        { u"reference"_s, u"EST-%1-001"_s.arg(year) },
        { u"year"_s, year },
        { u"status"_s, u"draft"_s },
        { u"notes"_s, body.value(u"notes"_s).isString() ? body.value(u"notes"_s) : QJsonValue(QJsonValue::Null) },
        { u"is_complementary"_s, false },
        { u"business_revenue"_s, 0.0 },
        { u"business_expenses"_s, 0.0 },
        { u"social_contributions_paid"_s, 0.0 },
        { u"professional_expenses"_s, 0.0 },
        { u"other_deductions"_s, 0.0 },
        { u"depreciation_amount"_s, 0.0 },
        { u"advance_payments"_s, QJsonArray {} },
        { u"shop_shares"_s, QJsonArray {} },
        { u"created_at"_s, nowUtc() },
    };
    const qint64 id = context.data.insert(kEstimations, record);
    // Read back from the store because `record` has no `id`, which the reply and the search for
    // slips both need.
    return Reply::json(201,
        QJsonObject { { u"success"_s, true }, { u"message"_s, u"Estimation %1 créée."_s.arg(year) },
            { u"estimation"_s, summaryRow(context, context.data.record(kEstimations, id)) } });
}

// The only stored change is the status, which goes from draft to active. The figures are worked
// out afresh as in the other routes, so repeating the call is harmless.
Reply recompute(RouteContext& context)
{
    const QJsonObject estimation = ownEstimation(context, context.argId(0));
    if (estimation.isEmpty())
        return notFound(u"Estimation introuvable."_s);
    context.data.update(kEstimations, estimation.value(u"id"_s).toInteger(), QJsonObject { { u"status"_s, u"active"_s } });
    // Uses the object read before the update. That gives the same result, since `compute` does not
    // look at the status.
    const QJsonObject summary = compute(context, estimation).summary;
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Estimation recalculée."_s }, { u"summary"_s, summary } });
}

Reply deleteEstimation(RouteContext& context)
{
    const QJsonObject estimation = ownEstimation(context, context.argId(0));
    if (estimation.isEmpty())
        return notFound(u"Estimation introuvable."_s);
    const qint64 id = estimation.value(u"id"_s).toInteger();
    // The slips go along with their estimation. Left behind, they could no longer be changed or
    // deleted, because `ownSlip` finds the owner through the estimation.
    for (const QJsonValue& value : context.data.list(kSlips)) {
        if (value.toObject().value(u"tax_estimation_id"_s).toInteger() == id)
            context.data.remove(kSlips, value.toObject().value(u"id"_s).toInteger());
    }
    context.data.remove(kEstimations, id);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Estimation supprimée."_s } });
}

/** The slip fields of a request in the stored form; `errors` gets what is wrong. */
QJsonObject slipFields(const QJsonObject& body, const QString& kind, FormErrors& errors)
{
    // Copies only the keys that the request holds. `updateSlip` relies on this to leave the other
    // stored values alone, and `createSlip` fills the gaps itself.
    const bool indemnity = kind == "indemnity"_L1;
    const QString grossKey = indemnity ? u"gross_amount"_s : u"gross_salary"_s;
    const QString netKey = indemnity ? u"net_amount"_s : u"net_salary"_s;
    QJsonObject out;
    // Checks under the request key and stores under the common one, so an error names the field
    // the client sent. Zero is accepted; a negative number, a null or a number written as text is
    // refused.
    const auto amount = [&](const QString& key, const QString& stored) {
        if (!body.contains(key))
            return;
        if (!body.value(key).isDouble() || body.value(key).toDouble() < 0)
            errors.add(key, u"Le montant doit être un nombre positif."_s);
        else
            out.insert(stored, body.value(key).toDouble());
    };
    amount(grossKey, u"gross"_s);
    amount(netKey, u"net"_s);
    amount(u"withholding_tax"_s, u"withholding_tax"_s);
    amount(u"social_contributions"_s, u"social_contributions"_s);
    if (indemnity && body.contains(u"indemnity_type"_s))
        out.insert(u"indemnity_type"_s, body.value(u"indemnity_type"_s).toString());
    // Stored as received, whatever its type. `slipJson` later sends anything but text as null.
    if (body.contains(u"notes"_s))
        out.insert(u"notes"_s, body.value(u"notes"_s));
    return out;
}

// Shared by both kinds, with `kind` set by the route and not by the body. All checks run before
// the reply, so one answer can report a missing estimation, a bad month and a bad amount together.
Reply createSlip(RouteContext& context, const QString& kind)
{
    const QJsonObject body = context.body();
    FormErrors errors;
    // Looked up through the owner check, so a slip cannot be attached to another person's
    // estimation. An absent id reads as 0.
    const QJsonObject estimation = ownEstimation(context, body.value(u"tax_estimation_id"_s).toInteger());
    if (estimation.isEmpty())
        errors.add(u"tax_estimation_id"_s, u"L'estimation choisie est introuvable."_s);
    const qint64 month = body.value(u"month"_s).toInteger();
    // A month such as 2.5 reads as 0 and is refused along with 0 and 13.
    if (!body.value(u"month"_s).isDouble() || month < 1 || month > 12)
        errors.add(u"month"_s, u"Le mois doit être compris entre 1 et 12."_s);
    if (!body.value(u"year"_s).isDouble())
        errors.add(u"year"_s, u"L'année est obligatoire."_s);
    QJsonObject record = slipFields(body, kind, errors);
    if (!errors.isEmpty())
        return errors.reply();
    record.insert(u"tax_estimation_id"_s, estimation.value(u"id"_s));
    record.insert(u"kind"_s, kind);
    record.insert(u"month"_s, month);
    record.insert(u"year"_s, body.value(u"year"_s).toInteger());
    // Completes the record so that each amount is a number, even when the request gave none. A
    // slip sent with only `gross_salary` is stored with a `net` of 0.
    for (const QString& key : { u"gross"_s, u"net"_s, u"withholding_tax"_s, u"social_contributions"_s }) {
        if (!record.contains(key))
            record.insert(key, 0.0);
    }
    if (kind == "indemnity"_L1 && !record.contains(u"indemnity_type"_s))
        record.insert(u"indemnity_type"_s, u"other"_s);
    const qint64 id = context.data.insert(kSlips, record);
    return Reply::json(201, QJsonObject { { u"success"_s, true }, { u"message"_s, u"Fiche enregistrée."_s }, { u"id"_s, id } });
}

/** The slip of the path when it is of that kind and in one of the user's estimations. */
QJsonObject ownSlip(const RouteContext& context, const QString& kind)
{
    // The kind must match the route: an indemnity slip reached through the salary path counts as
    // not found. Without that test its amounts would be read and written under the wrong request
    // keys.
    const QJsonObject slip = context.data.record(kSlips, context.argId(0));
    if (slip.value(u"kind"_s).toString() != kind || ownEstimation(context, slip.value(u"tax_estimation_id"_s).toInteger()).isEmpty())
        return {};
    return slip;
}

// A partial update: amounts missing from the body keep their stored values. `slipFields` does not
// copy the estimation id or the kind either, so a slip cannot move to another estimation.
Reply updateSlip(RouteContext& context, const QString& kind)
{
    const QJsonObject slip = ownSlip(context, kind);
    if (slip.isEmpty())
        return notFound(u"Fiche introuvable."_s);
    FormErrors errors;
    const QJsonObject changes = slipFields(context.body(), kind, errors);
    if (!errors.isEmpty())
        return errors.reply();
    context.data.update(kSlips, slip.value(u"id"_s).toInteger(), changes); // the period of a slip never changes
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Fiche mise à jour."_s }, { u"id"_s, slip.value(u"id"_s) } });
}

// No total needs adjusting afterwards, as `compute` reads the remaining slips each time.
Reply deleteSlip(RouteContext& context, const QString& kind)
{
    const QJsonObject slip = ownSlip(context, kind);
    if (slip.isEmpty())
        return notFound(u"Fiche introuvable."_s);
    context.data.remove(kSlips, slip.value(u"id"_s).toInteger());
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Fiche supprimée."_s } });
}

/** The uploaded file part "file", or null when the request has none. */
const RecordedPart* filePart(const RouteContext& context)
{
    // Takes the first match and skips a plain form field called "file", which has no file name.
    // The pointer refers into the request's own list, so it must not be kept beyond the handling
    // of that request.
    for (const RecordedPart& part : context.request.parts) {
        if (part.name == "file"_L1 && !part.fileName.isEmpty())
            return &part;
    }
    return nullptr;
}

// Puts the error under the `file` field, in the same form as the other validation errors.
Reply missingFile()
{
    FormErrors errors;
    errors.add(u"file"_s, u"Aucun fichier reçu."_s);
    return errors.reply();
}

// Decides from the file name alone and stores nothing; the client gets proposed values that it can
// send on to the slip routes.
Reply analyzeSlip(RouteContext& context)
{
    const RecordedPart* part = filePart(context);
    if (!part)
        return missingFile();
    // The demo reading: nothing read from an unreadable scan, three months from a quarterly statement, a mutual
    // insurance statement when the name says so, else a salary slip.
    const QString name = part->fileName.toLower();
    // Used only after the two tests below have failed, so their order matters:
    // "mutuelle_illisible.pdf" gives an unknown document and "mutuelle_trimestre.pdf" three
    // periods, though both set this flag.
    const bool indemnity = name.contains("mutu"_L1) || name.contains("indemn"_L1);
    QJsonObject result;
    if (name.contains("illisible"_L1)) {
        result = QJsonObject { { u"document_type"_s, u"unknown"_s }, { u"periods"_s, QJsonArray {} } };
    } else if (name.contains("trimestre"_L1)) {
        QJsonArray periods;
        // February gets 10.5 days, so a client also meets a fractional value. The amounts agree
        // with each other: 1182.40 less 126.52 withheld leaves 1055.88 net.
        for (int month = 1; month <= 3; ++month)
            periods.append(QJsonObject { { u"month"_s, month }, { u"year"_s, 2026 }, { u"gross"_s, 1182.4 }, { u"net"_s, 1055.88 },
                { u"withholding_tax"_s, 126.52 }, { u"social_contributions"_s, 0.0 }, { u"days"_s, month == 2 ? 10.5 : 21.0 } });
        result = QJsonObject { { u"document_type"_s, u"indemnity_statement"_s }, { u"indemnity_type"_s, u"incapacity"_s },
            { u"organization"_s, u"Mutualité Solidaris Namur"_s }, { u"periods"_s, periods } };
    } else if (indemnity) {
        result = QJsonObject {
            { u"document_type"_s, u"indemnity_statement"_s },
            { u"indemnity_type"_s, u"maladie"_s },
            { u"organization"_s, u"Mutualité Solidaris Namur"_s },
            { u"periods"_s,
                QJsonArray { QJsonObject { { u"month"_s, 2 }, { u"year"_s, 2026 }, { u"gross"_s, 1182.4 }, { u"net"_s, 1055.88 },
                    { u"withholding_tax"_s, 126.52 }, { u"social_contributions"_s, 0.0 }, { u"days"_s, 22 } } } },
            { u"notes"_s, u"Incapacité de travail du 3 au 28 février 2026."_s },
        };
    } else {
        // The figures add up here too: 3150 less 589.90 of tax and 411.74 of contributions gives
        // 2148.36 net. `notes` is an explicit null in this answer.
        result = QJsonObject {
            { u"document_type"_s, u"salary_slip"_s },
            { u"organization"_s, u"Agence Pixel & Papier SRL"_s },
            { u"periods"_s,
                QJsonArray { QJsonObject { { u"month"_s, 3 }, { u"year"_s, 2025 }, { u"gross"_s, 3150.0 }, { u"net"_s, 2148.36 },
                    { u"withholding_tax"_s, 589.9 }, { u"social_contributions"_s, 411.74 } } } },
            { u"notes"_s, QJsonValue(QJsonValue::Null) },
        };
    }
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"result"_s, result } });
}

// Unlike `analyzeSlip`, this route writes a slip straight away, without a confirming request from
// the client.
Reply ingestIncomeDocument(RouteContext& context)
{
    const RecordedPart* part = filePart(context);
    if (!part)
        return missingFile();
    // A document the reader does not recognise is stored without a slip.
    if (part->fileName.toLower().contains("inconnu"_L1))
        return Reply::json(
            QJsonObject { { u"success"_s, true }, { u"detected"_s, false }, { u"slips"_s, QJsonArray {} }, { u"estimations"_s, QJsonArray {} } });
    // The demo ingestion records a sickness allowance of November 2026 in the user's 2026 estimation.
    QJsonObject target;
    // Keeps going after a match, so the last 2026 estimation in stored order would win if the data
    // held several.
    for (const QJsonValue& value : context.data.list(kEstimations)) {
        if (value.toObject().value(u"user_id"_s).toInteger() == context.userId && value.toObject().value(u"year"_s).toInteger() == 2026)
            target = value.toObject();
    }
    // Without a 2026 estimation there is nowhere to put the slip, and none is created for it. The
    // answer is the same as for an unrecognised document.
    if (target.isEmpty())
        return Reply::json(
            QJsonObject { { u"success"_s, true }, { u"detected"_s, false }, { u"slips"_s, QJsonArray {} }, { u"estimations"_s, QJsonArray {} } });
    // Inserted directly and not through `createSlip`, so nothing fills in defaults: the record has
    // to list each field that the other code reads. The file name is kept in the notes as a trace
    // of the source.
    context.data.insert(kSlips,
        QJsonObject { { u"tax_estimation_id"_s, target.value(u"id"_s) }, { u"kind"_s, u"indemnity"_s }, { u"year"_s, 2026 }, { u"month"_s, 11 },
            { u"indemnity_type"_s, u"maladie"_s }, { u"gross"_s, 512.6 }, { u"net"_s, 457.75 }, { u"withholding_tax"_s, 54.85 },
            { u"social_contributions"_s, 0.0 }, { u"notes"_s, part->fileName } });
    return Reply::json(QJsonObject {
        { u"success"_s, true },
        { u"detected"_s, true },
        { u"document_type"_s, u"indemnity_statement"_s },
        { u"indemnity_type"_s, u"maladie"_s },
        { u"organization"_s, u"Mutualité Solidaris Namur"_s },
        { u"slips"_s, QJsonArray { QJsonObject { { u"year"_s, 2026 }, { u"month"_s, 11 }, { u"net"_s, 457.75 } } } },
        { u"estimations"_s, QJsonArray { QJsonObject { { u"id"_s, target.value(u"id"_s) }, { u"year"_s, 2026 } } } },
    });
}

// ---- income folders ----

QList<QJsonObject> filesOf(const RouteContext& context, qint64 folderId)
{
    // Returns a separate list in stored order. It does not check the owner, so the folder id must
    // come from a folder that passed `ownFolder` or the user filter.
    QList<QJsonObject> out;
    for (const QJsonValue& value : context.data.list(kFiles)) {
        if (value.toObject().value(u"category_id"_s).toInteger() == folderId)
            out.append(value.toObject());
    }
    return out;
}

QJsonObject folderJson(const RouteContext& context, QJsonObject folder)
{
    // Changes its own copy of the folder. The file count is worked out on each call, so uploads
    // and deletions have no counter to maintain.
    folder.remove(u"user_id"_s);
    folder.insert(u"files_count"_s, filesOf(context, folder.value(u"id"_s).toInteger()).size());
    return folder;
}

Reply listFolders(RouteContext& context)
{
    // System folders appear in the same list as the user's own; `is_system` stays in each row so
    // that a client can tell them apart.
    QJsonArray rows;
    for (const QJsonValue& value : context.data.list(kFolders)) {
        if (value.toObject().value(u"user_id"_s).toInteger() == context.userId)
            rows.append(folderJson(context, value.toObject()));
    }
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"categories"_s, rows } });
}

/** The folder fields of a request; `errors` gets what is wrong. */
QJsonObject folderFields(const QJsonObject& body, FormErrors& errors)
{
    // Trimmed before the checks, so a name made of spaces is refused as empty and outer spaces do
    // not count towards the limit. Exactly 80 characters still pass.
    const QString name = body.value(u"name"_s).toString().trimmed();
    if (name.isEmpty())
        errors.add(u"name"_s, u"Le nom du dossier est obligatoire."_s);
    else if (name.size() > 80)
        errors.add(u"name"_s, u"Le nom du dossier ne peut dépasser 80 caractères."_s);
    // Always returns all three fields, unlike `slipFields`. An update that omits the icon or the
    // colour therefore resets it to null, so a client has to send the full set.
    return QJsonObject { { u"name"_s, name }, { u"icon"_s, body.value(u"icon"_s).isString() ? body.value(u"icon"_s) : QJsonValue(QJsonValue::Null) },
        { u"color"_s, body.value(u"color"_s).isString() ? body.value(u"color"_s) : QJsonValue(QJsonValue::Null) } };
}

Reply createFolder(RouteContext& context)
{
    FormErrors errors;
    QJsonObject record = folderFields(context.body(), errors);
    if (!errors.isEmpty())
        return errors.reply();
    // Set after the body has been read, from the session and fixed values. A request that contains
    // `is_system` or `user_id` has no effect on them.
    record.insert(u"user_id"_s, context.userId);
    record.insert(u"system_key"_s, QJsonValue(QJsonValue::Null));
    record.insert(u"is_system"_s, false);
    const qint64 id = context.data.insert(kFolders, record);
    return Reply::json(201, QJsonObject { { u"success"_s, true }, { u"message"_s, u"Dossier créé."_s }, { u"id"_s, id } });
}

// Carries the code `system_folder` beside the message, so a client can recognise the case without
// comparing French text.
Reply systemFolder()
{
    return Reply::error(403, u"Les dossiers du système ne peuvent être ni renommés ni supprimés."_s, u"system_folder"_s);
}

// Ownership is checked before the system flag, so someone else's system folder answers 404 and not
// 403.
Reply updateFolder(RouteContext& context)
{
    const QJsonObject folder = ownFolder(context, context.argId(0));
    if (folder.isEmpty())
        return notFound(u"Dossier introuvable."_s);
    if (folder.value(u"is_system"_s).toBool())
        return systemFolder();
    FormErrors errors;
    const QJsonObject changes = folderFields(context.body(), errors);
    if (!errors.isEmpty())
        return errors.reply();
    context.data.update(kFolders, folder.value(u"id"_s).toInteger(), changes);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Dossier mis à jour."_s }, { u"id"_s, folder.value(u"id"_s) } });
}

Reply deleteFolder(RouteContext& context)
{
    const QJsonObject folder = ownFolder(context, context.argId(0));
    if (folder.isEmpty())
        return notFound(u"Dossier introuvable."_s);
    if (folder.value(u"is_system"_s).toBool())
        return systemFolder();
    const qint64 id = folder.value(u"id"_s).toInteger();
    // Removes the file records before their folder, since they are reachable only through it. The
    // loop runs over the list built by `filesOf`, not over the collection being changed.
    for (const QJsonObject& file : filesOf(context, id))
        context.data.remove(kFiles, file.value(u"id"_s).toInteger());
    context.data.remove(kFolders, id);
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Dossier supprimé."_s } });
}

/** The incomes of a system folder by year, newest year first, from the slips of the user's estimations. */
QJsonObject folderEntries(const RouteContext& context, const QString& kind)
{
    // Groups by the slip's own year, not that of its estimation. The map sorts its keys in
    // ascending order, and slips within a year keep their stored order.
    QMap<qint64, QList<QJsonObject>> byYear;
    for (const QJsonValue& value : context.data.list(kSlips)) {
        const QJsonObject slip = value.toObject();
        if (slip.value(u"kind"_s).toString() == kind && !ownEstimation(context, slip.value(u"tax_estimation_id"_s).toInteger()).isEmpty())
            byYear[slip.value(u"year"_s).toInteger()].append(slip);
    }
    QJsonArray years;
    // Walks the map backwards to put the newest year first. The iterator steps back before it is
    // read because `constEnd` points past the last entry; with an empty map the loop does not run.
    for (auto it = byYear.constEnd(); it != byYear.constBegin();) {
        --it;
        QJsonArray items;
        double total = 0.0;
        for (const QJsonObject& slip : it.value()) {
            total += slip.value(u"net"_s).toDouble();
            // The reference is derived and not stored: March 2026 gives FP-2026-03, with the month
            // padded to two digits. Two slips of the same month and kind get the same one, so it
            // cannot serve as an identifier.
            items.append(QJsonObject { { u"month"_s, slip.value(u"month"_s) }, { u"net"_s, slip.value(u"net"_s) },
                { u"tax_estimation_id"_s, slip.value(u"tax_estimation_id"_s) },
                { u"reference"_s, u"FP-%1-%2"_s.arg(it.key()).arg(slip.value(u"month"_s).toInteger(), 2, 10, QChar(u'0')) } });
        }
        years.append(QJsonObject { { u"year"_s, it.key() }, { u"count"_s, items.size() }, { u"net_total"_s, roundCents(total) }, { u"items"_s, items } });
    }
    return QJsonObject { { u"kind"_s, kind }, { u"years"_s, years } };
}

Reply folderFiles(RouteContext& context)
{
    const QJsonObject folder = ownFolder(context, context.argId(0));
    if (folder.isEmpty())
        return notFound(u"Dossier introuvable."_s);
    QJsonArray files;
    for (const QJsonObject& file : filesOf(context, folder.value(u"id"_s).toInteger())) {
        QJsonObject row = file;
        row.remove(u"category_id"_s);
        files.append(row);
    }
    QJsonObject answer { { u"success"_s, true }, { u"category"_s, folderJson(context, folder) }, { u"files"_s, files } };
    const QString systemKey = folder.value(u"system_key"_s).toString();
    // The system key doubles as the slip kind. Folders with another key, or none, get no `entries`
    // at all, so a client must allow for its absence.
    if (systemKey == "salary"_L1 || systemKey == "indemnity"_L1)
        answer.insert(u"entries"_s, folderEntries(context, systemKey));
    return Reply::json(answer);
}

// Checks the folder before the file, so an unknown folder answers 404 even when the upload is
// missing. The record keeps the size of the content, not the content itself.
Reply uploadFolderFile(RouteContext& context)
{
    const QJsonObject folder = ownFolder(context, context.argId(0));
    if (folder.isEmpty())
        return notFound(u"Dossier introuvable."_s);
    const RecordedPart* part = filePart(context);
    if (!part)
        return missingFile();
    const qint64 folderId = folder.value(u"id"_s).toInteger();
    // Takes the text after the last dot: "scan.PDF" gives "pdf" and "archive.tar.gz" gives "gz". A
    // name with no dot, or one that ends in a dot, leads to a null extension.
    const QString extension = part->fileName.contains(u'.') ? part->fileName.section(u'.', -1).toLower() : QString();
    QJsonObject record { { u"category_id"_s, folderId }, { u"file_name"_s, part->fileName },
        { u"file_extension"_s, extension.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(extension) }, { u"size"_s, part->content.size() },
        { u"created_at"_s, nowUtc() } };
    const qint64 id = context.data.insert(kFiles, record);
    // A second step, because the URL contains the id that the insert has just given. The encoded
    // name must be filled in last: it can hold sequences such as %20, which a later `arg` could
    // take for a place marker.
    context.data.update(
        kFiles, id, QJsonObject { { u"url"_s, u"/storage/income/%1/%2"_s.arg(id).arg(QString::fromLatin1(QUrl::toPercentEncoding(part->fileName))) } });
    return Reply::json(201, QJsonObject { { u"success"_s, true }, { u"message"_s, u"Fichier ajouté."_s }, { u"id"_s, id } });
}

Reply deleteFolderFile(RouteContext& context)
{
    const QJsonObject folder = ownFolder(context, context.argId(0));
    const QJsonObject file = context.data.record(kFiles, context.argId(1));
    // The file must sit in the folder of the path, or a valid folder of one's own would open the
    // way to files in others. The `isEmpty` test is needed too: with both records missing, the two
    // ids would read as 0 and compare equal.
    if (folder.isEmpty() || file.value(u"category_id"_s).toInteger() != folder.value(u"id"_s).toInteger())
        return notFound(u"Fichier introuvable."_s);
    context.data.remove(kFiles, file.value(u"id"_s).toInteger());
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Fichier supprimé."_s } });
}

} // namespace TaxRoutes
} // namespace

// Binds each path and method to its handler. The `(\d+)` groups reach the handlers through
// `argId`, counted from 0 in path order.
void registerRoutes_tax_estimation(BackendRouter& router)
{
    using namespace TaxRoutes;
    router.get(u"/tax-estimations"_s, listEstimations);
    router.post(u"/tax-estimations"_s, createEstimation);
    router.post(u"/tax-estimations/ocr/analyze"_s, analyzeSlip);
    router.post(u"/tax-estimations/income-documents"_s, ingestIncomeDocument);
    // The two slip families share their handlers. The path fixes the kind, so each new slip route
    // has to pass the string that matches its path.
    router.post(u"/tax-estimations/salary-slips"_s, [](RouteContext& context) { return createSlip(context, u"salary"_s); });
    router.put(u"/tax-estimations/salary-slips/(\\d+)"_s, [](RouteContext& context) { return updateSlip(context, u"salary"_s); });
    router.del(u"/tax-estimations/salary-slips/(\\d+)"_s, [](RouteContext& context) { return deleteSlip(context, u"salary"_s); });
    router.post(u"/tax-estimations/indemnity-slips"_s, [](RouteContext& context) { return createSlip(context, u"indemnity"_s); });
    router.put(u"/tax-estimations/indemnity-slips/(\\d+)"_s, [](RouteContext& context) { return updateSlip(context, u"indemnity"_s); });
    router.del(u"/tax-estimations/indemnity-slips/(\\d+)"_s, [](RouteContext& context) { return deleteSlip(context, u"indemnity"_s); });
    router.get(u"/tax-estimations/(\\d+)"_s, showEstimation);
    router.del(u"/tax-estimations/(\\d+)"_s, deleteEstimation);
    router.post(u"/tax-estimations/(\\d+)/recompute"_s, recompute);

    router.get(u"/income-categories"_s, listFolders);
    router.post(u"/income-categories"_s, createFolder);
    router.put(u"/income-categories/(\\d+)"_s, updateFolder);
    router.del(u"/income-categories/(\\d+)"_s, deleteFolder);
    router.get(u"/income-categories/(\\d+)/files"_s, folderFiles);
    router.post(u"/income-categories/(\\d+)/files"_s, uploadFolderFile);
    // The one route with two ids: `argId(0)` is the folder and `argId(1)` the file.
    router.del(u"/income-categories/(\\d+)/files/(\\d+)"_s, deleteFolderFile);
}
