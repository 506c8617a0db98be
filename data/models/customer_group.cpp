/*
 * Reads customer groups and their members from JSON and builds the body that saves a group. The
 * save body is made from separate PayloadFields and not from a CustomerGroup, so the id, token and
 * customer count cannot slip into it.
 */
#include "data/models/customer_group.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

namespace {

// Blank input becomes null: " vip " gives "vip", "   " gives null.
QJsonValue trimmedOrNull(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(trimmed);
}

}

CustomerGroup CustomerGroup::fromJson(const QJsonObject& json)
{
    CustomerGroup out;
    out.id = asInt(json.value("id"_L1));
    out.token = asText(json.value("token"_L1));
    out.name = asText(json.value("name"_L1));
    // Repeats the field's initial value from the header, because the assignment overwrites it; the
    // two must be changed together.
    out.color = asTextOrNull(json.value("color"_L1)).value_or(u"#6366f1"_s);
    out.icon = asTextOrNull(json.value("icon"_L1));
    out.description = asTextOrNull(json.value("description"_L1));
    out.isActive = asBool(json.value("is_active"_L1), true);
    out.customersCount = asInt(firstOf(json, { "customers_count"_L1, "count"_L1 }));
    return out;
}

QJsonObject CustomerGroup::payload(const PayloadFields& fields)
{
    // Blank icon and description stay in the body as null, so the key is still sent; a blank name
    // is sent as an empty text.
    return QJsonObject {
        { u"name"_s, fields.name.trimmed() },
        { u"color"_s, fields.color },
        { u"icon"_s, trimmedOrNull(fields.icon) },
        { u"description"_s, trimmedOrNull(fields.description) },
        { u"is_active"_s, fields.isActive },
    };
}

CustomerGroupMember CustomerGroupMember::fromJson(const QJsonObject& json)
{
    CustomerGroupMember out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(json.value("name"_L1));
    out.company = asTextOrNull(json.value("company"_L1));
    out.email = asTextOrNull(json.value("email"_L1));
    out.code = asTextOrNull(json.value("code"_L1));
    out.avatar = asTextOrNull(json.value("avatar"_L1));
    // Both fields stay unset when the member has no other group.
    if (const auto other = asMapOrNull(json.value("other_group"_L1))) {
        out.otherGroupName = asTextOrNull(other->value("name"_L1));
        out.otherGroupColor = asTextOrNull(other->value("color"_L1));
    }
    return out;
}

#include "moc_customer_group.cpp"
