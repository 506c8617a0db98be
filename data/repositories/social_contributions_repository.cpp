/*
 * Lists, reads and changes social contributions, their instalments, and the files, transactions
 * and documents tied to them. Reads check the answer for success before parsing it, while writes
 * hand the backend's verdict back as an acknowledgement. Two reads do more than parse: feed
 * computes its statistics from every page when the backend sends none, and readDetail moves files
 * listed beside a contribution into its instalments. Calls on an instalment take the instalment's
 * own id, not the id of the contribution it belongs to.
 */
#include "data/repositories/social_contributions_repository.h"

#include "core/api_exception.h"
#include "core/json_values.h"
#include "data/models/json_helpers.h"

#include <QJsonArray>
#include <QVariant>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

/** The query of the two link searches: "q" trimmed, none when that is empty. */
std::optional<ApiQuery> searchQuery(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Blank text yields no query at all, so the search is sent without "q"; " rent " is sent as
    // q=rent.
    if (trimmed.isEmpty())
        return std::nullopt;
    return ApiQuery { { u"q"_s, trimmed } };
}

// The tail is appended as it stands, without escaping, so it may contain a slash: id 7 with
// "files/" gives "/social-contributions/installments/7/files/", ready for a file id. Pass fixed
// text only.
QString installmentPath(qint64 installmentId, QStringView tail)
{
    return u"/social-contributions/installments/"_s + pathSegment(installmentId) + u"/"_s + tail;
}

}

SocialContributionsRepository::SocialContributionsRepository(ApiClient& client)
    : BaseRepository(client)
{
}

ApiQuery SocialContributionsRepository::feedQuery(const SocialContributionsQuery& options)
{
    // Filters without a value become empty variants, which clean drops. The direction, page and
    // page size always have a value, so "sortOrder" is sent even when no sort column is chosen.
    return clean(ApiQuery {
        { u"search"_s, queryText(options.search) },
        { u"status"_s, queryText(options.status) },
        { u"contribution_type"_s, queryText(options.type) },
        { u"year"_s, options.year ? QVariant(*options.year) : QVariant() },
        { u"sort"_s, options.sort ? QVariant(*options.sort) : QVariant() },
        { u"sortOrder"_s, options.ascending ? u"asc"_s : u"desc"_s },
        { u"page"_s, options.page },
        { u"per_page"_s, options.perPage },
    });
}

// Reads one contribution and, when its instalments carry no files, fills them from the map the
// answer may hold beside it.
SocialContribution SocialContributionsRepository::readDetail(const QJsonObject& answer)
{
    const QJsonObject object = block(answer, { u"data"_s, u"contribution"_s });
    const SocialContribution contribution = SocialContribution::fromJson(object);

    // Both spellings of the key are accepted, camel case first. Anything but an object, an array
    // included, counts as no map, and the contribution is returned as first read.
    QJsonValue beside = answer.value("installmentFiles"_L1);
    if (!beside.isObject())
        beside = answer.value("installment_files"_L1);
    if (!beside.isObject())
        return contribution;
    // Files inside the instalments win over the ones listed beside the contribution.
    const bool ownFiles
        = std::any_of(contribution.installments.cbegin(), contribution.installments.cend(), [](const SocialInstallment& i) { return !i.files.isEmpty(); });
    // A single instalment with files of its own is enough for the map to be ignored for all of
    // them.
    if (ownFiles)
        return contribution;

    // JSON keys are text, so the map is looked up by the decimal form of the id. With {"12":
    // [...]}, instalment 12 receives that list and instalment 13 an empty one.
    const QJsonObject filesById = beside.toObject();
    QJsonArray installments;
    for (const SocialInstallment& installment : contribution.installments) {
        const QJsonValue files = filesById.value(QString::number(installment.id));
        // The merge is done on the raw JSON and parsed again below, so fromJson sees the files
        // where it expects them and no model has to be patched by hand.
        QJsonObject copy = installment.raw;
        copy.insert(u"files"_s, files.isUndefined() ? QJsonValue(QJsonArray()) : files);
        installments.append(copy);
    }
    QJsonObject merged = object;
    // Replaces the contribution's "installments" and leaves its other keys as they were.
    merged.insert(u"installments"_s, installments);
    return SocialContribution::fromJson(merged);
}

