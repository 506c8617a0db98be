#include "data/models/legal_form.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

LegalForm LegalForm::fromJson(const QJsonObject& json)
{
    LegalForm out;
    out.id = asInt(json.value("id"_L1));
    out.code = asText(json.value("code"_L1));
    out.name = asText(json.value("name"_L1));
    out.translatedName = asTextOrNull(json.value("translated_name"_L1));
    out.translatedCode = asTextOrNull(json.value("translated_code"_L1));
    out.raw = json;
    return out;
}

QJsonObject LegalForm::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"code"_s, code },
        { u"name"_s, name },
        { u"translated_name"_s, orNull(translatedName) },
        { u"translated_code"_s, orNull(translatedCode) },
    };
}

#include "moc_legal_form.cpp"
