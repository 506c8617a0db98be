/*
 * Reads social contributions, their instalments and the related option, statistics and recap
 * records from JSON, and derives amounts, counts and labels from them. A contribution's getters
 * prefer the figure sent by the backend and otherwise work from the instalments, so they give
 * meaningful results once the record is filled. The statistics and the recap build on those
 * getters, which means a backend figure on one contribution flows into their sums. Amounts are
 * stored as double and pass through Decimal when they are added or subtracted.
 */
#include "data/models/social_contribution.h"

#include "core/decimal.h"
#include "data/models/json_helpers.h"
#include "data/models/record_lists.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Money is summed exactly: 0.10 + 0.20 paid of 0.30 leaves 0, not a binary remainder.
Decimal exact(double amount)
{
    // An amount for which fromDouble gives no value counts as a default Decimal, the same value
    // the sums below start from.
    return Decimal::fromDouble(amount).value_or(Decimal());
}

} // namespace

std::optional<SocialCounterRef> SocialCounterRef::fromJsonOrNull(const QJsonValue& value)
{
    const std::optional<QJsonObject> json = asMapOrNull(value);
    if (!json)
        return std::nullopt;
    SocialCounterRef out;
    out.name = asText(firstOf(*json, { "name"_L1, "translated_name"_L1 }));
    out.logo = asTextOrNull(json->value("logo"_L1));
    return out;
}

std::optional<SocialLinkedDocument> SocialLinkedDocument::fromJsonOrNull(const QJsonValue& value)
{
    const std::optional<QJsonObject> json = asMapOrNull(value);
    if (!json)
        return std::nullopt;
    SocialLinkedDocument out;
    out.id = asInt(json->value("id"_L1));
    out.documentNumber = asTextOrNull(firstOf(*json, { "document_number"_L1, "reference"_L1 }));
    return out;
}

QString SocialLinkedDocument::label() const
{
    // An empty number is treated like a missing one: with id 12 the label is then "#12".
    if (documentNumber && !documentNumber->isEmpty())
        return *documentNumber;
    return u"#"_s + QString::number(id);
}

SocialInstallment SocialInstallment::fromJson(const QJsonObject& json)
{
    SocialInstallment out;
    out.id = asInt(json.value("id"_L1));
    out.installmentNumber = asInt(firstOf(json, { "installment_number"_L1, "number"_L1 }));
    out.dueDate = asDateTime(json.value("due_date"_L1));
    out.amount = asDouble(json.value("amount"_L1));
    out.amountPaid = asDouble(json.value("amount_paid"_L1));
    // The fallback "pending" makes the instalment open, and overdue once its due date has passed.
    out.status = asText(json.value("status"_L1), u"pending"_s);
    out.transactionId = asIntOrNull(json.value("transaction_id"_L1));
    out.documentId = asIntOrNull(json.value("document_id"_L1));
    out.document = SocialLinkedDocument::fromJsonOrNull(json.value("document"_L1));
    out.files = mapList<AttachedFile>(json.value("files"_L1), &AttachedFile::fromJson);
    out.raw = json;
    return out;
}

bool SocialInstallment::isOverdue(const QDate& today) const
{
    // The mark wins over the date: the instalment is overdue even when its due date is absent or
    // still to come.
    if (status == "overdue"_L1)
        return true;
    if (status != "pending"_L1 || !dueDate)
        return false;
    // QDateTime compares moments in time, so a due date given in another time zone is judged by
    // its instant, not by the calendar day written in it.
    return *dueDate < today.startOfDay();
}

bool SocialInstallment::isOpen() const
{
    return status == "pending"_L1 || status == "overdue"_L1 || status == "partial"_L1;
}

QVariantList SocialInstallment::filesValue() const
{
    return RecordLists::variants(files);
}

