// VAT routes: the VAT periods of 2025 and 2026 with their declaration, payments and advance payments.

#include "ledger_data.h"

#include "backend_router.h"
#include "form_errors.h"
#include "route_helpers.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QLocale>
#include <QMap>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

using namespace Qt::StringLiterals;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace VatRoutes {

using namespace LedgerData;

// ---- VAT periods ----

double advanceTotalOf(const QJsonObject& period)
{
    // A missing list or amount counts as zero. Rounding once, after the sum, removes the small
    // binary errors that adding decimals leaves, as with 0.1 + 0.2.
    double sum = 0.0;
    for (const QJsonValue& value : period.value(u"advance_payments"_s).toArray())
        sum += value.toObject().value(u"amount"_s).toDouble();
    return roundCents(sum);
}

// Positive when VAT is owed, negative when it is to be refunded: 1200 collected and 1500
// deductible give -300.
double netOf(const QJsonObject& period)
{
    return roundCents(period.value(u"vat_collected"_s).toDouble() - period.value(u"vat_deductible"_s).toDouble());
}

/** The figures of a period's declaration, at the top level of the object (the detail form). */
QJsonObject declarationOf(const QJsonObject& period)
{
    // The net, the advances and the remaining amount are worked out again on each call and not
    // read from the record, so a change to the advance payments shows in the next answer without
    // further updating.
    const double net = netOf(period);
    const double advances = advanceTotalOf(period);
    const bool paid = period.value(u"paid"_s).toBool();
    // With a net of 1000 and advances of 300, 700 remains. A paid period has nothing left, and the
    // floor at zero keeps a refund or an excess of advances from showing as a negative debt.
    const double remaining = paid ? 0.0 : std::max(0.0, roundCents(net - advances));
    const QDate deadline = dayOf(period.value(u"deadline_date"_s));
    // "settled_amount" adds the advances to the final payment. For a net of 1000 with advances of
    // 300, a period paid without a stated amount falls back on the 700 that was left and shows
    // 1000; a stored amount of 650 shows 950. An unpaid period shows its advances alone.
    // "days_until_deadline" turns negative once the deadline has passed, and is null when there is
    // no valid date.
    QJsonObject out {
        { u"token"_s, period.value(u"token"_s) },
        { u"slug"_s, period.value(u"slug"_s) },
        { u"label"_s, period.value(u"label"_s) },
        { u"start_date"_s, period.value(u"start_date"_s) },
        { u"end_date"_s, period.value(u"end_date"_s) },
        { u"status"_s, period.value(u"status"_s) },
        { u"vat_collected"_s, period.value(u"vat_collected"_s) },
        { u"vat_deductible"_s, period.value(u"vat_deductible"_s) },
        { u"net_amount"_s, net },
        { u"is_refund"_s, net < 0 },
        { u"submitted"_s, period.value(u"submitted"_s) },
        { u"submitted_at"_s, period.value(u"submitted_at"_s) },
        { u"paid"_s, paid },
        { u"paid_at"_s, period.value(u"paid_at"_s) },
        { u"payment_method"_s, period.value(u"payment_method"_s) },
        { u"payment_reference"_s, period.value(u"payment_reference"_s) },
        { u"notes"_s, period.value(u"notes"_s) },
        { u"deadline_date"_s, period.value(u"deadline_date"_s) },
        { u"days_until_deadline"_s, deadline.isValid() ? QJsonValue(QDate::currentDate().daysTo(deadline)) : QJsonValue(QJsonValue::Null) },
        { u"advance_total"_s, advances },
        { u"remaining"_s, remaining },
        { u"settled_amount"_s, paid ? period.value(u"settled_amount"_s).toDouble(std::max(0.0, roundCents(net - advances))) + advances : advances },
        { u"advance_payments"_s, period.value(u"advance_payments"_s) },
    };
    return out;
}

// Returns a copy, or an empty object when no period has the token; callers must test isEmpty()
// before using it. Changing the copy changes nothing in the store, which is why the handlers write
// through context.data.update().
QJsonObject findPeriod(const RouteContext& context, const QString& token)
{
    for (const QJsonObject& period : context.shopRecords(kPeriods)) {
        if (period.value(u"token"_s).toString() == token)
            return period;
    }
    return {};
}

Reply periodNotFound()
{
    return Reply::error(404, u"Déclaration introuvable."_s);
}

// Each period gets a row, but only the unpaid ones count in the statistics, so marking a period as
// paid takes its net and its advances out of the balance.
Reply listPeriods(RouteContext& context)
{
    QList<QJsonObject> periods = context.shopRecords(kPeriods);
    // Latest start first. The dates compare as text, which follows the calendar only while they
    // are written year first.
    std::sort(periods.begin(), periods.end(),
        [](const QJsonObject& a, const QJsonObject& b) { return a.value(u"start_date"_s).toString() > b.value(u"start_date"_s).toString(); });
    QJsonArray rows;
    qint64 pendingCount = 0;
    double du = 0.0, credit = 0.0, regle = 0.0, toPay = 0.0;
    QString nextDeadline;
    for (const QJsonObject& period : periods) {
        const QJsonObject declaration = declarationOf(period);
        rows.append(QJsonObject { { u"id"_s, period.value(u"id"_s) }, { u"slug"_s, period.value(u"slug"_s) }, { u"label"_s, period.value(u"label"_s) },
            { u"start_date"_s, period.value(u"start_date"_s) }, { u"end_date"_s, period.value(u"end_date"_s) }, { u"status"_s, period.value(u"status"_s) },
            { u"declaration"_s, declaration } });
        // Must come after the row is appended: the paid period stays in the list and only the
        // totals skip it.
        if (period.value(u"paid"_s).toBool())
            continue;
        const double net = declaration.value(u"net_amount"_s).toDouble();
        // A refund is added to "credit" as a positive figure: nets of 500 and -120 give a "du" of
        // 500 and a "credit" of 120. A net of zero changes neither.
        if (net > 0)
            du += net;
        else
            credit -= net;
        // Continuing with those two periods, an advance of 200 on the first makes "solde" 500 -
        // 120 - 200 = 180, while "total_to_pay" is 300, since a refund on one period does not
        // lower what remains on another.
        regle += declaration.value(u"advance_total"_s).toDouble();
        const double remaining = declaration.value(u"remaining"_s).toDouble();
        // Half a cent as the limit counts a remainder of one cent and leaves out zero. Refunds
        // have a remainder of zero, so they neither count as pending nor supply the next deadline.
        if (remaining > 0.005) {
            ++pendingCount;
            toPay += remaining;
            const QString deadline = period.value(u"deadline_date"_s).toString();
            if (nextDeadline.isEmpty() || deadline < nextDeadline)
                nextDeadline = deadline;
        }
    }
    QJsonArray paymentTypes;
    for (const QJsonValue& value : context.data.list(kPaymentTypes)) {
        // A payment type without an "is_active" flag is taken as active; only an explicit false
        // hides it.
        if (value.toObject().value(u"is_active"_s).toBool(true))
            paymentTypes.append(value);
    }
    // The flag is read from the shop's dashboard record, not from the periods; if the record or
    // the key is missing, it is false and the mention is sent as null.
    const bool franchise = context.data.record(kDashboard, context.currentShopId()).value(u"vat"_s).toObject().value(u"franchise"_s).toBool();
    return Reply::json(QJsonObject {
        { u"franchise"_s, franchise },
        { u"franchise_mention"_s, franchise ? QJsonValue(u"Régime particulier de franchise des petites entreprises"_s) : QJsonValue(QJsonValue::Null) },
        { u"periods"_s, rows },
        { u"stats"_s,
            QJsonObject { { u"pending_count"_s, pendingCount }, { u"total_to_pay"_s, roundCents(toPay) },
                { u"next_deadline"_s, nextDeadline.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(nextDeadline) },
                { u"balance"_s,
                    QJsonObject { { u"du"_s, roundCents(du) }, { u"credit"_s, roundCents(credit) }, { u"regle"_s, roundCents(regle) },
                        { u"solde"_s, roundCents(du - credit - regle) } } } } },
        { u"payment_types"_s, paymentTypes },
        { u"fiscal_bank"_s,
            QJsonObject { { u"account_name"_s, u"SPF Finances - TVA"_s }, { u"iban"_s, u"BE39 6792 0022 9319"_s }, { u"bic"_s, u"PCHQBEBB"_s } } },
    });
}

Reply showPeriod(RouteContext& context)
{
    const QJsonObject period = findPeriod(context, context.args.value(0));
    if (period.isEmpty())
        return periodNotFound();
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"declaration"_s, declarationOf(period) } });
}

