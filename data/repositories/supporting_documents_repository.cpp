/*
 * Exchanges supporting documents and their accounts with the backend, and picks the bank lines
 * they can be tied to. Static helpers hold the decisions, such as which fields are sent and which
 * bank rows are kept, and the coroutines wrap them around requests. Two paths read the bank
 * synchronisation: searchTransactions takes one page and ranks it with chooseCandidates, while
 * currentAccountLinesFromBankSync goes through the pages and filters with currentAccountLine. Both
 * apply their maximum after filtering and sorting, so it cuts the end of the ordered list.
 */
#include "data/repositories/supporting_documents_repository.h"

#include "core/api_client.h"
#include "core/api_exception.h"
#include "data/models/json_helpers.h"
#include "data/models/paginated.h"
#include "data/repositories/every_page.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The null lets clean drop the key, so blank notes in storeAccount are left out rather than sent
// as an empty string.
QJsonValue textOrNull(const QString& text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

/** The text form of a value, none when absent, null or empty. */
std::optional<QString> nonEmptyText(const QJsonValue& value)
{
    // An empty string counts as absent so that currentAccountLine can move on to its next key.
    const std::optional<QString> text = asTextOrNull(value);
    if (!text || text->isEmpty())
        return std::nullopt;
    return text;
}

/**
 * The last page of a bank synchronisation answer: its top-level "last", else the "last_page" of its "meta" block, else
 * its top-level "last_page"; 1 when none is given. The listing pages through "meta", so reading "last" alone would stop
 * after the first page.
 */
qint64 lastPageOf(const QJsonObject& answer)
{
    // The first value that reads as an integer wins: {"last": 2, "meta": {"last_page": 5}} gives
    // 2, and without "last" it gives 5.
    for (const QJsonValue& value : { answer.value(u"last"_s), asMap(answer.value(u"meta"_s)).value(u"last_page"_s), answer.value(u"last_page"_s) }) {
        if (const std::optional<qint64> last = asIntOrNull(value))
            return *last;
    }
    return 1;
}

}

SupportingDocumentsRepository::SupportingDocumentsRepository(ApiClient& client)
    : BaseRepository(client)
{
}

ApiQuery SupportingDocumentsRepository::feedQuery(const QString& category, qint64 page, qint64 perPage, const QString& search)
{
    // Trimmed before the emptiness test, so a search made of spaces sends no "q".
    const QString q = search.trimmed();
    return clean(ApiQuery {
        { u"q"_s, q.isEmpty() ? QVariant() : QVariant(q) },
        { u"category"_s, category.isEmpty() ? QVariant() : QVariant(category) },
        { u"page"_s, page },
        { u"per_page"_s, perPage },
    });
}

QMap<QString, QString> SupportingDocumentsRepository::storeFields(const std::optional<double>& amount, const QString& category, const QString& counterparty,
    const std::optional<QDateTime>& date, const QString& label, const QString& notes, const std::optional<qint64>& purchaseCategoryId)
{
    // Label and category are put in even when empty; the fields below are added only when they
    // hold something.
    QMap<QString, QString> fields { { u"label"_s, label }, { u"category"_s, category } };
    if (purchaseCategoryId)
        fields.insert(u"purchase_category_id"_s, QString::number(*purchaseCategoryId));
    // Two fixed decimals with a point, whatever the user's locale: 1234.5 becomes "1234.50". The
    // test is on presence, so an amount of 0 is sent as "0.00".
    if (amount)
        fields.insert(u"amount"_s, QString::number(*amount, 'f', 2));
    // An optional can hold an invalid QDateTime, so both states are tested.
    if (date && date->isValid())
        fields.insert(u"doc_date"_s, apiDate(*date));
    if (const QString name = counterparty.trimmed(); !name.isEmpty())
        fields.insert(u"counterparty_name"_s, name);
    if (const QString text = notes.trimmed(); !text.isEmpty())
        fields.insert(u"notes"_s, text);
    return fields;
}

