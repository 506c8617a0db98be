/*
 * Turns credits and payment plans into display rows, sorts them by due date, and works out the
 * plan totals and the segments of the monthly share bar. creditRow() and planRow() follow the same
 * path: find the next unpaid installment, settle the paid count, derive the progress from it when
 * the feed sends none, then choose the colours. Nothing is kept between calls, and the current day
 * is passed in by the caller.
 */
#include "features/dashboard/dashboard_card_financing.h"

#include "core/i18n.h"

#include <QJsonValue>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace DashboardFinancing {

namespace {

// Sort key for entries without a due date, which places them after those due earlier than this
// day.
const QDateTime farAway(QDate(2099, 12, 31), QTime(0, 0));

QVariant optionalDate(const std::optional<QDateTime>& date)
{
    // Drops the time of day; no date gives an invalid QVariant.
    return date ? QVariant(date->date()) : QVariant();
}

QString joinReference(const QString& label, const std::optional<QString>& reference)
{
    // A missing and an empty reference are treated alike: "Leasing" with "C-12" gives "Leasing ·
    // C-12", without one just "Leasing".
    const QString ref = reference.value_or(QString());
    return ref.isEmpty() ? label : label + u" · "_s + ref;
}

QString barColor(qint64 overdue, double progressPercent, const QString& otherwise)
{
    // Overdue is tested first, so a bar at 100 percent with one overdue installment is still red.
    if (overdue > 0)
        return u"#EF4444"_s;
    return progressPercent >= 100 ? u"#10B981"_s : otherwise;
}

} // namespace

std::optional<Installment> nextInstallment(const QList<Installment>& installments)
{
    // The list need not be sorted. With 1 January paid, 1 March and 1 February unpaid, the result
    // is 1 February; on equal dates the first listed wins. Past dates are kept, which is how a row
    // can become late. A result always has a dueDate.
    std::optional<Installment> next;
    for (const Installment& installment : installments) {
        if (installment.paid || !installment.dueDate)
            continue;
        if (!next || *installment.dueDate < *next->dueDate)
            next = installment;
    }
    return next;
}

int paidCount(const QJsonObject& raw, const QList<Installment>& installments)
{
    // The count may arrive as a number or as text, so both go through toInt(): 3 and "3" give 3,
    // while 2.5, an empty text or a missing key fail and the paid installments are counted
    // instead. A sent 0 is a valid count and is kept.
    const QJsonValue value = raw.value("paid_installments_count"_L1);
    QString text;
    if (value.isDouble())
        text = QString::number(value.toDouble(), 'g', 17);
    else if (value.isString())
        text = value.toString();
    bool ok = false;
    const int count = text.toInt(&ok, 10);
    if (ok)
        return count;
    return int(std::count_if(installments.begin(), installments.end(), [](const Installment& i) { return i.paid; }));
}

double progress(const std::optional<double>& progressPercent, int paid, qint64 total)
{
    // The feed's own percentage wins and is not clamped. Otherwise 3 paid of 12 gives 25, and a
    // total of 0 gives 0 instead of a division by zero.
    if (progressPercent)
        return *progressPercent;
    return total >= 1 ? double(paid) / double(total) * 100.0 : 0.0;
}

CreditType creditType(const std::optional<QString>& key)
{
    static const QList<CreditType> types {
        { u"immobilier"_s, u"Immobilier"_s, 0xf015, false, u"#DBEAFE"_s, u"#2563EB"_s },
        { u"auto"_s, u"Automobile"_s, 0xf1b9, false, u"#F3E8FF"_s, u"#9333EA"_s },
        { u"consommation"_s, u"Consommation"_s, 0xf290, false, u"#FEF3C7"_s, u"#D97706"_s },
        { u"professionnel"_s, u"Professionnel"_s, 0xf0b1, false, u"#CCFBF1"_s, u"#0D9488"_s },
        { u"leasing"_s, u"Leasing"_s, 0xf084, false, u"#CFFAFE"_s, u"#0891B2"_s },
        { u"autre"_s, u"Autre"_s, 0xf15c, true, u"#F3F4F6"_s, u"#4B5563"_s },
    };
    for (const CreditType& type : types) {
        if (key && *key == type.key)
            return type;
    }
    // Missing and unknown keys get the last entry, so "autre" must stay at the end of the list.
    return types.last();
}

