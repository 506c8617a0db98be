/*
 * Reads VAT periods, their advance payments and the page's feed from JSON, and writes them back. A
 * period may arrive in two layouts, so VatDeclaration::fromJson first settles which objects to
 * search and then takes each field through small lookup lambdas that fix the order of precedence.
 * Writing uses one layout only, the nested one, which the same reader accepts again. withDetail
 * merges two records that have already been read, and the feed calls the period reader for each
 * entry of its list.
 */
#include "data/models/vat_declaration.h"

#include "data/models/json_helpers.h"
#include "data/models/record_lists.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

using RecordJson::orNull;
using RecordLists::apiDateOrNull;

namespace {

/** The value of the first key present in the first of the objects, object by object; Undefined when none has it. */
QJsonValue firstIn(std::initializer_list<const QJsonObject*> objects, QLatin1StringView key)
{
    // Only Undefined sends the search on to the next object; a null returned by firstOf ends it
    // and is handed to the caller as the value.
    for (const QJsonObject* object : objects) {
        const QJsonValue value = firstOf(*object, { key });
        if (!value.isUndefined())
            return value;
    }
    return QJsonValue::Undefined;
}

}

VatAdvancePayment VatAdvancePayment::fromJson(const QJsonObject& json)
{
    VatAdvancePayment out;
    out.id = asInt(json.value("id"_L1));
    // "amount" is preferred and "amount_paid" is the alternative. toJson writes "amount" alone, so
    // the spelling that was read is not kept.
    out.amount = asDouble(firstOf(json, { "amount"_L1, "amount_paid"_L1 }));
    out.date = asDateTime(json.value("date"_L1));
    out.paymentMethod = asTextOrNull(json.value("payment_method"_L1));
    return out;
}

QJsonObject VatAdvancePayment::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"amount"_s, amount },
        { u"date"_s, apiDateOrNull(date) },
        { u"payment_method"_s, orNull(paymentMethod) },
    };
}

VatDeclaration VatDeclaration::fromJson(const QJsonObject& json)
{
    const QJsonObject& o = json;
    // Whether "declaration" holds an object decides the layout. For { "label": "Q1",
    // "declaration": { "token": "a", "period": { "slug": "q1" } } }, o is the outer object, d the
    // inner one and p the innermost, so the slug comes from p. Without a "declaration" object, d
    // is a copy of o, and searching both simply finds the same values.
    const std::optional<QJsonObject> nested = asMapOrNull(o.value("declaration"_L1));
    const QJsonObject d = nested.value_or(o);
    const QJsonObject p = asMap(d.value("period"_L1));
    // Figures and dates of the declaration: the declaration wins over the outer object, which wins
    // over the period. The list holds pointers to the locals above, so these lambdas must not
    // outlive this call.
    const auto dop = [&](QLatin1StringView key) { return firstIn({ &d, &o, &p }, key); };
    // The preferred key is tried in all three objects before the alternate is tried in any. A
    // "deadline_date" found only in the period therefore beats a "deadline" in the declaration.
    const auto dopOr = [&](QLatin1StringView key, QLatin1StringView alternate) {
        const QJsonValue value = dop(key);
        return value.isUndefined() ? dop(alternate) : value;
    };
    // Identity of the period: the declaration is left out of the search, so in the nested layout a
    // "label" inside it is not taken. The alternate key is looked up in the outer object only; a
    // "name" or "start" inside "period" is not read.
    const auto opOr = [&](QLatin1StringView key, QLatin1StringView alternate) {
        const QJsonValue value = firstIn({ &o, &p }, key);
        return value.isUndefined() ? firstOf(o, { alternate }) : value;
    };

    VatDeclaration out;
    // Read from d alone: in the nested layout a "token" on the outer object is ignored.
    out.token = asText(d.value("token"_L1));
    // In the flat layout a top-level "id" is not taken for the period row's id, and the field
    // stays empty.
    if (nested)
        out.id = asIntOrNull(o.value("id"_L1));
    out.slug = asText(firstIn({ &o, &p }, "slug"_L1));
    out.label = asText(opOr("label"_L1, "name"_L1));
    out.startDate = asDateTime(opOr("start_date"_L1, "start"_L1));
    out.endDate = asDateTime(opOr("end_date"_L1, "end"_L1));
    out.deadlineDate = asDateTime(dopOr("deadline_date"_L1, "deadline"_L1));
    out.daysUntilDeadline = asIntOrNull(dop("days_until_deadline"_L1));
    out.vatCollected = asDouble(dop("vat_collected"_L1));
    out.vatDeductible = asDouble(dop("vat_deductible"_L1));
    out.netAmount = asDouble(dop("net_amount"_L1));
    out.isRefund = asBool(dop("is_refund"_L1), false);
    out.advanceTotal = asDouble(dop("advance_total"_L1));
    out.remainingAmount = asDouble(dopOr("remaining_amount"_L1, "remaining"_L1));
    out.settledAmount = asDouble(dop("settled_amount"_L1));
    // The period is not searched here, so a "status" it carries is never taken for the
    // declaration's.
    out.status = asTextOrNull(firstIn({ &d, &o }, "status"_L1));
    out.submitted = asBool(dop("submitted"_L1), false);
    out.paid = asBool(dop("paid"_L1), false);
    out.submittedAt = asDateTime(dop("submitted_at"_L1));
    out.paidAt = asDateTime(dop("paid_at"_L1));
    out.paymentMethod = asTextOrNull(dop("payment_method"_L1));
    out.paymentReference = asTextOrNull(dop("payment_reference"_L1));
    out.notes = asTextOrNull(dop("notes"_L1));
    out.advancePayments = mapList<VatAdvancePayment>(d.value("advance_payments"_L1), &VatAdvancePayment::fromJson);
    // Keeps the complete outer object, including the nested declaration when there is one.
    out.raw = o;
    return out;
}

