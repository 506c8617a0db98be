// Financing routes: credits (plain and with a direction), payment plans, fixed charges and depreciations
// of the signed-in user's shop, with their instalments, files, counters and detections.

#include "backend_router.h"
#include "form_errors.h"
#include "route_helpers.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace FinancingRoutes {

// Keys of the collections held in context.data. Instalment and file records point to their parent
// through "credit_id" or "plan_id", and the routes below check the shop on that parent, so a
// handler that receives an instalment id has to load the credit or plan before it changes
// anything.
const QString kCredits = u"financing_credits"_s;
const QString kCreditInstallments = u"financing_credit_installments"_s;
const QString kCreditFiles = u"financing_credit_files"_s;
const QString kPlans = u"financing_payment_plans"_s;
const QString kPlanInstallments = u"financing_plan_installments"_s;
const QString kCharges = u"financing_fixed_charges"_s;
const QString kChargeSuggestions = u"financing_fixed_charge_suggestions"_s;
const QString kAssets = u"financing_depreciations"_s;
const QString kAssetSuggestions = u"financing_depreciation_suggestions"_s;
const QString kAssetCategories = u"financing_depreciation_categories"_s;

/** The records of a collection whose `field` is `id`, by "installment_number" then id. */
QList<QJsonObject> childrenOf(const RouteContext& context, const QString& key, const QString& field, qint64 id)
{
    // A linear scan over the whole collection, which spans all shops: the caller must already have
    // established that the parent `id` belongs to the signed-in shop.
    QList<QJsonObject> out;
    for (const QJsonValue& value : context.data.list(key)) {
        if (value.toObject().value(field).toInteger() == id)
            out.append(value.toObject());
    }
    // Stability matters for records without a number. The file records built by uploadedFile carry
    // no "installment_number", so they all compare as 0 and keep the order in which the collection
    // lists them.
    std::stable_sort(out.begin(), out.end(),
        [](const QJsonObject& a, const QJsonObject& b) { return a.value(u"installment_number"_s).toInteger() < b.value(u"installment_number"_s).toInteger(); });
    return out;
}

// Anything other than "paid" or "cancelled" is still due, including "pending", "partial" and a
// record with no status at all. The schedule figures, the overdue test and the completion of a
// plan all rest on this one definition.
bool isOpen(const QJsonObject& installment)
{
    const QString status = installment.value(u"status"_s).toString();
    return status != "paid"_L1 && status != "cancelled"_L1;
}

bool isOverdue(const QJsonObject& installment)
{
    // Dates are compared as text, which gives calendar order only because both sides are ISO
    // yyyy-MM-dd strings. The comparison is strict, so an instalment due today is not yet overdue.
    return isOpen(installment) && installment.value(u"due_date"_s).toString() < todayIso();
}

/** The next due date and overdue count of a schedule. */
void addScheduleFigures(QJsonObject& record, const QList<QJsonObject>& installments)
{
    // One pass finds the earliest due date among the open instalments and counts the late ones.
    // With instalments due on 1 March (paid), 1 April and 1 May (open), read on 15 April, the next
    // date is 1 April and the count is 1: a late instalment remains the next one due until it is
    // settled.
    QString next;
    qint64 overdue = 0;
    for (const QJsonObject& installment : installments) {
        if (!isOpen(installment))
            continue;
        if (isOverdue(installment))
            ++overdue;
        const QString due = installment.value(u"due_date"_s).toString();
        if (next.isEmpty() || due < next)
            next = due;
    }
    // A schedule with nothing open gives an explicit JSON null instead of an empty string. The
    // list routes read that null back through toString() as empty text and skip it when they look
    // for the earliest date.
    record.insert(u"next_due_date"_s, next.isEmpty() ? QJsonValue() : QJsonValue(next));
    record.insert(u"overdue_count"_s, overdue);
}

/** A positive amount of the body: absent gives the fallback. */
std::optional<double> amountOf(const QJsonValue& value)
{
    // The sign is not tested here; each caller refuses zero and negative amounts itself. The
    // result is empty for null, missing, boolean or unparsable values, and the fallback is the
    // caller's choice.
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        const double number = value.toString().toDouble(&ok);
        if (ok)
            return number;
    }
    return std::nullopt;
}

bool containsText(const QJsonObject& record, const QStringList& fields, const QString& needle)
{
    // One matching field is enough. A field that is absent or not a string reads as empty text,
    // and an empty needle would match every record, which is why callers test for an empty search
    // first.
    return std::any_of(
        fields.cbegin(), fields.cend(), [&](const QString& field) { return record.value(field).toString().contains(needle, Qt::CaseInsensitive); });
}

/** Marks one instalment paid (or partly paid) from a payment form: "amount_paid" or "amount", "paid_date" or "date". */
Reply payInstallment(RouteContext& context, const QString& key, QJsonObject installment, const QString& message)
{
    // Shared by credits and plans. `installment` is a snapshot that the caller has already found
    // and tied to the shop: nothing here tests for an empty record or for ownership. Only the
    // instalment is written; the totals or status of its parent are left to the caller, which acts
    // on a 200 reply.
    const QJsonObject body = context.body();
    // A settled instalment is refused before the amount is looked at, so sending the same payment
    // again cannot add to "amount_paid" a second time.
    if (installment.value(u"status"_s).toString() == "paid"_L1)
        return Reply::error(422, u"Cette échéance est déjà payée."_s, u"installment_already_paid"_s);
    const double due = installment.value(u"amount"_s).toDouble();
    // The presence of the key decides, not its value: with "amount_paid" set to null, "amount" is
    // not consulted and the payment counts as having no stated amount.
    const std::optional<double> given = amountOf(body.contains("amount_paid"_L1) ? body.value("amount_paid"_L1) : body.value("amount"_L1));
    // Only a stated amount can fail this test. A missing one passes and is replaced by the
    // instalment's full amount below.
    if (given && *given <= 0.0) {
        FormErrors errors;
        errors.add(u"amount_paid"_s, u"Le montant doit être supérieur à 0."_s);
        return errors.reply();
    }
    // Payments add up over several calls. For an instalment of 100, a payment of 40 stores 40 and
    // the status "partial"; a later payment of 60 brings the sum to 100 and the status to "paid".
    const double paid = roundCents(installment.value(u"amount_paid"_s).toDouble() + given.value_or(due));
    const QString date = body.value(u"paid_date"_s).toString(body.value(u"date"_s).toString(todayIso()));
    // The half-cent margin absorbs the inexactness of doubles without forgiving a real cent: 99.99
    // paid on 100 gives 99.995, still below the amount due, so the instalment stays "partial".
    const QJsonObject changes {
        { u"amount_paid"_s, paid },
        { u"paid_date"_s, date },
        { u"status"_s, paid + 0.005 >= due ? u"paid"_s : u"partial"_s },
    };
    const qint64 id = installment.value(u"id"_s).toInteger();
    context.data.update(key, id, changes);
    // The record is read again so that the reply shows the merged state after the update, not the
    // snapshot passed in.
    return Reply::json(ack(message, { { u"installment"_s, context.data.record(key, id) } }));
}

