/*
 * Lists the user's notifications and sends changes to them through the shared client. Reading goes
 * through listQuery and a shared GET into a NotificationsPage; the writing calls are POSTs whose
 * answers become an ApiAck. No exception is caught here, so failures reach the awaiting caller.
 */
#include "data/repositories/notifications_repository.h"

#include <QVariant>

using namespace Qt::StringLiterals;

NotificationsRepository::NotificationsRepository(ApiClient& client)
    : BaseRepository(client)
{
}

ApiQuery NotificationsRepository::listQuery(std::optional<qint64> page, std::optional<qint64> perPage)
{
    // An absent number becomes an invalid QVariant, which clean removes: page 2 without a size
    // leaves only "page" = 2.
    const auto orNull = [](const std::optional<qint64>& value) { return value ? QVariant(*value) : QVariant(); };
    return clean(ApiQuery { { u"page"_s, orNull(page) }, { u"per_page"_s, orNull(perPage) } });
}

QCoro::Task<NotificationsPage> NotificationsRepository::list(std::optional<qint64> page, std::optional<qint64> perPage)
{
    // Kept out of the co_await expression: GCC 12 destroys a conditional's temporary twice there.
    std::optional<ApiQuery> query;
    // With neither number given, query stays std::nullopt, so the client gets no query instead of
    // an empty one.
    if (ApiQuery entries = listQuery(page, perPage); !entries.isEmpty())
        query = std::move(entries);
    // The desktop pop-ups poll the same list on the same session events: one request serves both.
    const QJsonObject answer = co_await client().getShared(u"/notifications"_s, std::move(query));
    co_return NotificationsPage::fromJson(answer);
}

QCoro::Task<ApiAck> NotificationsRepository::markRead(qint64 id)
{
    const QJsonObject answer = co_await client().post(u"/notifications/"_s + pathSegment(id) + u"/read"_s, QJsonObject());
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> NotificationsRepository::markAllRead()
{
    const QJsonObject answer = co_await client().post(u"/notifications/read-all"_s, QJsonObject());
    co_return ApiAck::fromJson(answer);
}

QCoro::Task<ApiAck> NotificationsRepository::updatePreferences(QJsonObject preferences)
{
    const QJsonObject answer = co_await client().post(u"/notifications/preferences"_s, preferences);
    co_return ApiAck::fromJson(answer);
}