QList<SupportingTxCandidate> SupportingDocumentsRepository::chooseCandidates(QList<SupportingTxCandidate> candidates, std::optional<double> amount)
{
    // The threshold sits just under one cent: 0.01 stays, a rounding leftover of 0.004 goes.
    // Written as a negation, the test also drops a NaN, which is never greater than anything.
    candidates.removeIf([](const SupportingTxCandidate& candidate) { return !(candidate.remaining > 0.009); });
    // Signs are ignored, so a line of -49.90 can match a document of 50. With target 50, amounts
    // -120, -49.90 and 50 lie 70, 0.10 and 0 away and come out as 50, -49.90, -120. Without an
    // amount the target is 0 and the received order stays; equal distances keep it too, as the
    // sort is stable.
    const double target = std::abs(amount.value_or(0.0));
    if (target > 0) {
        std::stable_sort(candidates.begin(), candidates.end(), [target](const SupportingTxCandidate& a, const SupportingTxCandidate& b) {
            return std::abs(std::abs(a.amount) - target) < std::abs(std::abs(b.amount) - target);
        });
    }
    // Cut last, so that with a target the limit removes the farthest amounts.
    return candidates.mid(0, kMaxCandidates);
}

std::optional<PendingAssignment> SupportingDocumentsRepository::currentAccountLine(const QJsonObject& row)
{
    // Lower-cased first, so "Compte Courant" matches as well; a row without a justification gives
    // an empty text and is refused.
    const QString justification = asTextOrNull(row.value(u"justification"_s)).value_or(QString()).toLower();
    if (!justification.contains(u"compte courant"_s))
        return std::nullopt;
    PendingAssignment line;
    line.id = asInt(row.value(u"id"_s));
    line.date = asDateTime(row.value(u"date"_s));
    line.amount = asDouble(row.value(u"amount"_s));
    line.bankName = nonEmptyText(row.value(u"bank_name"_s));
    // Keys in order of preference: with "counterpart" empty and "communication" set to "Loyer",
    // the reason is "Loyer" and "raw_label" is not looked at.
    for (const QString& key : { u"counterpart"_s, u"communication"_s, u"raw_label"_s }) {
        if (const std::optional<QString> reason = nonEmptyText(row.value(key))) {
            line.reason = reason;
            break;
        }
    }
    return line;
}

QCoro::Task<SupportingFeed> SupportingDocumentsRepository::feed(QString category, qint64 page, qint64 perPage, QString search)
{
    const ApiQuery query = feedQuery(category, page, perPage, search);
    const QJsonObject answer = co_await client().get(u"/supporting-documents"_s, query);
    // A 200 that says "success": false is a refusal, not an empty feed.
    requireSuccess(answer);
    co_return SupportingFeed::fromJson(answer);
}

QCoro::Task<ApiAck> SupportingDocumentsRepository::assign(qint64 currentAccountId, qint64 transactionId)
{
    // Both ids are qint64, so swapped arguments would still compile; the current account comes
    // first in the parameters.
    const QJsonObject body { { u"transaction_id"_s, transactionId }, { u"current_account_id"_s, currentAccountId } };
    const QJsonObject answer = co_await client().post(u"/supporting-documents/assign"_s, body);
    co_return ApiAck::fromJson(answer);
}

namespace {

/** One page of the bank synchronisation's lines, all of them (chosen after the read), with its last page as lastPageOf reads it. */
QCoro::Task<Paginated<QJsonObject>> bankSyncLinesPage(ApiClient* client, qint64 page)
{
    const ApiQuery query { { u"per_page"_s, kLargestPage }, { u"page"_s, page } };
    const QJsonObject answer = co_await client->get(u"/bank-sync/transactions"_s, query);
    Paginated<QJsonObject> out;
    out.items = findRows(answer, { u"transactions"_s, u"data"_s });
    out.page = page;
    out.lastPage = lastPageOf(answer);
    out.raw = answer;
    co_return out;
}

} // namespace

QCoro::Task<QList<PendingAssignment>> SupportingDocumentsRepository::currentAccountLinesFromBankSync()
{
    ApiClient* api = &client();
    // The lambda only starts the page coroutine, which copies the pointer and the page number into
    // its own frame, so no capture is used after a suspension. The query has no filter on the
    // justification, which is why the rows are sifted below.
    const QList<QJsonObject> read = co_await readPages<QJsonObject>([api](qint64 page) { return bankSyncLinesPage(api, page); }, kBankSyncMaxPages);
    QList<PendingAssignment> lines;
    for (const QJsonObject& row : read) {
        if (std::optional<PendingAssignment> line = currentAccountLine(row))
            lines.append(*line);
    }
    // Newest first; a line without date counts as the oldest.
    std::stable_sort(lines.begin(), lines.end(), [](const PendingAssignment& a, const PendingAssignment& b) {
        if (a.date && b.date)
            return *a.date > *b.date;
        // Two undated lines give false both ways, so they count as equal and keep the order they
        // were read in; std::stable_sort needs such a strict ordering.
        return a.date.has_value() && !b.date.has_value();
    });
    co_return lines.mid(0, kMaxPendingLines);
}

