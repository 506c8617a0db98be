/*
 * Converts the reminder form's data between the backend's JSON and the two reminder structs.
 * Reading starts in DocumentReminderData::fromJson, which picks the object to read and hands the
 * entries of its two template lists to ReminderTemplate::fromJson. Writing follows the same
 * nesting in the other direction. No state is shared: each call builds a new value.
 */
#include "data/models/document_reminder.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

ReminderTemplate ReminderTemplate::fromJson(const QJsonObject& json)
{
    ReminderTemplate out;
    out.type = asText(json.value("type"_L1));
    out.subject = asTextOrNull(json.value("subject"_L1));
    // The text may arrive under "message" instead of "body": { "message": "Pay" } gives the body
    // "Pay", which toJson then writes under "body".
    out.body = asText(firstOf(json, { "body"_L1, "message"_L1 }));
    return out;
}

QJsonObject ReminderTemplate::toJson() const
{
    return QJsonObject {
        { u"type"_s, type },
        { u"subject"_s, orNull(subject) },
        { u"body"_s, body },
    };
}

DocumentReminderData DocumentReminderData::fromJson(const QJsonObject& answer)
{
    // Once a "data" object is found, keys beside it are ignored: { "data": { "total": 50 },
    // "total": 80 } gives a total of 50.
    const QJsonObject json = asMapOrNull(answer.value("data"_L1)).value_or(answer);
    DocumentReminderData out;
    out.documentNumber = asText(json.value("document_number"_L1));
    out.customerName = asTextOrNull(json.value("customer_name"_L1));
    out.customerEmail = asTextOrNull(json.value("customer_email"_L1));
    out.customerPhone = asTextOrNull(json.value("customer_phone"_L1));
    out.total = asDouble(json.value("total"_L1));
    out.totalPaid = asDouble(json.value("total_paid"_L1));
    out.remaining = asDouble(json.value("remaining"_L1));
    out.daysOverdue = asInt(json.value("days_overdue"_L1));
    out.dueDate = asDateTime(json.value("due_date"_L1));
    out.reminderCount = asInt(json.value("reminder_count"_L1));
    out.smsEnabled = asBool(json.value("sms_enabled"_L1));
    out.templates = mapList<ReminderTemplate>(json.value("templates"_L1), &ReminderTemplate::fromJson);
    out.smsTemplates = mapList<ReminderTemplate>(json.value("sms_templates"_L1), &ReminderTemplate::fromJson);
    return out;
}

// The result has no "data" key, so fromJson reads it back through its fallback to the whole
// object.
QJsonObject DocumentReminderData::toJson() const
{
    return QJsonObject {
        { u"document_number"_s, documentNumber },
        { u"customer_name"_s, orNull(customerName) },
        { u"customer_email"_s, orNull(customerEmail) },
        { u"customer_phone"_s, orNull(customerPhone) },
        { u"total"_s, total },
        { u"total_paid"_s, totalPaid },
        { u"remaining"_s, remaining },
        { u"days_overdue"_s, daysOverdue },
        { u"due_date"_s, RecordJson::dateTime(dueDate) },
        { u"reminder_count"_s, reminderCount },
        { u"sms_enabled"_s, smsEnabled },
        { u"templates"_s, RecordJson::array(templates) },
        { u"sms_templates"_s, RecordJson::array(smsTemplates) },
    };
}

#include "moc_document_reminder.cpp"
