/*
 * Reads and writes go through the base class's client, and the outcome of each answer is handled
 * in one of three ways. The reads pass it to `requireSuccess` before building a model, `create`
 * tests the acknowledgement itself and throws, and `remove` returns the acknowledgement for its
 * caller to judge.
 */
#include "data/repositories/depreciations_repository.h"

#include "core/api_exception.h"

#include <QVariant>

using namespace Qt::StringLiterals;

DepreciationsRepository::DepreciationsRepository(ApiClient& client)
    : BaseRepository(client)
{
}

// Absent and empty filters are treated alike. Only the search is trimmed: "  van " goes out as
// "van", and a search of nothing but spaces is dropped.
ApiQuery DepreciationsRepository::listQuery(const std::optional<QString>& category, const std::optional<QString>& search, const std::optional<QString>& status)
{
    const auto unlessEmpty = [](const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); };
    return clean(ApiQuery {
        { u"status"_s, unlessEmpty(status.value_or(QString())) },
        { u"category"_s, unlessEmpty(category.value_or(QString())) },
        { u"search"_s, unlessEmpty(search.value_or(QString()).trimmed()) },
    });
}

QCoro::Task<DepreciationsFeed> DepreciationsRepository::list(std::optional<QString> category, std::optional<QString> search, std::optional<QString> status)
{
    // Stays without a value when no filter is left, so `get` receives no query at all rather than
    // an empty one.
    std::optional<ApiQuery> query;
    if (ApiQuery entries = listQuery(category, search, status); !entries.isEmpty())
        query = std::move(entries);
    const QJsonObject answer = co_await client().get(u"/depreciations"_s, std::move(query));
    // Must come before `fromJson`, which would otherwise be given an answer that has not been
    // checked.
    requireSuccess(answer);
    co_return DepreciationsFeed::fromJson(answer);
}

QCoro::Task<DepreciationDetail> DepreciationsRepository::show(qint64 id)
{
    const QJsonObject answer = co_await client().get(u"/depreciations/"_s + pathSegment(id));
    requireSuccess(answer);
    co_return DepreciationDetail::fromJson(answer);
}

// The acknowledgement is read from the same answer as the asset, and first. The exception reaches
// the caller when it awaits the task.
QCoro::Task<Depreciation> DepreciationsRepository::create(QJsonObject fields)
{
    const QJsonObject answer = co_await client().post(u"/depreciations"_s, std::move(fields));
    // A refusal in a 200 ("success": false, or an "error" key) is a failure with its message, not an asset of id 0.
    if (const ApiAck ack = ApiAck::fromJson(answer); !ack.success)
        throw ApiException(200, ack.message);
    co_return Depreciation::fromJson(block(answer, { u"depreciation"_s, u"data"_s }));
}

// An acknowledgement whose `success` is false does not throw here, unlike in `create`; the caller
// has to look at it.
QCoro::Task<ApiAck> DepreciationsRepository::remove(qint64 id)
{
    const QJsonObject answer = co_await client().deleteResource(u"/depreciations/"_s + pathSegment(id));
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<DepreciationSuggestions> DepreciationsRepository::detect()
{
    const QJsonObject answer = co_await client().get(u"/depreciations/detect"_s);
    requireSuccess(answer);
    co_return DepreciationSuggestions::fromJson(answer);
}
