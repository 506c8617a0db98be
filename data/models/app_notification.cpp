/*
 * Reads in-app notifications whose answers vary in shape, trying several key names and nested
 * places for one field, and writes them back under a single set of names. The type, the title and
 * the read state depend on each other's sources, so the type object is looked up first and then
 * serves as a fallback for the type id and the title.
 */
#include "data/models/app_notification.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

NotificationType NotificationType::fromJson(const QJsonObject& json)
{
    NotificationType out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(json.value("name"_L1));
    out.slug = asText(json.value("slug"_L1));
    out.description = asTextOrNull(json.value("description"_L1));
    out.colorClass = asTextOrNull(json.value("color_class"_L1));
    out.iconClass = asTextOrNull(json.value("icon_class"_L1));
    return out;
}

QJsonObject NotificationType::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"name"_s, name },
        { u"slug"_s, slug },
        { u"description"_s, orNull(description) },
        { u"color_class"_s, orNull(colorClass) },
        { u"icon_class"_s, orNull(iconClass) },
    };
}

AppNotification AppNotification::fromJson(const QJsonObject& json)
{
    // "type" is an object on some answers and a bare id or slug on others; only the object carries a type.
    const std::optional<QJsonObject> typeObject = asMapOrNull(json.value("type"_L1));
    const QJsonObject data = asMap(json.value("data"_L1));
    const QJsonObject action = asMap(data.value("action"_L1));

    AppNotification out;
    out.id = asInt(json.value("id"_L1));

    QJsonValue typeId = json.value("type_id"_L1);
    // Null counts as missing here, so {"type_id": null, "type": {"id": 4}} gives 4. A bare "type"
    // value is not used as the id.
    if ((typeId.isUndefined() || typeId.isNull()) && typeObject)
        typeId = typeObject->value("id"_L1);
    out.typeId = asIntOrNull(typeId);
    if (typeObject)
        out.type = NotificationType::fromJson(*typeObject);

    out.userId = asIntOrNull(json.value("user_id"_L1));
    out.shopId = asIntOrNull(json.value("shop_id"_L1));

    QJsonValue title = firstOf(json, { "title"_L1, "subject"_L1 });
    // The type's name becomes the title when the answer has neither "title" nor "subject".
    if (title.isUndefined() && typeObject)
        title = typeObject->value("name"_L1);
    out.title = asText(title);
    out.text = asText(firstOf(json, { "text"_L1, "message"_L1, "body"_L1, "content"_L1 }));

    // An explicit flag decides, even when "read_at" says otherwise; without one a read date means read.
    const QJsonValue flag = firstOf(json, { "checked"_L1, "is_read"_L1 });
    if (!flag.isUndefined()) {
        out.checked = asBool(flag);
    } else {
        const QJsonValue readAt = json.value("read_at"_L1);
        // Just the presence of a value counts; the date is not parsed, so even unreadable text
        // there marks the notification as read.
        out.checked = !readAt.isUndefined() && !readAt.isNull();
    }
    out.isAdminNotification = asBool(json.value("is_admin_notification"_L1));

    // The link under data.action wins over the one directly under data. The label comes from the
    // action alone, so a notification can have a url without a label.
    QJsonValue url = firstOf(action, { "url"_L1 });
    if (url.isUndefined())
        url = data.value("url"_L1);
    out.url = asTextOrNull(url);
    out.label = asTextOrNull(action.value("label"_L1));
    out.data = data;
    out.createdAt = asDateTime(json.value("created_at"_L1));
    out.updatedAt = asDateTime(json.value("updated_at"_L1));
    out.raw = json;
    return out;
}

QJsonObject AppNotification::toJson() const
{
    // Built from the fields and not from raw, so keys this record does not know are dropped. The
    // link and its label still travel inside "data", where fromJson() finds them again.
    return QJsonObject {
        { u"id"_s, id },
        { u"type_id"_s, orNull(typeId) },
        { u"type"_s, type ? QJsonValue(type->toJson()) : QJsonValue(QJsonValue::Null) },
        { u"user_id"_s, orNull(userId) },
        { u"shop_id"_s, orNull(shopId) },
        { u"title"_s, title },
        { u"text"_s, text },
        { u"checked"_s, checked },
        { u"is_admin_notification"_s, isAdminNotification },
        { u"data"_s, data },
        { u"created_at"_s, RecordJson::dateTime(createdAt) },
        { u"updated_at"_s, RecordJson::dateTime(updatedAt) },
    };
}

#include "moc_app_notification.cpp"
