/*
 * Converts document settings and reminder settings between the backend's JSON and their structs.
 * DocumentSettingsBundle is the outer record: it maps the list entries through DocumentSetting and
 * the single reminder block through ReminderSettings, and its toJson nests them the same way. The
 * two inner records also keep the object they were read from, which their toJson leaves out.
 */
#include "data/models/document_settings.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

DocumentSetting DocumentSetting::fromJson(const QJsonObject& json)
{
    DocumentSetting out;
    out.id = asInt(json.value("id"_L1));
    out.documentTypeId = asIntOrNull(json.value("document_type_id"_L1));
    out.documentTypeName = asText(json.value("document_type_name"_L1));
    out.prefix = asTextOrNull(json.value("prefix"_L1));
    // The second argument is the value for a missing key: a setting sent without "is_active"
    // counts as active, while the switches below fall back to off.
    out.isActive = asBool(json.value("is_active"_L1), true);
    out.qrcode = asBool(json.value("qrcode"_L1));
    out.emailNotification = asBool(json.value("email_notification"_L1));
    out.smsNotification = asBool(json.value("sms_notification"_L1));
    out.footerContent = asTextOrNull(json.value("footer_content"_L1));
    out.raw = json;
    return out;
}

// A key that fromJson knows only through `raw` is not written, so a read followed by a write drops
// it.
QJsonObject DocumentSetting::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"document_type_id"_s, orNull(documentTypeId) },
        { u"document_type_name"_s, documentTypeName },
        { u"prefix"_s, orNull(prefix) },
        { u"is_active"_s, isActive },
        { u"qrcode"_s, qrcode },
        { u"email_notification"_s, emailNotification },
        { u"sms_notification"_s, smsNotification },
        { u"footer_content"_s, orNull(footerContent) },
    };
}

ReminderSettings ReminderSettings::fromJson(const QJsonObject& json)
{
    ReminderSettings out;
    out.autoSend = asBool(json.value("auto_send"_L1));
    out.autoFormalNotice = asBool(json.value("auto_formal_notice"_L1));
    out.smsNotification = asBool(json.value("sms_notification"_L1));
    out.delayBeforePoliteReminder = asInt(json.value("delay_before_polite_reminder"_L1));
    out.politeRepeatCount = asInt(json.value("polite_repeat_count"_L1));
    out.politeIntervalDays = asInt(json.value("polite_interval_days"_L1));
    // Kept as received; later changes to the fields do not reach it.
    out.raw = json;
    return out;
}

QJsonObject ReminderSettings::toJson() const
{
    return QJsonObject {
        { u"auto_send"_s, autoSend },
        { u"auto_formal_notice"_s, autoFormalNotice },
        { u"sms_notification"_s, smsNotification },
        { u"delay_before_polite_reminder"_s, delayBeforePoliteReminder },
        { u"polite_repeat_count"_s, politeRepeatCount },
        { u"polite_interval_days"_s, politeIntervalDays },
    };
}

DocumentSettingsBundle DocumentSettingsBundle::fromJson(const QJsonObject& json)
{
    DocumentSettingsBundle out;
    // The list may come under "settings" or "data"; toJson writes it under "settings" in both
    // cases.
    out.settings = mapList<DocumentSetting>(firstOf(json, { "settings"_L1, "data"_L1 }), &DocumentSetting::fromJson);
    // The block goes through asMap first, so an answer without "reminder" still yields a complete
    // ReminderSettings.
    out.reminder = ReminderSettings::fromJson(asMap(json.value("reminder"_L1)));
    return out;
}

QJsonObject DocumentSettingsBundle::toJson() const
{
    return QJsonObject {
        { u"settings"_s, RecordJson::array(settings) },
        { u"reminder"_s, reminder.toJson() },
    };
}

#include "moc_document_settings.cpp"