QVariantMap creditRow(const Credit& credit, const QDate& today)
{
    const CreditType type = creditType(credit.creditType);
    const auto next = nextInstallment(credit.installments);
    const int paid = paidCount(credit.raw, credit.installments);
    const double percent = progress(credit.progressPercent, paid, credit.installmentsCount);
    // Date and amount come from the same installment, or both from the credit's own fields when no
    // unpaid, dated installment exists. The row is late only from the day after: due on 10 March,
    // it is not late on the 10th but is on the 11th.
    const std::optional<QDateTime> due = next ? next->dueDate : credit.nextDueDate;
    const std::optional<double> amount = next ? std::optional<double>(next->amount) : credit.installmentAmount;
    // An unknown key has also been given the "autre" entry, so comparing the keys again tells the
    // two apart. The entry's translated label is passed on if the key matched or no label was
    // sent; an unknown key with its own label passes an empty text instead.
    const bool knownType = credit.creditType && *credit.creditType == type.key;
    const QString typeLabel = zvTrSent(credit.creditTypeLabel.value_or(QString()), knownType || !credit.creditTypeLabel ? zvTr(type.label) : QString());
    return {
        { u"title"_s, credit.lenderName.value_or(QString()).isEmpty() ? credit.name : *credit.lenderName },
        { u"subtitle"_s, joinReference(typeLabel, credit.reference) },
        { u"icon"_s, type.icon },
        { u"iconRegular"_s, type.regular },
        { u"iconBackground"_s, type.background },
        { u"iconColor"_s, type.color },
        { u"progress"_s, percent },
        { u"paid"_s, paid },
        { u"total"_s, credit.installmentsCount },
        { u"overdue"_s, credit.overdueCount > 0 },
        { u"dueDate"_s, optionalDate(due) },
        { u"late"_s, due && due->date() < today },
        { u"amount"_s, amount ? QVariant(*amount) : QVariant() },
        { u"remaining"_s, credit.remaining },
        { u"accent"_s, u"#0D9488"_s },
        { u"bar"_s, barColor(credit.overdueCount, percent, u"#14B8A6"_s) },
        { u"paymentTypeName"_s, QVariant() },
        { u"path"_s, u"/credits"_s },
    };
}

QVariantMap planRow(const PaymentPlan& plan, const QDate& today)
{
    // Any type other than "supplier", a missing one included, counts as money to receive.
    // plansSummary() makes the same test, and the two must agree for rows and totals to match.
    const bool toPay = plan.type.value_or(QString()) == "supplier"_L1;
    const auto next = nextInstallment(plan.installments);
    const int paid = paidCount(plan.raw, plan.installments);
    const double percent = progress(plan.progressPercent, paid, plan.installmentsCount);
    const std::optional<QDateTime> due = next ? next->dueDate : plan.nextDueDate;
    // Unlike a credit's amount, this is always a number, because the fallback is computed from the
    // plan.
    const double amount = next ? next->amount : MonthlyExpensesData::monthlyInstalment(plan);
    // Takes the first non-empty of name, customer name and reference, then "-", so that the row is
    // never without a title.
    QString title = plan.name.value_or(QString());
    if (title.isEmpty())
        title = plan.customerName.value_or(QString());
    if (title.isEmpty())
        title = plan.reference.value_or(QString());
    if (title.isEmpty())
        title = u"-"_s;
    const QString iconColor = toPay ? u"#F97316"_s : u"#6366F1"_s;
    const QString paymentType = plan.paymentTypeName.value_or(QString());
    return {
        { u"title"_s, title },
        { u"subtitleKind"_s, toPay ? u"Fournisseur"_s : u"Client"_s },
        { u"reference"_s, plan.reference.value_or(QString()) },
        { u"icon"_s, toPay ? 0xf0aa : 0xf0ab },
        { u"iconRegular"_s, false },
        { u"iconBackground"_s, toPay ? u"#FFEDD5"_s : u"#E0E7FF"_s },
        { u"iconColor"_s, iconColor },
        { u"progress"_s, percent },
        { u"paid"_s, paid },
        { u"total"_s, plan.installmentsCount },
        { u"overdue"_s, plan.overdueCount > 0 },
        { u"dueDate"_s, optionalDate(due) },
        { u"late"_s, due && due->date() < today },
        { u"amount"_s, amount },
        { u"remaining"_s, plan.remaining },
        { u"accent"_s, toPay ? u"#EA580C"_s : u"#4F46E5"_s },
        { u"bar"_s, barColor(plan.overdueCount, percent, iconColor) },
        { u"paymentTypeName"_s, paymentType.isEmpty() ? QVariant() : QVariant(paymentType) },
        { u"path"_s, u"/payment-plans"_s },
    };
}

