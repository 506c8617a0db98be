/*
 * Reads fixed charges, their suppliers, suggestions and counters from JSON, and does the money and
 * date arithmetic on them. A charge converts its amount to a monthly and a yearly figure,
 * preferring the backend's own figures when they were sent. FixedChargeStats::compute builds on
 * this: it keeps the charges in force on a day, sums their converted amounts and counts distinct
 * suppliers. Rounding is done both per charge and on the totals, so the order of these steps
 * affects the cents.
 */
#include "data/models/fixed_charge.h"

#include "data/models/json_helpers.h"

#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

/** To the cent, halves away from zero. */
double toCent(double value)
{
    // Scales to cents, rounds to a whole number and scales back: 100 / 3 = 33.333… becomes 3333
    // cents, then 33.33.
    return std::round(value * 100.0) / 100.0;
}

}

std::optional<FixedChargeSupplier> FixedChargeSupplier::fromJson(const QJsonValue& value)
{
    const std::optional<QJsonObject> json = asMapOrNull(value);
    if (!json)
        return std::nullopt;
    // A supplier without a usable id is dropped whole, even if it carries a name, so a present
    // supplier has an id that was really read.
    const std::optional<qint64> id = asIntOrNull(json->value("id"_L1));
    if (!id)
        return std::nullopt;
    FixedChargeSupplier out;
    out.id = *id;
    out.company = asTextOrNull(firstOf(*json, { "company"_L1, "name"_L1 }));
    out.contactPerson = asTextOrNull(firstOf(*json, { "contact_personne"_L1, "contact_person"_L1 }));
    return out;
}

QString FixedChargeSupplier::displayName() const
{
    const QString companyName = company.value_or(QString()).trimmed();
    if (!companyName.isEmpty())
        return companyName;
    return contactPerson.value_or(QString()).trimmed();
}

FixedCharge FixedCharge::fromJson(const QJsonObject& json)
{
    FixedCharge out;
    out.id = asInt(json.value("id"_L1));
    out.reference = asTextOrNull(json.value("reference"_L1));
    out.name = asText(json.value("name"_L1));
    out.supplier = FixedChargeSupplier::fromJson(json.value("supplier"_L1));
    // The supplier block's id is used only when this lookup yields undefined. Any other value goes
    // through asIntOrNull, and if that gives nothing supplierId stays absent even though a
    // supplier was read.
    const QJsonValue supplierId = firstOf(json, { "supplier_id"_L1 });
    if (!supplierId.isUndefined())
        out.supplierId = asIntOrNull(supplierId);
    else if (out.supplier)
        out.supplierId = out.supplier->id;
    out.amount = asDouble(json.value("amount"_L1));
    out.frequency = asText(json.value("frequency"_L1), u"monthly"_s);
    out.dayOfMonth = asIntOrNull(json.value("day_of_month"_L1));
    out.startDate = asDateTime(json.value("start_date"_L1));
    out.endDate = asDateTime(json.value("end_date"_L1));
    out.category = asTextOrNull(json.value("category"_L1));
    out.status = asText(json.value("status"_L1), u"active"_s);
    out.description = asTextOrNull(json.value("description"_L1));
    out.paymentTypeId = asIntOrNull(json.value("payment_type_id"_L1));
    out.bankAccountId = asIntOrNull(json.value("bank_account_id"_L1));
    out.serverMonthlyAmount = asDoubleOrNull(json.value("monthly_amount"_L1));
    out.serverYearlyAmount = asDoubleOrNull(json.value("yearly_amount"_L1));
    return out;
}

double FixedCharge::monthlyAmount() const
{
    if (serverMonthlyAmount)
        return *serverMonthlyAmount;
    // A quarterly 100.00 gives 33.33 and a yearly 100.00 gives 8.33. An unknown frequency falls
    // through to the unchanged, unrounded amount.
    if (frequency == "quarterly"_L1)
        return toCent(amount / 3.0);
    if (frequency == "yearly"_L1)
        return toCent(amount / 12.0);
    return amount;
}

