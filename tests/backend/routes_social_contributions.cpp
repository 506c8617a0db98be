// Social contributions routes: the self-employed user's contributions of the current shop with their
// instalments, files, payments, links to bank transactions and documents, and the yearly recap.

#include "backend_router.h"
#include "form_errors.h"
#include "route_helpers.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace SocialContributionsRoutes {

// Serves a shop's social contributions from the shared data store as JSON: each contribution is
// split into dated instalments, and both can carry files. Reads go through helpers that filter
// records by shop and rebuild the figures (paid, remaining, overdue) from the instalments on each
// request, so these totals are not kept in the store. Changes check that the record belongs to the
// current shop before they touch it, and answer 404 otherwise. Creating a contribution also
// creates its instalments; paying the last open instalment completes the contribution. Instalments
// refer to bank transactions, inline transactions and documents by id only.
const QString kContributions = u"social_contributions"_s;
const QString kInstallments = u"social_installments"_s;
const QString kFiles = u"social_contribution_files"_s;
const QString kInstallmentFiles = u"social_installment_files"_s;
// Kept apart from the bank's list, but both are searched together wherever a transaction is looked
// up or listed.
const QString kInlineTransactions = u"social_inline_transactions"_s;
const QString kBankTransactions = u"bank_sync_transactions"_s;
const QString kDocuments = u"documents"_s;

// Lowest id an inline transaction gets. An instalment stores only the transaction id, not the list
// it came from, and a lookup tries the bank list first, so ids of the two lists must not overlap.
constexpr qint64 kFirstInlineTransactionId = 9501;

