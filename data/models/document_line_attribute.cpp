/*
 * Maps a line attribute's four fields to and from JSON; no `raw` copy is kept, so any other key of
 * the input is dropped.
 */
#include "data/models/document_line_attribute.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

DocumentLineAttribute DocumentLineAttribute::fromJson(const QJsonObject& json)
{
    DocumentLineAttribute out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(json.value("name"_L1));
    out.abbreviation = asTextOrNull(json.value("abbreviation"_L1));
    out.description = asTextOrNull(json.value("description"_L1));
    return out;
}

QJsonObject DocumentLineAttribute::toJson() const
{
    // The optional texts keep their keys even when empty, unlike the optional ids of a document
    // line.
    return QJsonObject {
        { u"id"_s, id },
        { u"name"_s, name },
        { u"abbreviation"_s, orNull(abbreviation) },
        { u"description"_s, orNull(description) },
    };
}

#include "moc_document_line_attribute.cpp"