QList<Credit> sortedCredits(QList<Credit> credits)
{
    // The sort key is the nextDueDate sent with the credit, not the installment date creditRow()
    // may show. Being stable, the sort keeps the feed's order for equal and for missing dates. The
    // list is taken by value, so the caller's feed keeps its own order.
    std::stable_sort(
        credits.begin(), credits.end(), [](const Credit& a, const Credit& b) { return a.nextDueDate.value_or(farAway) < b.nextDueDate.value_or(farAway); });
    return credits;
}

QList<PaymentPlan> sortedPlans(QList<PaymentPlan> plans)
{
    std::stable_sort(plans.begin(), plans.end(),
        [](const PaymentPlan& a, const PaymentPlan& b) { return a.nextDueDate.value_or(farAway) < b.nextDueDate.value_or(farAway); });
    return plans;
}

PlansSummary plansSummary(const std::optional<PaymentPlansFeed>& feed)
{
    PlansSummary summary;
    if (!feed)
        return summary;
    double all = 0.0;
    for (const PaymentPlan& plan : feed->plans) {
        const double instalment = MonthlyExpensesData::monthlyInstalment(plan);
        if (plan.type.value_or(QString()) == "supplier"_L1) {
            summary.toPay += plan.remaining;
            ++summary.payCount;
        } else {
            summary.toReceive += plan.remaining;
            ++summary.receiveCount;
        }
        // monthly adds up just the plans with that frequency, while the average covers all of
        // them: instalments of 100 monthly and 50 at another frequency give monthly 100 and
        // average 75.
        if (plan.frequency.value_or(QString()) == "monthly"_L1)
            summary.monthly += instalment;
        all += instalment;
    }
    summary.average = feed->plans.isEmpty() ? 0.0 : all / double(feed->plans.size());
    // Taken from the feed's statistics, not counted from the plans above.
    summary.overdue = feed->stats.overdueCount;
    return summary;
}

QList<Share> shares(const MonthlyExpensesData& data)
{
    QList<Share> out;
    const double total = data.total();
    // Written as a negation so that a NaN total also ends here with no segments.
    if (!(total > 0.005))
        return out;
    // The order of this list is the order of the segments in the bar.
    const QList<std::tuple<QString, bool, double>> categories {
        { u"credits"_s, data.showCredits, data.creditsMonthly },
        { u"plans"_s, data.showPlans, data.plansMonthly },
        { u"fixed"_s, data.showFixed, data.fixedMonthly },
    };
    double sum = 0.0;
    for (const auto& [key, shown, amount] : categories) {
        if (shown)
            sum += amount;
    }
    for (const auto& [key, shown, amount] : categories) {
        if (!shown || !(amount > 0))
            continue;
        // Weights are in thousandths and at least 1, so a tiny share keeps a segment: 1 out of
        // 5000 rounds to 0 and is raised to 1, with percent 0. Amounts of 300 and 100 give weights
        // 750 and 250, percents 75 and 25. Percents are rounded one by one and need not add up to
        // 100: three equal shares show 33 each.
        const int weight = std::clamp(int(std::round(amount / sum * 1000.0)), 1, 1000);
        out.append({ key, weight, int(std::round(amount / sum * 100.0)) });
    }
    return out;
}

} // namespace DashboardFinancing