// Call this after the update: the record is read again by its id, because the "period" passed in
// was copied before the change and would give the old figures.
Reply done(const RouteContext& context, const QJsonObject& period, const QString& message)
{
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, message },
        { u"declaration"_s, declarationOf(context.data.record(kPeriods, period.value(u"id"_s).toInteger())) } });
}

/** The payment fields of a body, checked; the changes to store, or the 422 answer. */
std::variant<QJsonObject, Reply> paymentChanges(const RouteContext& context, bool amountRequired)
{
    // Shared by markPaid, where the amount is optional, and addAdvance, where it is required. It
    // stores nothing itself; the caller decides where the changes go.
    const QJsonObject body = context.body();
    FormErrors errors;
    const QJsonValue amount = body.value(u"amount"_s);
    // A required amount must be above zero. An optional one may be absent or zero, but text, null
    // or a negative number is refused. The "else" keeps a bad amount from being reported twice.
    if (amountRequired && (!amount.isDouble() || amount.toDouble() <= 0))
        errors.add(u"amount"_s, u"Le montant est obligatoire."_s);
    else if (!amount.isUndefined() && (!amount.isDouble() || amount.toDouble() < 0))
        errors.add(u"amount"_s, u"Le montant doit être un nombre positif."_s);
    if (!dayOf(body.value(u"paid_at"_s)).isValid())
        errors.add(u"paid_at"_s, u"La date de paiement est obligatoire."_s);
    const QJsonValue typeId = body.value(u"payment_type_id"_s);
    // The lookup runs even without an id, but its result is used only when an id was sent.
    const QJsonObject type = context.data.record(kPaymentTypes, typeId.toInteger());
    if (!typeId.isUndefined() && type.isEmpty())
        errors.add(u"payment_type_id"_s, u"Ce moyen de paiement n'existe pas."_s);
    if (!errors.isEmpty())
        return errors.reply();
    // Only the fields present in the body are passed on, apart from the date, which is required at
    // this point.
    QJsonObject changes { { u"paid_at"_s, body.value(u"paid_at"_s) } };
    if (!amount.isUndefined())
        changes.insert(u"amount"_s, amount);
    // The name is stored next to the id because declarationOf shows "payment_method" straight from
    // the period; renaming the type later does not alter the name already stored.
    if (!typeId.isUndefined()) {
        changes.insert(u"payment_type_id"_s, typeId);
        changes.insert(u"payment_method"_s, type.value(u"name"_s));
    }
    if (body.contains(u"payment_reference"_s))
        changes.insert(u"payment_reference"_s, body.value(u"payment_reference"_s));
    return changes;
}