// ---- credits ----

QJsonObject creditRow(const RouteContext& context, QJsonObject credit)
{
    // Works on its own copy of the credit, so the figures added here go into the reply and are not
    // stored.
    addScheduleFigures(credit, childrenOf(context, kCreditInstallments, u"credit_id"_s, credit.value(u"id"_s).toInteger()));
    // "remaining" is a stored value for credits, set by createCredit and lowered by
    // payCreditInstallment. Plans differ: planRow recomputes theirs from the instalments on each
    // read.
    const double borrowed = credit.value(u"borrowed_amount"_s).toDouble();
    const double remaining = credit.value(u"remaining"_s).toDouble();
    // Share of the capital already repaid: 10000 borrowed with 7500 remaining gives 25. A credit
    // without a positive borrowed amount gives 0, which avoids dividing by zero.
    credit.insert(u"progress_percent"_s, borrowed > 0.0 ? roundCents((borrowed - remaining) / borrowed * 100.0) : 0.0);
    credit.remove(u"shop_id"_s);
    return credit;
}

// Serves both the plain and the directional route from the same collection. `withDirection`
// decides whether the "direction" filter is honoured and whether the field appears in the rows.
Reply listCredits(RouteContext& context, bool withDirection)
{
    const QString status = context.request.queryValue(u"status");
    const QString type = context.request.queryValue(u"type");
    const QString direction = context.request.queryValue(u"direction");
    QJsonArray rows;
    qint64 active = 0;
    qint64 overdue = 0;
    double totalRemaining = 0.0;
    double monthlyTotal = 0.0;
    QString next;
    // The figures are built in the same pass as the rows, after the filters, so they describe the
    // filtered list and not the shop's whole set of credits.
    for (const QJsonObject& credit : context.shopRecords(kCredits)) {
        if (!status.isEmpty() && credit.value(u"status"_s).toString() != status)
            continue;
        if (!type.isEmpty() && credit.value(u"credit_type"_s).toString() != type)
            continue;
        // On the plain route a "direction" parameter is ignored instead of being refused.
        if (withDirection && !direction.isEmpty() && credit.value(u"direction"_s).toString() != direction)
            continue;
        QJsonObject row = creditRow(context, credit);
        if (!withDirection)
            row.remove(u"direction"_s);
        // Count, remaining capital and monthly burden come from active credits alone, whereas the
        // overdue count and next due date further down take in each listed credit whatever its
        // status.
        if (row.value(u"status"_s).toString() == "active"_L1) {
            ++active;
            totalRemaining += row.value(u"remaining"_s).toDouble();
            const double instalment = row.value(u"installment_amount"_s).toDouble();
            const QString frequency = row.value(u"frequency"_s).toString();
            // Brings each instalment to a monthly equivalent: 300 per quarter counts for 100, and
            // 1200 per year also counts for 100. Any other frequency, or none, is taken as
            // monthly.
            monthlyTotal += frequency == "quarterly"_L1 ? instalment / 3.0 : frequency == "yearly"_L1 ? instalment / 12.0 : instalment;
        }
        overdue += row.value(u"overdue_count"_s).toInteger();
        const QString due = row.value(u"next_due_date"_s).toString();
        // The emptiness test on `next` comes first because an empty string sorts before every
        // date; without it no due date would ever replace the initial value.
        if (!due.isEmpty() && (next.isEmpty() || due < next))
            next = due;
        rows.append(row);
    }
    return Reply::json(QJsonObject {
        { u"credits"_s, rows },
        { u"stats"_s,
            QJsonObject { { u"active"_s, active }, { u"total_remaining"_s, roundCents(totalRemaining) }, { u"monthly_total"_s, roundCents(monthlyTotal) },
                { u"overdue_count"_s, overdue }, { u"next_due_date"_s, next.isEmpty() ? QJsonValue() : QJsonValue(next) } } },
    });
}

Reply createCredit(RouteContext& context, bool withDirection)
{
    QJsonObject body = context.body();
    FormErrors errors;
    // Either name is enough. The error is attached to "lender_name" only when both are blank.
    if (body.value(u"lender_name"_s).toString().trimmed().isEmpty() && body.value(u"name"_s).toString().trimmed().isEmpty())
        errors.add(u"lender_name"_s, u"Le prêteur est requis."_s);
    const std::optional<double> amount = amountOf(body.value(u"borrowed_amount"_s));
    if (!amount || *amount <= 0.0)
        errors.add(u"borrowed_amount"_s, u"Le montant emprunté doit être supérieur à 0."_s);
    // An absent direction defaults to "borrowed", so only a value that was actually sent can be
    // refused, and only on the directional route.
    const QString direction = body.value(u"direction"_s).toString(u"borrowed"_s);
    if (withDirection && direction != "borrowed"_L1 && direction != "granted"_L1)
        errors.add(u"direction"_s, u"Le sens du crédit est invalide."_s);
    // All checks run before this return, so the form receives its errors together. Beyond this
    // point `amount` is known to hold a value, which the dereferences below depend on.
    if (!errors.isEmpty())
        return errors.reply();
    body.insert(u"shop_id"_s, context.currentShopId());
    // The plain route stores "borrowed" over whatever the body carried, so each credit created
    // here has a direction even where the caller cannot see the field.
    body.insert(u"direction"_s, withDirection ? direction : u"borrowed"_s);
    body.insert(u"borrowed_amount"_s, *amount);
    // A new credit starts with its whole capital outstanding and nothing paid, overriding any such
    // figures in the body. payCreditInstallment then moves both values with each payment.
    body.insert(u"remaining"_s, *amount);
    body.insert(u"total_paid"_s, 0);
    if (!body.contains("status"_L1))
        body.insert(u"status"_s, u"active"_s);
    if (!body.contains("name"_L1))
        body.insert(u"name"_s, body.value(u"lender_name"_s));
    const qint64 id = context.data.insert(kCredits, body);
    return Reply::json(201, ack(u"Crédit créé."_s, { { u"id"_s, id }, { u"credit"_s, creditRow(context, context.data.record(kCredits, id)) } }));
}