// Accepts a JSON number or a numeric string, since forms may send either: 12.5 and "12.50" both
// pass. The string must use a decimal point, so "12,50" gives nothing, as do null, a missing key
// and an empty string. Callers can thus tell an unreadable amount from a real zero.
std::optional<double> amountOf(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    bool ok = false;
    const double number = value.toString().toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

// Scans the whole list and keeps its stored order. The result is a separate list, so callers may
// remove records from the store while looping over it. A record whose field is missing or not a
// number reads as 0 and would match an id of 0.
QList<QJsonObject> where(const RouteContext& context, const QString& key, const QString& field, qint64 id)
{
    QList<QJsonObject> out;
    for (const QJsonValue& value : context.data.list(key)) {
        if (value.toObject().value(field).toInteger() == id)
            out.append(value.toObject());
    }
    return out;
}

// Sorted by instalment number, because the store's order is not relied on for display.
QList<QJsonObject> installmentsOf(const RouteContext& context, qint64 contributionId)
{
    QList<QJsonObject> out = where(context, kInstallments, u"contribution_id"_s, contributionId);
    std::stable_sort(out.begin(), out.end(),
        [](const QJsonObject& a, const QJsonObject& b) { return a.value(u"installment_number"_s).toInteger() < b.value(u"installment_number"_s).toInteger(); });
    return out;
}

// Gives the same empty object for an unknown id and for another shop's contribution, so callers
// answer both with one 404 and don't reveal that the record exists elsewhere.
QJsonObject contributionOfShop(const RouteContext& context, qint64 id)
{
    const QJsonObject contribution = context.data.record(kContributions, id);
    if (contribution.isEmpty() || contribution.value(u"shop_id"_s).toInteger() != context.currentShopId())
        return {};
    return contribution;
}

/** An instalment whose contribution belongs to the shop; empty otherwise. */
QJsonObject installmentOfShop(const RouteContext& context, qint64 id)
{
    const QJsonObject installment = context.data.record(kInstallments, id);
    if (installment.isEmpty() || contributionOfShop(context, installment.value(u"contribution_id"_s).toInteger()).isEmpty())
        return {};
    return installment;
}

// Either the stored status says so, or the instalment is still open and its due date has passed.
// The dates are compared as text, which works only because yyyy-MM-dd sorts like the calendar. The
// comparison is strict: an instalment due today is not overdue yet.
bool isOverdue(const QJsonObject& installment)
{
    const QString status = installment.value(u"status"_s).toString();
    return status == "overdue"_L1 || ((status == "pending"_L1 || status == "partial"_L1) && installment.value(u"due_date"_s).toString() < todayIso());
}

/** An instalment as the API sends it: its linked document beside "document_id"; with its files unless they are sent beside. */
QJsonObject installmentRow(const RouteContext& context, QJsonObject installment, bool withFiles)
{
    // A null or missing link reads as 0, which skips the lookup.
    const qint64 documentId = installment.value(u"document_id"_s).toInteger();
    const QJsonObject document = documentId > 0 ? context.data.record(kDocuments, documentId) : QJsonObject();
    // The key is sent in both cases: null when there is no link or the linked document is gone,
    // otherwise just the id and number. The instalment is a by-value copy, so nothing here reaches
    // the store.
    installment.insert(u"document"_s,
        document.isEmpty() ? QJsonValue()
                           : QJsonValue(QJsonObject { { u"id"_s, documentId }, { u"document_number"_s, document.value(u"document_number"_s) } }));
    if (withFiles)
        installment.insert(u"files"_s, arrayOf(where(context, kInstallmentFiles, u"installment_id"_s, installment.value(u"id"_s).toInteger())));
    return installment;
}

/** A contribution with its instalments and its own figures. */
QJsonObject contributionRow(const RouteContext& context, QJsonObject contribution, bool installmentFilesInside)
{
    // Works on a copy of the record. The figures are recomputed from the instalments and overwrite
    // any stored value of the same name, so the listing, the detail and the recap agree.
    const qint64 id = contribution.value(u"id"_s).toInteger();
    QJsonArray installments;
    double paid = 0.0;
    qint64 paidCount = 0;
    qint64 overdue = 0;
    for (const QJsonObject& installment : installmentsOf(context, id)) {
        // Partial payments count towards the paid sum, while the count of paid instalments takes
        // only those with status "paid".
        paid += installment.value(u"amount_paid"_s).toDouble();
        paidCount += installment.value(u"status"_s).toString() == "paid"_L1 ? 1 : 0;
        overdue += isOverdue(installment) ? 1 : 0;
        installments.append(installmentRow(context, installment, installmentFilesInside));
    }
    const double total = contribution.value(u"total_amount"_s).toDouble();
    contribution.insert(u"installments"_s, installments);
    contribution.insert(u"installments_count"_s, installments.size());
    contribution.insert(u"total_paid"_s, roundCents(paid));
    // Becomes negative when more was paid than the contribution's total.
    contribution.insert(u"remaining"_s, roundCents(total - paid));
    // With a total of 1200 and 300 paid this gives 25. A total of 0 gives 0 instead of a division
    // by zero. The value is not capped at 100.
    contribution.insert(u"progress_percent"_s, total > 0.0 ? roundCents(paid / total * 100.0) : 0.0);
    contribution.insert(u"paid_installments_count"_s, paidCount);
    contribution.insert(u"overdue_installments_count"_s, overdue);
    contribution.insert(u"files"_s, arrayOf(where(context, kFiles, u"contribution_id"_s, id)));
    // The owner ids serve only for filtering inside the store and are not sent to the client.
    contribution.remove(u"shop_id"_s);
    contribution.remove(u"user_id"_s);
    return contribution;
}

// Starting point of both the listing and the recap, which add their own filters.
QList<QJsonObject> contributionsOfShop(const RouteContext& context)
{
    QList<QJsonObject> out;
    for (const QJsonValue& value : context.data.list(kContributions)) {
        if (value.toObject().value(u"shop_id"_s).toInteger() == context.currentShopId())
            out.append(value.toObject());
    }
    return out;
}

// Filters first, then builds the full rows, sorts them, sums the counters and cuts the page last.
// That order matters: sorting needs the computed figures, and the counters need every matching
// row.
Reply listContributions(RouteContext& context)
{
    const QString search = context.request.queryValue(u"search");
    const QString status = context.request.queryValue(u"status");
    const QString type = context.request.queryValue(u"contribution_type");
    // 0 stands for no year filter.
    const qint64 year = context.queryNumber(u"year", 0);
    QList<QJsonObject> matching;
    for (const QJsonObject& contribution : contributionsOfShop(context)) {
        // The search text may appear in the name or the reference, in any case. The status and
        // type filters need an exact match, and an empty filter lets everything through.
        const bool found = search.isEmpty() || contribution.value(u"name"_s).toString().contains(search, Qt::CaseInsensitive)
            || contribution.value(u"reference"_s).toString().contains(search, Qt::CaseInsensitive);
        if (!found || (!status.isEmpty() && contribution.value(u"status"_s).toString() != status)
            || (!type.isEmpty() && contribution.value(u"contribution_type"_s).toString() != type)
            || (year > 0 && contribution.value(u"year"_s).toInteger() != year))
            continue;
        matching.append(contributionRow(context, contribution, true));
    }
    // The sort key may be any key of a built row, so computed ones such as "remaining" or
    // "progress_percent" work too. Without one, the newest contributions come first, since the
    // order is descending unless "asc" is asked for.
    const QString sort = context.request.queryValue(u"sort").isEmpty() ? u"created_at"_s : context.request.queryValue(u"sort");
    const bool ascending = context.request.queryValue(u"sortOrder") == "asc"_L1;
    std::stable_sort(matching.begin(), matching.end(), [&](const QJsonObject& a, const QJsonObject& b) {
        const QJsonValue x = a.value(sort);
        const QJsonValue y = b.value(sort);
        // Numbers are compared as numbers as soon as one side is one; the other side then counts
        // as 0 if it is null or text. A contribution without a quarter thus sorts below quarter 1.
        // Everything else is compared as text, ignoring case.
        const int order = x.isDouble() || y.isDouble() ? (x.toDouble() < y.toDouble() ? -1
                                  : x.toDouble() > y.toDouble()                       ? 1
                                                                                      : 0)
                                                       : x.toString().compare(y.toString(), Qt::CaseInsensitive);
        // Descending order tests for greater instead of negating the ascending test. Equal rows
        // must give false both ways, as the sort requires, and they then keep their stored order.
        return ascending ? order < 0 : order > 0;
    });

    // The counters cover every contribution of the filter, not only the page.
    const int currentYear = QDate::currentDate().year();
    qint64 active = 0;
    qint64 overdue = 0;
    double paidThisYear = 0.0;
    double remaining = 0.0;
    for (const QJsonObject& contribution : matching) {
        // Remaining and overdue amounts count only for active contributions, so a completed one
        // adds nothing here even if its own row shows a balance.
        if (contribution.value(u"status"_s).toString() == "active"_L1) {
            ++active;
            remaining += contribution.value(u"remaining"_s).toDouble();
            overdue += contribution.value(u"overdue_installments_count"_s).toInteger();
        }
        // Goes by the year of the contribution, not by the payment date: a 2025 contribution paid
        // in 2026 does not count for 2026. The status plays no part.
        if (contribution.value(u"year"_s).toInteger() == currentYear)
            paidThisYear += contribution.value(u"total_paid"_s).toDouble();
    }

    // 15 rows a page by default, at most 100 whatever the client asks for.
    const PageSlice slice = PageSlice::of(matching.size(), context.queryNumber(u"page", 1), std::min<qint64>(context.queryNumber(u"per_page", 15), 100));
    return Reply::json(QJsonObject {
        { u"data"_s, slice.rows(matching) },
        { u"meta"_s, slice.meta() },
        { u"stats"_s,
            QJsonObject { { u"active_count"_s, active }, { u"paid_this_year"_s, roundCents(paidThisYear) }, { u"remaining"_s, roundCents(remaining) },
                { u"overdue_count"_s, overdue }, { u"year"_s, currentYear } } },
    });
}

// Unlike the listing, it builds the row without files inside the instalments, since they travel in
// their own map and would otherwise be sent twice.
Reply showContribution(RouteContext& context)
{
    const QJsonObject contribution = contributionOfShop(context, context.argId(0));
    if (contribution.isEmpty())
        return Reply::error(404, u"Cotisation introuvable."_s);
    // The detail sends the instalments' files beside the contribution, by instalment id.
    QJsonObject filesById;
    for (const QJsonObject& installment : installmentsOf(context, contribution.value(u"id"_s).toInteger())) {
        // JSON object keys are strings, hence the conversion of the id below. Instalments without
        // files get no key, so a client must treat a missing key as an empty list.
        const qint64 id = installment.value(u"id"_s).toInteger();
        const QList<QJsonObject> files = where(context, kInstallmentFiles, u"installment_id"_s, id);
        if (!files.isEmpty())
            filesById.insert(QString::number(id), arrayOf(files));
    }
    return Reply::json(
        QJsonObject { { u"success"_s, true }, { u"data"_s, contributionRow(context, contribution, false) }, { u"installmentFiles"_s, filesById } });
}

/** The field errors of a contribution form; `partial` checks only the keys present. */
FormErrors contributionErrors(const QJsonObject& body, bool partial)
{
    // Collects every error before returning, so the form can mark all fields at once. Creation
    // checks year and amount even when absent; an update leaves absent keys alone.
    FormErrors errors;
    if (!partial || body.contains("year"_L1)) {
        // The year must be a JSON number from 2000 to 2100. A string such as "2026" reads as 0 and
        // is refused, unlike the amount, which may be a string.
        const qint64 year = body.value(u"year"_s).toInteger();
        if (year < 2000 || year > 2100)
            errors.add(u"year"_s, u"L'année est invalide."_s);
    }
    if (!partial || body.contains("total_amount"_L1)) {
        const std::optional<double> total = amountOf(body.value(u"total_amount"_s));
        if (!total || *total <= 0.0)
            errors.add(u"total_amount"_s, u"Le montant total doit être supérieur à 0."_s);
    }
    // Optional in both modes: a missing or null quarter is accepted, and any other value must be a
    // number from 1 to 4.
    if (body.contains("quarter"_L1) && !body.value(u"quarter"_s).isNull()) {
        const qint64 quarter = body.value(u"quarter"_s).toInteger();
        if (quarter < 1 || quarter > 4)
            errors.add(u"quarter"_s, u"Le trimestre doit être compris entre 1 et 4."_s);
    }
    return errors;
}

// Stores the contribution first, since its id is needed for the reference and for the instalments,
// then answers with the complete row as the listing would show it.
Reply createContribution(RouteContext& context)
{
    QJsonObject body = context.body();
    if (const FormErrors errors = contributionErrors(body, false); !errors.isEmpty())
        return errors.reply();
    const qint64 year = body.value(u"year"_s).toInteger();
    // Dereferenced without a test because the checks above have already refused an amount that
    // can't be read.
    const double total = *amountOf(body.value(u"total_amount"_s));
    // Four instalments when the count is missing or not a number, then held between 1 and 12: 0
    // becomes 1 and 20 becomes 12.
    const qint64 count = std::clamp<qint64>(body.value(u"installments_count"_s).toInteger(4), 1, 12);
    // Written over whatever the client sent, so a request cannot create a contribution for another
    // shop or user.
    body.insert(u"shop_id"_s, context.currentShopId());
    body.insert(u"user_id"_s, context.userId);
    // Stores the parsed number, because the client may have sent a string and later sums read the
    // field as a number.
    body.insert(u"total_amount"_s, total);
    if (body.value(u"status"_s).toString().isEmpty())
        body.insert(u"status"_s, u"active"_s);
    if (body.value(u"contribution_type"_s).toString().isEmpty())
        body.insert(u"contribution_type"_s, u"provisional"_s);
    body.insert(u"frequency"_s, count == 1 ? u"once"_s : u"quarterly"_s);
    body.insert(u"created_at"_s, nowUtc(Qt::ISODate));
    // The count is derived from the stored instalments whenever a row is built, so it isn't kept
    // in the record.
    body.remove(u"installments_count"_s);
    const qint64 id = context.data.insert(kContributions, body);
    // A second step because the reference contains the new id, padded to three digits: id 7 of
    // 2026 gives CS-2026-007. Longer ids are not cut.
    context.data.update(kContributions, id, QJsonObject { { u"reference"_s, u"CS-%1-%2"_s.arg(year).arg(id, 3, 10, QLatin1Char('0')) } });
    // Equal instalments at the ends of the quarters; the last takes the rounding difference.
    const double share = roundCents(total / double(count));
    for (qint64 i = 0; i < count; ++i) {
        // Takes the last day of the month that ends each share of the year. Multiplying before the
        // integer division spreads uneven counts: 4 instalments fall on 31 March, 30 June, 30
        // September and 31 December, while 5 end after months 2, 4, 7, 9 and 12. The last is due
        // on 31 December for every count.
        const QDate due = QDate(int(year), 1, 1).addMonths(int((i + 1) * 12 / count)).addDays(-1);
        // For 100 in 3 instalments the share is 33.33, so the last one is 100 - 66.66 = 33.34 and
        // the sum matches the total exactly.
        context.data.insert(kInstallments,
            QJsonObject { { u"contribution_id"_s, id }, { u"installment_number"_s, i + 1 }, { u"due_date"_s, due.toString(Qt::ISODate) },
                { u"amount"_s, i + 1 == count ? roundCents(total - share * double(count - 1)) : share }, { u"amount_paid"_s, 0 }, { u"status"_s, u"pending"_s },
                { u"transaction_id"_s, QJsonValue() }, { u"document_id"_s, QJsonValue() } });
    }
    return Reply::json(
        201, ack(u"Cotisation créée."_s, { { u"id"_s, id }, { u"data"_s, contributionRow(context, context.data.record(kContributions, id), true) } }));
}

// Changes only the contribution record. A new total or year does not recalculate instalments that
// already exist.
Reply updateContribution(RouteContext& context)
{
    const qint64 id = context.argId(0);
    if (contributionOfShop(context, id).isEmpty())
        return Reply::error(404, u"Cotisation introuvable."_s);
    QJsonObject body = context.body();
    if (const FormErrors errors = contributionErrors(body, true); !errors.isEmpty())
        return errors.reply();
    // Identity, ownership and the nested lists cannot be changed through this form. Without this,
    // a client sending back a whole row would store copies of its instalments and files inside the
    // contribution.
    for (const QString& key : { u"id"_s, u"shop_id"_s, u"user_id"_s, u"installments"_s, u"files"_s })
        body.remove(key);
    context.data.update(kContributions, id, body);
    return Reply::json(ack(u"Cotisation mise à jour."_s, { { u"id"_s, id } }));
}

// Removes from the bottom up: instalment files, instalments, contribution files, then the
// contribution. The children are found through their parent's id, so a parent removed first would
// leave them unreachable. Linked transactions and documents stay.
Reply deleteContribution(RouteContext& context)
{
    const qint64 id = context.argId(0);
    if (contributionOfShop(context, id).isEmpty())
        return Reply::error(404, u"Cotisation introuvable."_s);
    for (const QJsonObject& installment : installmentsOf(context, id)) {
        for (const QJsonObject& file : where(context, kInstallmentFiles, u"installment_id"_s, installment.value(u"id"_s).toInteger()))
            context.data.remove(kInstallmentFiles, file.value(u"id"_s).toInteger());
        context.data.remove(kInstallments, installment.value(u"id"_s).toInteger());
    }
    for (const QJsonObject& file : where(context, kFiles, u"contribution_id"_s, id))
        context.data.remove(kFiles, file.value(u"id"_s).toInteger());
    context.data.remove(kContributions, id);
    return Reply::json(ack(u"Cotisation supprimée."_s));
}

// ---- files ----

std::optional<QJsonObject> uploadedFile(const RouteContext& context, const QString& ownerKey, qint64 ownerId)
{
    // Takes the first part named "file" that has a file name; further ones are ignored. Only the
    // description is recorded, with the size of the content but not the content itself.
    for (const RecordedPart& part : context.request.parts) {
        if (part.name != "file"_L1 || part.fileName.isEmpty())
            continue;
        return QJsonObject {
            { ownerKey, ownerId },
            { u"file_name"_s, part.fileName },
            { u"size"_s, part.content.size() },
            { u"file_extension"_s, part.fileName.section(u'.', -1).toLower() },
            { u"mime"_s, part.contentType },
            { u"year"_s, QDate::currentDate().year() },
            { u"created_at"_s, nowUtc(Qt::ISODate) },
        };
    }
    return std::nullopt;
}

// Shared by both kinds of upload. It does not check the owner, so the caller must first make sure
// that the contribution or instalment belongs to the shop. A request without a usable file is
// refused as a field error.
Reply storeFile(RouteContext& context, const QString& key, const QString& ownerKey, qint64 ownerId, const QString& folder)
{
    std::optional<QJsonObject> file = uploadedFile(context, ownerKey, ownerId);
    if (!file) {
        FormErrors errors;
        errors.add(u"file"_s, u"Le fichier est requis."_s);
        return errors.reply();
    }
    const qint64 id = context.data.insert(key, *file);
    // The URL contains the id, so it can only be set after the insert: id 12 in folder "social"
    // gives /storage/social/12/scan.pdf. The file name is filled in last, so a "%1" inside it is
    // not taken for a placeholder.
    context.data.update(key, id, QJsonObject { { u"url"_s, u"/storage/%1/%2/%3"_s.arg(folder).arg(id).arg(file->value(u"file_name"_s).toString()) } });
    return Reply::json(201, ack(u"Fichier ajouté."_s, { { u"id"_s, id }, { u"file"_s, context.data.record(key, id) } }));
}

// Checks the contribution first, so an empty list means that it has no files, not that it is
// unknown.
Reply contributionFiles(RouteContext& context)
{
    if (contributionOfShop(context, context.argId(0)).isEmpty())
        return Reply::error(404, u"Cotisation introuvable."_s);
    return Reply::json(QJsonObject { { u"files"_s, arrayOf(where(context, kFiles, u"contribution_id"_s, context.argId(0))) } });
}

// The ownership check must come before storing, which doesn't repeat it.
Reply uploadContributionFile(RouteContext& context)
{
    if (contributionOfShop(context, context.argId(0)).isEmpty())
        return Reply::error(404, u"Cotisation introuvable."_s);
    return storeFile(context, kFiles, u"contribution_id"_s, context.argId(0), u"social"_s);
}

// The path gives the contribution first and the file second. Both must fit together: a file of
// another contribution is refused even when the shop owns both.
Reply deleteContributionFile(RouteContext& context)
{
    const QJsonObject file = context.data.record(kFiles, context.argId(1));
    if (contributionOfShop(context, context.argId(0)).isEmpty() || file.value(u"contribution_id"_s).toInteger() != context.argId(0))
        return Reply::error(404, u"Fichier introuvable."_s);
    context.data.remove(kFiles, context.argId(1));
    return Reply::json(ack(u"Fichier supprimé."_s));
}

// The shop is checked through the instalment's contribution, as an instalment carries no shop id
// of its own.
Reply uploadInstallmentFile(RouteContext& context)
{
    if (installmentOfShop(context, context.argId(0)).isEmpty())
        return Reply::error(404, u"Échéance introuvable."_s);
    return storeFile(context, kInstallmentFiles, u"installment_id"_s, context.argId(0), u"social/installments"_s);
}

// Same rule as for a contribution's files: the file must hang on the very instalment named in the
// path.
Reply deleteInstallmentFile(RouteContext& context)
{
    const QJsonObject file = context.data.record(kInstallmentFiles, context.argId(1));
    if (installmentOfShop(context, context.argId(0)).isEmpty() || file.value(u"installment_id"_s).toInteger() != context.argId(0))
        return Reply::error(404, u"Fichier introuvable."_s);
    context.data.remove(kInstallmentFiles, context.argId(1));
    return Reply::json(ack(u"Fichier supprimé."_s));
}

// ---- payments and links ----

void closeWhenPaid(RouteContext& context, qint64 contributionId)
{
    // Reads the instalments again from the store, so it must run after the payment is saved. It
    // only ever completes a contribution and never reopens one.
    const QList<QJsonObject> all = installmentsOf(context, contributionId);
    const bool allPaid = std::all_of(all.cbegin(), all.cend(), [](const QJsonObject& i) { return i.value(u"status"_s).toString() == "paid"_L1; });
    // The test for an empty list is needed because "all of" is true for no elements, which would
    // complete a contribution without instalments.
    if (allPaid && !all.isEmpty())
        context.data.update(kContributions, contributionId, QJsonObject { { u"status"_s, u"completed"_s } });
}

// Adds a payment to what was already paid, so an instalment can be settled in several steps. Once
// it is "paid", a further payment is refused with its own error code.
Reply markPaid(RouteContext& context)
{
    const QJsonObject installment = installmentOfShop(context, context.argId(0));
    if (installment.isEmpty())
        return Reply::error(404, u"Échéance introuvable."_s);
    if (installment.value(u"status"_s).toString() == "paid"_L1)
        return Reply::error(422, u"Cette échéance est déjà payée."_s, u"installment_already_paid"_s);
    const QJsonObject body = context.body();
    const double due = installment.value(u"amount"_s).toDouble();
    // "amount_paid" wins over "amount" as soon as the key is present, even when its value is null.
    const QJsonValue given = body.contains("amount_paid"_L1) ? body.value("amount_paid"_L1) : body.value("amount"_L1);
    // Without an amount the open balance is paid: 300 due with 100 already paid gives 200. An
    // amount that is present but unreadable stays empty and is refused below.
    const std::optional<double> amount
        = given.isUndefined() || given.isNull() ? std::optional<double>(due - installment.value(u"amount_paid"_s).toDouble()) : amountOf(given);
    if (!amount || *amount <= 0.0) {
        FormErrors errors;
        errors.add(u"amount_paid"_s, u"Le montant doit être supérieur à 0."_s);
        return errors.reply();
    }
    // With 300 due and 100 paid before, a payment of 50 gives 150 and "partial", while 200 gives
    // 300 and "paid".
    const double paid = roundCents(installment.value(u"amount_paid"_s).toDouble() + *amount);
    QJsonObject changes {
        { u"amount_paid"_s, paid },
        { u"paid_date"_s, body.value(u"paid_date"_s).toString(body.value(u"date"_s).toString(todayIso())) },
        { u"status"_s, paid + 0.005 >= due ? u"paid"_s : u"partial"_s },
    };
    if (body.contains("payment_type_id"_L1))
        changes.insert(u"payment_type_id"_s, body.value(u"payment_type_id"_s));
    const qint64 id = installment.value(u"id"_s).toInteger();
    context.data.update(kInstallments, id, changes);
    // Must follow the update above, or the instalment just paid would still count as open.
    closeWhenPaid(context, installment.value(u"contribution_id"_s).toInteger());
    return Reply::json(ack(u"Échéance marquée comme payée."_s, { { u"installment"_s, context.data.record(kInstallments, id) } }));
}

/** A bank transaction of the shop, or one created inline; empty when neither. */
QJsonObject transactionOfShop(const RouteContext& context, qint64 id)
{
    for (const QString& key : { kBankTransactions, kInlineTransactions }) {
        const QJsonObject transaction = context.data.record(key, id);
        if (!transaction.isEmpty() && transaction.value(u"shop_id"_s).toInteger() == context.currentShopId())
            return transaction;
    }
    return {};
}

/** Sets `field` of the path's instalment to `value` when the shop has that instalment (404 otherwise) and `refusal` is empty
 * (422 on `field` otherwise). */
Reply setInstallmentLink(RouteContext& context, const QString& field, const QJsonValue& value, const QString& done, const QString& refusal = {})
{
    // The instalment is checked before the refusal, so an unknown instalment gives 404 even when
    // the linked id is wrong too.
    if (installmentOfShop(context, context.argId(0)).isEmpty())
        return Reply::error(404, u"Échéance introuvable."_s);
    if (!refusal.isEmpty()) {
        FormErrors errors;
        errors.add(field, refusal);
        return errors.reply();
    }
    context.data.update(kInstallments, context.argId(0), QJsonObject { { field, value } });
    return Reply::json(ack(done));
}

// A missing or non-numeric id reads as 0 and goes through the same lookup. The result is handed on
// as a refusal text, empty when the transaction was found, so that the instalment's 404 keeps
// priority.
Reply linkTransaction(RouteContext& context)
{
    const qint64 transactionId = context.body().value(u"transaction_id"_s).toInteger();
    const bool known = !transactionOfShop(context, transactionId).isEmpty();
    return setInstallmentLink(
        context, u"transaction_id"_s, transactionId, u"Transaction liée à l'échéance."_s, known ? QString() : u"La transaction est introuvable."_s);
}

// Stores null instead of removing the key, the same state as a newly created instalment.
Reply unlinkTransaction(RouteContext& context)
{
    return setInstallmentLink(context, u"transaction_id"_s, QJsonValue(), u"Transaction déliée de l'échéance."_s);
}

// Only a document of the current shop can be linked; an unknown one and another shop's give the
// same 422.
Reply linkDocument(RouteContext& context)
{
    const qint64 documentId = context.body().value(u"document_id"_s).toInteger();
    const QJsonObject document = context.data.record(kDocuments, documentId);
    const bool known = !document.isEmpty() && document.value(u"shop_id"_s).toInteger() == context.currentShopId();
    return setInstallmentLink(context, u"document_id"_s, documentId, u"Document lié à l'échéance."_s, known ? QString() : u"Le document est introuvable."_s);
}

// The document itself is untouched; only the instalment's reference becomes null.
Reply unlinkDocument(RouteContext& context)
{
    return setInstallmentLink(context, u"document_id"_s, QJsonValue(), u"Document délié de l'échéance."_s);
}

// Lists bank transactions first, then the inline ones, without a limit on the number of rows. An
// empty search text returns all of the shop's transactions.
Reply searchTransactions(RouteContext& context)
{
    const QString q = context.request.queryValue(u"q");
    QJsonArray rows;
    for (const QString& key : { kBankTransactions, kInlineTransactions }) {
        for (const QJsonValue& value : context.data.list(key)) {
            const QJsonObject transaction = value.toObject();
            if (transaction.value(u"shop_id"_s).toInteger() != context.currentShopId())
                continue;
            // The communication is preferred, and the reason is used when there is none, as with
            // inline transactions, which store only a reason. The counterparty can be searched as
            // well but is not sent back.
            const QString reason = transaction.value(u"communication"_s).toString(transaction.value(u"reason"_s).toString());
            if (!q.isEmpty() && !reason.contains(q, Qt::CaseInsensitive) && !transaction.value(u"counterparty"_s).toString().contains(q, Qt::CaseInsensitive))
                continue;
            rows.append(QJsonObject { { u"id"_s, transaction.value(u"id"_s) }, { u"date"_s, transaction.value(u"date"_s) },
                { u"amount"_s, transaction.value(u"amount"_s) }, { u"reason"_s, reason } });
        }
    }
    return Reply::json(QJsonObject { { u"transactions"_s, rows } });
}

/** A document's total, tax included, from its lines. */
double documentTotal(const QJsonObject& document)
{
    double total = 0.0;
    for (const QJsonValue& value : document.value(u"items"_s).toArray()) {
        const QJsonObject item = value.toObject();
        // The discount is taken off before tax: 2 at 50 with 10 % discount is 90 net, and 21 % tax
        // makes 108.90. Only the final sum is rounded, so line roundings don't add up.
        const double net = item.value(u"quantity"_s).toDouble() * item.value(u"sale_price"_s).toDouble() * (1.0 - item.value(u"discount"_s).toDouble() / 100.0);
        total += net * (1.0 + item.value(u"tax_rate"_s).toDouble() / 100.0);
    }
    return roundCents(total);
}

// Matches on the document number only. The number is sent as "reference", and the amount is
// computed for each row found.
Reply searchDocuments(RouteContext& context)
{
    const QString q = context.request.queryValue(u"q");
    QJsonArray rows;
    for (const QJsonValue& value : context.data.list(kDocuments)) {
        const QJsonObject document = value.toObject();
        if (document.value(u"shop_id"_s).toInteger() != context.currentShopId())
            continue;
        if (!q.isEmpty() && !document.value(u"document_number"_s).toString().contains(q, Qt::CaseInsensitive))
            continue;
        rows.append(QJsonObject { { u"id"_s, document.value(u"id"_s) }, { u"reference"_s, document.value(u"document_number"_s) },
            { u"date"_s, document.value(u"date"_s) }, { u"amount"_s, documentTotal(document) } });
    }
    return Reply::json(QJsonObject { { u"documents"_s, rows } });
}

// Creates a transaction by hand and, when asked, links it to an instalment in the same request.
// Amount and date are checked together, so both errors can come back at once.
Reply createTransactionInline(RouteContext& context)
{
    const QJsonObject body = context.body();
    FormErrors errors;
    const std::optional<double> amount = amountOf(body.value(u"amount"_s));
    // A negative amount is accepted here, as the sign is set when the record is built; only zero
    // or an unreadable value is refused.
    if (!amount || *amount == 0.0)
        errors.add(u"amount"_s, u"Le montant est requis."_s);
    if (!QDate::fromString(body.value(u"date"_s).toString(), Qt::ISODate).isValid())
        errors.add(u"date"_s, u"La date est invalide."_s);
    if (!errors.isEmpty())
        return errors.reply();
    qint64 id = kFirstInlineTransactionId;
    // One above the highest id in the list, whichever shop it belongs to: the first gets 9501, and
    // after 9501 and 9502 comes 9503.
    for (const QJsonValue& value : context.data.list(kInlineTransactions))
        id = std::max(id, value.toObject().value(u"id"_s).toInteger() + 1);
    QJsonObject transaction { { u"id"_s, id }, { u"shop_id"_s, context.currentShopId() }, { u"date"_s, body.value(u"date"_s) },
        { u"amount"_s, -std::abs(*amount) }, { u"reason"_s, body.value(u"reason"_s).toString(u"Cotisations sociales"_s) },
        { u"payment_type_id"_s, body.value(u"payment_type_id"_s) } };
    context.data.insert(kInlineTransactions, transaction);
    const qint64 installmentId = body.value(u"installment_id"_s).toInteger();
    // The link is optional. An instalment that is unknown or belongs to another shop is skipped
    // without an error, and the transaction is still created.
    if (installmentId > 0 && !installmentOfShop(context, installmentId).isEmpty())
        context.data.update(kInstallments, installmentId, QJsonObject { { u"transaction_id"_s, id } });
    // Taken out only after the insert: the stored record needs the shop id for searching and
    // linking, but the answer does not send it.
    transaction.remove(u"shop_id"_s);
    return Reply::json(201, ack(u"Transaction créée."_s, { { u"id"_s, id }, { u"transaction"_s, transaction } }));
}

// Sums the same rows as the listing, selected by the contribution's year. A year without
// contributions gives an empty list and zero totals, not a 404.
Reply recap(RouteContext& context)
{
    const qint64 year = context.argId(0);
    QJsonArray rows;
    double total = 0.0;
    double paid = 0.0;
    for (const QJsonObject& contribution : contributionsOfShop(context)) {
        if (contribution.value(u"year"_s).toInteger() != year)
            continue;
        const QJsonObject row = contributionRow(context, contribution, true);
        total += row.value(u"total_amount"_s).toDouble();
        paid += row.value(u"total_paid"_s).toDouble();
        rows.append(row);
    }
    // The remainder is taken from the unrounded sums and can be negative if more was paid than
    // due.
    return Reply::json(QJsonObject { { u"year"_s, year }, { u"contributions"_s, rows }, { u"total_amount"_s, roundCents(total) },
        { u"total_paid"_s, roundCents(paid) }, { u"total_remaining"_s, roundCents(total - paid) } });
}

} // namespace SocialContributionsRoutes
} // namespace

