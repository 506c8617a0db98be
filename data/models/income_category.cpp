/*
 * Reads an income category from JSON and writes it back under the same seven keys, so a key
 * renamed in one method must be renamed in the other.
 */
#include "data/models/income_category.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

IncomeCategory IncomeCategory::fromJson(const QJsonObject& json)
{
    IncomeCategory out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(json.value("name"_L1));
    out.icon = asTextOrNull(json.value("icon"_L1));
    out.color = asTextOrNull(json.value("color"_L1));
    out.systemKey = asTextOrNull(json.value("system_key"_L1));
    out.isSystem = asBool(json.value("is_system"_L1));
    out.filesCount = asInt(json.value("files_count"_L1));
    return out;
}

QJsonObject IncomeCategory::toJson() const
{
    // Optional fields go through orNull because a std::optional has no direct conversion to
    // QJsonValue; the remaining fields convert as they are.
    return QJsonObject {
        { u"id"_s, id },
        { u"name"_s, name },
        { u"icon"_s, orNull(icon) },
        { u"color"_s, orNull(color) },
        { u"system_key"_s, orNull(systemKey) },
        { u"is_system"_s, isSystem },
        { u"files_count"_s, filesCount },
    };
}

#include "moc_income_category.cpp"