// The detail view adds the instalments and file records to the row that the list shows. An id that
// does not yield a credit of this shop answers 404.
Reply showCredit(RouteContext& context)
{
    const QJsonObject credit = context.shopRecord(kCredits, context.argId(0));
    if (credit.isEmpty())
        return Reply::error(404, u"Crédit introuvable."_s);
    QJsonObject row = creditRow(context, credit);
    const qint64 id = credit.value(u"id"_s).toInteger();
    row.insert(u"installments"_s, arrayOf(childrenOf(context, kCreditInstallments, u"credit_id"_s, id)));
    row.insert(u"files"_s, arrayOf(childrenOf(context, kCreditFiles, u"credit_id"_s, id)));
    return Reply::json(QJsonObject { { u"credit"_s, row } });
}

Reply creditFiles(RouteContext& context)
{
    const QJsonObject credit = context.shopRecord(kCredits, context.argId(0));
    if (credit.isEmpty())
        return Reply::error(404, u"Crédit introuvable."_s);
    // The credit was checked just above, so its id can be used to filter the files without looking
    // at the shop again.
    return Reply::json(QJsonObject { { u"files"_s, arrayOf(childrenOf(context, kCreditFiles, u"credit_id"_s, context.argId(0))) } });
}

/** The uploaded part "file" as a stored file record under `owner`, or an error. */
std::optional<QJsonObject> uploadedFile(const RouteContext& context, const QString& ownerKey, qint64 ownerId)
{
    // Takes the first part named "file" that has a file name and ignores the others; a part
    // without a name counts as no upload. The result holds only metadata and the size, not the
    // content itself.
    for (const RecordedPart& part : context.request.parts) {
        if (part.name != "file"_L1 || part.fileName.isEmpty())
            continue;
        // Text after the last dot, in lower case: "Facture.PDF" gives "pdf" and "archive.tar.gz"
        // gives "gz". A name without a dot is returned whole by section(), so "README" gives
        // "readme".
        const QString extension = part.fileName.section(u'.', -1).toLower();
        return QJsonObject {
            { ownerKey, ownerId },
            { u"file_name"_s, part.fileName },
            { u"size"_s, part.content.size() },
            { u"file_extension"_s, extension },
            { u"mime"_s, part.contentType },
            { u"year"_s, QDate::currentDate().year() },
            { u"created_at"_s, nowUtc(Qt::ISODateWithMs) },
        };
    }
    return std::nullopt;
}

// The reply for a missing upload, in the same field-error form as the other validation failures.
Reply fileRequired()
{
    FormErrors errors;
    errors.add(u"file"_s, u"Le fichier est requis."_s);
    return errors.reply();
}

Reply uploadCreditFile(RouteContext& context)
{
    const qint64 creditId = context.argId(0);
    // The credit is checked before the upload is examined, so an unknown credit answers 404 even
    // when the file is missing too.
    if (context.shopRecord(kCredits, creditId).isEmpty())
        return Reply::error(404, u"Crédit introuvable."_s);
    std::optional<QJsonObject> file = uploadedFile(context, u"credit_id"_s, creditId);
    if (!file)
        return fileRequired();
    // Stored in two steps because the url contains the record's id, which exists only after the
    // insert. File "a.pdf" stored under id 12 gets "/storage/credits/12/a.pdf".
    const qint64 id = context.data.insert(kCreditFiles, *file);
    file->insert(u"url"_s, u"/storage/credits/%1/%2"_s.arg(id).arg(file->value(u"file_name"_s).toString()));
    context.data.update(kCreditFiles, id, *file);
    return Reply::json(201, ack(u"Fichier ajouté."_s, { { u"id"_s, id }, { u"file"_s, context.data.record(kCreditFiles, id) } }));
}

Reply payCreditInstallment(RouteContext& context)
{
    // The path carries the instalment's id alone. Its credit is reached through "credit_id" and
    // looked up within the shop; a missing instalment and one whose credit is not the shop's give
    // the same 404.
    const QJsonObject installment = context.data.record(kCreditInstallments, context.argId(0));
    const qint64 creditId = installment.value(u"credit_id"_s).toInteger();
    const QJsonObject credit = installment.isEmpty() ? QJsonObject() : context.shopRecord(kCredits, creditId);
    if (credit.isEmpty())
        return Reply::error(404, u"Échéance introuvable."_s);
    // Kept from before the payment so that the amount really added can be found by difference,
    // whether the form stated it or payInstallment fell back to the full amount.
    const double before = installment.value(u"amount_paid"_s).toDouble();
    Reply reply = payInstallment(context, kCreditInstallments, installment, u"Échéance marquée comme payée."_s);
    // A refused payment has changed nothing, so the credit's totals must stay as they are.
    if (reply.status == 200) {
        const QJsonObject after = context.data.record(kCreditInstallments, installment.value(u"id"_s).toInteger());
        const double paidNow = after.value(u"amount_paid"_s).toDouble() - before;
        // The capital share of what was paid lowers the remaining capital.
        const double amount = after.value(u"amount"_s).toDouble();
        // Without a numeric "principal_amount" the whole instalment is treated as capital.
        const double principal = after.value(u"principal_amount"_s).toDouble(amount);
        // The payment is split in the proportions of the instalment. With an amount of 100 of
        // which 80 is principal, paying 50 lowers the capital by 50 * 80 / 100 = 40, while
        // "total_paid" rises by the full 50. An instalment of zero avoids the division and counts
        // the payment entirely as capital.
        const double capital = amount > 0.0 ? paidNow * principal / amount : paidNow;
        // `credit` was read before the payment but is still current, since payInstallment writes
        // only the instalment. The floor at zero keeps rounding or an overpayment from making the
        // remaining capital negative.
        context.data.update(kCredits, creditId,
            QJsonObject { { u"total_paid"_s, roundCents(credit.value(u"total_paid"_s).toDouble() + paidNow) },
                { u"remaining"_s, roundCents(std::max(0.0, credit.value(u"remaining"_s).toDouble() - capital)) } });
    }
    return reply;
}

