/*
 * Turns instalment JSON into a record and back, and decides whether an instalment is late or still
 * open. Reading goes through the lenient readers, so a missing or wrongly typed value ends as an
 * absent or default field instead of an error. The lateness test takes the status text first, then
 * the paid flag and the due day; the open test looks at the status alone, so the two answers are
 * independent of each other.
 */
#include "data/models/installment.h"

#include "data/models/json_helpers.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;

using RecordJson::orNull;

Installment Installment::fromJson(const QJsonObject& json)
{
    Installment out;
    out.id = asInt(json.value("id"_L1));
    // The first key with a non-null value wins even if that value cannot be read:
    // "installment_number": "x" beside "number": 3 gives absent, not 3.
    out.installmentNumber = asIntOrNull(firstOf(json, { "installment_number"_L1, "number"_L1, "index"_L1, "position"_L1 }));
    out.dueDate = asDateTime(firstOf(json, { "due_date"_L1, "date"_L1 }));
    out.amount = asDouble(firstOf(json, { "amount"_L1, "total"_L1 }));
    out.principalAmount = asDoubleOrNull(firstOf(json, { "principal_amount"_L1, "principal"_L1, "capital"_L1 }));
    out.interestAmount = asDoubleOrNull(firstOf(json, { "interest_amount"_L1, "interest"_L1, "interests"_L1 }));
    out.insuranceAmount = asDoubleOrNull(json.value("insurance_amount"_L1));
    out.status = asTextOrNull(json.value("status"_L1));
    // Either sign of payment is enough: "paid": false with "status": "paid" gives true. The status
    // has to be read before this line.
    out.paid = asBool(firstOf(json, { "paid"_L1, "is_paid"_L1 }), false) || out.status == u"paid"_s;
    out.paidDate = asDateTime(firstOf(json, { "paid_date"_L1, "paid_at"_L1 }));
    out.amountPaid = asDouble(json.value("amount_paid"_L1));
    out.transactionId = asIntOrNull(json.value("transaction_id"_L1));
    out.bankName = asTextOrNull(json.value("bank_name"_L1));
    return out;
}

QJsonObject Installment::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"installment_number"_s, orNull(installmentNumber) },
        { u"due_date"_s, RecordJson::dateTime(dueDate) },
        { u"amount"_s, amount },
        { u"principal_amount"_s, orNull(principalAmount) },
        { u"interest_amount"_s, orNull(interestAmount) },
        { u"insurance_amount"_s, orNull(insuranceAmount) },
        { u"paid"_s, paid },
        { u"paid_date"_s, RecordJson::dateTime(paidDate) },
        { u"amount_paid"_s, amountPaid },
        { u"status"_s, orNull(status) },
        { u"transaction_id"_s, orNull(transactionId) },
    };
}

bool Installment::isOverdue(const QDateTime& now) const
{
    // The status wins over the paid flag: a paid instalment still marked "overdue" counts as late.
    if (status == u"overdue"_s)
        return true;
    if (paid || status == u"cancelled"_s || !dueDate)
        return false;
    return dueDayPassed(*dueDate, now);
}

bool Installment::dueDayPassed(const QDateTime& due, const QDateTime& now)
{
    static const QTimeZone brussels("Europe/Brussels");
    // Both instants move to one zone before their days are compared. Due 2024-03-10T23:30Z is
    // already 11 March in Brussels, so it is passed from midnight on 12 March there.
    return due.toTimeZone(brussels).date() < now.toTimeZone(brussels).date();
}

bool Installment::isOpen() const
{
    // A status text outside these three, known or not, counts as closed.
    return !status || *status == u"pending"_s || *status == u"overdue"_s || *status == u"partial"_s;
}

#include "moc_installment.cpp"
