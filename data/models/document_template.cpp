/*
 * Converts a PDF layout template between the backend's JSON and DocumentTemplate, field by field
 * and under the same keys both ways.
 */
#include "data/models/document_template.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

DocumentTemplate DocumentTemplate::fromJson(const QJsonObject& json)
{
    DocumentTemplate out;
    out.id = asInt(json.value("id"_L1));
    out.name = asText(json.value("name"_L1));
    out.thumbnailUrl = asTextOrNull(json.value("thumbnail_url"_L1));
    out.previewPdfPath = asTextOrNull(json.value("preview_pdf_path"_L1));
    out.isSelected = asBool(json.value("is_selected"_L1));
    return out;
}

// A template without a thumbnail or preview still gets both keys, with null as their value, so the
// set of keys does not vary.
QJsonObject DocumentTemplate::toJson() const
{
    return QJsonObject {
        { u"id"_s, id },
        { u"name"_s, name },
        { u"thumbnail_url"_s, orNull(thumbnailUrl) },
        { u"preview_pdf_path"_s, orNull(previewPdfPath) },
        { u"is_selected"_s, isSelected },
    };
}

#include "moc_document_template.cpp"