// ---- payment plans ----

QJsonObject planRow(const RouteContext& context, QJsonObject plan, bool withInstallments)
{
    // The paid and remaining figures are derived from the instalments each time, and replace any
    // stored on the plan. A payment therefore needs no update of the plan's totals: 1200 in total
    // with 300 paid gives 900 remaining and 25 percent.
    const QList<QJsonObject> installments = childrenOf(context, kPlanInstallments, u"plan_id"_s, plan.value(u"id"_s).toInteger());
    double paid = 0.0;
    for (const QJsonObject& installment : installments)
        paid += installment.value(u"amount_paid"_s).toDouble();
    const double total = plan.value(u"total_amount"_s).toDouble();
    plan.insert(u"total_paid"_s, roundCents(paid));
    plan.insert(u"remaining"_s, roundCents(total - paid));
    plan.insert(u"progress_percent"_s, total > 0.0 ? roundCents(paid / total * 100.0) : 0.0);
    plan.insert(u"installments_count"_s, installments.size());
    addScheduleFigures(plan, installments);
    // The list route leaves the instalments out and keeps only the figures computed from them; the
    // detail and creation replies include them.
    if (withInstallments)
        plan.insert(u"installments"_s, arrayOf(installments));
    plan.remove(u"shop_id"_s);
    return plan;
}

Reply listPlans(RouteContext& context)
{
    const QString status = context.request.queryValue(u"status");
    const QString type = context.request.queryValue(u"type");
    QJsonArray rows;
    qint64 active = 0;
    qint64 overdue = 0;
    double remaining = 0.0;
    QString next;
    for (const QJsonObject& plan : context.shopRecords(kPlans)) {
        if ((!status.isEmpty() && plan.value(u"status"_s).toString() != status) || (!type.isEmpty() && plan.value(u"type"_s).toString() != type))
            continue;
        // The row is built before the totals because "remaining", "overdue_count" and
        // "next_due_date" are produced by planRow. As with credits, the figures follow the
        // filters, and only the first two stats are limited to active plans.
        const QJsonObject row = planRow(context, plan, false);
        if (row.value(u"status"_s).toString() == "active"_L1) {
            ++active;
            remaining += row.value(u"remaining"_s).toDouble();
        }
        overdue += row.value(u"overdue_count"_s).toInteger();
        const QString due = row.value(u"next_due_date"_s).toString();
        if (!due.isEmpty() && (next.isEmpty() || due < next))
            next = due;
        rows.append(row);
    }
    return Reply::json(QJsonObject {
        { u"plans"_s, rows },
        { u"stats"_s,
            QJsonObject { { u"active"_s, active }, { u"total_remaining"_s, roundCents(remaining) }, { u"overdue_count"_s, overdue },
                { u"next_due_date"_s, next.isEmpty() ? QJsonValue() : QJsonValue(next) } } },
    });
}

Reply showPlan(RouteContext& context)
{
    const QJsonObject plan = context.shopRecord(kPlans, context.argId(0));
    if (plan.isEmpty())
        return Reply::error(404, u"Plan de paiement introuvable."_s);
    return Reply::json(QJsonObject { { u"plan"_s, planRow(context, plan, true) } });
}

/** The due date of instalment `index` (from 0) of a schedule starting on `start`. */
QDate dueDate(const QDate& start, const QString& frequency, qint64 index)
{
    // An unrecognised frequency falls back to one month, as it does in the monthly conversions.
    const int months = frequency == "quarterly"_L1 ? 3 : frequency == "yearly"_L1 ? 12 : 1;
    // Counted from the start date each time, not from the previous instalment, because addMonths
    // shortens to the end of a short month. From 31 January the dates are 28 or 29 February, then
    // 31 March; chaining them would leave every later date on the 28th or 29th.
    return start.addMonths(int(index) * months);
}

