/*
 * Reads a notifications answer into a NotificationsPage, writes it back, and wraps the items as
 * QVariants for the data property. The items are read before the counts, since both counts fall
 * back to what the list holds.
 */
#include "data/models/notifications_page.h"

#include "data/models/json_helpers.h"

#include <QVariant>

#include <algorithm>

using namespace Qt::StringLiterals;

NotificationsPage NotificationsPage::fromJson(const QJsonObject& json)
{
    NotificationsPage out;
    out.data = mapList<AppNotification>(firstOf(json, { "data"_L1, "notifications"_L1 }), &AppNotification::fromJson);

    const QJsonObject meta = asMap(json.value("meta"_L1));
    out.total = asInt(meta.value("total"_L1), out.data.size());
    QJsonValue unread = meta.value("unread"_L1);
    // A missing or null count in meta gives way to the top-level unread_count.
    if (unread.isUndefined() || unread.isNull())
        unread = json.value("unread_count"_L1);
    // Covers only the items on this page: with three items, one of them checked, the fallback is
    // 2.
    const auto unreadItems = std::count_if(out.data.cbegin(), out.data.cend(), [](const AppNotification& item) { return !item.checked; });
    out.unread = asInt(unread, unreadItems);
    return out;
}

QJsonObject NotificationsPage::toJson() const
{
    return QJsonObject {
        { u"data"_s, RecordJson::array(data) },
        { u"meta"_s, QJsonObject { { u"total"_s, total }, { u"unread"_s, unread } } },
    };
}

QVariantList NotificationsPage::dataValue() const
{
    QVariantList out;
    out.reserve(data.size());
    for (const AppNotification& item : data)
        out.append(QVariant::fromValue(item));
    return out;
}

#include "moc_notifications_page.cpp"