QJsonObject VatDeclaration::toJson() const
{
    // The nested object is written even when its values are zero or null. Its presence is what
    // makes fromJson choose the nested layout and read the outer "id" again.
    const QJsonObject declaration {
        { u"token"_s, token },
        { u"status"_s, orNull(status) },
        { u"vat_collected"_s, vatCollected },
        { u"vat_deductible"_s, vatDeductible },
        { u"net_amount"_s, netAmount },
        { u"is_refund"_s, isRefund },
        { u"submitted"_s, submitted },
        { u"paid"_s, paid },
        { u"paid_at"_s, apiDateOrNull(paidAt) },
        { u"payment_method"_s, orNull(paymentMethod) },
        { u"payment_reference"_s, orNull(paymentReference) },
        { u"deadline_date"_s, apiDateOrNull(deadlineDate) },
        { u"days_until_deadline"_s, orNull(daysUntilDeadline) },
        { u"advance_total"_s, advanceTotal },
        { u"remaining_amount"_s, remainingAmount },
        { u"settled_amount"_s, settledAmount },
        { u"notes"_s, orNull(notes) },
        { u"advance_payments"_s, RecordJson::array(advancePayments) },
    };
    // The status appears here as well as inside the declaration. Both copies hold the same value,
    // and fromJson looks at the inner one first.
    return QJsonObject {
        { u"id"_s, orNull(id) },
        { u"label"_s, label },
        { u"slug"_s, slug },
        { u"start_date"_s, apiDateOrNull(startDate) },
        { u"end_date"_s, apiDateOrNull(endDate) },
        { u"status"_s, orNull(status) },
        { u"declaration"_s, declaration },
    };
}