// A declaration can be submitted once. A second attempt gets a 422 before the update, so
// "submitted_at" keeps the time of the first.
Reply submitPeriod(RouteContext& context)
{
    const QJsonObject period = findPeriod(context, context.args.value(0));
    if (period.isEmpty())
        return periodNotFound();
    if (period.value(u"submitted"_s).toBool())
        return Reply::error(422, u"Cette déclaration a déjà été envoyée."_s, u"already_submitted"_s);
    context.data.update(kPeriods, period.value(u"id"_s).toInteger(),
        QJsonObject { { u"submitted"_s, true }, { u"submitted_at"_s, nowUtc() }, { u"status"_s, u"submitted"_s } });
    return done(context, period, u"Déclaration envoyée."_s);
}

// Serves both payment routes, which need opposite states: the first marking requires an unpaid
// period, an update requires a paid one. The state is checked before the body, so a wrong state is
// reported even when the fields are wrong too.
Reply markPaid(RouteContext& context, bool update)
{
    const QJsonObject period = findPeriod(context, context.args.value(0));
    if (period.isEmpty())
        return periodNotFound();
    const bool paid = period.value(u"paid"_s).toBool();
    if (!update && paid)
        return Reply::error(422, u"Cette déclaration est déjà marquée comme payée."_s, u"already_paid"_s);
    if (update && !paid)
        return Reply::error(422, u"Cette déclaration n'est pas marquée comme payée."_s, u"not_paid"_s);
    auto checked = paymentChanges(context, false);
    // The pointer is null when the variant holds changes, so after this test std::get can only
    // find the QJsonObject.
    if (Reply* refusal = std::get_if<Reply>(&checked))
        return *refusal;
    QJsonObject changes = std::get<QJsonObject>(checked);
    // take() removes "amount" while returning it, so the figure is stored under "settled_amount"
    // alone. Without an amount the key is not written by this call, and declarationOf has a
    // fallback for a period that holds none.
    if (changes.contains(u"amount"_s))
        changes.insert(u"settled_amount"_s, changes.take(u"amount"_s));
    changes.insert(u"paid"_s, true);
    changes.insert(u"status"_s, u"paid"_s);
    context.data.update(kPeriods, period.value(u"id"_s).toInteger(), changes);
    return done(context, period, update ? u"Paiement modifié."_s : u"Déclaration marquée comme payée."_s);
}

