/*
 * Reads the answer to a file upload under several alternative key names and writes it back under
 * one fixed name per field. The whole answer stays in raw, which toJson leaves out.
 */
#include "data/models/ocr_file.h"

#include "data/models/json_helpers.h"

using namespace Qt::StringLiterals;

using RecordJson::orNull;

OcrFile OcrFile::fromJson(const QJsonObject& json)
{
    OcrFile out;
    out.id = asIntOrNull(firstOf(json, { "id"_L1, "file_id"_L1 }));
    out.name = asText(firstOf(json, { "name"_L1, "filename"_L1, "original_name"_L1 }));
    out.url = asTextOrNull(firstOf(json, { "url"_L1, "file_url"_L1 }));
    out.status = asTextOrNull(json.value("status"_L1));
    // Going through firstOf makes a null document_id count as missing, so the id of a nested
    // document object is tried in that case too.
    QJsonValue documentId = firstOf(json, { "document_id"_L1 });
    if (documentId.isUndefined()) {
        if (const auto document = asMapOrNull(json.value("document"_L1)))
            documentId = document->value("id"_L1);
    }
    out.documentId = asIntOrNull(documentId);
    out.message = asTextOrNull(firstOf(json, { "message"_L1, "error"_L1 }));
    const QJsonValue success = json.value("success"_L1);
    // A missing, null or non-boolean success leaves this true; the text "false" or the number 0
    // does not count as a failure.
    out.success = !(success.isBool() && !success.toBool());
    out.createdAt = asDateTime(json.value("created_at"_L1));
    out.raw = json;
    return out;
}

QJsonObject OcrFile::toJson() const
{
    return QJsonObject {
        { u"id"_s, orNull(id) },
        { u"name"_s, name },
        { u"url"_s, orNull(url) },
        { u"status"_s, orNull(status) },
        { u"document_id"_s, orNull(documentId) },
        { u"message"_s, orNull(message) },
        { u"success"_s, success },
        { u"created_at"_s, RecordJson::dateTime(createdAt) },
    };
}

#include "moc_ocr_file.cpp"
