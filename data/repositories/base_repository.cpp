/*
 * Gives the derived repositories their common handling of requests and answers: null-free copies,
 * the rows or the record inside an answer, and a refusal raised as an exception. These helpers are
 * static and keep nothing between calls; the paging coroutine alone uses the client, which is held
 * by address and must outlive the repository.
 */
#include "data/repositories/base_repository.h"

#include "core/api_exception.h"
#include "data/models/paginated.h"

#include <algorithm>

BaseRepository::BaseRepository(ApiClient& client)
    : m_client(&client)
{
}

QJsonObject BaseRepository::clean(const QJsonObject& map)
{
    QJsonObject out;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (!it.value().isNull() && !it.value().isUndefined())
            out.insert(it.key(), it.value());
    }
    return out;
}

ApiQuery BaseRepository::clean(const ApiQuery& query)
{
    ApiQuery out;
    for (const auto& [key, value] : query.entries()) {
        if (!ApiQuery::isAbsent(value))
            out.insert(key, value);
    }
    return out;
}

QList<QJsonObject> BaseRepository::rows(const QJsonObject& answer, const QStringList& keys)
{
    return findRows(answer, keys);
}

QJsonObject BaseRepository::block(const QJsonObject& answer, const QStringList& keys)
{
    // Keys are tried in the caller's order, and one holding a list, a text or null is passed over.
    for (const QString& key : keys) {
        const QJsonValue value = answer.value(key);
        if (value.isObject())
            return value.toObject();
    }
    return answer;
}

QCoro::Task<QList<QJsonObject>> BaseRepository::rowsOfOtherPages(
    QString path, std::function<ApiQuery(qint64)> queryOf, QStringList keys, qint64 readPage, qint64 lastPage) const
{
    QList<QJsonObject> out;
    const qint64 last = std::min(lastPage, kMaxCountedPages);
    // Pages are fetched one after another, which keeps the rows in page order. With readPage 1 and
    // lastPage 50, pages 2 to 20 are read.
    for (qint64 page = 1; page <= last; ++page) {
        if (page == readPage)
            continue;
        std::optional<ApiQuery> query = queryOf(page);
        const QJsonObject answer = co_await client().get(path, std::move(query));
        out.append(rows(answer, keys));
    }
    co_return out;
}

void BaseRepository::requireSuccess(const QJsonObject& answer)
{
    // Only a JSON false refuses; a missing key, null or 0 passes.
    if (answer.value(QLatin1StringView("success")) == QJsonValue(false))
        throw ApiException(200, answer.value(QLatin1StringView("message")).toString());
}
