// Notifications routes: the signed-in user's in-app notifications, newest first and paged, with the
// unread count; marking one or all of them read; saving the notification preferences.

#include "backend_router.h"
#include "route_helpers.h"

#include <QDateTime>
#include <QJsonArray>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// The helpers of these routes, apart from those of the other areas (the library builds in unity batches).
namespace NotificationsRoutes {

// Each handler takes the request's RouteContext, reads or updates records in context.data and
// returns a Reply; the last function binds the handlers to their paths. Listing and bulk marking
// both start from notificationsOf, so they work on the same rows, while marking a single one looks
// the record up by id and checks its owner itself. The read state is kept in the notification
// record, and the preferances of the users sit together in one stored object keyed by user id.
const QString kNotifications = u"notifications"_s;
const QString kTypes = u"notification_types"_s;
const QString kPreferences = u"notification_preferences"_s;

constexpr qint64 kDefaultPerPage = 20;
// A larger "per_page" is cut down rather than refused: 500 gives pages of 100.
constexpr qint64 kMaxPerPage = 100;

// A missing or non-boolean "is_read" counts as unread, because toBool() then gives false.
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
    // Dates are compared as text, which follows time only while the records share one ISO-like
    // format. The id settles ties, as std::sort does not keep equal rows in order and pages could
    // otherwise shift: of ids 4 and 9 made in the same second, 9 comes first.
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
    // The notification is a by-value copy, so the stored record keeps only its "type_id". An
    // unknown type gives a null "type", so the key is present either way.
    const QJsonObject type = context.data.record(kTypes, notification.value(u"type_id"_s).toInteger());
    notification.insert(u"type"_s, type.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(type));
    return notification;
}

Reply listNotifications(RouteContext& context)
{
    const QList<QJsonObject> all = notificationsOf(context);
    const qint64 total = all.size();
    // Counted over the full list before paging: with 45 notifications of which 30 are unread, page
    // 2 still reports 30.
    const qint64 unread = std::count_if(all.cbegin(), all.cend(), [](const QJsonObject& n) { return !isRead(n); });
    const PageSlice slice = PageSlice::of(total, context.queryNumber(u"page", 1), std::min(context.queryNumber(u"per_page", kDefaultPerPage), kMaxPerPage));
    QJsonObject meta = slice.meta();
    meta.insert(u"unread"_s, unread);
    return Reply::json(QJsonObject {
        { u"data"_s, slice.rows(all, [&context](const QJsonObject& notification) { return withType(context, notification); }) },
        { u"meta"_s, meta },
        { u"unread_count"_s, unread },
    });
}

Reply markRead(RouteContext& context)
{
    const qint64 id = context.argId(0);
    const QJsonObject notification = context.data.record(kNotifications, id);
    // Another user's notification gets the same 404 as a missing one, so the answer does not tell
    // whether the id exists.
    if (notification.isEmpty() || notification.value(u"user_id"_s).toInteger() != context.userId)
        return Reply::error(404, u"Notification introuvable."_s);
    // A notification already read keeps its first "read_at", and the call still answers success,
    // so repeating it changes nothing.
    if (!isRead(notification)) {
        const QString now = nowUtc();
        context.data.update(kNotifications, id, QJsonObject { { u"is_read"_s, true }, { u"read_at"_s, now }, { u"updated_at"_s, now } });
    }
    return Reply::json(QJsonObject { { u"success"_s, true }, { u"message"_s, u"Notification marquée comme lue."_s } });
}

Reply markAllRead(RouteContext& context)
{
    // Taken once, so the whole batch carries the same time.
    const QString now = nowUtc();
    qint64 changed = 0;
    for (const QJsonObject& notification : notificationsOf(context)) {
        if (isRead(notification))
            continue;
        context.data.update(
            kNotifications, notification.value(u"id"_s).toInteger(), QJsonObject { { u"is_read"_s, true }, { u"read_at"_s, now }, { u"updated_at"_s, now } });
        // Counts only those that were unread; a second call in a row answers 0.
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
    // The whole object is read, changed and written back so that the other users' entries survive.
    // The user's own entry is replaced, not merged: a key left out of the new body is gone.
    QJsonObject all = context.data.value(kPreferences).toObject();
    all.insert(QString::number(context.userId), preferences);
    context.data.setValue(kPreferences, all);
    return Reply::json(QJsonObject {
        { u"success"_s, true },
        { u"message"_s, u"Préférences de notification enregistrées."_s },
        { u"preferences"_s, preferences },
    });
}

} // namespace NotificationsRoutes
} // namespace

void registerRoutes_notifications(BackendRouter& router)
{
    using namespace NotificationsRoutes;
    router.get(u"/notifications"_s, listNotifications);
    router.post(u"/notifications/read-all"_s, markAllRead);
    router.post(u"/notifications/preferences"_s, savePreferences);
    // The digits captured here are what markRead gets from argId(0).
    router.post(u"/notifications/(\\d+)/read"_s, markRead);
}