Reply createPlan(RouteContext& context)
{
    QJsonObject body = context.body();
    FormErrors errors;
    // The plan's name: the one given, else the typed counterparty, else the chosen supplier's or customer's.
    if (body.value(u"name"_s).toString().trimmed().isEmpty()) {
        // Each source is tried only while the name is still blank, so a typed counterparty wins
        // over a chosen supplier, and a supplier over a customer. The name is resolved before it
        // is validated, so the error appears only when none of them gives one.
        QString name = body.value(u"manual_name"_s).toString().trimmed();
        if (name.isEmpty() && body.contains(u"supplier_id"_s))
            name = context.data.record(u"suppliers"_s, body.value(u"supplier_id"_s).toInteger()).value(u"company"_s).toString();
        if (name.isEmpty() && body.contains(u"customer_id"_s))
            name = context.data.record(u"customers"_s, body.value(u"customer_id"_s).toInteger()).value(u"display_name"_s).toString();
        if (!name.isEmpty())
            body.insert(u"name"_s, name);
    }
    if (body.value(u"name"_s).toString().trimmed().isEmpty())
        errors.add(u"name"_s, u"Le nom est requis."_s);
    const std::optional<double> total = amountOf(body.value(u"total_amount"_s));
    if (!total || *total <= 0.0)
        errors.add(u"total_amount"_s, u"Le montant total doit être supérieur à 0."_s);
    // toInteger() gives 0 for text, null or a fractional number, so such a count is refused by the
    // lower bound. The bounds also keep the division and the insert loop below within 1 to 120
    // instalments.
    const qint64 count = body.value(u"installments_count"_s).toInteger();
    if (count < 1 || count > 120)
        errors.add(u"installments_count"_s, u"Le nombre d'échéances doit être compris entre 1 et 120."_s);
    // An absent or malformed date yields an invalid QDate. It has to be refused here because each
    // due date is computed from it.
    const QDate start = QDate::fromString(body.value(u"start_date"_s).toString(), Qt::ISODate);
    if (!start.isValid())
        errors.add(u"start_date"_s, u"La date de début est invalide."_s);
    const QString type = body.value(u"type"_s).toString(u"customer"_s);
    if (type != "customer"_L1 && type != "supplier"_L1)
        errors.add(u"type"_s, u"Le type est invalide."_s);
    if (!errors.isEmpty())
        return errors.reply();
    const QString frequency = body.value(u"frequency"_s).toString(u"monthly"_s);
    body.insert(u"shop_id"_s, context.currentShopId());
    body.insert(u"type"_s, type);
    body.insert(u"frequency"_s, frequency);
    body.insert(u"status"_s, u"active"_s);
    const qint64 year = QDate::currentDate().year();
    const qint64 id = context.data.insert(kPlans, body);
    // The reference needs the id given by the insert, hence the second write. The number is padded
    // to three digits and not cut: id 7 ends in "-007" and id 1234 in "-1234".
    context.data.update(kPlans, id, QJsonObject { { u"reference"_s, u"PP-%1-%2"_s.arg(year).arg(id, 3, 10, QLatin1Char('0')) } });
    // Equal instalments; the last one takes the rounding difference.
    const double share = roundCents(*total / double(count));
    for (qint64 i = 0; i < count; ++i) {
        // Keeps the sum equal to the total. For 100 over 3 instalments, the share is 33.33 and the
        // last one is 100 - 66.66 = 33.34. With a single instalment the subtraction is of zero and
        // it carries the full total.
        const double amount = i + 1 == count ? roundCents(*total - share * double(count - 1)) : share;
        // Instalments store no shop of their own; payPlanInstallment finds it through "plan_id".
        // Numbers start at 1, whereas dueDate() counts from 0, so the first one falls on the start
        // date itself.
        context.data.insert(kPlanInstallments,
            QJsonObject { { u"plan_id"_s, id }, { u"installment_number"_s, i + 1 }, { u"due_date"_s, dueDate(start, frequency, i).toString(Qt::ISODate) },
                { u"amount"_s, amount }, { u"status"_s, u"pending"_s }, { u"amount_paid"_s, 0 } });
    }
    // The plan is read again only after the instalments exist, because planRow computes its
    // figures from them.
    return Reply::json(201, ack(u"Plan de paiement créé."_s, { { u"id"_s, id }, { u"plan"_s, planRow(context, context.data.record(kPlans, id), true) } }));
}

Reply payPlanInstallment(RouteContext& context)
{
    const QJsonObject installment = context.data.record(kPlanInstallments, context.argId(0));
    const qint64 planId = installment.value(u"plan_id"_s).toInteger();
    // Ownership is verified on the plan, since the instalment does not name a shop.
    if (installment.isEmpty() || context.shopRecord(kPlans, planId).isEmpty())
        return Reply::error(404, u"Échéance introuvable."_s);
    Reply reply = payInstallment(context, kPlanInstallments, installment, u"Échéance marquée comme payée."_s);
    if (reply.status == 200) {
        // Read after the payment so that the new status is included. A plan is completed once
        // nothing is open: one paid and one cancelled instalment are enough, while a "partial" one
        // keeps it going.
        const QList<QJsonObject> all = childrenOf(context, kPlanInstallments, u"plan_id"_s, planId);
        if (std::none_of(all.cbegin(), all.cend(), isOpen))
            context.data.update(kPlans, planId, QJsonObject { { u"status"_s, u"completed"_s } });
    }
    return reply;
}

// ---- fixed charges ----

double monthlyOf(const QJsonObject& charge)
{
    const double amount = charge.value(u"amount"_s).toDouble();
    const QString frequency = charge.value(u"frequency"_s).toString();
    return frequency == "quarterly"_L1 ? amount / 3.0 : frequency == "yearly"_L1 ? amount / 12.0 : amount;
}

QJsonObject chargeRow(const RouteContext& context, QJsonObject charge)
{
    // An absent or null supplier id reads as 0 and gives a null "supplier" in the row, as does an
    // id for which no record is found.
    const qint64 supplierId = charge.value(u"supplier_id"_s).toInteger();
    const QJsonObject supplier = supplierId > 0 ? context.data.record(u"suppliers"_s, supplierId) : QJsonObject();
    charge.insert(u"supplier"_s,
        supplier.isEmpty() ? QJsonValue()
                           : QJsonValue(QJsonObject { { u"id"_s, supplierId }, { u"company"_s, supplier.value(u"name"_s) },
                               { u"contact_person"_s, supplier.value(u"contact_personne"_s) } }));
    charge.insert(u"monthly_amount"_s, roundCents(monthlyOf(charge)));
    // Multiplied from the unrounded monthly value. A yearly charge of 100 shows 8.33 per month and
    // still 100 per year; going through the rounded figure would give 99.96.
    charge.insert(u"yearly_amount"_s, roundCents(monthlyOf(charge) * 12.0));
    charge.remove(u"shop_id"_s);
    return charge;
}

bool inForce(const QJsonObject& charge)
{
    const QString day = todayIso();
    const QString start = charge.value(u"start_date"_s).toString();
    const QString end = charge.value(u"end_date"_s).toString();
    // Both ends are inclusive and an empty date means no limit on that side. Status and dates must
    // agree: an "active" charge that starts next month is not yet in force. The text comparison
    // relies on ISO dates.
    return charge.value(u"status"_s).toString() == "active"_L1 && (start.isEmpty() || start <= day) && (end.isEmpty() || end >= day);
}