// Works on a copy, so neither record changes. Three merge rules apply: some fields are always
// replaced, some are filled only where this record has a gap, and some are replaced only when the
// detail has a value. Tokens are not compared, so the caller must pair the records.
VatDeclaration VatDeclaration::withDetail(const VatDeclaration& detail) const
{
    VatDeclaration out = *this; // identity, advance figures, advance payments, submittedAt and raw stay
    // Replaced without a check, so zeros and empty values carry over too: with a net amount of 100
    // and a note here, a detail with 120 and no note gives 120 and no note.
    out.vatCollected = detail.vatCollected;
    out.vatDeductible = detail.vatDeductible;
    out.netAmount = detail.netAmount;
    out.isRefund = detail.isRefund;
    out.submitted = detail.submitted;
    out.paid = detail.paid;
    out.paidAt = detail.paidAt;
    out.paymentMethod = detail.paymentMethod;
    out.paymentReference = detail.paymentReference;
    out.notes = detail.notes;
    // For the label and the two period dates this record has priority; the detail only fills gaps.
    if (label.isEmpty())
        out.label = detail.label;
    if (!startDate)
        out.startDate = detail.startDate;
    if (!endDate)
        out.endDate = detail.endDate;
    // For the deadline, the days left and the status the detail has priority, but a missing value
    // there does not erase the one already known.
    if (detail.deadlineDate)
        out.deadlineDate = detail.deadlineDate;
    if (detail.daysUntilDeadline)
        out.daysUntilDeadline = detail.daysUntilDeadline;
    if (detail.status)
        out.status = detail.status;
    return out;
}

bool VatDeclaration::isSentToFiduciary() const
{
    // An empty optional compares unequal to any text, so a declaration without a status gives
    // false.
    return status == u"sent_to_fiduciary"_s || status == u"fiduciary_validated"_s;
}

QVariantList VatDeclaration::advancePaymentsValue() const
{
    return RecordLists::variants(advancePayments);
}

VatDeclarationsFeed VatDeclarationsFeed::fromJson(const QJsonObject& json)
{
    VatDeclarationsFeed out;
    out.franchise = asBool(json.value("franchise"_L1), false);
    out.franchiseMention = asTextOrNull(json.value("franchise_mention"_L1));
    out.periods = mapList<VatDeclaration>(json.value("periods"_L1), &VatDeclaration::fromJson);
    // The nested "stats", "balance" and "fiscal_bank" objects are flattened into fields of the
    // feed; toJson has to rebuild the same nesting under the same keys.
    const QJsonObject stats = asMap(json.value("stats"_L1));
    out.pendingCount = asInt(stats.value("pending_count"_L1));
    out.totalToPay = asDouble(stats.value("total_to_pay"_L1));
    out.nextDeadline = asDateTime(stats.value("next_deadline"_L1));
    const QJsonObject balance = asMap(stats.value("balance"_L1));
    out.du = asDouble(balance.value("du"_L1));
    out.credit = asDouble(balance.value("credit"_L1));
    out.regle = asDouble(balance.value("regle"_L1));
    out.solde = asDouble(balance.value("solde"_L1));
    out.paymentTypes = mapList<PaymentType>(json.value("payment_types"_L1), &PaymentType::fromJson);
    const QJsonObject bank = asMap(json.value("fiscal_bank"_L1));
    out.accountName = asTextOrNull(bank.value("account_name"_L1));
    out.iban = asTextOrNull(bank.value("iban"_L1));
    out.bic = asTextOrNull(bank.value("bic"_L1));
    return out;
}

QJsonObject VatDeclarationsFeed::toJson() const
{
    // The three nested objects are written even when their fields are zero or null, so the shape
    // of the output does not depend on the data.
    return QJsonObject {
        { u"franchise"_s, franchise },
        { u"franchise_mention"_s, orNull(franchiseMention) },
        { u"periods"_s, RecordJson::array(periods) },
        { u"stats"_s,
            QJsonObject {
                { u"pending_count"_s, pendingCount },
                { u"total_to_pay"_s, totalToPay },
                { u"next_deadline"_s, RecordJson::dateTime(nextDeadline) },
                { u"balance"_s, QJsonObject { { u"du"_s, du }, { u"credit"_s, credit }, { u"regle"_s, regle }, { u"solde"_s, solde } } },
            } },
        { u"payment_types"_s, RecordJson::array(paymentTypes) },
        { u"fiscal_bank"_s, QJsonObject { { u"account_name"_s, orNull(accountName) }, { u"iban"_s, orNull(iban) }, { u"bic"_s, orNull(bic) } } },
    };
}

QVariantList VatDeclarationsFeed::periodsValue() const
{
    return RecordLists::variants(periods);
}

QVariantList VatDeclarationsFeed::paymentTypesValue() const
{
    return RecordLists::variants(paymentTypes);
}

#include "moc_vat_declaration.cpp"
