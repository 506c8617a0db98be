#pragma once

#include "data/models/api_ack.h"
#include "data/models/notifications_page.h"
#include "data/repositories/base_repository.h"

#include <QJsonObject>
#include <qcorotask.h>

#include <optional>

/** The signed-in user's in-app notifications on the backend: listing them, marking them read, saving the notification preferences. Holds nothing between calls.
 */
class NotificationsRepository : public BaseRepository {
public:
    explicit NotificationsRepository(ApiClient& client);

    /** The query that `list` sends: "page" and "per_page", each only when given. */
    [[nodiscard]] static ApiQuery listQuery(std::optional<qint64> page, std::optional<qint64> perPage);

    /** GET "/notifications"; without arguments no query at all, and the backend's own paging applies. */
    QCoro::Task<NotificationsPage> list(std::optional<qint64> page = std::nullopt, std::optional<qint64> perPage = std::nullopt);
    /** POST "/notifications/<id>/read" with "{}". */
    QCoro::Task<ApiAck> markRead(qint64 id);
    /** POST "/notifications/read-all" with "{}". */
    QCoro::Task<ApiAck> markAllRead();
    /** POST "/notifications/preferences" with the preferences map, whole, as the body. */
    QCoro::Task<ApiAck> updatePreferences(QJsonObject preferences);
};
