#include "data/models/legal_document.h"

#include "data/models/json_helpers.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

QString LegalDocument::_pick(const QJsonValue& value, const QString& locale)
{
    if (!value.isObject())
        return asText(value);
    const QJsonObject perLanguage = value.toObject();
    const QJsonValue chosen = firstOf(perLanguage, QStringList { locale, u"fr"_s });
    if (!chosen.isUndefined())
        return asText(chosen);
    // Qt keeps object keys sorted, so the first entry is the first key in that order.
    if (!perLanguage.isEmpty())
        return asText(perLanguage.begin().value());
    return {};
}

LegalDocument LegalDocument::fromJson(const QJsonObject& json, const QString& locale)
{
    LegalDocument out;
    out.type = asText(json.value("type"_L1));
    out.locale = locale;
    out.title = _pick(json.value("title"_L1), locale);
    out.content = _pick(json.value("content"_L1), locale);
    out.updatedAt = asDateTime(json.value("updated_at"_L1));
    out.fromServer = true;
    return out;
}

LegalDocument LegalDocument::fromSnapshot(const QString& text, const QString& locale, const QString& slug)
{
    static const QRegularExpression header(uR"(^\s*<!--\s*zv-legal\s+(\{.*?\})\s*-->\s*)"_s);
    LegalDocument out;
    out.type = slug;
    out.locale = locale;
    out.fromServer = false;
    const QRegularExpressionMatch match = header.match(text);
    if (!match.hasMatch()) {
        out.content = text;
        return out;
    }
    QJsonParseError error {};
    const QJsonDocument meta = QJsonDocument::fromJson(match.captured(1).toUtf8(), &error);
    const QJsonObject metadata = (error.error == QJsonParseError::NoError && meta.isObject()) ? meta.object() : QJsonObject();
    out.title = asText(metadata.value("title"_L1));
    out.updatedAt = asDateTime(metadata.value("updated_at"_L1));
    out.content = text.mid(match.capturedEnd(0));
    return out;
}

#include "moc_legal_document.cpp"