QCoro::Task<SocialContributionsFeed> SocialContributionsRepository::feed(SocialContributionsQuery options)
{
    std::optional<ApiQuery> query = feedQuery(options);
    const QJsonObject answer = co_await client().get(u"/social-contributions"_s, std::move(query));
    requireSuccess(answer);
    SocialContributionsFeed out;
    const QStringList keys { u"data"_s, u"contributions"_s };
    out.contributions = JsonHelpers::readRows<SocialContribution>(rows(answer, keys), SocialContribution::fromJson);
    const QJsonObject meta = asMap(answer.value("meta"_L1));
    // Missing paging fields fall back to what was asked for, the total to the number of rows
    // received, and the last page to 1, which also prevents further page requests below.
    out.currentPage = asInt(meta.value("current_page"_L1), options.page);
    out.perPage = asInt(meta.value("per_page"_L1), options.perPage);
    out.total = asInt(meta.value("total"_L1), out.contributions.size());
    out.lastPage = asInt(meta.value("last_page"_L1), 1);
    const QJsonValue stats = answer.value("stats"_L1);
    // The backend's own counters end the work here, after a single request.
    if (stats.isObject()) {
        out.stats = SocialContributionStats::fromJson(stats.toObject());
        co_return out;
    }
    // Without the backend's counters, they are counted over every page, not the one received alone.
    QList<SocialContribution> all = out.contributions;
    if (out.lastPage > 1) {
        // Changes only the page number and keeps the filters, sort and page size, so that the
        // pages are slices of the same listing. The options are captured by value, so the function
        // does not depend on the caller's object.
        const std::function<ApiQuery(qint64)> queryOf = [options](qint64 page) {
            SocialContributionsQuery other = options;
            other.page = page;
            return feedQuery(other);
        };
        // Uses the page the backend reported, not the one requested, so that the rows already
        // received are not counted twice.
        const QList<QJsonObject> more = co_await rowsOfOtherPages(u"/social-contributions"_s, queryOf, keys, out.currentPage, out.lastPage);
        // The extra rows go into the list used for counting only; out.contributions still holds
        // just the requested page.
        all.append(JsonHelpers::readRows<SocialContribution>(more, SocialContribution::fromJson));
    }
    out.stats = SocialContributionStats::compute(all);
    co_return out;
}

QCoro::Task<SocialContribution> SocialContributionsRepository::show(qint64 id)
{
    const QJsonObject answer = co_await client().get(u"/social-contributions/"_s + pathSegment(id));
    requireSuccess(answer);
    // The whole answer is passed on, because the file map sits beside the contribution and not
    // inside it.
    co_return readDetail(answer);
}