Reply listCharges(RouteContext& context)
{
    const QString search = context.request.queryValue(u"search");
    const QString status = context.request.queryValue(u"status");
    const QString category = context.request.queryValue(u"category");
    const QString frequency = context.request.queryValue(u"frequency");
    // Zero stands for no supplier filter, so only a positive id restricts the list.
    const qint64 supplierId = context.queryNumber(u"supplier_id", 0);
    QList<QJsonObject> matching;
    for (const QJsonObject& charge : context.shopRecords(kCharges)) {
        if (!search.isEmpty() && !containsText(charge, { u"name"_s, u"reference"_s, u"description"_s }, search))
            continue;
        if ((!status.isEmpty() && charge.value(u"status"_s).toString() != status) || (!category.isEmpty() && charge.value(u"category"_s).toString() != category)
            || (!frequency.isEmpty() && charge.value(u"frequency"_s).toString() != frequency)
            || (supplierId > 0 && charge.value(u"supplier_id"_s).toInteger() != supplierId))
            continue;
        matching.append(charge);
    }
    // Sorting happens on the stored records, before chargeRow adds its computed fields. The
    // default key, "created_at", is written by createCharge in ISO form and so sorts correctly as
    // text.
    const QString sort = context.request.queryValue(u"sort").isEmpty() ? u"created_at"_s : context.request.queryValue(u"sort");
    const bool ascending = context.request.queryValue(u"sortOrder") == "asc"_L1;
    std::stable_sort(matching.begin(), matching.end(), [&](const QJsonObject& a, const QJsonObject& b) {
        const QJsonValue x = a.value(sort);
        const QJsonValue y = b.value(sort);
        // If either value is a number, both are compared as numbers, with a missing one counting
        // as 0; otherwise the comparison is on text without regard to case.
        const bool less = x.isDouble() || y.isDouble() ? x.toDouble() < y.toDouble() : x.toString().compare(y.toString(), Qt::CaseInsensitive) < 0;
        const bool greater = x.isDouble() || y.isDouble() ? y.toDouble() < x.toDouble() : y.toString().compare(x.toString(), Qt::CaseInsensitive) < 0;
        // Descending swaps the operands instead of negating `less`: negation would return true for
        // equal items, which breaks the strict ordering that std::stable_sort requires. Equal
        // items keep their order in both directions.
        return ascending ? less : greater;
    });

    qint64 activeCount = 0;
    double monthly = 0.0;
    QSet<qint64> suppliers;
    // Runs over all the matching charges before paging, so the stats do not change from page to
    // page. Only charges in force today count, although the list itself also shows the others.
    for (const QJsonObject& charge : matching) {
        if (!inForce(charge))
            continue;
        ++activeCount;
        monthly += monthlyOf(charge);
        // The set counts each supplier once, however many charges it has; charges without a
        // supplier do not contribute.
        if (const qint64 id = charge.value(u"supplier_id"_s).toInteger(); id > 0)
            suppliers.insert(id);
    }
    // Page size is 15 unless asked otherwise and is capped at 100.
    const PageSlice slice = PageSlice::of(matching.size(), context.queryNumber(u"page", 1), std::min<qint64>(context.queryNumber(u"per_page", 15), 100));
    return Reply::json(QJsonObject {
        { u"data"_s, slice.rows(matching, [&context](const QJsonObject& charge) { return chargeRow(context, charge); }) },
        { u"meta"_s, slice.meta() },
        { u"stats"_s,
            QJsonObject { { u"active_count"_s, activeCount }, { u"monthly_total"_s, roundCents(monthly) }, { u"yearly_total"_s, roundCents(monthly * 12.0) },
                { u"suppliers_count"_s, suppliers.size() } } },
    });
}

/** The field errors of a fixed charge form; `partial` checks only the keys present. */
FormErrors chargeErrors(const RouteContext& context, const QJsonObject& body, bool partial)
{
    FormErrors errors;
    // On an update an absent name is accepted, but a name that is sent and blank is still refused.
    // The amount follows the same rule.
    if ((!partial || body.contains("name"_L1)) && body.value(u"name"_s).toString().trimmed().isEmpty())
        errors.add(u"name"_s, u"Le nom est requis."_s);
    if (!partial || body.contains("amount"_L1)) {
        const std::optional<double> amount = amountOf(body.value(u"amount"_s));
        if (!amount || *amount <= 0.0)
            errors.add(u"amount"_s, u"Le montant doit être supérieur à 0."_s);
    }
    if (body.contains("frequency"_L1) || !partial) {
        // Any value that is not a string, null included, reads as "monthly" here and passes;
        // createCharge then writes that default when the field is null or absent.
        const QString frequency = body.value(u"frequency"_s).toString(u"monthly"_s);
        if (frequency != "monthly"_L1 && frequency != "quarterly"_L1 && frequency != "yearly"_L1)
            errors.add(u"frequency"_s, u"La fréquence est invalide."_s);
    }
    const QJsonValue supplier = body.value(u"supplier_id"_s);
    // A null supplier is valid, which lets an update detach the one that was set. Otherwise the
    // record must exist and belong to the current shop.
    if (!supplier.isUndefined() && !supplier.isNull()) {
        const QJsonObject record = context.data.record(u"suppliers"_s, supplier.toInteger());
        if (record.isEmpty() || record.value(u"shop_id"_s).toInteger() != context.currentShopId())
            errors.add(u"supplier_id"_s, u"Le fournisseur est introuvable."_s);
    }
    return errors;
}

Reply createCharge(RouteContext& context)
{
    QJsonObject body = context.body();
    if (const FormErrors errors = chargeErrors(context, body, false); !errors.isEmpty())
        return errors.reply();
    body.insert(u"shop_id"_s, context.currentShopId());
    body.insert(u"amount"_s, *amountOf(body.value(u"amount"_s)));
    if (body.value(u"frequency"_s).isNull() || body.value(u"frequency"_s).isUndefined())
        body.insert(u"frequency"_s, u"monthly"_s);
    if (body.value(u"status"_s).toString().isEmpty())
        body.insert(u"status"_s, u"active"_s);
    body.insert(u"created_at"_s, nowUtc(Qt::ISODateWithMs));
    const qint64 id = context.data.insert(kCharges, body);
    // Written after the insert because the reference is built from the new id: 7 gives "CF-007".
    context.data.update(kCharges, id, QJsonObject { { u"reference"_s, u"CF-%1"_s.arg(id, 3, 10, QLatin1Char('0')) } });
    return Reply::json(201, ack(u"Charge fixe créée."_s, { { u"id"_s, id }, { u"charge"_s, chargeRow(context, context.data.record(kCharges, id)) } }));
}

Reply updateCharge(RouteContext& context)
{
    const qint64 id = context.argId(0);
    if (context.shopRecord(kCharges, id).isEmpty())
        return Reply::error(404, u"Charge fixe introuvable."_s);
    QJsonObject body = context.body();
    if (const FormErrors errors = chargeErrors(context, body, true); !errors.isEmpty())
        return errors.reply();
    // The record keeps its identity and its shop whatever the form contains; the remaining keys
    // are merged over the stored ones.
    body.remove(u"id"_s);
    body.remove(u"shop_id"_s);
    context.data.update(kCharges, id, body);
    return Reply::json(ack(u"Charge fixe mise à jour."_s, { { u"id"_s, id }, { u"charge"_s, chargeRow(context, context.data.record(kCharges, id)) } }));
}