// The router calls its handlers with the context alone, so this wrapper and the next one fix the
// "update" flag.
Reply markPaidRoute(RouteContext& context)
{
    return markPaid(context, false);
}

Reply updatePaymentRoute(RouteContext& context)
{
    return markPaid(context, true);
}

Reply unmarkPaid(RouteContext& context)
{
    const QJsonObject period = findPeriod(context, context.args.value(0));
    if (period.isEmpty())
        return periodNotFound();
    if (!period.value(u"paid"_s).toBool())
        return Reply::error(422, u"Cette déclaration n'est pas marquée comme payée."_s, u"not_paid"_s);
    // The status goes back to what it was without the payment: "submitted" if the declaration had
    // been sent, otherwise "open". Setting "settled_amount" to null lets the computed fallback
    // apply if the period is later paid without an amount. The advance payments are left alone.
    context.data.update(kPeriods, period.value(u"id"_s).toInteger(),
        QJsonObject { { u"paid"_s, false }, { u"paid_at"_s, QJsonValue::Null }, { u"payment_reference"_s, QJsonValue::Null },
            { u"payment_method"_s, QJsonValue::Null }, { u"settled_amount"_s, QJsonValue::Null },
            { u"status"_s, period.value(u"submitted"_s).toBool() ? u"submitted"_s : u"open"_s } });
    return done(context, period, u"Paiement annulé."_s);
}

// Searches the periods in the whole list, not just those of the current shop, so an id is not
// shared by two existing advances. Ids 3 and 7 give 8; with no advance the first id is 1. Deleting
// the highest one makes its number available again.
qint64 nextAdvanceId(const RouteContext& context)
{
    qint64 last = 0;
    for (const QJsonValue& period : context.data.list(kPeriods)) {
        for (const QJsonValue& payment : period.toObject().value(u"advance_payments"_s).toArray())
            last = std::max(last, payment.toObject().value(u"id"_s).toInteger());
    }
    return last + 1;
}

