/*
 * Reads payment plans and their counters from the backend's answers and prepares a plan for
 * sending. Reading and writing are not mirror images for PaymentPlan: fromJson takes in everything
 * shown about a plan, while toJson gives only the keys of its form. hasDetail looks at the raw
 * answer kept by fromJson, so it depends on the plan having been read and not built by hand.
 */
#include "data/models/payment_plan.h"

#include "data/models/json_helpers.h"
#include "data/models/record_lists.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

PaymentPlan PaymentPlan::fromJson(const QJsonObject& json)
{
    PaymentPlan out;
    out.id = asInt(json.value("id"_L1));
    out.reference = asTextOrNull(json.value("reference"_L1));
    // A plan without a name of its own shows the customer's, so name and customerName can hold the
    // same text.
    out.name = asTextOrNull(firstOf(json, { "name"_L1, "customer_name"_L1 }));
    out.type = asTextOrNull(json.value("type"_L1));
    out.customerId = asIntOrNull(json.value("customer_id"_L1));
    out.customerName = asTextOrNull(json.value("customer_name"_L1));
    out.totalAmount = asDouble(firstOf(json, { "total_amount"_L1, "total"_L1, "amount"_L1 }));
    out.remaining = asDouble(json.value("remaining"_L1));
    out.totalPaid = asDouble(firstOf(json, { "total_paid"_L1, "paid"_L1 }));
    out.installments = mapList<Installment>(json.value("installments"_L1), &Installment::fromJson);
    // Must come after the instalments are read: without a count in the answer, three rows give 3.
    // A given count wins even when it differs from the rows.
    out.installmentsCount = asInt(json.value("installments_count"_L1), out.installments.size());
    out.frequency = asTextOrNull(json.value("frequency"_L1));
    out.startDate = asDateTime(json.value("start_date"_L1));
    out.nextDueDate = asDateTime(json.value("next_due_date"_L1));
    out.status = asTextOrNull(json.value("status"_L1));
    out.description = asTextOrNull(firstOf(json, { "description"_L1, "notes"_L1 }));
    out.interestRate = asDoubleOrNull(json.value("interest_rate"_L1));
    out.progressPercent = asDoubleOrNull(json.value("progress_percent"_L1));
    out.overdueCount = asInt(json.value("overdue_count"_L1));
    out.paymentTypeName = asTextOrNull(json.value("payment_type_name"_L1));
    out.raw = json;
    return out;
}

QJsonObject PaymentPlan::toJson() const
{
    // The id, the paid and remaining amounts and the instalment rows are left out, so a plan read
    // back from this object would lack them. Dropping nulls means an emptied optional field is
    // absent from the result, not sent as null.
    return RecordLists::withoutNulls(QJsonObject {
        { u"type"_s, orNull(type) },
        { u"customer_id"_s, orNull(customerId) },
        { u"description"_s, orNull(description) },
        { u"total_amount"_s, totalAmount },
        { u"installments_count"_s, installmentsCount },
        { u"frequency"_s, orNull(frequency) },
        { u"start_date"_s, RecordLists::apiDateOrNull(startDate) },
        { u"interest_rate"_s, orNull(interestRate) },
    });
}

bool PaymentPlan::hasDetail() const
{
    // Tests for the key, not for rows: an empty instalments list still counts as detail, while an
    // answer without the key does not.
    return raw.contains("installments"_L1);
}

bool PaymentPlan::isSupplier() const
{
    // A null type compares unequal to the text, so a plan of unknown type is not a supplier's.
    return type == u"supplier"_s;
}

QVariantList PaymentPlan::installmentsValue() const
{
    return RecordLists::variants(installments);
}

PaymentPlanStats PaymentPlanStats::fromJson(const QJsonObject& json)
{
    PaymentPlanStats out;
    out.active = asInt(json.value("active"_L1));
    out.totalRemaining = asDouble(json.value("total_remaining"_L1));
    out.overdueCount = asInt(json.value("overdue_count"_L1));
    out.nextDueDate = asDateTime(json.value("next_due_date"_L1));
    out.raw = json;
    return out;
}

QJsonObject PaymentPlanStats::toJson() const
{
    // Keeps null entries, unlike the plan's toJson.
    return QJsonObject {
        { u"active"_s, active },
        { u"total_remaining"_s, totalRemaining },
        { u"overdue_count"_s, overdueCount },
        { u"next_due_date"_s, RecordJson::dateTime(nextDueDate) },
    };
}

#include "moc_payment_plan.cpp"