/** Deletes the shop's record `id` of the path from `key`: 404 with `missing` when the shop has none, else the ack `done`. */
Reply deleteShopRecord(RouteContext& context, const QString& key, const QString& missing, const QString& done)
{
    const qint64 id = context.argId(0);
    // The ownership check has to come first, because remove() is given only the collection and the
    // id.
    if (context.shopRecord(key, id).isEmpty())
        return Reply::error(404, missing);
    context.data.remove(key, id);
    return Reply::json(ack(done));
}

/** The shop's suggestions of a detection, without their ids. */
QJsonArray suggestionsOf(const RouteContext& context, const QString& key)
{
    QJsonArray rows;
    // Iterates by value so that the fields can be removed from a copy, leaving the stored
    // suggestions as they are.
    for (QJsonObject suggestion : context.shopRecords(key)) {
        suggestion.remove(u"shop_id"_s);
        suggestion.remove(u"id"_s);
        rows.append(suggestion);
    }
    return rows;
}

Reply deleteCharge(RouteContext& context)
{
    return deleteShopRecord(context, kCharges, u"Charge fixe introuvable."_s, u"Charge fixe supprimée."_s);
}

Reply detectCharges(RouteContext& context)
{
    // Nothing is analysed at this point: the route returns the suggestions already stored for the
    // shop, and an empty array when there are none.
    return Reply::json(QJsonObject { { u"suggestions"_s, suggestionsOf(context, kChargeSuggestions) } });
}

// ---- depreciations ----

/** The linear schedule of an asset, one row per calendar year from its acquisition. */
QJsonArray scheduleOf(const QJsonObject& asset)
{
    const double cost = asset.value(u"acquisition_cost"_s).toDouble();
    const double residual = asset.value(u"residual_value"_s).toDouble();
    // The lower bound of 1 avoids a division by zero when the useful life is missing or zero.
    const qint64 years = std::max<qint64>(1, asset.value(u"useful_life_years"_s).toInteger());
    const int firstYear = QDate::fromString(asset.value(u"acquisition_date"_s).toString(), Qt::ISODate).year();
    // Each year takes a full share, with no proportion for the month of acquisition.
    const double annual = roundCents((cost - residual) / double(years));
    QJsonArray out;
    double cumulative = 0.0;
    for (qint64 i = 0; i < years; ++i) {
        // The last year absorbs the rounding. For a cost of 1000, a residual value of 100 and 7
        // years, the annual share is 128.57; six years make 771.42 and the last takes 128.58, so
        // the cumulative amount ends at exactly 900 and the remaining value at 100.
        const double amount = i + 1 == years ? roundCents(cost - residual - cumulative) : annual;
        cumulative = roundCents(cumulative + amount);
        const int year = firstYear + int(i);
        out.append(QJsonObject { { u"year"_s, year }, { u"period_start"_s, u"%1-01-01"_s.arg(year) }, { u"period_end"_s, u"%1-12-31"_s.arg(year) },
            { u"amount"_s, amount }, { u"cumulative_amount"_s, cumulative }, { u"remaining_value"_s, roundCents(cost - cumulative) },
            { u"status"_s, year < QDate::currentDate().year() ? u"done"_s : u"planned"_s } });
    }
    return out;
}

QJsonObject assetRow(QJsonObject asset)
{
    const double cost = asset.value(u"acquisition_cost"_s).toDouble();
    double depreciated = 0.0;
    // Relies on the rows being in ascending years: each finished year overwrites the previous one,
    // leaving the cumulative amount of the latest. The current year is not counted until it is
    // over, and an asset acquired this year shows 0.
    for (const QJsonValue& row : scheduleOf(asset)) {
        if (row.toObject().value(u"year"_s).toInt() < QDate::currentDate().year())
            depreciated = row.toObject().value(u"cumulative_amount"_s).toDouble();
    }
    asset.insert(u"total_depreciated"_s, depreciated);
    asset.insert(u"remaining_value"_s, roundCents(cost - depreciated));
    // Measured against the full cost, not the depreciable part. With a cost of 1000 and a residual
    // value of 100, two finished years give 257.14, hence 25.71 percent, and the end of the
    // schedule gives 90 percent, not 100.
    asset.insert(u"progress_percent"_s, cost > 0.0 ? roundCents(depreciated / cost * 100.0) : 0.0);
    asset.remove(u"shop_id"_s);
    return asset;
}

Reply listAssets(RouteContext& context)
{
    const QString status = context.request.queryValue(u"status");
    const QString category = context.request.queryValue(u"category");
    const QString search = context.request.queryValue(u"search");
    QJsonArray rows;
    double totalAssets = 0.0;
    double annual = 0.0;
    qint64 active = 0;
    qint64 completed = 0;
    for (const QJsonObject& asset : context.shopRecords(kAssets)) {
        if ((!status.isEmpty() && asset.value(u"status"_s).toString() != status) || (!category.isEmpty() && asset.value(u"category"_s).toString() != category)
            || (!search.isEmpty() && !containsText(asset, { u"name"_s, u"reference"_s }, search)))
            continue;
        // The total cost includes each asset that passes the filters, whatever its status, while
        // the annual figure adds up active ones only.
        totalAssets += asset.value(u"acquisition_cost"_s).toDouble();
        const QString assetStatus = asset.value(u"status"_s).toString();
        if (assetStatus == "completed"_L1) {
            ++completed;
        } else if (assetStatus == "active"_L1) {
            ++active;
            // Uses the amount stored by createAsset instead of recomputing the schedule; an active
            // asset without that field adds 0.
            annual += asset.value(u"annual_amount"_s).toDouble();
        }
        rows.append(assetRow(asset));
    }
    QJsonArray categories;
    // Categories come from a list common to all shops and are reduced to their key and label. The
    // filters do not affect them.
    for (const QJsonValue& value : context.data.list(kAssetCategories))
        categories.append(QJsonObject { { u"key"_s, value.toObject().value(u"key"_s) }, { u"label"_s, value.toObject().value(u"label"_s) } });
    return Reply::json(QJsonObject {
        { u"depreciations"_s, rows },
        { u"stats"_s,
            QJsonObject { { u"total_assets"_s, roundCents(totalAssets) }, { u"annual_depreciation"_s, roundCents(annual) }, { u"active_count"_s, active },
                { u"completed_count"_s, completed }, { u"year"_s, QDate::currentDate().year() } } },
        { u"categories"_s, categories },
        { u"currency"_s, u"€"_s },
    });
}

