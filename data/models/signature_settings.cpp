/*
 * Converts the e-mail signature settings between JSON and a record. The raw field holds the entire
 * input, but toJson() writes three keys without it, so other input keys do not survive a round
 * trip.
 */
#include "data/models/signature_settings.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

SignatureSettings SignatureSettings::fromJson(const QJsonObject& json)
{
    SignatureSettings out;
    QJsonValue templateValue = firstOf(json, { "template"_L1 });
    // The template name may also sit inside the "signature" object.
    if (templateValue.isUndefined())
        templateValue = asMap(json.value("signature"_L1)).value("template"_L1);
    out.templateName = asTextOrNull(templateValue);
    out.signature = asMap(firstOf(json, { "signature"_L1, "fields"_L1, "settings"_L1 }));
    out.html = asTextOrNull(firstOf(json, { "html"_L1, "preview"_L1 }));
    out.raw = json;
    return out;
}

QJsonObject SignatureSettings::toJson() const
{
    return QJsonObject {
        { u"template"_s, RecordJson::orNull(templateName) },
        { u"signature"_s, signature },
        { u"html"_s, RecordJson::orNull(html) },
    };
}

#include "moc_signature_settings.cpp"