QCoro::Task<ApiAck> SupportingDocumentsRepository::store(std::optional<double> amount, QByteArray bytes, QString category, QString counterparty,
    std::optional<QDateTime> date, QString fileName, QString label, QString notes, std::optional<qint64> purchaseCategoryId,
    std::function<void(qint64, qint64)> progress)
{
    const QMap<QString, QString> fields = storeFields(amount, category, counterparty, date, label, notes, purchaseCategoryId);
    const QJsonObject answer = co_await client().postFile(u"/supporting-documents"_s, bytes, u"file"_s, fileName, fields, std::move(progress));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> SupportingDocumentsRepository::link(qint64 documentId, QString classification, qint64 transactionId, std::optional<qint64> currentAccountId)
{
    // Without an account, the null makes clean drop "current_account_id", so the key is missing
    // rather than null.
    const QJsonObject body = clean(QJsonObject {
        { u"tx_id"_s, transactionId },
        { u"classification"_s, classification },
        { u"current_account_id"_s, currentAccountId ? QJsonValue(*currentAccountId) : QJsonValue(QJsonValue::Null) },
    });
    const QJsonObject answer = co_await client().post(u"/supporting-documents/"_s + pathSegment(documentId) + u"/link"_s, body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> SupportingDocumentsRepository::destroy(qint64 documentId)
{
    const QJsonObject answer = co_await client().deleteResource(u"/supporting-documents/"_s + pathSegment(documentId));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> SupportingDocumentsRepository::storeAccount(QString counterparty, QString label, QString notes)
{
    const QJsonObject body = clean(QJsonObject {
        { u"label"_s, label },
        { u"counterparty_name"_s, counterparty },
        { u"notes"_s, textOrNull(notes.trimmed()) },
    });
    const QJsonObject answer = co_await client().post(u"/supporting-documents/accounts"_s, body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> SupportingDocumentsRepository::destroyAccount(qint64 accountId)
{
    const QJsonObject answer = co_await client().deleteResource(u"/supporting-documents/accounts/"_s + pathSegment(accountId));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<QList<SupportingPurchaseCategory>> SupportingDocumentsRepository::purchaseCategories()
{
    const QJsonObject answer = co_await client().get(u"/purchase-categories/dropdown"_s);
    auto reader = &SupportingPurchaseCategory::fromJson;
    QList<SupportingPurchaseCategory> categories = JsonHelpers::readRows<SupportingPurchaseCategory>(rows(answer, { u"data"_s, u"categories"_s }), reader);
    // Compared in lower case, so "achats" comes before "Banque"; upper-case letters would
    // otherwise sort ahead.
    std::stable_sort(categories.begin(), categories.end(),
        [](const SupportingPurchaseCategory& a, const SupportingPurchaseCategory& b) { return a.name.toLower() < b.name.toLower(); });
    co_return categories;
}

QCoro::Task<QList<SupportingTxCandidate>> SupportingDocumentsRepository::searchTransactions(std::optional<double> amount, QString text)
{
    const QString q = text.trimmed();
    // The amount is not part of the query: it only ranks the rows afterwards in chooseCandidates,
    // which sees just this first page, requested with 40 rows.
    const ApiQuery query = clean(ApiQuery {
        { u"q"_s, q.isEmpty() ? QVariant() : QVariant(q) },
        { u"per_page"_s, 40 },
        { u"page"_s, 1 },
    });
    const QJsonObject answer = co_await client().get(u"/bank-sync/transactions"_s, query);
    auto reader = &SupportingTxCandidate::fromBankSync;
    co_return chooseCandidates(JsonHelpers::readRows<SupportingTxCandidate>(rows(answer, { u"transactions"_s, u"data"_s }), reader), amount);
}