SocialContribution SocialContribution::fromJson(const QJsonObject& json)
{
    SocialContribution out;
    out.id = asInt(json.value("id"_L1));
    out.reference = asText(json.value("reference"_L1));
    out.name = asTextOrNull(json.value("name"_L1));
    out.year = asIntOrNull(json.value("year"_L1));
    out.quarter = asIntOrNull(json.value("quarter"_L1));
    out.contributionType = asText(firstOf(json, { "contribution_type"_L1, "type"_L1 }), u"provisional"_s);
    out.contributionTypeLabel = asTextOrNull(firstOf(json, { "contribution_type_label"_L1, "type_label"_L1 }));
    out.status = asText(json.value("status"_L1), u"active"_s);
    out.frequency = asText(json.value("frequency"_L1), u"quarterly"_s);
    out.frequencyLabel = asTextOrNull(json.value("frequency_label"_L1));
    out.totalAmount = asDouble(json.value("total_amount"_L1));
    out.installments = mapList<SocialInstallment>(json.value("installments"_L1), &SocialInstallment::fromJson);
    // The sort is stable so that instalments sharing a number keep the order in which they were
    // received.
    std::stable_sort(out.installments.begin(), out.installments.end(),
        [](const SocialInstallment& a, const SocialInstallment& b) { return a.installmentNumber < b.installmentNumber; });
    // A sent count is kept even when it differs from the length of the list, which is only the
    // fallback.
    out.installmentsCount = asInt(json.value("installments_count"_L1), out.installments.size());
    // These figures stay optional because the getters test for presence: a sent 0 must win over
    // the value worked out from the instalments, which a plain default of 0 could not express.
    out.serverTotalPaid = asDoubleOrNull(firstOf(json, { "total_paid"_L1, "totalPaid"_L1 }));
    out.serverRemaining = asDoubleOrNull(json.value("remaining"_L1));
    out.serverProgressPercent = asDoubleOrNull(firstOf(json, { "progress_percent"_L1, "progress"_L1, "progressPercent"_L1 }));
    out.paidInstallmentsCount = asIntOrNull(json.value("paid_installments_count"_L1));
    out.overdueInstallmentsCount = asIntOrNull(json.value("overdue_installments_count"_L1));
    out.description = asTextOrNull(json.value("description"_L1));
    out.paymentTypeId = asIntOrNull(json.value("payment_type_id"_L1));
    out.bankAccountId = asIntOrNull(json.value("bank_account_id"_L1));
    out.enterpriseCounter = SocialCounterRef::fromJsonOrNull(firstOf(json, { "enterprise_counter"_L1, "counter"_L1 }));
    // A counter object takes precedence; a bare "counter_name" is the fallback and gives a counter
    // without a logo.
    if (!out.enterpriseCounter && asTextOrNull(json.value("counter_name"_L1))) {
        SocialCounterRef counter;
        counter.name = asText(json.value("counter_name"_L1));
        out.enterpriseCounter = counter;
    }
    out.files = mapList<AttachedFile>(json.value("files"_L1), &AttachedFile::fromJson);
    return out;
}

double SocialContribution::totalPaid() const
{
    if (serverTotalPaid)
        return *serverTotalPaid;
    // The sum takes in the instalments of every status, not just the paid ones, so a partial
    // payment counts too.
    Decimal sum;
    for (const SocialInstallment& installment : installments)
        sum += exact(installment.amountPaid);
    return sum.toDouble();
}

double SocialContribution::remaining() const
{
    // The paid part may itself be the backend's figure, as it comes from totalPaid(). A total of
    // 300.00 with 120.50 paid leaves 179.50; with 320.00 paid it gives -20.00.
    return serverRemaining ? *serverRemaining : (exact(totalAmount) - exact(totalPaid())).toDouble();
}

double SocialContribution::progressPercent() const
{
    // The backend's percentage is returned as it came, without the cap and rounding applied below.
    if (serverProgressPercent)
        return *serverProgressPercent;
    // Guards the division: a zero or negative total gives 0, and the negated test also catches
    // NaN, which compares false with everything.
    if (!(totalAmount > 0.0))
        return 0.0;
    const double p = totalPaid() / totalAmount * 100.0;
    if (p > 100.0)
        return 100.0;
    // Rounds to one decimal: 100 paid of 300 is 33.333, times 10 rounds to 333, and the result is
    // 33.3.
    return std::round(p * 10.0) / 10.0;
}

qint64 SocialContribution::paidCount() const
{
    if (paidInstallmentsCount)
        return *paidInstallmentsCount;
    return std::count_if(installments.cbegin(), installments.cend(), [](const SocialInstallment& i) { return i.status == "paid"_L1; });
}

qint64 SocialContribution::overdueCount(const QDate& today) const
{
    if (overdueInstallmentsCount)
        return *overdueInstallmentsCount;
    // The given day is passed on to each instalment, so the whole count is judged against the same
    // date.
    return std::count_if(installments.cbegin(), installments.cend(), [&today](const SocialInstallment& i) { return i.isOverdue(today); });
}

QString SocialContribution::period() const
{
    QString out = year ? QString::number(*year) : u"-"_s;
    if (quarter)
        out += u" Q"_s + QString::number(*quarter);
    return out;
}

QString SocialContribution::displayName(const std::function<QString(const QString&)>& typeLabelOf) const
{
    if (name && !name->isEmpty())
        return *name;
    const QString yearText = year ? QString::number(*year) : QString();
    if (enterpriseCounter && !enterpriseCounter->name.isEmpty())
        return enterpriseCounter->name + u" - "_s + yearText;
    // A sent label comes first. The callback is asked only without one, and it may be an empty
    // std::function, in which case the raw type is shown.
    const QString typeLabel = contributionTypeLabel ? *contributionTypeLabel : (typeLabelOf ? typeLabelOf(contributionType) : contributionType);
    // Trimming removes the space left at the end when there is no year.
    return QString(typeLabel + u' ' + yearText).trimmed();
}