Reply addAdvance(RouteContext& context)
{
    const QJsonObject period = findPeriod(context, context.args.value(0));
    if (period.isEmpty())
        return periodNotFound();
    // Advances are closed once the period is paid, since they would raise a settled amount already
    // recorded.
    if (period.value(u"paid"_s).toBool())
        return Reply::error(422, u"Cette déclaration est déjà payée : aucun acompte ne peut être ajouté."_s, u"already_paid"_s);
    auto checked = paymentChanges(context, true);
    if (Reply* refusal = std::get_if<Reply>(&checked))
        return *refusal;
    const QJsonObject changes = std::get<QJsonObject>(checked);
    QJsonArray payments = period.value(u"advance_payments"_s).toArray();
    const qint64 id = nextAdvanceId(context);
    // The checked "paid_at" becomes the "date" of the advance. Optional fields that were not sent
    // are undefined here, and QJsonObject leaves such keys out instead of storing null.
    payments.append(QJsonObject { { u"id"_s, id }, { u"amount"_s, changes.value(u"amount"_s) }, { u"date"_s, changes.value(u"paid_at"_s) },
        { u"payment_method"_s, changes.value(u"payment_method"_s) }, { u"payment_type_id"_s, changes.value(u"payment_type_id"_s) },
        { u"payment_reference"_s, changes.value(u"payment_reference"_s) } });
    // The array is a copy with the new entry at its end, so the whole list is written back.
    context.data.update(kPeriods, period.value(u"id"_s).toInteger(), QJsonObject { { u"advance_payments"_s, payments } });
    Reply reply = done(context, period, u"Acompte enregistré."_s);
    return reply;
}

Reply deleteAdvance(RouteContext& context)
{
    const QJsonObject period = findPeriod(context, context.args.value(0));
    if (period.isEmpty())
        return periodNotFound();
    // The second captured group of the path; the first is the period's token.
    const qint64 paymentId = context.argId(1);
    QJsonArray kept;
    bool found = false;
    // Rebuilds the list without the matching entry, keeping the order of the rest. Only this
    // period is searched, so the id of an advance on another period ends in the 404 below and
    // nothing is written.
    for (const QJsonValue& payment : period.value(u"advance_payments"_s).toArray()) {
        if (payment.toObject().value(u"id"_s).toInteger() == paymentId)
            found = true;
        else
            kept.append(payment);
    }
    if (!found)
        return Reply::error(404, u"Acompte introuvable."_s);
    context.data.update(kPeriods, period.value(u"id"_s).toInteger(), QJsonObject { { u"advance_payments"_s, kept } });
    return done(context, period, u"Acompte supprimé."_s);
}

} // namespace VatRoutes
} // namespace

// The token group stops at a slash, so the action word after it is never taken as part of the
// token. The position of a group sets its index in the handler: token 0, advance id 1.
void registerRoutes_vat(BackendRouter& router)
{
    using namespace VatRoutes;
    router.get(u"/vat-declarations"_s, listPeriods);
    router.get(u"/vat-declarations/([^/]+)"_s, showPeriod);
    router.post(u"/vat-declarations/([^/]+)/submit"_s, submitPeriod);
    router.post(u"/vat-declarations/([^/]+)/mark-paid"_s, markPaidRoute);
    router.post(u"/vat-declarations/([^/]+)/unmark-paid"_s, unmarkPaid);
    router.post(u"/vat-declarations/([^/]+)/update-payment"_s, updatePaymentRoute);
    router.post(u"/vat-declarations/([^/]+)/advance-payment"_s, addAdvance);
    router.post(u"/vat-declarations/([^/]+)/advance-payment/(\\d+)/delete"_s, deleteAdvance);
}
