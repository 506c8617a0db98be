// Notifications routes: the signed-in user's in-app notifications, newest first and paged, with the
// unread count; marking one or all of them read; saving the notification preferences.

#include "backend_router.h"

#include <QDateTime>
#include <QJsonArray>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kNotifications = u"notifications"_s;
const QString kTypes = u"notification_types"_s;
const QString kPreferences = u"notification_preferences"_s;

constexpr qint64 kDefaultPerPage = 20;
constexpr qint64 kMaxPerPage = 100;

QString nowUtc()
{
    return QDateTime::currentDateTimeUtc().toString(u"yyyy-MM-dd'T'HH:mm:ss.zzz'000Z'"_s);
}

bool isRead(const QJsonObject& notification)
{
    return notification.value(u"is_read"_s).toBool();
}

/** The user's notifications, newest first (creation date, then id). */
QList<QJsonObject> notificationsOf(const RouteContext& context)
{
    QList<QJsonObject> out;
    for (const QJsonValue& value : context.data.list(kNotifications)) {
        const QJsonObject notification = value.toObject();
        if (notification.value(u"user_id"_s).toInteger() == context.userId)
            out.append(notification);
    }
    std::sort(out.begin(), out.end(), [](const QJsonObject& a, const QJsonObject& b) {
        const QString dateA = a.value(u"created_at"_s).toString();
        const QString dateB = b.value(u"created_at"_s).toString();
        return dateA != dateB ? dateA > dateB : a.value(u"id"_s).toInteger() > b.value(u"id"_s).toInteger();
    });
    return out;
}

/** A notification as the API sends it: with its type object beside "type_id". */
QJsonObject withType(const RouteContext& context, QJsonObject notification)
{
    const QJsonObject type = context.data.record(kTypes, notification.value(u"type_id"_s).toInteger());
    notification.insert(u"type"_s, type.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(type));
    return notification;
}

/** A positive integer of the query; the fallback when absent or not one. */
qint64 queryNumber(const RouteContext& context, QStringView key, qint64 fallback)
{
    bool ok = false;
    const qint64 number = context.request.queryValue(key).toLongLong(&ok);
    return ok && number > 0 ? number : fallback;
}

Reply listNotifications(RouteContext& context)
{
    const QList<QJsonObject> all = notificationsOf(context);
    const qint64 total = all.size();
    const qint64 unread = std::count_if(all.cbegin(), all.cend(), [](const QJsonObject& n) { return !isRead(n); });
    const qint64 perPage = std::min(queryNumber(context, u"per_page", kDefaultPerPage), kMaxPerPage);
    const qint64 lastPage = std::max<qint64>(1, (total + perPage - 1) / perPage);
    // Pages past the last are empty; the bound keeps the offset arithmetic in range.
    const qint64 page = std::min(queryNumber(context, u"page", 1), lastPage + 1);

    QJsonArray rows;
    const qint64 first = (page - 1) * perPage;
    for (qint64 i = first; i < std::min(total, first + perPage); ++i)
        rows.append(withType(context, all.at(i)));
    return Reply::json(QJsonObject {
        { u"data"_s, rows },
        { u"meta"_s,
            QJsonObject {
                { u"current_page"_s, page }, { u"per_page"_s, perPage }, { u"last_page"_s, lastPage }, { u"total"_s, total }, { u"unread"_s, unread } } },
        { u"unread_count"_s, unread },
    });
}

Reply markRead(RouteContext& context)
{
    const qint64 id = context.argId(0);
    const QJsonObject notification = context.data.record(kNotifications, id);
    if (notification.isEmpty() || notification.value(u"user_id"_s).toInteger() != context.userId)
        return Reply::error(404, u"Notification introuvable."_s);
    if (!isRead(notification)) {
        const QString now = nowUtc();
        context.data.update(kNotifications, id, QJsonObject { { u"is_read"_s, true }, { u"read_at"_s, now }, { u"updated_at"_s, now } });
    }
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Notification marquée comme lue."_s } });
}

Reply markAllRead(RouteContext& context)
{
    const QString now = nowUtc();
    qint64 changed = 0;
    for (const QJsonObject& notification : notificationsOf(context)) {
        if (isRead(notification))
            continue;
        context.data.update(
            kNotifications, notification.value(u"id"_s).toInteger(), QJsonObject { { u"is_read"_s, true }, { u"read_at"_s, now }, { u"updated_at"_s, now } });
        ++changed;
    }
    return Reply::json(QJsonObject {
        { u"success"_s, true },
        { u"message"_s, u"Toutes les notifications ont été marquées comme lues."_s },
        { u"updated"_s, changed },
    });
}

Reply savePreferences(RouteContext& context)
{
    const QJsonObject preferences = context.body();
    if (preferences.isEmpty())
        return Reply::json(422, QJsonObject { { u"success"_s, false }, { u"message"_s, u"Aucune préférence à enregistrer."_s } });
    QJsonObject all = context.data.value(kPreferences).toObject();
    all.insert(QString::number(context.userId), preferences);
    context.data.setValue(kPreferences, all);
    return Reply::json(QJsonObject {
        { u"success"_s, true },
        { u"message"_s, u"Préférences de notification enregistrées."_s },
        { u"preferences"_s, preferences },
    });
}

}

void registerRoutes_notifications(BackendRouter& router)
{
    router.get(u"/notifications"_s, listNotifications);
    router.post(u"/notifications/read-all"_s, markAllRead);
    router.post(u"/notifications/preferences"_s, savePreferences);
    router.post(u"/notifications/(\\d+)/read"_s, markRead);
}