Reply showAsset(RouteContext& context)
{
    const QJsonObject asset = context.shopRecord(kAssets, context.argId(0));
    if (asset.isEmpty())
        return Reply::error(404, u"Immobilisation introuvable."_s);
    // The schedule is computed on request from the asset's cost, residual value, life and date; no
    // rows are stored, so a change to those fields shows at the next read.
    return Reply::json(QJsonObject { { u"depreciation"_s, assetRow(asset) }, { u"schedules"_s, scheduleOf(asset) }, { u"currency"_s, u"€"_s } });
}

Reply createAsset(RouteContext& context)
{
    QJsonObject body = context.body();
    FormErrors errors;
    if (body.value(u"name"_s).toString().trimmed().isEmpty())
        errors.add(u"name"_s, u"Le nom est requis."_s);
    const std::optional<double> cost = amountOf(body.value(u"acquisition_cost"_s));
    if (!cost || *cost <= 0.0)
        errors.add(u"acquisition_cost"_s, u"Le coût d'acquisition doit être supérieur à 0."_s);
    // A life sent as text or as a fraction reads as 0 and is refused. The accepted range also
    // guarantees a non-zero divisor for the annual amount.
    const qint64 years = body.value(u"useful_life_years"_s).toInteger();
    if (years < 1 || years > 50)
        errors.add(u"useful_life_years"_s, u"La durée d'amortissement doit être comprise entre 1 et 50 ans."_s);
    if (!QDate::fromString(body.value(u"acquisition_date"_s).toString(), Qt::ISODate).isValid())
        errors.add(u"acquisition_date"_s, u"La date d'acquisition est invalide."_s);
    if (!errors.isEmpty())
        return errors.reply();
    // An absent residual value counts as 0, meaning the whole cost is depreciated.
    const double residual = body.value(u"residual_value"_s).toDouble();
    body.insert(u"shop_id"_s, context.currentShopId());
    body.insert(u"acquisition_cost"_s, *cost);
    // The same formula as the regular years in scheduleOf; only the final year of the schedule may
    // differ from it by the rounding.
    body.insert(u"annual_amount"_s, roundCents((*cost - residual) / double(years)));
    body.insert(u"status"_s, u"active"_s);
    if (body.value(u"depreciation_method"_s).toString().isEmpty())
        body.insert(u"depreciation_method"_s, u"linear"_s);
    const qint64 id = context.data.insert(kAssets, body);
    // Completed after the insert, since the reference ends with the new id padded to three digits.
    context.data.update(kAssets, id, QJsonObject { { u"reference"_s, u"IMMO-%1-%2"_s.arg(QDate::currentDate().year()).arg(id, 3, 10, QLatin1Char('0')) } });
    return Reply::json(201, ack(u"Immobilisation créée."_s, { { u"id"_s, id }, { u"depreciation"_s, assetRow(context.data.record(kAssets, id)) } }));
}

Reply deleteAsset(RouteContext& context)
{
    return deleteShopRecord(context, kAssets, u"Immobilisation introuvable."_s, u"Immobilisation supprimée."_s);
}

Reply detectAssets(RouteContext& context)
{
    const QJsonObject shop = context.data.record(u"shops"_s, context.currentShopId());
    // The label falls back to a fixed text only when the shop holds no string for it; an empty
    // string would be kept.
    return Reply::json(QJsonObject { { u"suggestions"_s, suggestionsOf(context, kAssetSuggestions) },
        { u"sector_label"_s, shop.value(u"sector_label"_s).toString(u"Graphisme et design"_s) }, { u"currency"_s, u"€"_s } });
}

} // namespace FinancingRoutes
} // namespace

void registerRoutes_financing(BackendRouter& router)
{
    using namespace FinancingRoutes;
    // The lambdas fix the `withDirection` flag, so each pair of routes shares one handler and one
    // collection. A credit created through either path can be read through both.
    router.get(u"/credits"_s, [](RouteContext& c) { return listCredits(c, false); });
    router.get(u"/credits-ext"_s, [](RouteContext& c) { return listCredits(c, true); });
    router.post(u"/credits"_s, [](RouteContext& c) { return createCredit(c, false); });
    router.post(u"/credits-ext"_s, [](RouteContext& c) { return createCredit(c, true); });
    // The captured digits become argId(0). Here they identify an instalment, whereas in the other
    // credit routes they identify the credit.
    router.post(u"/credits/installments/(\\d+)/mark-paid"_s, payCreditInstallment);
    router.get(u"/credits/(\\d+)"_s, showCredit);
    router.get(u"/credits/(\\d+)/files"_s, creditFiles);
    router.post(u"/credits/(\\d+)/files"_s, uploadCreditFile);

    router.get(u"/payment-plans"_s, listPlans);
    router.post(u"/payment-plans"_s, createPlan);
    router.get(u"/payment-plans/(\\d+)"_s, showPlan);
    router.post(u"/payment-plans/installments/(\\d+)/mark-paid"_s, payPlanInstallment);

    router.get(u"/fixed-charges"_s, listCharges);
    router.post(u"/fixed-charges"_s, createCharge);
    // Does not compete with the routes that take an id, because their pattern accepts digits only
    // and "detect" has none. The same holds for the depreciations.
    router.get(u"/fixed-charges/detect"_s, detectCharges);
    router.put(u"/fixed-charges/(\\d+)"_s, updateCharge);
    router.del(u"/fixed-charges/(\\d+)"_s, deleteCharge);

    router.get(u"/depreciations"_s, listAssets);
    router.post(u"/depreciations"_s, createAsset);
    router.get(u"/depreciations/detect"_s, detectAssets);
    router.get(u"/depreciations/(\\d+)"_s, showAsset);
    router.del(u"/depreciations/(\\d+)"_s, deleteAsset);
}