double FixedCharge::yearlyAmount() const
{
    if (serverYearlyAmount)
        return *serverYearlyAmount;
    // Worked out from the amount, not from monthlyAmount(): a quarterly 100.00 gives 400.00, where
    // twelve times the rounded 33.33 would give 399.96.
    if (frequency == "quarterly"_L1)
        return toCent(amount * 4.0);
    if (frequency == "yearly"_L1)
        return amount;
    return toCent(amount * 12.0);
}

bool FixedCharge::isCurrentlyActive(const QDate& today) const
{
    if (status != "active"_L1)
        return false;
    // Both bounds are compared strictly with this one instant. An end date of today at midnight
    // still counts as active, while a start of today at 09:00 counts only from tomorrow. A missing
    // bound leaves that side open.
    const QDateTime midnight = today.startOfDay();
    if (startDate && *startDate > midnight)
        return false;
    if (endDate && *endDate < midnight)
        return false;
    return true;
}

FixedChargeSuggestion FixedChargeSuggestion::fromJson(const QJsonObject& json)
{
    FixedChargeSuggestion out;
    out.name = asText(firstOf(json, { "name"_L1, "supplier_name"_L1 }));
    out.supplierId = asIntOrNull(json.value("supplier_id"_L1));
    out.frequency = asText(json.value("frequency"_L1), u"monthly"_s);
    // Without its own key, the detected frequency repeats "frequency", so the two differ only when
    // the backend sends both.
    out.detectedFrequency = asText(firstOf(json, { "detected_frequency"_L1, "frequency"_L1 }), u"monthly"_s);
    out.amount = asDouble(firstOf(json, { "amount"_L1, "avg_amount"_L1 }));
    out.minAmount = asDouble(json.value("min_amount"_L1));
    out.maxAmount = asDouble(json.value("max_amount"_L1));
    out.monthlyAmount = asDouble(json.value("monthly_amount"_L1));
    out.dayOfMonth = asIntOrNull(json.value("day_of_month"_L1));
    out.occurrences = asInt(json.value("occurrences"_L1));
    out.firstDate = asTextOrNull(json.value("first_date"_L1));
    out.source = asText(json.value("source"_L1));
    out.stable = asBool(json.value("stable"_L1), true);
    // Keeps the percentage in range whatever was sent: 140 becomes 100 and -5 becomes 0. The
    // explicit qint64 lets the int literals match the type of the value.
    out.confidence = std::clamp<qint64>(asInt(json.value("confidence"_L1)), 0, 100);
    out.category = asTextOrNull(json.value("category"_L1));
    return out;
}

bool FixedChargeSuggestion::fromBank() const
{
    // A case-sensitive substring test, as in fromDocuments(); a source containing both words makes
    // both methods true.
    return source.contains("bank"_L1);
}

bool FixedChargeSuggestion::fromDocuments() const
{
    return source.contains("document"_L1);
}

FixedChargeStats FixedChargeStats::fromJson(const QJsonObject& json)
{
    FixedChargeStats out;
    out.activeCount = asInt(json.value("active_count"_L1));
    out.monthlyTotal = asDouble(json.value("monthly_total"_L1));
    out.yearlyTotal = asDouble(json.value("yearly_total"_L1));
    out.suppliersCount = asInt(json.value("suppliers_count"_L1));
    return out;
}

FixedChargeStats FixedChargeStats::compute(const QList<FixedCharge>& charges, const QDate& today)
{
    FixedChargeStats out;
    double monthly = 0.0;
    double yearly = 0.0;
    QSet<qint64> suppliers;
    for (const FixedCharge& charge : charges) {
        if (!charge.isCurrentlyActive(today))
            continue;
        ++out.activeCount;
        // Adds figures that may already be rounded: three quarterly charges of 100.00 total 99.99
        // a month, not 100.00.
        monthly += charge.monthlyAmount();
        yearly += charge.yearlyAmount();
        // The set counts a supplier with several charges once. A charge without a supplier id
        // still adds to activeCount and the totals.
        if (charge.supplierId)
            suppliers.insert(*charge.supplierId);
    }
    out.monthlyTotal = toCent(monthly);
    out.yearlyTotal = toCent(yearly);
    out.suppliersCount = suppliers.size();
    return out;
}

#include "moc_fixed_charge.cpp"
