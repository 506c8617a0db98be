/*
 * Reads credits and their counters from JSON, tolerating several key names for one value, and
 * writes them back. Credit::fromJson derives what the answer leaves out, such as the name, the
 * number of instalments and the amount of one, so some fields must be read before others.
 * Credit::toJson writes only the form's keys, under one name each. progress and hasDetail are
 * worked out on each call from the stored fields and from raw.
 */
#include "data/models/credit.h"

#include "data/models/json_helpers.h"
#include "data/models/record_lists.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

using RecordJson::orNull;

Credit Credit::fromJson(const QJsonObject& json)
{
    Credit out;
    out.id = asInt(json.value("id"_L1));
    out.reference = asTextOrNull(json.value("reference"_L1));
    out.lenderName = asTextOrNull(firstOf(json, { "lender_name"_L1, "lender"_L1, "bank"_L1, "creditor"_L1 }));
    // Needs lenderName from the line above. The other names are looked up only when no lender was
    // read.
    out.name = out.lenderName ? *out.lenderName : asText(firstOf(json, { "name"_L1, "label"_L1, "title"_L1 }));
    out.creditType = asTextOrNull(firstOf(json, { "credit_type"_L1, "type"_L1, "kind"_L1 }));
    out.creditTypeLabel = asTextOrNull(json.value("credit_type_label"_L1));
    out.borrowedAmount = asDouble(firstOf(json, { "borrowed_amount"_L1, "amount"_L1, "total"_L1, "principal"_L1 }));
    out.remaining = asDouble(firstOf(json, { "remaining"_L1, "remaining_amount"_L1 }));
    out.totalPaid = asDouble(firstOf(json, { "total_paid"_L1, "paid"_L1, "paid_amount"_L1 }));
    out.interestRate = asDoubleOrNull(firstOf(json, { "interest_rate"_L1, "rate"_L1 }));
    out.installments = mapList<Installment>(json.value("installments"_L1), &Installment::fromJson);
    // The list must be read first, as its size stands in for a missing count: 48 instalments read
    // and no "installments_count" give 48.
    out.installmentsCount = asInt(json.value("installments_count"_L1), out.installments.size());
    out.frequency = asTextOrNull(json.value("frequency"_L1));
    out.installmentAmount = asDoubleOrNull(firstOf(json, { "installment_amount"_L1, "monthly_payment"_L1, "monthly"_L1 }));
    // An amount sent by the backend wins. Otherwise it is the total with interest spread evenly:
    // 12000 over 48 instalments gives 250. The test for at least 1 keeps a count of 0 from
    // dividing; the amount then stays unset.
    if (!out.installmentAmount) {
        const std::optional<double> totalWithInterest = asDoubleOrNull(json.value("total_with_interest"_L1));
        if (totalWithInterest && out.installmentsCount >= 1)
            out.installmentAmount = *totalWithInterest / double(out.installmentsCount);
    }
    out.progressPercent = asDoubleOrNull(json.value("progress_percent"_L1));
    out.overdueCount = asInt(json.value("overdue_count"_L1));
    out.startDate = asDateTime(json.value("start_date"_L1));
    out.nextDueDate = asDateTime(json.value("next_due_date"_L1));
    out.status = asTextOrNull(json.value("status"_L1));
    out.description = asTextOrNull(firstOf(json, { "description"_L1, "notes"_L1 }));
    out.contractNumber = asTextOrNull(json.value("contract_number"_L1));
    out.bankAccountName = asTextOrNull(json.value("bank_account_name"_L1));
    out.insuranceAmount = asDouble(json.value("insurance_amount"_L1));
    out.feesAmount = asDouble(json.value("fees_amount"_L1));
    out.files = mapList<AttachedFile>(json.value("files"_L1), &AttachedFile::fromJson);
    out.raw = json;
    return out;
}

QJsonObject Credit::toJson() const
{
    // A null marks an entry for removal, which is why a 0 insurance or fee is turned into one,
    // while an interest rate that is set to 0 is still written. The lender falls back to the name,
    // so a credit read with only a "label" is sent with that label as its lender.
    return RecordLists::withoutNulls(QJsonObject {
        { u"credit_type"_s, orNull(creditType) },
        { u"lender_name"_s, lenderName ? *lenderName : name },
        { u"contract_number"_s, orNull(contractNumber) },
        { u"description"_s, orNull(description) },
        { u"borrowed_amount"_s, borrowedAmount },
        { u"interest_rate"_s, orNull(interestRate) },
        { u"insurance_amount"_s, insuranceAmount != 0.0 ? QJsonValue(insuranceAmount) : QJsonValue(QJsonValue::Null) },
        { u"fees_amount"_s, feesAmount != 0.0 ? QJsonValue(feesAmount) : QJsonValue(QJsonValue::Null) },
        { u"installments_count"_s, installmentsCount },
        { u"frequency"_s, orNull(frequency) },
        { u"start_date"_s, RecordLists::apiDateOrNull(startDate) },
    });
}

// The backend's percentage comes before the amounts: 25 gives 0.25 whatever was paid. Without it,
// 3000 paid of 12000 borrowed also gives 0.25, and a borrowed amount of 0 gives 0 without
// dividing.
double Credit::progress() const
{
    double value = 0.0;
    if (progressPercent)
        value = *progressPercent / 100.0;
    else if (borrowedAmount > 0.0)
        value = totalPaid / borrowedAmount;
    // A "NaN" text reads as a number; it is no share at all.
    if (std::isnan(value))
        return 0.0;
    // The NaN test has to come before this, because clamp would hand a NaN back unchanged. A share
    // of 1.3 becomes 1.
    return std::clamp(value, 0.0, 1.0);
}

bool Credit::hasDetail() const
{
    // Asks raw and not the list, so a credit whose schedule is empty still counts as a detail. A
    // Credit that did not come from fromJson has an empty raw and gives false.
    return raw.contains("installments"_L1);
}

QVariantList Credit::installmentsValue() const
{
    return RecordLists::variants(installments);
}

QVariantList Credit::filesValue() const
{
    return RecordLists::variants(files);
}

CreditStats CreditStats::fromJson(const QJsonObject& json)
{
    CreditStats out;
    out.active = asInt(json.value("active"_L1));
    out.totalRemaining = asDouble(json.value("total_remaining"_L1));
    out.monthlyTotal = asDouble(json.value("monthly_total"_L1));
    out.overdueCount = asInt(json.value("overdue_count"_L1));
    out.nextDueDate = asDateTime(json.value("next_due_date"_L1));
    out.raw = json;
    return out;
}

QJsonObject CreditStats::toJson() const
{
    // Unlike a credit's form, this keeps each key, with no removal of nulls, and raw is left out.
    return QJsonObject {
        { u"active"_s, active },
        { u"total_remaining"_s, totalRemaining },
        { u"monthly_total"_s, monthlyTotal },
        { u"overdue_count"_s, overdueCount },
        { u"next_due_date"_s, RecordJson::dateTime(nextDueDate) },
    };
}

#include "moc_credit.cpp"
