#pragma once

#include "core/api_client.h"
#include "core/api_path.h"
#include "core/api_query.h"
#include "data/models/json_helpers.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <qcorotask.h>

#include <functional>

/** Base of every repository: holds the shared ApiClient and the helpers that build requests and pick data out of answers. */
class BaseRepository {
public:
    explicit BaseRepository(ApiClient& client);
    virtual ~BaseRepository() = default;

    [[nodiscard]] ApiClient& client() const { return *m_client; }

    /** A copy without the entries whose value is null; empty texts, false, 0 and empty collections stay. */
    [[nodiscard]] static QJsonObject clean(const QJsonObject& map);
    [[nodiscard]] static ApiQuery clean(const ApiQuery& query);
    /** The rows of a list answer: the first key holding a list (or an object with a "data" list), else the first list of objects. */
    [[nodiscard]] static QList<QJsonObject> rows(const QJsonObject& answer, const QStringList& keys);
    /** The records of a list answer (see rows), each read by `reader`. */
    template <class T, class Reader> [[nodiscard]] static QList<T> readList(const QJsonObject& answer, const QStringList& keys, Reader reader)
    {
        return JsonHelpers::readRows<T>(rows(answer, keys), reader);
    }
    /** The nested object that carries the answer's record: the first key holding an object, else the answer itself. */
    [[nodiscard]] static QJsonObject block(const QJsonObject& answer, const QStringList& keys);
    /** A 200 answer that says "success": false is a refusal, not data: it fails as one (an ApiException), with its message. */
    static void requireSuccess(const QJsonObject& answer);

    /** How many pages rowsOfOtherPages reads at the most. */
    static constexpr qint64 kMaxCountedPages = 20;
    /**
     * The rows of the pages of a list other than the one already read: pages 1 to lastPage (at most
     * kMaxCountedPages), each a GET of `path` with queryOf(page). For counters over the whole list where
     * the answer brings none.
     */
    QCoro::Task<QList<QJsonObject>> rowsOfOtherPages(
        QString path, std::function<ApiQuery(qint64)> queryOf, QStringList keys, qint64 readPage, qint64 lastPage) const;

private:
    ApiClient* m_client;
};
