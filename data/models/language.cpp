#include "data/models/language.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

Language Language::fromJson(const QJsonObject& json)
{
    Language out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(json.value("name"_L1));
    out.code = asText(json.value("code"_L1));
    return out;
}

QJsonObject Language::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"name"_s, name },
        { u"code"_s, code },
    };
}

#include "moc_language.cpp"