QVariantList SocialContribution::installmentsValue() const
{
    return RecordLists::variants(installments);
}

QVariantList SocialContribution::filesValue() const
{
    return RecordLists::variants(files);
}

SocialContributionStats SocialContributionStats::fromJson(const QJsonObject& json)
{
    SocialContributionStats out;
    out.activeCount = asInt(firstOf(json, { "active_count"_L1, "active"_L1 }));
    out.paidThisYear = asDouble(firstOf(json, { "paid_this_year"_L1, "paid_year"_L1 }));
    out.remaining = asDouble(firstOf(json, { "remaining"_L1, "total_remaining"_L1 }));
    out.overdueCount = asInt(firstOf(json, { "overdue_count"_L1, "overdue"_L1 }));
    out.year = asIntOrNull(json.value("year"_L1));
    return out;
}

SocialContributionStats SocialContributionStats::compute(const QList<SocialContribution>& contributions, const QDate& today)
{
    SocialContributionStats out;
    const qint64 currentYear = today.year();
    Decimal paidThisYear;
    Decimal remaining;
    for (const SocialContribution& contribution : contributions) {
        // This comes before the status filter, so completed or cancelled contributions of the year
        // count as well. What matters is the contribution's year, not when a payment was made; a
        // contribution without a year never matches.
        if (contribution.year == currentYear)
            paidThisYear += exact(contribution.totalPaid());
        if (contribution.status != "active"_L1)
            continue;
        ++out.activeCount;
        // Overpaid contributions reduce the sum, since remaining() can be negative: 100 and -20
        // give 80.
        remaining += exact(contribution.remaining());
        out.overdueCount += contribution.overdueCount(today);
    }
    out.paidThisYear = paidThisYear.toDouble();
    out.remaining = remaining.toDouble();
    out.year = currentYear;
    return out;
}

SocialTransactionOption SocialTransactionOption::fromJson(const QJsonObject& json)
{
    SocialTransactionOption out;
    out.id = asInt(json.value("id"_L1));
    out.date = asDateTime(json.value("date"_L1));
    // The sign is dropped, so a debit of -45.90 is offered as 45.90.
    out.amount = std::abs(asDouble(firstOf(json, { "amount"_L1, "amount_paid"_L1 })));
    out.reason = asText(json.value("reason"_L1));
    return out;
}

SocialDocumentOption SocialDocumentOption::fromJson(const QJsonObject& json)
{
    SocialDocumentOption out;
    out.id = asInt(json.value("id"_L1));
    // The id must be read before this line, because the fallback reference is built from it.
    out.reference = asText(firstOf(json, { "reference"_L1, "document_number"_L1 }), u"#"_s + QString::number(out.id));
    out.date = asDateTime(json.value("date"_L1));
    out.amount = asDouble(firstOf(json, { "amount_raw"_L1, "amount"_L1 }));
    return out;
}

SocialContributionRecap SocialContributionRecap::fromJson(const QJsonObject& json)
{
    SocialContributionRecap out;
    out.contributions = mapList<SocialContribution>(firstOf(json, { "contributions"_L1, "data"_L1 }), &SocialContribution::fromJson);
    Decimal amountSum;
    Decimal paidSum;
    for (const SocialContribution& contribution : out.contributions) {
        amountSum += exact(contribution.totalAmount);
        paidSum += exact(contribution.totalPaid());
    }
    // Each total falls back on its own, so a sent total can stand beside a computed one.
    out.totalAmount = asDoubleOrNull(firstOf(json, { "total_amount"_L1, "totalAmount"_L1 })).value_or(amountSum.toDouble());
    out.totalPaid = asDoubleOrNull(firstOf(json, { "total_paid"_L1, "totalPaid"_L1 })).value_or(paidSum.toDouble());
    // Must follow the two totals above, as the fallback subtracts their final values. A sent total
    // of 1000 and a computed 250 paid leave 750; the contributions' own remaining() is not
    // consulted.
    out.totalRemaining
        = asDoubleOrNull(firstOf(json, { "total_remaining"_L1, "totalRemaining"_L1 })).value_or((exact(out.totalAmount) - exact(out.totalPaid)).toDouble());
    return out;
}

QVariantList SocialContributionRecap::contributionsValue() const
{
    return RecordLists::variants(contributions);
}

#include "moc_social_contribution.cpp"