// Binds each path to its handler. The bracketed groups are the path arguments in order: in
// "installments/(\d+)/files/(\d+)" argument 0 is the instalment and argument 1 the file, and the
// handlers rely on that order. Ids accept digits only, so words such as "recap" or "documents"
// cannot be taken for a contribution id.
void registerRoutes_social_contributions(BackendRouter& router)
{
    using namespace SocialContributionsRoutes;
    router.get(u"/social-contributions"_s, listContributions);
    router.post(u"/social-contributions"_s, createContribution);
    router.get(u"/social-contributions/transactions/search"_s, searchTransactions);
    router.post(u"/social-contributions/transactions/create-inline"_s, createTransactionInline);
    router.get(u"/social-contributions/documents/search"_s, searchDocuments);
    router.get(u"/social-contributions/recap/(\\d+)"_s, recap);
    router.post(u"/social-contributions/installments/(\\d+)/files"_s, uploadInstallmentFile);
    router.del(u"/social-contributions/installments/(\\d+)/files/(\\d+)"_s, deleteInstallmentFile);
    router.post(u"/social-contributions/installments/(\\d+)/mark-paid"_s, markPaid);
    router.post(u"/social-contributions/installments/(\\d+)/link-transaction"_s, linkTransaction);
    router.del(u"/social-contributions/installments/(\\d+)/unlink-transaction"_s, unlinkTransaction);
    router.post(u"/social-contributions/installments/(\\d+)/link-document"_s, linkDocument);
    router.del(u"/social-contributions/installments/(\\d+)/unlink-document"_s, unlinkDocument);
    router.get(u"/social-contributions/(\\d+)"_s, showContribution);
    router.put(u"/social-contributions/(\\d+)"_s, updateContribution);
    router.del(u"/social-contributions/(\\d+)"_s, deleteContribution);
    router.get(u"/social-contributions/(\\d+)/files"_s, contributionFiles);
    router.post(u"/social-contributions/(\\d+)/files"_s, uploadContributionFile);
    router.del(u"/social-contributions/(\\d+)/files/(\\d+)"_s, deleteContributionFile);
}