QCoro::Task<ApiAck> SocialContributionsRepository::create(QJsonObject fields)
{
    // Creation runs the fields through clean first, whereas update sends the map untouched, so a
    // null placed there by the caller reaches the backend.
    const QJsonObject answer = co_await client().post(u"/social-contributions"_s, clean(fields));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> SocialContributionsRepository::update(qint64 id, QJsonObject fields)
{
    const QJsonObject answer = co_await client().put(u"/social-contributions/"_s + pathSegment(id), std::move(fields));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> SocialContributionsRepository::remove(qint64 id)
{
    const QJsonObject answer = co_await client().deleteResource(u"/social-contributions/"_s + pathSegment(id));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<QList<AttachedFile>> SocialContributionsRepository::files(qint64 id)
{
    const QJsonObject answer = co_await client().get(u"/social-contributions/"_s + pathSegment(id) + u"/files"_s);
    requireSuccess(answer);
    co_return JsonHelpers::readRows<AttachedFile>(rows(answer, { u"files"_s, u"data"_s }), AttachedFile::fromJson);
}

QCoro::Task<ApiAck> SocialContributionsRepository::uploadFile(
    qint64 id, QByteArray bytes, QString fileName, std::function<void(qint64 sent, qint64 total)> progress)
{
    const QString path = u"/social-contributions/"_s + pathSegment(id) + u"/files"_s;
    // The bytes and the name are moved into the request and must not be used afterwards. The part
    // is named "file" for contributions and instalments alike.
    const QJsonObject answer = co_await client().postFile(path, std::move(bytes), u"file"_s, std::move(fileName), std::nullopt, std::move(progress));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> SocialContributionsRepository::deleteFile(qint64 id, qint64 fileId)
{
    const QJsonObject answer = co_await client().deleteResource(u"/social-contributions/"_s + pathSegment(id) + u"/files/"_s + pathSegment(fileId));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> SocialContributionsRepository::uploadInstallmentFile(
    qint64 installmentId, QByteArray bytes, QString fileName, std::function<void(qint64 sent, qint64 total)> progress)
{
    const QString path = installmentPath(installmentId, u"files");
    const QJsonObject answer = co_await client().postFile(path, std::move(bytes), u"file"_s, std::move(fileName), std::nullopt, std::move(progress));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> SocialContributionsRepository::deleteInstallmentFile(qint64 installmentId, qint64 fileId)
{
    // The tail ends with a slash because the file's id follows directly: file 4 of instalment 7 is
    // "installments/7/files/4".
    const QJsonObject answer = co_await client().deleteResource(installmentPath(installmentId, u"files/") + pathSegment(fileId));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> SocialContributionsRepository::markPaid(qint64 installmentId, QJsonObject fields)
{
    // Optional payment details left empty are dropped by clean, as in create.
    const QJsonObject answer = co_await client().post(installmentPath(installmentId, u"mark-paid"), clean(fields));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> SocialContributionsRepository::linkTransaction(qint64 installmentId, qint64 transactionId)
{
    QJsonObject body;
    body.insert(u"transaction_id"_s, transactionId);
    const QJsonObject answer = co_await client().post(installmentPath(installmentId, u"link-transaction"), body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> SocialContributionsRepository::unlinkTransaction(qint64 installmentId)
{
    // Only the instalment is named, since the link itself is what gets removed; no transaction id
    // is needed.
    const QJsonObject answer = co_await client().deleteResource(installmentPath(installmentId, u"unlink-transaction"));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> SocialContributionsRepository::linkDocument(qint64 installmentId, qint64 documentId)
{
    QJsonObject body;
    body.insert(u"document_id"_s, documentId);
    const QJsonObject answer = co_await client().post(installmentPath(installmentId, u"link-document"), body);
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> SocialContributionsRepository::unlinkDocument(qint64 installmentId)
{
    const QJsonObject answer = co_await client().deleteResource(installmentPath(installmentId, u"unlink-document"));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<QList<SocialTransactionOption>> SocialContributionsRepository::searchTransactions(QString text)
{
    std::optional<ApiQuery> query = searchQuery(text);
    const QJsonObject answer = co_await client().get(u"/social-contributions/transactions/search"_s, std::move(query));
    // Without this check a refused search could pass for one that found nothing.
    requireSuccess(answer);
    co_return JsonHelpers::readRows<SocialTransactionOption>(rows(answer, { u"transactions"_s, u"data"_s }), SocialTransactionOption::fromJson);
}

QCoro::Task<QList<SocialDocumentOption>> SocialContributionsRepository::searchDocuments(QString text)
{
    std::optional<ApiQuery> query = searchQuery(text);
    const QJsonObject answer = co_await client().get(u"/social-contributions/documents/search"_s, std::move(query));
    requireSuccess(answer);
    co_return JsonHelpers::readRows<SocialDocumentOption>(rows(answer, { u"documents"_s, u"data"_s }), SocialDocumentOption::fromJson);
}

QCoro::Task<ApiAck> SocialContributionsRepository::createTransactionInline(QJsonObject fields)
{
    const QJsonObject answer = co_await client().post(u"/social-contributions/transactions/create-inline"_s, clean(fields));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<SocialContributionRecap> SocialContributionsRepository::recap(qint64 year)
{
    // The year is part of the path, not a query parameter: 2024 asks for
    // "/social-contributions/recap/2024".
    const QJsonObject answer = co_await client().get(u"/social-contributions/recap/"_s + pathSegment(year));
    requireSuccess(answer);
    co_return SocialContributionRecap::fromJson(answer);
}
